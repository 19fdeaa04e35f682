#include "link/exchange/kommcomfortform.h"

#include "link/catalogue.h"
#include "link/com.h"
#include "ui_kommcomfortform.h"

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
    : ControllerTransferDialog(com, kComfort, parent), m_ui(std::make_unique<Ui::TKommComfortForm>()) {
    m_ui->setupUi(this);
    AttachControls(m_ui->Lbl_Job, m_ui->Label1, m_ui->Label2, m_ui->Btn_Abbruch);
    setFixedSize(size());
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

void TKommComfortForm::Retranslate() { m_ui->retranslateUi(this); }
