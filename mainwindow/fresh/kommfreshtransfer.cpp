#include "mainwindow/fresh/kommfreshtransfer.h"

#include "dialogs/pendingforms.h"
#include "link/exchange/kommfrischform.h"

TKommFrischForm *KommFreshTransfer::form() const { return m_form ? m_form : KommFrischForm; }

bool KommFreshTransfer::RunJob(int job) {
    TKommFrischForm *f = form();
    return f && f->RunJob(job);
}

bool KommFreshTransfer::ReadBlock(int position, int count) {
    TKommFrischForm *f = form();
    return f && f->ReadBlock(uint16_t(position), uint8_t(count));
}

bool KommFreshTransfer::WriteBlock(int position, int count) {
    TKommFrischForm *f = form();
    return f && f->WriteBlock(uint16_t(position), uint8_t(count));
}

void KommFreshTransfer::SetValue(uint8_t value) {
    if (TKommFrischForm *f = form())
        f->Value = value;
}

void KommFreshTransfer::SetClock(uint16_t days, uint16_t minutes) {
    if (TKommFrischForm *f = form()) {
        f->ClockDays = days;
        f->ClockMinutes = minutes;
    }
}

void KommFreshTransfer::SetErrorIndex(uint8_t index) {
    if (TKommFrischForm *f = form())
        f->ErrorIndex = index;
}

void KommFreshTransfer::SetSerial(const std::array<uint8_t, 11> &text, uint16_t hardware) {
    if (TKommFrischForm *f = form()) {
        f->SerialText = text;
        f->Hardware = hardware;
    }
}

bool KommFreshTransfer::LinkLost() const {
    const TKommFrischForm *f = form();
    return f && f->LinkLost();
}

namespace {
void showModal(QDialog *form) {
    if (form)
        form->exec();
}
} // namespace

void ProgramFreshDialogs::EditPlant() { showModal(FWR_Anl_Form); }
void ProgramFreshDialogs::EditParameters() { showModal(ParaFWRForm); }
void ProgramFreshDialogs::ShowHistory() { showModal(Form_Historie); }
void ProgramFreshDialogs::ShowMonitor() { showModal(MoniFWRForm); }
