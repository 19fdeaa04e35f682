#include "mainwindow/haupt.h"

#include "link/catalogue.h"
#include "link/monitorform.h"
#include "link/udp.h"
#include "mainwindow/comfortpage.h"
#include "mainwindow/comforttransfer.h"
#include "mainwindow/forms.h"
#include "mainwindow/userlevels.h"
#include "platform/clock.h"
#include "platform/localizer.h"
#include "platform/messages.h"
#include "platform/modemline.h"
#include "platform/numbers.h"
#include "pages/ui_datalogpage.h"
#include "pages/ui_solarpage.h"
#include "pages/ui_updatepage.h"
#include "ui_haupt.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <algorithm>

THaupt *Haupt = nullptr;

namespace {
// Appended to the caption once; the caption of the layout lacks it.
const QString kVersionText = QStringLiteral("V1.60");
} // namespace

THaupt::THaupt(TOptionForm &options, TCom &com, TfrmMonitor &monitor, QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::THaupt>()), m_updatePage(std::make_unique<Ui::UpdatePage>()),
      m_solarPage(std::make_unique<Ui::SolarPage>()), m_datalogPage(std::make_unique<Ui::DatalogPage>()),
      m_options(&options), m_com(&com), m_monitor(&monitor) {
    m_ui->setupUi(this);
    m_updatePage->setupUi(m_ui->Tab_Update);
    m_solarPage->setupUi(m_ui->Tab_Solar);
    m_datalogPage->setupUi(m_ui->Tab_Datalog);
    m_comfortTransfer = std::make_unique<KommComfortTransfer>(ComfortImage);
    m_comfortPage = std::make_unique<ComfortPage>(m_ui->Tab_Comfort,
                                                  ComfortShared{ComfortImage, Versions, ComfortDataValid},
                                                  m_comfortTransfer.get());

    PageControl = m_ui->PageControl;
    Tab_Update = m_ui->Tab_Update;
    Tab_Solar = m_ui->Tab_Solar;
    TabSheet1 = m_ui->TabSheet1;
    Tab_Frost = m_ui->Tab_Frost;
    Tab_Compact = m_ui->Tab_Compact;
    Tab_Comfort = m_ui->Tab_Comfort;
    Tab_Frischwasser = m_ui->Tab_Frischwasser;
    Tab_Datalog = m_ui->Tab_Datalog;
    Tab_Alarm = m_ui->Tab_Alarm;
    MainMenu1 = m_ui->MainMenu1;
    Datei = m_ui->Datei;
    Optionen1 = m_ui->Optionen1;
    Sprachmenu = m_ui->Sprachmenu;
    ModemMenu = m_ui->ModemMenu;
    beenden1 = m_ui->beenden1;
    Schnittstelle1 = m_ui->Schnittstelle1;
    Bus1 = m_ui->Bus1;
    Ethernetmenu = m_ui->Ethernetmenu;
    Verbinden1 = m_ui->Verbinden1;
    Trennen1 = m_ui->Trennen1;
    Status = m_ui->Status;

    const Ui::UpdatePage &u = *m_updatePage;
    Lbl_V_Interface = u.Lbl_V_Interface;
    Lbl_V_InterfaceLAN = u.Lbl_V_InterfaceLAN;
    Lbl_V_Solar = u.Lbl_V_Solar;
    Lbl_V_Comfort = u.Lbl_V_Comfort;
    Lbl_V_Compact = u.Lbl_V_Compact;
    Lbl_V_FWR = u.Lbl_V_FWR;
    Lbl_V_EXT = u.Lbl_V_EXT;
    Lbl_V_Gate = u.Lbl_V_Gate;
    Lbl_V_Kopp = u.Lbl_V_Kopp;
    Lbl_V_Solar2 = u.Lbl_V_Solar2;
    Lbl_V_Comfort2 = u.Lbl_V_Comfort2;
    Lbl_V_Compact2 = u.Lbl_V_Compact2;
    Lbl_V_LiXL = u.Lbl_V_LiXL;
    Lbl_V_Frescado2 = u.Lbl_V_Frescado2;
    Lbl_V_EXT2 = u.Lbl_V_EXT2;
    Label136 = u.Label136;
    Button30 = u.Button30;
    btn_WeitereVersionen = u.btn_WeitereVersionen;
    Edt_ServiceFile = u.Edt_ServiceFile;
    Edt_ServiceLANFile = u.Edt_ServiceLANFile;
    Edt_SolarFile = u.Edt_SolarFile;
    Edt_HRGFile = u.Edt_HRGFile;
    Edt_HRUFile = u.Edt_HRUFile;
    Edt_FWRFile = u.Edt_FWRFile;
    Edt_Ext = u.Edt_Ext;
    Edt_Gateway = u.Edt_Gateway;
    Edt_Koppler = u.Edt_Koppler;
    Ed_Solar2File = u.Ed_Solar2File;
    Ed_Comf2File = u.Ed_Comf2File;
    Ed_Comp2File = u.Ed_Comp2File;
    Ed_LiXLFile = u.Ed_LiXLFile;
    Ed_Frescado2File = u.Ed_Frescado2File;
    Edt_Ext2 = u.Edt_Ext2;
    BtnKelvoCompactIIDown = u.BtnKelvoCompactIIDown;
    BtnKelvoComfortIIDown = u.BtnKelvoComfortIIDown;
    BtnKelvoServiceLANDown = u.BtnKelvoServiceLANDown;
    BtnKelvoServiceDown = u.BtnKelvoServiceDown;
    Edt_SetUhr = m_solarPage->Edt_SetUhr;
    Edt_SetDate = m_solarPage->Edt_SetDate;
    CB_PreSample = m_datalogPage->CB_PreSample;
    CB_PostSample = m_datalogPage->CB_PostSample;
    CB_Filter = m_datalogPage->CB_Filter;
    Edt_Status = m_datalogPage->Edt_Status;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(platform::RealInterval(kTimerInterval));
    connect(Timer1, &QTimer::timeout, this, &THaupt::Timer1Timer);

    connect(beenden1, &QAction::triggered, this, &THaupt::beenden1Click);
    connect(Schnittstelle1, &QAction::triggered, this, &THaupt::Schnittstelle1Click);
    connect(Bus1, &QAction::triggered, this, &THaupt::Bus1Click);
    connect(Ethernetmenu, &QAction::triggered, this, &THaupt::EthernetmenuClick);
    connect(Verbinden1, &QAction::triggered, this, &THaupt::Verbinden1Click);
    connect(Trennen1, &QAction::triggered, this, &THaupt::Trennen1Click);

    options.SetHost(this);
    com.SetHost(this);
    com.router().setVersionDisplay(this);
    Haupt = this;

    CB_PreSample->setCurrentIndex(5);
    CB_PostSample->setCurrentIndex(0);
    CB_Filter->setCurrentIndex(0);
    BuildControlArrays();
    PageControl->setCurrentWidget(Tab_Solar);
    // Fills every catalogue text (CB_Filter gets its items here).
    BeforeLanguageChange();
    AfterLanguageChange();
    CB_Filter->setCurrentIndex(0);
    SelectChannelCombosDefault();
    FillDefaultClockPrograms();
    ComfortDataValid = CompactDataValid = SolarDataValid = Solar2DataValid = FwrDataValid = false;
    for (QLabel *l : {Lbl_V_Interface, Lbl_V_InterfaceLAN, Lbl_V_Solar, Lbl_V_Comfort, Lbl_V_Compact, Lbl_V_FWR,
                      Lbl_V_EXT, Lbl_V_Gate, Lbl_V_Kopp, Lbl_V_Solar2, Lbl_V_Comfort2, Lbl_V_Compact2, Lbl_V_LiXL,
                      Lbl_V_Frescado2, Lbl_V_EXT2})
        l->clear();
    Lbl_V_EXT->setToolTip(QString());
    Lbl_V_EXT2->setToolTip(QString());
    SetDefaultSimPin();

    Timer1->start();
}

THaupt::~THaupt() {
    if (m_options)
        m_options->SetHost(nullptr);
    if (m_com) {
        m_com->SetHost(nullptr);
        if (&m_com->router().versionDisplay() == this)
            m_com->router().setVersionDisplay(nullptr);
    }
    if (Haupt == this)
        Haupt = nullptr;
}

// ---- user level and modal run --------------------------------------------------

void THaupt::SetUserLevel(int code) {
    AccessCode = code;
    Role = ResolveAccessCode(code);
    UserLevel = uint8_t(LevelForRole(Role));
    ApplyUserLevel(UserLevel, Role);
}

void THaupt::RunModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!isVisible())
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
}

// ---- first show ------------------------------------------------------------------

void THaupt::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous()) {
        FormShow();
        // The children are laid out by now, the native window not yet shown:
        // widening here costs no visible jump.
        widenForTabs();
    }
}

void THaupt::widenForTabs() {
    QTabBar *bar = PageControl->tabBar();
    const int missing = bar->sizeHint().width() - bar->width();
    if (missing <= 0)
        return;
    int wanted = width() + missing;
    if (QScreen *s = screen()) {
        const int frame = frameGeometry().width() - geometry().width();
        wanted = std::min(wanted, s->availableGeometry().width() - frame);
    }
    if (wanted > width())
        resize(wanted, height());
}

void THaupt::paintEvent(QPaintEvent *event) {
    QMainWindow::paintEvent(event);
    if (m_linkErrorPending) {
        m_linkErrorPending = false;
        // Queued: the painted window reaches the screen when this paint
        // returns, and a modal box must not run inside a paint.
        QTimer::singleShot(0, this, &THaupt::showLinkError);
    }
}

void THaupt::FormShow() {
    FillLanguageMenu();
    auto &localizer = platform::Localizer::instance();
    connect(&localizer, &platform::Localizer::beforeLanguageChange, this, &THaupt::BeforeLanguageChange,
            Qt::UniqueConnection);
    connect(&localizer, &platform::Localizer::afterLanguageChange, this, &THaupt::AfterLanguageChange,
            Qt::UniqueConnection);
    BeforeLanguageChange();
    AfterLanguageChange();
    CB_PreSample->setCurrentIndex(5);
    CB_PostSample->setCurrentIndex(0);
    CB_Filter->setCurrentIndex(0);
    // The firmware files of the update page.
    const LinkSettings &s = m_options->Settings;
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
    // The regional settings of the system are never re-read here.
    ClearLoggerBusy();
    SetProcessTimeFormats();
    Edt_SetUhr->setText(QStringLiteral("00:00"));
    Edt_SetDate->setText(QStringLiteral("00.00."));
    if (s.Auto)
        m_com->FindUsbInterfacePort();
    // Shown at once, the box would stand over a window not painted yet.
    m_linkErrorPending = m_com->OpenLink() != 0;
    applyNetworkLink();
    FillChannelCombos();
}

void THaupt::showLinkError() {
    platform::MessageBox(LoadText("_SFehlerBeimOffnenD"), LoadText("_SFehlermeldung"), platform::msg::ButtonsOk);
}

QString THaupt::networkMenuCaption() const {
    const LinkSettings &s = m_options->Settings;
    const QLatin1String device = s.Vlt   ? QLatin1String(" KelvoService LAN")
                                 : s.Cmf ? QLatin1String(" KelvoComfort II")
                                         : QLatin1String(" KelvoCompact II");
    return LoadText("_SNetzwerkeinstellunge") + device;
}

void THaupt::applyNetworkLink() {
    const bool network = m_options->Settings.ComPort < 0;
    if (network)
        SetEthernetMenu(true, networkMenuCaption());
    SetLoggerPagesVisible(!network);
    SetNetworkDownloadButtons(network);
}

// ---- language ---------------------------------------------------------------------

void THaupt::FillLanguageMenu() {
    Sprachmenu->clear();
    delete m_languageGroup;
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    const auto &localizer = platform::Localizer::instance();
    for (const auto &language : localizer.languages()) {
        QAction *action = Sprachmenu->addAction(language.name);
        action->setCheckable(true);
        action->setData(language.ext);
        m_languageGroup->addAction(action);
        const QString ext = language.ext;
        connect(action, &QAction::triggered, this, [this, ext] { SprachmenuClick(ext); });
    }
    checkCurrentLanguage();
}

void THaupt::checkCurrentLanguage() {
    const QString current = platform::Localizer::instance().current();
    for (QAction *action : Sprachmenu->actions())
        action->setChecked(action->data().toString() == current);
}

void THaupt::SprachmenuClick(const QString &ext) {
    platform::Localizer::instance().SetLanguage(ext);
    // A file that vanished leaves the language as it was.
    checkCurrentLanguage();
}

void THaupt::BeforeLanguageChange() {
    m_preSampleIndex = CB_PreSample->currentIndex();
    m_postSampleIndex = CB_PostSample->currentIndex();
}

void THaupt::AfterLanguageChange() {
    RebuildSolarMonitorTexts();
    RebuildComfortMonitorTables();
    RebuildClockEditorTexts();
    RefreshLanguageTexts();
}

void THaupt::RefreshLanguageTexts() {
    SolarStrategyWords[0] = LoadText("_SVorrang");
    SolarStrategyWords[1] = LoadText("_SParallel");
    SolarStrategyWords[2] = LoadText("_SMaximum");
    SolarModeWords[0] = LoadText("_SAuto3");
    SolarModeWords[1] = LoadText("_SAus");
    SolarModeWords[2] = LoadText("_STest");
    SolarModeWords[3] = LoadText("_SHand");
    FillLoggerChannelNames();
    RefillModeCombos();
    FillChannelCombos();
    RefreshChannelLists();
    if (!windowTitle().contains(kVersionText))
        setWindowTitle(windowTitle() + QLatin1Char(' ') + kVersionText);
    CB_PreSample->setCurrentIndex(m_preSampleIndex);
    CB_PostSample->setCurrentIndex(m_postSampleIndex);
    const int filter = CB_Filter->currentIndex();
    CB_Filter->clear();
    CB_Filter->addItems({LoadText("_SAlle"), LoadText("_SKelvoSolar"), LoadText("_SKelvoComfort"),
                         LoadText("_SKelvoCompact"), LoadText("_SKelvoFrescado"), LoadText("_SComfortErw"),
                         LoadText("_SHeizkreis3"), LoadText("_SSchwimmbad"), LoadText("_SPelletsofen"),
                         LoadText("_SHolzkessel"), LoadText("_SKelvoSolarII")});
    CB_Filter->setCurrentIndex(filter);
    // A state shown before is shown again in the new language.
    if (!Edt_Status->text().isEmpty()) {
        switch (LoggerState) {
        case 0: Edt_Status->setText(LoadText("_SNichtGestartet")); break;
        case 1: Edt_Status->setText(LoadText("_SVorTrigger")); break;
        case 2: Edt_Status->setText(LoadText("_SNachTrigger")); break;
        case 3: Edt_Status->setText(LoadText("_SBeendet")); break;
        default: break;
        }
    }
}

void THaupt::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void THaupt::retranslate() {
    m_ui->retranslateUi(this);
    m_updatePage->retranslateUi(Tab_Update);
    m_solarPage->retranslateUi(Tab_Solar);
    m_datalogPage->retranslateUi(Tab_Datalog);
    m_comfortPage->retranslate();
    // What the version answers and the link settings wrote stays.
    if (!m_moduleCaption.isEmpty())
        Label136->setText(m_moduleCaption);
    if (m_ethernetCaptionSet)
        Ethernetmenu->setText(networkMenuCaption());
}

void THaupt::SetProcessTimeFormats() {
    platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
    platform::SetShortDateFormat(QStringLiteral("dd.mm."));
}

// ---- timer --------------------------------------------------------------------------

void THaupt::Timer1Timer() {
    if (ClosePending) {
        close();
        return;
    }
    const LinkSettings &s = m_options->Settings;
    QString link;
    bool online = false;
    if (s.ComPort > 0) {
        link = QStringLiteral("COM") + QString::number(s.ComPort);
        online = m_com->serialOpen();
    } else if (s.ComPort < 0) {
        link = QStringLiteral("Ethernet");
        online = m_com->udpOpen();
    } else {
        link = s.Modem;
        online = m_com->TAPI && m_com->TAPI->isConnected();
    }
    Status->showMessage(link + QStringLiteral(" : ") + (online ? LoadText("_SOnline") : LoadText("_SOffline")));

    if (VersionPollCountdown != 0 && --VersionPollCountdown == 0) {
        const QWidget *down = FindForm(QStringLiteral("DownForm"));
        const bool monitorShown = m_monitor && m_monitor->isVisible();
        if (!monitorShown && !(down && down->isVisible()))
            m_com->StopBusMonitor();
    }
}

// ---- closing ------------------------------------------------------------------------

void THaupt::closeEvent(QCloseEvent *event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void THaupt::FormCloseQuery(bool &canClose) {
    if (ClosePending) {
        canClose = true;
        return;
    }
    canClose = false;
    Timer1->stop();
    ClosePending = true;
    Timer1->setInterval(platform::RealInterval(kCloseTimerInterval));
    Timer1->start();
    setEnabled(false);
    platform::WaitStep();
    m_com->CloseLink();
}

void THaupt::FormClose() {
    Timer1->stop();
    if (m_monitor) {
        m_monitor->btnStopClick();
        m_monitor->Memo2->clear();
        m_monitor->Memo2->addItem(QStringLiteral("..."));
    }
    if (m_modalLoop)
        m_modalLoop->exit(0);
    QCoreApplication::exit(0);
}

// ---- menu -----------------------------------------------------------------------------

void THaupt::beenden1Click() { close(); }

void THaupt::Schnittstelle1Click() {
    m_com->CloseLink();
    m_options->exec();
    if (m_com->OpenLink() != 0)
        showLinkError();
}

void THaupt::Bus1Click() {
    if (!m_monitor)
        return;
    if (m_monitor->isVisible())
        m_com->StartBusMonitor();
    m_monitor->show();
    m_monitor->raise();
    m_monitor->activateWindow();
}

void THaupt::EthernetmenuClick() {
    // The network device settings dialog comes with the firmware subsystem.
}

void THaupt::Verbinden1Click() {
    if (auto *dialog = qobject_cast<QDialog *>(FindForm(QStringLiteral("ModemCallForm"))))
        dialog->exec();
}

void THaupt::Trennen1Click() {
    if (m_com->TAPI)
        m_com->TAPI->HangUp();
}

// ---- hosts ------------------------------------------------------------------------------

void THaupt::SetEthernetMenu(bool visible, const QString &caption) {
    Ethernetmenu->setVisible(visible);
    if (!caption.isEmpty()) {
        Ethernetmenu->setText(caption);
        m_ethernetCaptionSet = true;
    }
}

void THaupt::SetLoggerPagesVisible(bool visible) {
    PageControl->setTabVisible(PageControl->indexOf(Tab_Alarm), visible);
    PageControl->setTabVisible(PageControl->indexOf(Tab_Datalog), visible);
}

void THaupt::SetNetworkDownloadButtons(bool network) {
    BtnKelvoCompactIIDown->setVisible(network);
    BtnKelvoComfortIIDown->setVisible(network);
    BtnKelvoServiceLANDown->setVisible(network);
    BtnKelvoServiceDown->setVisible(!network);
}

void THaupt::DeactivateUdp() { m_com->UDP->SetActive(false); }

void THaupt::SetModemMenuVisible(bool visible) { ModemMenu->menuAction()->setVisible(visible); }

void THaupt::SetUpdatePageVisible(bool visible) { PageControl->setTabVisible(PageControl->indexOf(Tab_Update), visible); }

bool THaupt::UpdatePageAllowed() const {
    return Role == AccessRole::Installer || Role == AccessRole::Level2 || Role == AccessRole::Factory1;
}

QLabel *THaupt::versionLabel(VersionLabel label) const {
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

void THaupt::setVersionText(VersionLabel label, const QString &text) {
    if (QLabel *l = versionLabel(label))
        l->setText(text);
}

void THaupt::setMoreVersionsVisible(bool visible) { btn_WeitereVersionen->setVisible(visible); }

void THaupt::setConnectionModule(const QString &caption, bool buttonEnabled) {
    m_moduleCaption = caption;
    Label136->setText(caption);
    Button30->setEnabled(buttonEnabled);
}
