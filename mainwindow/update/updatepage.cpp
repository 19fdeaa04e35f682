#include "mainwindow/update/updatepage.h"

#include "firmware/downform.h"
#include "link/catalogue.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/linksettings.h"
#include "link/optionform.h"
#include "mainwindow/forms.h"
#include "mainwindow/update/moduleversions.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"

#include <QEvent>

using update::DownRule;

// One row of the page: its file edit, its "..." button and the setter that
// stores the path, its "Down" button, and how that starts the download.
struct UpdatePage::Row {
    QLineEdit *Ui::UpdatePage::*edit;
    QPushButton *Ui::UpdatePage::*pick;
    void (TOptionForm::*store)(const QString &);
    QPushButton *Ui::UpdatePage::*down;
    DownRule rule;
    int code; // the extension rows' codes come from the expansion stage
};

// In the order of the page's rows (the handlers' indexes).
const UpdatePage::Row UpdatePage::kRows[] = {
    {&UpdatePage::Edt_ServiceFile, &UpdatePage::BtnKelvoService, &TOptionForm::SetAppService,
     &UpdatePage::BtnKelvoServiceDown, DownRule::InterfaceDevice, 10},
    {&UpdatePage::Edt_ServiceLANFile, &UpdatePage::Button4, &TOptionForm::SetAppServLAN,
     &UpdatePage::BtnKelvoServiceLANDown, DownRule::NetworkDevice, 1000},
    {&UpdatePage::Edt_SolarFile, &UpdatePage::Button1, &TOptionForm::SetAppSolar, &UpdatePage::Button2,
     DownRule::Direct, 11},
    {&UpdatePage::Edt_HRGFile, &UpdatePage::Button7, &TOptionForm::SetAppHeizG, &UpdatePage::BtnKelvoComfortDown,
     DownRule::FirstGenComfort, 12},
    {&UpdatePage::Edt_HRUFile, &UpdatePage::Button9, &TOptionForm::SetAppHeizU, &UpdatePage::BtnKelvoCompactDown,
     DownRule::FirstGenCompact, 13},
    {&UpdatePage::Edt_FWRFile, &UpdatePage::Button14, &TOptionForm::SetAppFWR, &UpdatePage::Button16,
     DownRule::Direct, 20},
    {&UpdatePage::Edt_Ext, &UpdatePage::Button23, &TOptionForm::SetAppExt, &UpdatePage::Button27,
     DownRule::Extensions, 0},
    {&UpdatePage::Edt_Gateway, &UpdatePage::Button28, &TOptionForm::SetAppGate, &UpdatePage::Button29,
     DownRule::Direct, 21},
    {&UpdatePage::Edt_Koppler, &UpdatePage::Button37, &TOptionForm::SetAppKopp, &UpdatePage::Button38,
     DownRule::Direct, 38},
    {&UpdatePage::Ed_Solar2File, &UpdatePage::Button13, &TOptionForm::SetAppSolar2, &UpdatePage::Button11,
     DownRule::Direct, 36},
    {&UpdatePage::Ed_Comf2File, &UpdatePage::Button31, &TOptionForm::SetAppComfort2,
     &UpdatePage::BtnKelvoComfortIIDown, DownRule::NetworkDevice, 1001},
    {&UpdatePage::Ed_Comp2File, &UpdatePage::Button6, &TOptionForm::SetAppCompact2,
     &UpdatePage::BtnKelvoCompactIIDown, DownRule::NetworkDevice, 1002},
    {&UpdatePage::Ed_LiXLFile, &UpdatePage::Button20, &TOptionForm::SetAppLiXL, &UpdatePage::Button30,
     DownRule::ConnectionModule, 35},
    {&UpdatePage::Ed_Frescado2File, &UpdatePage::Button10, &TOptionForm::SetAppFrescado2, &UpdatePage::Button32,
     DownRule::Direct, 255},
    {&UpdatePage::Edt_Ext2, &UpdatePage::Button33, &TOptionForm::SetAppExt2, &UpdatePage::Button34,
     DownRule::ExtensionsRev2, 0},
};

UpdatePage::UpdatePage(QWidget *tab, SharedState &state, QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state) {
    setupUi(tab);
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        connect(this->*kRows[i].pick, &QPushButton::clicked, this, [this, i] { pickFile(i); });
        connect(this->*kRows[i].down, &QPushButton::clicked, this, [this, i] { download(i); });
    }
    connect(Button12, &QPushButton::clicked, this, &UpdatePage::Button12Click);
    connect(btn_WeitereVersionen, &QPushButton::clicked, this, &UpdatePage::btn_WeitereVersionenClick);
    tab->installEventFilter(this);
}

void UpdatePage::SetLink(TCom *com, TOptionForm *options) {
    m_com = com;
    m_options = options;
}

void UpdatePage::ClearVersionLabels() {
    for (QLabel *l : {Lbl_V_Interface, Lbl_V_InterfaceLAN, Lbl_V_Solar, Lbl_V_Comfort, Lbl_V_Compact, Lbl_V_FWR,
                      Lbl_V_EXT, Lbl_V_Gate, Lbl_V_Kopp, Lbl_V_Solar2, Lbl_V_Comfort2, Lbl_V_Compact2, Lbl_V_LiXL,
                      Lbl_V_Frescado2, Lbl_V_EXT2})
        l->clear();
    Lbl_V_EXT->setToolTip(QString());
    Lbl_V_EXT2->setToolTip(QString());
}

void UpdatePage::ShowFirmwareFiles(const LinkSettings &s) {
    Edt_ServiceFile->setText(s.AppService);
    Edt_ServiceLANFile->setText(s.AppServLAN);
    Edt_SolarFile->setText(s.AppSolar);
    Edt_HRGFile->setText(s.AppHeizG);
    Edt_HRUFile->setText(s.AppHeizU);
    Edt_FWRFile->setText(s.AppFWR);
    Edt_Ext->setText(s.AppExt);
    Edt_Gateway->setText(s.AppGate);
    Edt_Koppler->setText(s.AppKopp);
    Ed_Solar2File->setText(s.AppSolar2);
    Ed_Comf2File->setText(s.AppComfort2);
    Ed_Comp2File->setText(s.AppCompact2);
    Ed_LiXLFile->setText(s.AppLiXL);
    Ed_Frescado2File->setText(s.AppFrescado2);
    Edt_Ext2->setText(s.AppExt2);
}

void UpdatePage::SetNetworkDownloadButtons(bool network) {
    BtnKelvoCompactIIDown->setVisible(network);
    BtnKelvoComfortIIDown->setVisible(network);
    BtnKelvoServiceLANDown->setVisible(network);
    BtnKelvoServiceDown->setVisible(!network);
}

void UpdatePage::retranslate() {
    retranslateUi(m_tab);
    if (!m_moduleCaption.isEmpty())
        Label136->setText(m_moduleCaption);
}

// ---- the rows --------------------------------------------------------------------

void UpdatePage::pickFile(int i) {
    const Row &row = kRows[i];
    QLineEdit *edit = this->*row.edit;
    const QString file =
        platform::FileDialogs().openFile(m_tab, edit->text(), QStringLiteral("Hex-Files (*.hex)"));
    if (file.isEmpty())
        return;
    edit->setText(file);
    if (m_options)
        (m_options->*row.store)(file);
}

void UpdatePage::download(int i) {
    const Row &row = kRows[i];
    const bool udp = m_options && m_options->Settings.ComPort < 0;
    switch (update::GateDownload(row.rule, m_state.Versions, udp)) {
    case update::DownGate::Nothing:
        return;
    case update::DownGate::Refused:
        platform::MessageBox(update::RefusalText(row.rule), LoadText("_SFehler"), platform::msg::ButtonsOk);
        return;
    case update::DownGate::Go:
        break;
    }
    const QString file = (this->*row.edit)->text();
    const Download start = m_download ? m_download : [](const QString &f, int code) {
        return DownForm ? DownForm->StartDownload(f, code) : 1;
    };
    switch (row.rule) {
    case DownRule::Extensions:
    case DownRule::ExtensionsRev2: {
        bool ok = false;
        uint32_t flags = 0;
        if (KommComfortForm) {
            ok = KommComfortForm->RunJob(LoadText("_SAusbaustufeErmitteln"), 7);
            flags = KommComfortForm->ExpansionFlags;
        }
        for (const int code : update::ExtensionDownloadCodes(row.rule, ok, flags)) {
            // A link lost during one module's download carries none of the
            // next: each would only report the loss again.
            if (m_com && m_com->LinkDown())
                break;
            start(file, code);
        }
        return;
    }
    case DownRule::ConnectionModule:
        if (m_com)
            m_com->StopBusMonitor();
        start(file, row.code);
        return;
    case DownRule::InterfaceDevice:
        start(file, row.code);
        Button12Click();
        return;
    default:
        start(file, row.code);
        return;
    }
}

// ---- version display -------------------------------------------------------------

void UpdatePage::applyButtons(const update::DownButtons &b) {
    const std::pair<const std::optional<bool> &, QPushButton *> buttons[] = {
        {b.service, BtnKelvoServiceDown},   {b.serviceLan, BtnKelvoServiceLANDown},
        {b.comfort, BtnKelvoComfortDown},   {b.compact, BtnKelvoCompactDown},
        {b.comfortII, BtnKelvoComfortIIDown}, {b.compactII, BtnKelvoCompactIIDown},
    };
    for (const auto &[state, button] : buttons)
        if (state)
            button->setEnabled(*state);
}

void UpdatePage::Button12Click() {
    if (!m_com || !m_options)
        return;
    Button12->setEnabled(false);
    ComLink &link = m_com->link();
    m_com->RequestInterfaceVersion();
    update::InterfaceVersionInput in;
    in.copy = link.answerCopy;
    in.copySize = ComLink::kAnswerCopySize;
    in.answered = !link.answerAwaited;
    in.comfortII = m_state.Versions.ComfortII;
    in.compactII = m_state.Versions.CompactII;
    in.udpLink = m_options->Settings.ComPort < 0;
    in.vlt = m_options->Settings.Vlt;
    in.cmf = m_options->Settings.Cmf;
    const update::InterfaceVersionView view = update::ReadInterfaceVersion(in);
    Lbl_V_Interface->setText(view.service);
    Lbl_V_InterfaceLAN->setText(view.serviceLan);
    applyButtons(view.buttons);
    m_com->StartBusMonitor();
    m_state.VersionPollCountdown = kVersionPollTicks;
    Button12->setEnabled(true);
}

void UpdatePage::Tab_UpdateShow() {
    if (m_com)
        m_com->StartVersionPolling();
}

void UpdatePage::Tab_UpdateHide() {
    if (!m_com)
        return;
    m_com->StopVersionPolling();
    SwitchInterfaceBack();
}

void UpdatePage::SwitchInterfaceBack() {
    if (!m_com)
        return;
    const QWidget *monitor = FindForm(QStringLiteral("frmMonitor"));
    const QWidget *down = FindForm(QStringLiteral("DownForm"));
    if (!(monitor && monitor->isVisible()) && !(down && down->isVisible()))
        m_com->StopBusMonitor();
}

bool UpdatePage::eventFilter(QObject *watched, QEvent *event) {
    // A window minimised or restored shows and hides its tab spontaneously:
    // the page itself was not left. A link that is down carries nothing, and
    // the commands' waits would only hold up the window's close.
    if (watched == m_tab && !event->spontaneous() && m_com && !m_com->LinkDown()) {
        if (event->type() == QEvent::Show)
            Tab_UpdateShow();
        else if (event->type() == QEvent::Hide)
            Tab_UpdateHide();
    }
    return QObject::eventFilter(watched, event);
}

void UpdatePage::btn_WeitereVersionenClick() {
    for (QLabel *l : {Lbl_V_Solar, Lbl_V_Solar2, Lbl_V_FWR, Lbl_V_EXT, Lbl_V_Gate, Lbl_V_Kopp, Lbl_V_LiXL,
                      Lbl_V_Frescado2, Lbl_V_EXT2})
        l->clear();
    Lbl_V_EXT->setToolTip(QString());
    Lbl_V_EXT2->setToolTip(QString());
    ControllerTransferDialog *dialog = m_state.Versions.ComfortVersion != 0
                                           ? static_cast<ControllerTransferDialog *>(KommComfortForm)
                                           : static_cast<ControllerTransferDialog *>(KommCompactForm);
    if (dialog)
        dialog->RunJob(LoadText("_SErmittleVersionDerGerate"), 7);
}

void UpdatePage::ShowModuleVersions(uint32_t flags, const ReceivedTelegram &t) {
    const update::ModuleVersions m = update::DecodeModuleVersions(flags, t.bytes, t.length);
    const std::pair<const std::optional<QString> &, QLabel *> labels[] = {
        {m.solar, Lbl_V_Solar}, {m.solar2, Lbl_V_Solar2}, {m.fwr, Lbl_V_FWR}, {m.frescado2, Lbl_V_Frescado2},
        {m.gate, Lbl_V_Gate},   {m.liXL, Lbl_V_LiXL},     {m.kopp, Lbl_V_Kopp},
    };
    for (const auto &[text, label] : labels)
        if (text)
            label->setText(*text);
    if (m.fwrVersion)
        m_state.Versions.FWRVersion = *m.fwrVersion;
    for (const auto &[series, label] : {std::pair{&m.ext, Lbl_V_EXT}, std::pair{&m.ext2, Lbl_V_EXT2}}) {
        if (series->caption)
            label->setText(*series->caption);
        // A hint switched off shows nothing.
        label->setToolTip(series->hintOn ? series->hint : QString());
    }
    if (m.fuBus)
        setConnectionModule(update::ConnectionModuleCaption(*m.fuBus), !*m.fuBus);
}

QLabel *UpdatePage::versionLabel(VersionLabel label) const {
    switch (label) {
    case VersionLabel::Solar: return Lbl_V_Solar;
    case VersionLabel::Solar2: return Lbl_V_Solar2;
    case VersionLabel::Comfort: return Lbl_V_Comfort;
    case VersionLabel::Comfort2: return Lbl_V_Comfort2;
    case VersionLabel::Compact: return Lbl_V_Compact;
    case VersionLabel::Compact2: return Lbl_V_Compact2;
    case VersionLabel::FWR: return Lbl_V_FWR;
    case VersionLabel::Frescado2: return Lbl_V_Frescado2;
    case VersionLabel::LiXL: return Lbl_V_LiXL;
    case VersionLabel::Count: break;
    }
    return nullptr;
}

void UpdatePage::setVersionText(VersionLabel label, const QString &text) {
    if (QLabel *l = versionLabel(label))
        l->setText(text);
}

void UpdatePage::setMoreVersionsVisible(bool visible) { btn_WeitereVersionen->setVisible(visible); }

void UpdatePage::setConnectionModule(const QString &caption, bool buttonEnabled) {
    m_moduleCaption = caption;
    Label136->setText(caption);
    Button30->setEnabled(buttonEnabled);
}
