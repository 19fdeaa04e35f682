#include "link/exchange/kommcomfortform.h"

#include "link/catalogue.h"

TKommComfortForm *KommComfortForm = nullptr;

namespace {

QString comfortNotFound() { return LoadText("_SKeinKelvoComfortGefunden"); }

const ControllerTraits kComfort{
    {request::device::Comfort, TelegramRouter::Comfort, 100, true,
     {&ControllerVersions::ComfortVersion, &ControllerVersions::ComfortII, &VersionRequests::ComfortVersionRequested,
      &VersionRequests::ComfortAnnounced, true, comfortNotFound}},
    ControllerTransferDialog::kBitsBlockSize,
    0, // a bits answer yields n - 2 bytes
    request::ExpansionWidth::Full32,
};

} // namespace

TKommComfortForm::TKommComfortForm(TCom &com, QWidget *parent)
    : ControllerTransferDialog(com, kComfort, RouterSlot::InstanceOf(KommComfortForm, this), parent) {
    setObjectName(QStringLiteral("TKommComfortForm"));
    Retranslate();
}

void TKommComfortForm::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr("Zugriff auf KelvoComfort"));
}
