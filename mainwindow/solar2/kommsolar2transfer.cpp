/*
 * Passes the Solar II page's jobs to the transfer dialog: the setters leave their values in the
 * dialog's fields and RunJob starts the exchange, so the values must be set first.
 */
#include "mainwindow/solar2/kommsolar2transfer.h"

#include "link/exchange/kommsolar2form.h"

// Looked up at each call, so a program dialog created after this object is still found. Null when
// there is neither.
TKommSolar2Form *KommSolar2Transfer::form() const { return m_form ? m_form : KommSolar2Form; }

bool KommSolar2Transfer::RunJob(const QString &label, int job) {
    TKommSolar2Form *f = form();
    if (!f)
        return false;
    f->Lbl_Job->setText(label);
    return f->RunJob(job);
}

void KommSolar2Transfer::SetClockBytes(const std::array<uint8_t, 5> &bytes) {
    if (TKommSolar2Form *f = form())
        f->ClockBytes = bytes;
}

void KommSolar2Transfer::SetDateBytes(const std::array<uint8_t, 3> &bytes) {
    // The start-date job sends the date places of the clock bytes.
    if (TKommSolar2Form *f = form())
        std::copy(bytes.begin(), bytes.end(), f->ClockBytes.begin() + 2);
}

void KommSolar2Transfer::SetEntry(uint16_t index, int32_t value) {
    if (TKommSolar2Form *f = form()) {
        // The cast keeps the 16 bits: index 40000 becomes -25536.
        f->ManualIndex = int16_t(index);
        f->ManualValue = value;
    }
}

void KommSolar2Transfer::SetSerial(const std::array<uint8_t, 11> &text, uint16_t hardware) {
    if (TKommSolar2Form *f = form()) {
        f->SerialText = text;
        f->Hardware = hardware;
    }
}
