#include "link/exchange/kommcomfortform.h"

#include "link/catalogue.h"
#include "link/com.h"

TKommComfortForm *KommComfortForm = nullptr;

namespace {

QString comfortNotFound() { return LoadText("_SKeinKelvoComfortGefunden"); }

const ControllerTraits kComfort{
    request::device::Comfort,
    ControllerTransferDialog::kBitsBlockSize,
    0, // a bits answer yields n - 2 bytes
    request::ExpansionWidth::Full32,
    true,
    true,
    100,
    comfortNotFound,
};

} // namespace

TKommComfortForm::TKommComfortForm(TCom &com, QWidget *parent)
    : ControllerTransferDialog(com, kComfort, parent) {
    setObjectName(QStringLiteral("TKommComfortForm"));
    Retranslate();
    m_com.router().setTransfer(TelegramRouter::Comfort, this);
    KommComfortForm = this;
}

TKommComfortForm::~TKommComfortForm() {
    // The link form may already be gone at the end of the run.
    if (Com == &m_com)
        m_com.router().setTransfer(TelegramRouter::Comfort, nullptr);
    if (KommComfortForm == this)
        KommComfortForm = nullptr;
}

void TKommComfortForm::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr("Zugriff auf KelvoComfort"));
}
