#include "link/exchange/kommcompactform.h"

#include "link/catalogue.h"
#include "link/com.h"

TKommCompactForm *KommCompactForm = nullptr;

namespace {

QString compactNotFound() { return LoadText("_SKeinKelvoCompactGefunden"); }

const ControllerTraits kCompact{
    request::device::Compact,
    TKommCompactForm::kBitsSize,
    TKommCompactForm::kBitsSize, // a bits answer always yields 8 bytes (as far as it holds them)
    request::ExpansionWidth::Low16,
    false,
    false,
    200,
    compactNotFound,
};

} // namespace

TKommCompactForm::TKommCompactForm(TCom &com, QWidget *parent)
    : ControllerTransferDialog(com, kCompact, parent) {
    setObjectName(QStringLiteral("TKommCompactForm"));
    Retranslate();
    m_com.router().setTransfer(TelegramRouter::Compact, this);
    KommCompactForm = this;
}

TKommCompactForm::~TKommCompactForm() {
    // The link form may already be gone at the end of the run.
    if (Com == &m_com)
        m_com.router().setTransfer(TelegramRouter::Compact, nullptr);
    if (KommCompactForm == this)
        KommCompactForm = nullptr;
}

void TKommCompactForm::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr("Zugriff auf KelvoCompact"));
}
