#include "link/exchange/kommcompactform.h"

#include "link/catalogue.h"

TKommCompactForm *KommCompactForm = nullptr;

namespace {

QString compactNotFound() { return LoadText("_SKeinKelvoCompactGefunden"); }

const ControllerTraits kCompact{
    {request::device::Compact, TelegramRouter::Compact, 200, false,
     {&ControllerVersions::CompactVersion, &ControllerVersions::CompactII, &VersionRequests::CompactVersionRequested,
      &VersionRequests::CompactAnnounced, false, compactNotFound}},
    TKommCompactForm::kBitsSize,
    TKommCompactForm::kBitsSize, // a bits answer always yields 8 bytes (as far as it holds them)
    request::ExpansionWidth::Low16,
};

} // namespace

TKommCompactForm::TKommCompactForm(TCom &com, QWidget *parent)
    : ControllerTransferDialog(com, kCompact, RouterSlot::InstanceOf(KommCompactForm, this), parent) {
    setObjectName(QStringLiteral("TKommCompactForm"));
    Retranslate();
}

void TKommCompactForm::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr("Zugriff auf KelvoCompact"));
}
