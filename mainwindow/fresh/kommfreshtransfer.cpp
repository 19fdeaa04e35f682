/*
 * Passes the fresh-water page's jobs to the transfer dialog and its dialog requests to the
 * program's forms. The setters only leave values in the dialog's fields; running a job is a
 * separate call. If the dialog does not exist, jobs report failure and setters do nothing, and a
 * form that is missing is passed over.
 */
#include "mainwindow/fresh/kommfreshtransfer.h"

#include "dialogs/fresh/formhistorie.h"
#include "dialogs/fresh/fwranlform.h"
#include "dialogs/fresh/parafwrform.h"
#include "dialogs/monitors/monifwrform.h"
#include "link/exchange/kommfrischform.h"

#include <array>

// Looked up at each call, so the program's dialog may be created after this object.
TKommFrischForm *KommFreshTransfer::form() const { return m_form ? m_form : KommFrischForm; }

bool KommFreshTransfer::RunJob(int job) {
    TKommFrischForm *f = form();
    return f && f->RunJob(job);
}

bool KommFreshTransfer::ReadBlock(int position, int count) {
    TKommFrischForm *f = form();
    // The position needs 16 bits, as the image has 308 bytes. The count must stay within 255; the
    // largest of fwr::kBlocks is 112.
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
    // Without a dialog the link does not count as lost; the job's own false tells of the failure.
    return f && f->LinkLost();
}

namespace {
// The plant data, then the parameters: the order of their file lines.
std::array<FreshDialog *, 2> fileDialogs() { return {FWR_Anl_Form, ParaFWRForm}; }
} // namespace

void ProgramFreshDialogs::EditPlant() {
    if (FWR_Anl_Form)
        FWR_Anl_Form->Edit();
}
void ProgramFreshDialogs::EditParameters() {
    if (ParaFWRForm)
        ParaFWRForm->Edit();
}
void ProgramFreshDialogs::ShowHistory() {
    if (Form_Historie)
        Form_Historie->exec();
}
void ProgramFreshDialogs::ShowMonitor() {
    if (MoniFWRForm)
        MoniFWRForm->ShowModal();
}

void ProgramFreshDialogs::WriteLines(ConfigWriter &file) {
    for (FreshDialog *d : fileDialogs())
        if (d)
            d->WriteCfg(file);
}

bool ProgramFreshDialogs::ReadLine(const QString &line) {
    // The first dialog that accepts the line ends the search.
    for (FreshDialog *d : fileDialogs())
        if (d && d->ReadCfgLine(line))
            return true;
    return false;
}

void ProgramFreshDialogs::StoreLoaded() {
    // Runs for both dialogs, whether or not a line was read for them.
    for (FreshDialog *d : fileDialogs())
        if (d)
            d->StoreValues();
}
