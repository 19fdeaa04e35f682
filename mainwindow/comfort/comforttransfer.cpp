#include "mainwindow/comfort/comforttransfer.h"

#include "link/catalogue.h"
#include "link/exchange/kommcomfortform.h"
#include "mainwindow/comfort/comfortsettings.h"

KommComfortTransfer::KommComfortTransfer(ComfortSettings &image, TKommComfortForm *form)
    : m_image(image), m_form(form) {
    // The dialogs that exchange their own blocks of the image find it set.
    if (TKommComfortForm *f = this->form())
        f->SetImage(m_image.data(), m_image.size());
}

TKommComfortForm *KommComfortTransfer::form() const { return m_form ? m_form : KommComfortForm; }

bool KommComfortTransfer::FindController() {
    TKommComfortForm *f = form();
    return f && f->RunJob(LoadText("_SErmittleVersion"), 6);
}

bool KommComfortTransfer::ReadBlock(int position, int count) {
    TKommComfortForm *f = form();
    if (!f || position < 0 || position > 0xFFFF || count <= 0 || count > 0xFF)
        return false;
    f->SetImage(m_image.data(), m_image.size());
    return f->ReadBlock(uint16_t(position), uint8_t(count));
}

bool KommComfortTransfer::WriteBlock(int position, int count) {
    TKommComfortForm *f = form();
    if (!f || position < 0 || position > 0xFFFF || count <= 0 || count > 0xFF)
        return false;
    f->SetImage(m_image.data(), m_image.size());
    return f->WriteBlock(uint16_t(position), uint8_t(count));
}

bool KommComfortTransfer::ReadBits() {
    TKommComfortForm *f = form();
    return f && f->ReadBits();
}

bool KommComfortTransfer::WriteBits() {
    TKommComfortForm *f = form();
    return f && f->WriteBits();
}

uint8_t *KommComfortTransfer::BitsBlock() {
    TKommComfortForm *f = form();
    static_assert(ControllerTransferDialog::kBitsBlockSize == kComfortBitsSize);
    return f ? f->BitsBlock.data() : m_noBits;
}

bool KommComfortTransfer::LinkLost() const {
    const TKommComfortForm *f = form();
    return f && f->LinkLost();
}

uint32_t KommComfortTransfer::ExpansionFlags() const {
    const TKommComfortForm *f = form();
    return f ? f->ExpansionFlags : 0;
}
