#include "mainwindow/solar/kommsolartransfer.h"

#include "link/com.h"
#include "link/exchange/kommsolarform.h"

TKommSolarForm *KommSolarTransfer::form() const { return m_form ? m_form : KommSolarForm; }
InterfaceCommands *KommSolarTransfer::commands() const { return m_commands ? m_commands : Com; }

bool KommSolarTransfer::RunJob(const QString &label, int job) {
    TKommSolarForm *f = form();
    if (!f)
        return false;
    f->Lbl_Job->setText(label);
    return f->RunJob(job);
}

void KommSolarTransfer::SetContrast(uint8_t value) {
    if (TKommSolarForm *f = form())
        f->Contrast = value;
}

void KommSolarTransfer::SetClockBytes(const std::array<uint8_t, 5> &bytes) {
    if (TKommSolarForm *f = form())
        f->ClockBytes = bytes;
}

void KommSolarTransfer::SetErrorIndex(uint8_t index) {
    if (TKommSolarForm *f = form())
        f->ErrorIndex = index;
}

int KommSolarTransfer::SettingsCarried() const {
    const TKommSolarForm *f = form();
    return f ? f->SettingsCarried : 0;
}

bool KommSolarTransfer::LinkLost() const {
    const TKommSolarForm *f = form();
    return f && f->LinkLost();
}

void KommSolarTransfer::StartVersionPolling() {
    if (InterfaceCommands *c = commands())
        c->StartVersionPolling();
}

void KommSolarTransfer::StopVersionPolling() {
    if (InterfaceCommands *c = commands())
        c->StopVersionPolling();
}
