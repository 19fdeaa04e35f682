/*
 * Runs a page's controller jobs through one transfer dialog, which form() looks up anew for each
 * call, so that a dialog that comes or goes between two jobs is noticed. Without a dialog a job
 * returns false and the plain queries give a neutral value. Block jobs share block(), which checks
 * the range and then starts the transfer; the other jobs hand their arguments over in the dialog's
 * fields.
 */
#include "mainwindow/config/kommtransfer.h"

#include "link/catalogue.h"
#include "link/exchange/transferdialog.h"

// Inside the constructor `form` names the parameter, hence `this->form()` for the method.
KommTransfer::KommTransfer(std::span<uint8_t> image, Instance instance, ControllerTransferDialog *form)
    : m_image(image), m_instance(instance), m_form(form) {
    static_assert(std::tuple_size_v<decltype(m_noBits)> == ControllerTransferDialog::kBitsBlockSize);
    // The dialogs that exchange their own blocks of the image find it set.
    if (ControllerTransferDialog *f = this->form())
        f->SetImage(m_image.data(), int(m_image.size()));
}

ControllerTransferDialog *KommTransfer::form() const { return m_form ? m_form : m_instance(); }

bool KommTransfer::FindController() {
    ControllerTransferDialog *f = form();
    return f && f->RunJob(LoadText("_SErmittleVersion"), 6);
}

// The dialog takes a 16-bit position and an 8-bit count, so both are checked before they are
// narrowed: a count of 256 would otherwise become 0.
bool KommTransfer::block(int position, int count, bool write) {
    ControllerTransferDialog *f = form();
    if (!f || position < 0 || position > 0xFFFF || count <= 0 || count > 0xFF)
        return false;
    f->SetImage(m_image.data(), int(m_image.size()));
    return write ? f->WriteBlock(uint16_t(position), uint8_t(count)) : f->ReadBlock(uint16_t(position), uint8_t(count));
}

bool KommTransfer::ReadBlock(int position, int count) { return block(position, count, false); }
bool KommTransfer::WriteBlock(int position, int count) { return block(position, count, true); }

bool KommTransfer::ReadBits() {
    ControllerTransferDialog *f = form();
    return f && f->ReadBits();
}

bool KommTransfer::WriteBits() {
    ControllerTransferDialog *f = form();
    return f && f->WriteBits();
}

uint8_t *KommTransfer::BitsBlock() {
    ControllerTransferDialog *f = form();
    return f ? f->BitsBlock.data() : m_noBits.data();
}

bool KommTransfer::SetClock(uint16_t days, uint16_t minutes) {
    ControllerTransferDialog *f = form();
    if (!f)
        return false;
    f->ClockDays = days;
    f->ClockMinutes = minutes;
    return f->RunJob(LoadText("_SUhrzeitSetzen"), 3);
}

bool KommTransfer::ReadExpansion() {
    ControllerTransferDialog *f = form();
    return f && f->RunJob(LoadText("_SAusbaustufeErmitteln"), 7);
}

bool KommTransfer::SetSerial(uint16_t hardware, uint8_t revision, uint32_t number) {
    ControllerTransferDialog *f = form();
    if (!f)
        return false;
    f->SerialHardware = hardware;
    f->SerialRevision = revision;
    f->SerialNumber = number;
    return f->RunJob(LoadText("_SSeriennummerSetzen"), 8);
}

bool KommTransfer::LinkLost() const {
    const ControllerTransferDialog *f = form();
    return f && f->LinkLost();
}

// 0 also stands for no dialog.
uint32_t KommTransfer::ExpansionFlags() const {
    const ControllerTransferDialog *f = form();
    return f ? f->ExpansionFlags : 0;
}
