/*
 * Builds the main window: its pages, the transfers they use, and the shared state that dialogs and
 * monitors are given to work on. The constructor does the wiring, and showing the window fills the
 * texts and opens the link. Answers of the transfer dialogs come in here and are passed to the
 * page concerned or put into the shared state. A timer keeps the link status in the status bar
 * current and also completes closing, which takes two passes. Language changes reload the text
 * tables first and then whatever is filled from them.
 */
#include "mainwindow/haupt.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/monicompactform.h"
#include "dialogs/monitors/monifwrform.h"
#include "dialogs/monitors/monitorsolar.h"
#include "link/catalogue.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/monitorform.h"
#include "link/udp.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/comfortdialoglines.h"
#include "dialogs/comfort/compactdialoglines.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/sbform.h"
#include "dialogs/comfort/zirkform.h"
#include "dialogs/solar/anlsol2form.h"
#include "dialogs/fresh/formhistorie.h"
#include "dialogs/fresh/fwranlform.h"
#include "dialogs/fresh/parafwrform.h"
#include "dialogs/solar/solarform.h"
#include "dialogs/monitors/monitorsolar2.h"
#include "link/exchange/kommsolar2form.h"
#include "link/exchange/kommfrischform.h"
#include "link/exchange/kommsolarform.h"
#include "link/lan/ethernet_config.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "mainwindow/compact/compactpage.h"
#include "mainwindow/compact/compacttransfer.h"
#include "mainwindow/forms.h"
#include "mainwindow/fresh/freshpage.h"
#include "mainwindow/fresh/kommfreshtransfer.h"
#include "mainwindow/logger/alarmpage.h"
#include "mainwindow/logger/datalogpage.h"
#include "mainwindow/logger/simpinsetting.h"
#include "mainwindow/solar/kommsolartransfer.h"
#include "mainwindow/solar/solarpage.h"
#include "mainwindow/solar2/kommsolar2transfer.h"
#include "mainwindow/solar2/solar2page.h"
#include "mainwindow/update/updatepage.h"
#include "mainwindow/userlevelcontrols.h"
#include "platform/clock.h"
#include "platform/localizer.h"
#include "platform/messages.h"
#include "platform/modemline.h"
#include "platform/numbers.h"
#include "platform/settings.h"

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

// Set by the constructor and cleared by the destructor; null while no main window exists.
THaupt *Haupt = nullptr;

namespace {
// Appended to the caption once; the caption of the layout lacks it.
const QString kVersionText = QStringLiteral("V1.60");
} // namespace

THaupt::THaupt(TOptionForm &options, TCom &com, TfrmMonitor &monitor, QWidget *parent)
    : QMainWindow(parent), m_options(&options), m_com(&com), m_monitor(&monitor) {
    // Comes first because the pages below are built into the tab widgets it creates.
    setupUi(this);
    m_updatePage = std::make_unique<UpdatePage>(Tab_Update, m_state);
    // A transfer is made before its page, since the page is given a plain pointer. The window
    // keeps the ownership, here and for the other pages.
    m_solarTransfer = std::make_unique<KommSolarTransfer>();
    m_solarPage = std::make_unique<SolarPage>(Tab_Solar, Tab_Frost, m_state, m_solarTransfer.get());
    m_solar2Transfer = std::make_unique<KommSolar2Transfer>();
    m_solar2Page = std::make_unique<Solar2Page>(TabSheet1, m_state, m_solar2Transfer.get());
    m_datalogPage = std::make_unique<DatalogPage>(Tab_Datalog, m_state);
    m_datalogPage->setCom(m_com);
    // Takes the data logger page by reference, so that page must exist already.
    m_alarmPage = std::make_unique<AlarmPage>(Tab_Alarm, *m_datalogPage);
    m_comfortTransfer = std::make_unique<KommComfortTransfer>(m_state.ComfortImage);
    m_comfortPage = std::make_unique<ComfortPage>(
        Tab_Comfort,
        ComfortShared{m_state.ComfortImage, m_state.Versions, m_state.ComfortDataValid, m_state.ComfortBitsKnown},
        m_comfortTransfer.get());
    m_comfortPage->setState(m_state);
    m_compactTransfer = std::make_unique<KommCompactTransfer>(m_state.CompactImage);
    m_compactPage = std::make_unique<CompactPage>(
        Tab_Compact,
        CompactShared{m_state.CompactImage, m_state.Versions, m_state.CompactDataValid, m_state.CompactBitsKnown},
        m_compactTransfer.get());
    // The plant-data dialogs work on the shared images, versions and role.
    for (PlantDataDialog *dialog : std::initializer_list<PlantDataDialog *>{
             KesselForm, AnlageForm, AnlageHolzForm, PelletForm, AnlagePelletForm, ZirkForm, SolarForm, KKForm,
             AnlageKKForm, SBForm, AnlageSBForm, HK3Form, AnlageSiKasForm, AnlSol2Form, FWR_Anl_Form, ParaFWRForm})
        if (dialog)
            dialog->SetShared(m_state);
    // The monitors that show by the controller's version or variant.
    for (MonitorWindow *monitor : std::initializer_list<MonitorWindow *>{MonitorSolar, MoniCompactForm, MoniFWRForm})
        if (monitor)
            monitor->SetShared(m_state);
    m_comfortLines = std::make_unique<ComfortDialogLines>();
    m_comfortPage->setConfigLines(m_comfortLines.get());
    if (AnlageForm)
        AnlageForm->SetCompactImage(m_state.CompactImage.view());
    if (ZirkForm)
        ZirkForm->SetCompactImage(m_state.CompactImage.view());
    if (Form_Historie)
        Form_Historie->SetShared(m_state);
    m_compactLines = std::make_unique<CompactDialogLines>();
    m_compactPage->setConfigLines(m_compactLines.get());
    if (KommSolarForm) {
        // The dialog gets the address and size of the window's own image bytes, not a separate
        // buffer made for it.
        KommSolarForm->SetImage(m_state.SolarImage.data(), m_state.SolarImage.size());
        KommSolarForm->SetSinks(this, this, this);
    }
    m_freshTransfer = std::make_unique<KommFreshTransfer>();
    m_freshDialogs = std::make_unique<ProgramFreshDialogs>();
    m_freshPage = std::make_unique<FreshPage>(Tab_Frischwasser, m_state, m_freshTransfer.get(), m_freshDialogs.get());
    if (KommFrischForm) {
        // The same image that the fresh-water page reaches through m_state, so page, transfer
        // dialog and plant dialogs are all given one set of bytes.
        KommFrischForm->SetImage(m_state.FWRSettings.data(), m_state.FWRSettings.size());
        KommFrischForm->SetErrorEntrySink(this);
    }
    // The fresh-water dialogs work on the page's image; "Wärmemengen
    // löschen" clears the page's counters.
    for (FreshDialog *dialog : std::initializer_list<FreshDialog *>{FWR_Anl_Form, ParaFWRForm})
        if (dialog)
            dialog->SetImage(m_state.FWRSettings.view());
    if (Form_Historie)
        Form_Historie->SetImage(m_state.FWRSettings.view());
    if (FWR_Anl_Form)
        FWR_Anl_Form->SetPage(Tab_Frischwasser);
    if (KommSolar2Form)
        KommSolar2Form->SetImage(m_state.Solar2Image.data(), m_state.Solar2Image.size());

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
    // The update page belongs to this window, so the destructor takes it out of the router again.
    com.router().setVersionDisplay(m_updatePage.get());
    m_updatePage->SetLink(&com, &options);
    for (ControllerTransferDialog *dialog :
         std::initializer_list<ControllerTransferDialog *>{KommComfortForm, KommCompactForm})
        if (dialog)
            dialog->SetModuleVersionDisplay(m_updatePage.get());
    // The fresh-water dialog's job 18 reads the expansion stage too.
    if (KommFrischForm)
        KommFrischForm->SetModuleVersionDisplay(m_updatePage.get());
    Haupt = this;

    // The pages built their control arrays with themselves.
    m_datalogPage->SelectDefaults();
    PageControl->setCurrentWidget(Tab_Solar);
    // Fills every catalogue text (CB_Filter gets its items here).
    BeforeLanguageChange();
    // Called by hand because the localizer's signals are not connected before FormShow.
    AfterLanguageChange();
    // Has to follow the fill above: an empty combo has no entry 0 to select.
    m_datalogPage->CB_Filter->setCurrentIndex(0);
    SelectChannelCombosDefault();
    FillDefaultClockPrograms();
    // Nothing has been read from a controller yet, so none of the images counts as valid.
    m_state.ComfortDataValid = m_state.CompactDataValid = m_state.SolarDataValid = m_state.Solar2DataValid =
        m_state.FwrDataValid = false;
    m_updatePage->ClearVersionLabels();
    SetDefaultSimPin();

    Timer1->start();
}

THaupt::~THaupt() {
    // The options and the link outlive this call and would otherwise keep a host that is gone.
    if (m_options)
        m_options->SetHost(nullptr);
    if (m_com) {
        m_com->SetHost(nullptr);
        // Reset only while the router still points to this window's page; a display set by someone
        // else stays.
        if (&m_com->router().versionDisplay() == m_updatePage.get())
            m_com->router().setVersionDisplay(nullptr);
    }
    // A window created later may have taken over the pointer, which must then survive this one.
    if (Haupt == this)
        Haupt = nullptr;
}

// ---- answers of the transfer dialogs ----------------------------------------------

void THaupt::ShowFrostVariables(const ReceivedTelegram &t) { m_solarPage->ShowFrostVariables(t); }

void THaupt::WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &entryVariant) {
    m_solarPage->WriteSolarErrorEntry(t, index, entryVariant);
}

void THaupt::WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) { m_freshPage->WriteFwrErrorEntry(t, index); }

void THaupt::SetSolarVariant(const SolarVariant &variant) {
    m_state.SolarFwLevel = variant.fwLevel;
    m_state.SolarHasMWh = variant.hasMWh;
    m_state.SolarLargePlant = variant.largePlant;
}

// ---- user level and modal run --------------------------------------------------

void THaupt::SetUserLevel(int code) {
    // The code decides the role and the role decides the level. The three are set together so that
    // they agree before the controls are adjusted to them.
    m_state.AccessCode = code;
    m_state.Role = ResolveAccessCode(code);
    m_state.UserLevel = uint8_t(LevelForRole(m_state.Role));
    ApplyUserLevel(m_state.UserLevel, m_state.Role);
}

// Shows the window and returns only when it has been closed: a nested event loop runs here until
// FormClose ends it.
void THaupt::RunModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    // If the window is already gone, no later close would come to end the loop.
    if (!isVisible())
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop is a local object, so the pointer must not outlast it; FormClose takes null to mean
    // that no modal run is active.
    m_modalLoop = nullptr;
}

// ---- first show ------------------------------------------------------------------

void THaupt::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous()) {
        // Runs at every show made by the program, not just the first, so FormShow has to bear
        // repetition.
        FormShow();
        // The children are laid out by now, the native window not yet shown:
        // widening here costs no visible jump.
        widenForTabs();
    }
}

void THaupt::widenForTabs() {
    QTabBar *bar = PageControl->tabBar();
    // What the tab bar lacks to show all tabs. With a hint of 900 and a width of 820, the window
    // is to grow by 80.
    const int missing = bar->sizeHint().width() - bar->width();
    if (missing <= 0)
        return;
    int wanted = width() + missing;
    if (QScreen *s = screen()) {
        // The width of the window borders, which resize() does not count but the screen must hold.
        // On 1000 available pixels with borders of 16, the window may become 984 wide.
        const int frame = frameGeometry().width() - geometry().width();
        wanted = std::min(wanted, s->availableGeometry().width() - frame);
    }
    // The screen limit can push the wanted width below the present one; the window is only ever
    // widened here.
    if (wanted > width())
        resize(wanted, height());
}

void THaupt::paintEvent(QPaintEvent *event) {
    QMainWindow::paintEvent(event);
    if (m_linkErrorPending) {
        // Cleared before the box is scheduled, so that further paints do not bring up a second
        // one.
        m_linkErrorPending = false;
        // Queued: the painted window reaches the screen when this paint
        // returns, and a modal box must not run inside a paint.
        QTimer::singleShot(0, this, &THaupt::showLinkError);
    }
}

void THaupt::FormShow() {
    FillLanguageMenu();
    auto &localizer = platform::Localizer::instance();
    // The unique connection keeps a repeated show from connecting the slot twice, which would run
    // it twice for one language change.
    connect(&localizer, &platform::Localizer::beforeLanguageChange, this, &THaupt::BeforeLanguageChange,
            Qt::UniqueConnection);
    connect(&localizer, &platform::Localizer::afterLanguageChange, this, &THaupt::AfterLanguageChange,
            Qt::UniqueConnection);
    BeforeLanguageChange();
    AfterLanguageChange();
    m_datalogPage->SelectDefaults();
    const LinkSettings &s = m_options->Settings;
    m_updatePage->ShowFirmwareFiles(s);
    // The regional settings of the system are never re-read here.
    m_datalogPage->ClearLoggerBusy();
    SetProcessTimeFormats();
    m_solarPage->ClearClockEdits();
    // The search for the port goes before the opening of the link.
    if (s.Auto)
        m_com->FindUsbInterfacePort();
    // Shown at once, the box would stand over a window not painted yet.
    m_linkErrorPending = m_com->OpenLink() != 0;
    // Comes after the port search, because the sign of the port setting decides what is shown.
    applyNetworkLink();
    FillChannelCombos();
}

void THaupt::showLinkError() {
    platform::MessageBox(LoadText("_SFehlerBeimOffnenD"), LoadText("_SFehlermeldung"), platform::msg::ButtonsOk);
}

QString THaupt::networkMenuCaption() const {
    const LinkSettings &s = m_options->Settings;
    // Vlt is asked first: with both flags set the caption names the LAN device. With neither it
    // names the Compact.
    const QLatin1String device = s.Vlt   ? QLatin1String(" KelvoService LAN")
                                 : s.Cmf ? QLatin1String(" KelvoComfort II")
                                         : QLatin1String(" KelvoCompact II");
    return LoadText("_SNetzwerkeinstellunge") + device;
}

void THaupt::applyNetworkLink() {
    // The sign of ComPort chooses the link: negative is the network, positive a serial port, zero
    // the modem, as Timer1Timer reads it too.
    const bool network = m_options->Settings.ComPort < 0;
    if (network)
        SetEthernetMenu(true, networkMenuCaption());
    SetLoggerPagesVisible(!network);
    SetNetworkDownloadButtons(network);
}

// ---- language ---------------------------------------------------------------------

void THaupt::FillLanguageMenu() {
    // The menu is rebuilt at each show. Clearing removes the old actions, and the old group goes
    // with them so that groups do not pile up on the window.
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
        // The handler needs a copy of its own, since the loop's reference ends long before the
        // click.
        const QString ext = language.ext;
        connect(action, &QAction::triggered, this, [this, ext] { SprachmenuClick(ext); });
    }
    checkCurrentLanguage();
}

void THaupt::checkCurrentLanguage() {
    const QString current = platform::Localizer::instance().current();
    // Compares the code stored with the action, not the visible name.
    for (QAction *action : Sprachmenu->actions())
        action->setChecked(action->data().toString() == current);
}

void THaupt::SprachmenuClick(const QString &ext) {
    platform::Localizer::instance().SetLanguage(ext);
    // A file that vanished leaves the language as it was.
    checkCurrentLanguage();
}

void THaupt::BeforeLanguageChange() { m_datalogPage->BeforeLanguageChange(); }

void THaupt::AfterLanguageChange() {
    // The tables are reloaded before the refresh, because RefillModeCombos copies its entries out
    // of ComfortTables(). The other way round the combos would keep the previous language.
    RebuildSolarMonitorTexts();
    RebuildComfortMonitorTables();
    RebuildClockEditorTexts();
    RefreshLanguageTexts();
}

void THaupt::RebuildClockEditorTexts() {
    if (SchaltForm)
        SchaltForm->LoadTexts();
}

void THaupt::SelectChannelCombosDefault() { m_datalogPage->SelectChannelCombosDefault(); }
void THaupt::FillChannelCombos() { m_datalogPage->FillChannelCombos(); }

void THaupt::SetDefaultSimPin() {
    // Without the setting the PIN bytes stay 0, which the send refuses.
    m_alarmPage->SetDefaultSimPin(logger::LoadDefaultSimPin(*platform::OpenSettings()));
}

void THaupt::RebuildSolarMonitorTexts() { TMonitorSolar::LoadTexts(); }

void THaupt::RebuildComfortMonitorTables() { ComfortTables().LoadTexts(); }

void THaupt::RefillModeCombos() {
    // The combos of the dialogs still to come join them.
    m_compactPage->FillModeCombo(ComfortTables());
    m_comfortPage->FillModeCombos(ComfortTables());
    if (PelletForm)
        PelletForm->FillModes(ComfortTables().PelletPlantModeTexts);
    // This dialog offers only the modes from kFirstMode on, so its entry 0 is entry kFirstMode of
    // the table.
    if (KKForm)
        KKForm->FillModes(std::span(ComfortTables().ComfortModeTexts).subspan(kk::kFirstMode));
    if (SBForm)
        SBForm->FillModes(ComfortTables().PoolModeTexts);
    if (HK3Form)
        HK3Form->FillModes(std::span(ComfortTables().ComfortModeTexts).first(18));
}

void THaupt::RefreshLanguageTexts() {
    m_solarPage->RefreshLanguageTexts();
    m_datalogPage->FillLoggerChannelNames();
    RefillModeCombos();
    FillChannelCombos();
    m_datalogPage->RefreshChannelLists();
    // This runs at every show and language change, and the test keeps the version from being added
    // again. A caption newly set by retranslateUi lacks it and gets it here.
    if (!windowTitle().contains(kVersionText))
        setWindowTitle(windowTitle() + QLatin1Char(' ') + kVersionText);
    m_datalogPage->RefreshLanguageTexts();
}

void THaupt::changeEvent(QEvent *event) {
    // Qt sends this event to the window when a translator is installed or removed; it is separate
    // from the localizer's own signals, which lead to AfterLanguageChange.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void THaupt::retranslate() {
    // Covers only the window's own layout; the pages have layouts of their own and follow one by
    // one.
    retranslateUi(this);
    m_updatePage->retranslate();
    m_solarPage->retranslate();
    m_solar2Page->retranslate();
    m_freshPage->retranslate();
    m_datalogPage->retranslate();
    m_alarmPage->retranslate();
    m_compactPage->retranslate();
    m_comfortPage->retranslate();
    // What the link settings wrote stays.
    if (m_ethernetCaptionSet)
        Ethernetmenu->setText(networkMenuCaption());
}

void THaupt::SetProcessTimeFormats() {
    platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
    platform::SetShortDateFormat(QStringLiteral("dd.mm."));
}

// ---- timer --------------------------------------------------------------------------

void THaupt::Timer1Timer() {
    // While closing, the tick only calls close() again. FormCloseQuery sees the flag and lets this
    // second attempt through.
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
        // Without a modem object the link shows as offline.
        online = m_com->TAPI && m_com->TAPI->isConnected();
    }
    Status->showMessage(link + QStringLiteral(" : ") + (online ? LoadText("_SOnline") : LoadText("_SOffline")));

    // Zero means that no switch-back is due, and testing for it first keeps the counter from
    // running below it. Set to 3, it switches the interface back on the third tick.
    if (m_state.VersionPollCountdown != 0 && --m_state.VersionPollCountdown == 0)
        m_updatePage->SwitchInterfaceBack();
}

// ---- closing ------------------------------------------------------------------------

void THaupt::closeEvent(QCloseEvent *event) {
    bool canClose = true;
    // The first attempt is turned down here and only starts the closing; the window goes at the
    // attempt made by the timer.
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
    // First pass: refuses the close, sets the timer to the closing interval, locks the window
    // against input and closes the link. The next tick calls close(), which then succeeds.
    canClose = false;
    Timer1->stop();
    // Set before the wait and the closing of the link, so that another close request meanwhile
    // does not start the sequence anew.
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
        // The monitor is a window of its own, so it is stopped and emptied here for the next time.
        m_monitor->btnStopClick();
        m_monitor->Memo2->clear();
        m_monitor->Memo2->addItem(QStringLiteral("..."));
    }
    // Ends the nested loop of RunModal, if there is one; the call below ends the application's
    // main loop.
    if (m_modalLoop)
        m_modalLoop->exit(0);
    QCoreApplication::exit(0);
}

// ---- menu -----------------------------------------------------------------------------

void THaupt::beenden1Click() { close(); }

void THaupt::Schnittstelle1Click() {
    // The link is down while its settings are edited. It is opened again however the dialog ends,
    // so cancelling restores the former connection.
    m_com->CloseLink();
    m_options->exec();
    // The message can come at once here, as the window is already on the screen; FormShow has to
    // put it off.
    if (m_com->OpenLink() != 0)
        showLinkError();
}

void THaupt::Bus1Click() {
    if (!m_monitor)
        return;
    // Only a monitor that is already open is started from here; otherwise the click just shows its
    // window.
    if (m_monitor->isVisible())
        m_com->StartBusMonitor();
    m_monitor->show();
    m_monitor->raise();
    m_monitor->activateWindow();
}

void THaupt::EthernetmenuClick() {
    // The cast gives null for a missing form as well as for one of another type, and the click
    // then does nothing.
    if (auto *dialog = qobject_cast<TEthernet_config *>(FindForm(QStringLiteral("Ethernet_config")))) {
        // Handed over before Execute so that the dialog runs with the present level.
        dialog->SetUserLevel(m_state.UserLevel);
        dialog->Execute();
    }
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
    // An empty caption changes the visibility only. Any other is marked as set, which makes
    // retranslate() build it anew after the layout's text has replaced it.
    if (!caption.isEmpty()) {
        Ethernetmenu->setText(caption);
        m_ethernetCaptionSet = true;
    }
}

void THaupt::SetLoggerPagesVisible(bool visible) {
    PageControl->setTabVisible(PageControl->indexOf(Tab_Alarm), visible);
    PageControl->setTabVisible(PageControl->indexOf(Tab_Datalog), visible);
}

void THaupt::SetNetworkDownloadButtons(bool network) { m_updatePage->SetNetworkDownloadButtons(network); }

void THaupt::DeactivateUdp() { m_com->UDP->SetActive(false); }

// The entry in the menu bar is the menu's action; the visibility of the menu itself is that of its
// popup.
void THaupt::SetModemMenuVisible(bool visible) { ModemMenu->menuAction()->setVisible(visible); }

void THaupt::SetUpdatePageVisible(bool visible) { PageControl->setTabVisible(PageControl->indexOf(Tab_Update), visible); }

bool THaupt::UpdatePageAllowed() const {
    // Decided by the role, not the numeric level: a role not listed here is refused.
    const AccessRole role = m_state.Role;
    return role == AccessRole::Installer || role == AccessRole::Level2 || role == AccessRole::Factory1;
}
