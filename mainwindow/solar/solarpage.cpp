/*
 * Runs the Solar page: its buttons start transfer jobs, and its edits show and fill the settings
 * image in the shared state. A read goes from controller to image to edits, a write the same way
 * back. The image notes which bytes are known and m_fromFile which page controls a file filled, so
 * a write can leave alone what was neither read nor loaded. A read or a load has to come before
 * the first write. Plant settings pass through the plant dialog's form when a file is saved or
 * loaded. m_busy keeps a second job from starting while one runs.
 */
#include "mainwindow/solar/solarpage.h"

#include "dialogs/monitors/monitorsolar.h"
#include "dialogs/monitors/solartexts.h"
#include "dialogs/solar/solarform.h"
#include "link/catalogue.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/pagecommands.h"
#include "mainwindow/config/settingsrun.h"
#include "mainwindow/solar/solarpagerules.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pcclock.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <cstring>

namespace {

// LoadSolarFile hands these to the reader in this order, small first, and takes match number 1 as
// the large plant.
const QString kSmallSection = QStringLiteral("KelvoSolar");
const QString kLargeSection = QStringLiteral("KelvoSolar SGA");

// The file's own words, in German whatever the language.
constexpr const char *kModeWords[] = {"Auto", "Aus", "Test", "Hand"};
// The position links word and radio button: entry 1 here belongs to entry 1 of the strategy radios
// below, and the same holds for the two mode lists.
constexpr const char *kStrategyWords[] = {"Vorrang", "Parallel", "Maximum"};
constexpr const char *kModeRadios[] = {"RB_Auto", "RB_Aus", "RB_Test", "RB_Hand"};
constexpr const char *kStrategyRadios[] = {"RB_Vorrang", "RB_Parallel", "RB_Maximum"};

// Holds the busy flag for one handler.
using Busy = QScopedValueRollback<bool>;

// The plant data lines of the file: key, control, and the bytes the control stores.
struct PlantLine {
    const char *key;
    const char *control;
    int offset;
    int width;
    bool large; // only a large plant's (pressure, height, hot start)
};
// Offset and width have to cover just the bytes the form stores for the control. LoadSolarFile
// uses them to put back the old bytes of a line the file lacks, so a width too small would leave
// half a changed value behind.
constexpr PlantLine kPlantEdits[] = {
    {"Diff", "Edt_Diff", solar::SwitchOnDifference, 2, false}, {"MaxSp1", "Edt_Max1", solar::Storage1Maximum, 2, false},
    {"MaxSp2", "Edt_Max2", solar::Storage2Maximum, 2, false},  {"MinKP", "Edt_MinKP", solar::MinimumPumpPower, 1, false},
    {"SollF", "Edt_SollF", solar::SetFlow, 2, false},          {"Len", "Edt_Len", solar::FlowPipeLength, 1, false},
    {"Schwer", "Ed_Schwer", solar::GravityCounter, 1, false},  {"LZFrost", "Ed_ZeitFrost", solar::FrostRunTime, 4, false},
};
constexpr PlantLine kPlantBoxes[] = {
    {"Varell", "CB_Varell", solar::Varell, 1, false},
    {"Flach", "CB_Flach", solar::FlatCollector, 1, false},
    {"Kaskade", "CB_Kaskade", solar::Cascade, 1, false},
    {"Frostschutz", "CB_Frost", solar::FrostProtection, 1, false},
};
constexpr PlantLine kPressure{"Druck", "Edt_OpPress", solar::OperatingPressure, 2, true};
constexpr PlantLine kHeight{"Hoehe", "Edt_StHeight", solar::StaticHeight, 1, true};
constexpr PlantLine kHotStart{"HStart", "CB_HotStart", solar::HotStart, 1, true};
constexpr PlantLine kSpeed{"Drehzahl", "CB_Drehzahl", solar::SpeedControl, 1, false};
constexpr PlantLine kMedium{"Medium", "GB_Medium", solar::Medium, 1, false};
constexpr PlantLine kFunction{"Zweisp", "GB_Zusatzfunktion", solar::ExtraFunction, 1, false};
// The position is the number written to the file: RB_LowFlow is saved as 3.
constexpr const char *kFunctionRadios[] = {"RB_NoFunc",      "RB_Zweispeicher", "RB_SpFrost",    "RB_LowFlow",
                                           "RB_Umschaltung", "RB_Zusatz_TWO",   "RB_Dampfsperre"};

template <class T> T *child(QObject *root, const char *name) { return root->findChild<T *>(QLatin1String(name)); }

int checkedOf(QObject *root, std::span<const char *const> radios) {
    int checked = -1;
    for (size_t i = 0; i < radios.size(); ++i)
        if (auto *b = child<QAbstractButton>(root, radios[i]); b && b->isChecked())
            checked = int(i);
    return checked;
}

void check(QObject *root, const char *radio) {
    if (auto *b = child<QAbstractButton>(root, radio))
        b->setChecked(true);
}

} // namespace

SolarPage::SolarPage(QWidget *tab, QWidget *frostTab, SharedState &state, SolarTransfer *transfer, QObject *parent)
    : QObject(parent), m_tab(tab), m_frostTab(frostTab), m_state(state), m_transfer(transfer) {
    Ui::SolarPage::setupUi(tab);
    if (frostTab)
        Ui::FrostPage::setupUi(frostTab);
    // Shows the frost answer's flag; not an entry.
    CB_Reg->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The attribute above stops the mouse; without this the space bar could still toggle the box.
    CB_Reg->setFocusPolicy(Qt::NoFocus);
    connect(BtnAuslesen, &QPushButton::clicked, this, &SolarPage::BtnAuslesenClick);
    connect(Btn_SetSolarAll, &QPushButton::clicked, this, &SolarPage::Btn_SetSolarAllClick);
    connect(Btn_ReadFrost, &QPushButton::clicked, this, &SolarPage::Btn_ReadFrostClick);
    connect(Btn_KalSolarN0, &QPushButton::clicked, this, &SolarPage::Btn_KalSolarN0Click);
    connect(Btn_KalSolarN100, &QPushButton::clicked, this, &SolarPage::Btn_KalSolarN100Click);
    connect(Btn_KalSolarP0, &QPushButton::clicked, this, &SolarPage::Btn_KalSolarP0Click);
    connect(Btn_KalSolarP100, &QPushButton::clicked, this, &SolarPage::Btn_KalSolarP100Click);
    connect(Button18, &QPushButton::clicked, this, &SolarPage::Button18Click);
    connect(Button15, &QPushButton::clicked, this, &SolarPage::Button15Click);
    connect(Button19, &QPushButton::clicked, this, &SolarPage::Button19Click);
    connect(Btn_Err_Clear, &QPushButton::clicked, this, &SolarPage::Btn_Err_ClearClick);
    connect(Btn_AnlageSolar, &QPushButton::clicked, this, &SolarPage::Btn_AnlageSolarClick);
    connect(Btn_MoniSolar, &QPushButton::clicked, this, &SolarPage::Btn_MoniSolarClick);
    connect(Btn_SaveSolCfg, &QPushButton::clicked, this, &SolarPage::Btn_SaveSolCfgClick);
    connect(Btn_LoadSolCfg, &QPushButton::clicked, this, &SolarPage::Btn_LoadSolCfgClick);
    connect(BitBtn5, &QPushButton::clicked, this, &SolarPage::BitBtn5Click);
    // A label has no double-click signal, so the event is picked up in eventFilter.
    Lbl_UnitEnerg->installEventFilter(this);
    // Its room holds either unit, whichever the layout was made with.
    const QFontMetrics metrics(Lbl_UnitEnerg->font());
    Lbl_UnitEnerg->setMinimumWidth(std::max(metrics.horizontalAdvance(LoadText("_SMWh")),
                                            metrics.horizontalAdvance(LoadText("_SKWh"))) + 2);
}

// retranslateUi sets the texts anew, and without the saved copy the unit chosen for the number
// next to the label could be lost.
void SolarPage::retranslate() {
    const QString unit = Lbl_UnitEnerg->text();
    Ui::SolarPage::retranslateUi(m_tab);
    if (m_frostTab)
        Ui::FrostPage::retranslateUi(m_frostTab);
    Lbl_UnitEnerg->setText(unit);
}

bool SolarPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Lbl_UnitEnerg && event->type() == QEvent::MouseButtonDblClick)
        Lbl_UnitEnergDblClick();
    return QObject::eventFilter(watched, event);
}

void SolarPage::ClearClockEdits() {
    Edt_SetUhr->setText(QStringLiteral("00:00"));
    Edt_SetDate->setText(QStringLiteral("00.00."));
}

// Refills the word lists that the error report indexes by device byte, so the order counts: mode 0
// is Auto, 3 is Hand. The unit is read before and written again after, which gives it the spelling
// of the current texts.
void SolarPage::RefreshLanguageTexts() {
    const bool mwh = unitIsMWh();
    SolarStrategyWords[0] = LoadText("_SVorrang");
    SolarStrategyWords[1] = LoadText("_SParallel");
    SolarStrategyWords[2] = LoadText("_SMaximum");
    SolarModeWords[0] = LoadText("_SAuto3");
    SolarModeWords[1] = LoadText("_SAus");
    SolarModeWords[2] = LoadText("_STest");
    SolarModeWords[3] = LoadText("_SHand");
    setUnit(mwh);
}

// The dialog given to the page wins over the program's own. Both can be missing, so callers test
// for null.
TSolarForm *SolarPage::plant() const { return m_plant ? m_plant : SolarForm; }

// The label's text is itself the record of the unit; anything other than the MWh text counts as
// kWh.
bool SolarPage::unitIsMWh() const { return Lbl_UnitEnerg->text() == LoadText("_SMWh"); }
void SolarPage::setUnit(bool mwh) { Lbl_UnitEnerg->setText(LoadText(mwh ? catalogue::Name("_SMWh") : "_SKWh")); }

bool SolarPage::run(catalogue::Name label, int job) { return m_transfer && m_transfer->RunJob(LoadText(label), job); }

// ---- read all and set all ----------------------------------------------------------

void SolarPage::BtnAuslesenClick() {
    if (m_busy || !m_transfer)
        return;
    Busy busy(m_busy, true);
    if (!run("_SAuslesenEinstellungenSolarregler", solarjob::ReadSettings))
        return;
    SolarSettings &image = m_state.SolarImage;
    // A finished read makes every byte of the block known, which lets Btn_SetSolarAllClick store
    // fields that it would otherwise skip.
    image.record().record(0, kSolarImageSize);
    FieldBinder texts(m_tab);
    fields::ShowValues(solarpage::SetAllFields(m_state.SolarLargePlant), image.view(), texts);
    const solarpage::TotalEnergy total = solarpage::TotalEnergyOf(image, m_state.SolarHasMWh);
    Ed_GesEnerg->setText(total.text);
    setUnit(total.mwh);
    // Firmware below the history level gets default values in the tail of the block, with
    // SettingsCarried telling how much of it the answer did bring.
    if (m_state.SolarFwLevel < solar::kHistoryLevel)
        image.SetTailDefaults(m_state.SolarLargePlant, solarpage::TailCarried(m_transfer->SettingsCarried()), true);
    // The edits now show the controller's values, so none of them counts as a file's any more.
    m_fromFile.clear();
    m_state.SolarDataValid = true;
}

void SolarPage::Btn_SetSolarAllClick() {
    if (m_busy || !m_transfer)
        return;
    if (!m_state.SolarDataValid) {
        platform::ShowMessage(LoadText("_SBitteErstEinenVollstandigen"));
        return;
    }
    Busy busy(m_busy, true);
    SolarSettings &image = m_state.SolarImage;
    // A field neither read nor loaded stands for nothing: its bytes stay
    // the controller's. One a file filled is the file's number.
    std::vector<fields::Field> rows;
    for (fields::Field f : solarpage::SetAllFields(m_state.SolarLargePlant)) {
        const bool loaded = m_fromFile.contains(QString::fromLatin1(f.control));
        // Skips the field when its bytes are unknown, so an empty or stale edit does not reach the
        // image. A width of zero or less is looked up as two bytes.
        if (!loaded && image.view().unknown(f.offset, f.width > 0 ? f.width : 2))
            continue;
        if (loaded)
            f.keepUnchanged = false;
        rows.push_back(f);
    }
    FieldBinder texts(m_tab);
    SettingsView view = image.view();
    fields::StoreValues(rows, view, texts);
    const bool totalLoaded = m_fromFile.contains(QStringLiteral("Ed_GesEnerg"));
    // The total is stored apart because its number means nothing without the unit label. It
    // follows the same rule as the rows: a file's number or known bytes, otherwise left alone.
    if (totalLoaded || !image.view().unknown(solar::TotalEnergy, 4))
        solarpage::StoreTotalEnergy(Ed_GesEnerg->text(), unitIsMWh(), image, m_state.SolarHasMWh, !totalLoaded);
    // Has to follow both stores, which could otherwise fill the cleared bytes again.
    solarpage::ClearSetAllBytes(image);
    // When the read fails nothing is sent, since the block would still hold bytes nobody knows.
    if (!loadUnknownBytes())
        return;
    // The marks are dropped on success alone; after a failed write a second try still takes the
    // file's values.
    if (run("_SEinstellungenUbertragen", solarjob::WriteSettings))
        m_fromFile.clear();
}

// A byte neither read nor stored this run is still the controller's: read
// the block first and keep what this run knows over it.
bool SolarPage::loadUnknownBytes() {
    SolarSettings &image = m_state.SolarImage;
    // The job reads the whole block, so the range passed to the callback is not used. It calls run
    // and not BtnAuslesenClick, which would return at once on the busy flag and otherwise show the
    // read values over the entries.
    return LoadUnknownBytes(std::span<uint8_t>(image.data(), kSolarImageSize), image.record(), 0, kSolarImageSize,
                            [this](int, int) { return run("_SAuslesenEinstellungenSolarregler", solarjob::ReadSettings); });
}

// ---- the other jobs ---------------------------------------------------------------------

void SolarPage::Btn_ReadFrostClick() {
    if (m_busy)
        return;
    Busy busy(m_busy, true);
    run("_SAuslesenFrostschutzVariablen", solarjob::ReadFrost);
}

void SolarPage::ShowFrostVariables(const ReceivedTelegram &t) {
    // Without the tab its controls were never created, so there is nothing to write to.
    if (!m_frostTab)
        return;
    FieldBinder texts(m_frostTab);
    for (const solarpage::FrostValue &v : solarpage::FrostValuesOf(t))
        texts.setText(QString::fromLatin1(v.control), v.text);
    // A missing status or one beyond the table leaves the label as it was.
    const auto status = solarpage::FrostStatusOf(t);
    const auto &frostTexts = SolarTables().SolarFrostTexts;
    if (status && *status >= 0 && size_t(*status) < frostTexts.size())
        Label43->setText(frostTexts[size_t(*status)]);
}

// The four calibration handlers differ in label and job alone. A click during another job is
// dropped, not queued.
void SolarPage::Btn_KalSolarN0Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run("_SKalibrierung0CNTC", solarjob::CalibrateNtc0);
    }
}
void SolarPage::Btn_KalSolarN100Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run("_SKalibrierung100CNTC", solarjob::CalibrateNtc100);
    }
}
void SolarPage::Btn_KalSolarP0Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run("_SKalibrierung0CPT1000", solarjob::CalibratePt0);
    }
}
void SolarPage::Btn_KalSolarP100Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run("_SKalibrierung100CPT1000", solarjob::CalibratePt100);
    }
}

void SolarPage::Button18Click() {
    if (m_busy || !m_transfer)
        return;
    // Checked before the busy flag and the job, so a bad text sends nothing. The value goes in by
    // SetContrast first because RunJob takes just a label and a job number.
    const auto contrast = solarpage::ContrastOf(Ed_Kon->text());
    if (!contrast) {
        platform::ShowMessage(LoadText("_SUngultigerWertFurKontrast"));
        return;
    }
    Busy busy(m_busy, true);
    m_transfer->SetContrast(*contrast);
    run("_SEinstellungKontrast", solarjob::Contrast);
}

void SolarPage::Button15Click() {
    if (m_busy || !m_transfer)
        return;
    // Holds either the five clock bytes or the name of a message. The return in the message case
    // is what makes the std::get further down valid; it would throw otherwise.
    const solarpage::ClockEntry clock = solarpage::SolarClockOf(Edt_SetUhr->text(), Edt_SetDate->text());
    if (const auto *message = std::get_if<catalogue::Name>(&clock)) {
        platform::ShowMessage(LoadText(*message));
        return;
    }
    Busy busy(m_busy, true);
    m_transfer->SetClockBytes(std::get<std::array<uint8_t, 5>>(clock));
    run("_SSetzenVonUhrzeitUndDatum", solarjob::Clock);
}

void SolarPage::Button19Click() {
    // Goes through the edits so that the PC's time passes the same check as a typed one and stays
    // visible.
    PutPcClockInFormats(Edt_SetUhr, Edt_SetDate);
    Button15Click();
}

void SolarPage::Btn_Err_ClearClick() {
    if (m_busy || !m_transfer)
        return;
    Busy busy(m_busy, true);
    // The polling has to enclose the job. The result of run is not tested, so polling is stopped
    // after a failed job too.
    m_transfer->StartVersionPolling();
    run("_SFehlerspeicherLoschen", solarjob::ClearErrors);
    m_transfer->StopVersionPolling();
}

void SolarPage::Btn_AnlageSolarClick() {
    if (TSolarForm *dialog = plant())
        dialog->Edit(m_state.SolarImage, m_state.SolarLargePlant);
}

// The label switches and the number stays: 12 kWh becomes 12 MWh, and that is what a later store
// or save works with.
void SolarPage::Lbl_UnitEnergDblClick() { setUnit(!unitIsMWh()); }

void SolarPage::Btn_MoniSolarClick() {
    // Tests the flag without taking it, because BtnAuslesenClick takes it itself and would do
    // nothing if it were already set.
    if (m_busy)
        return;
    // The read decides the window's variant; a failed one opens it all the same.
    BtnAuslesenClick();
    if (TMonitorSolar *monitor = m_monitor ? m_monitor : MonitorSolar)
        monitor->ShowModal();
}

// ---- configuration file ----------------------------------------------------------------

void SolarPage::writeFile(ConfigWriter &f) {
    // The plant lines are written from the dialog's controls, so the form is first filled from the
    // image; the lines of the page itself come from its edits as they stand. Without a dialog no
    // line is written.
    const bool large = m_state.SolarLargePlant;
    TSolarForm *form = plant();
    if (!form)
        return;
    form->SetLargePlant(large);
    form->ShowValues(m_state.SolarImage);
    f.WriteCfgLine(QStringLiteral("Medium"), QLatin1String(form->RB_Wasser->isChecked() ? "Wasser" : "Glykol"));
    const int m = checkedOf(m_tab, kModeRadios), s = checkedOf(m_tab, kStrategyRadios);
    f.WriteCfgLine(QStringLiteral("Betriebsart"), m < 0 ? QString() : QLatin1String(kModeWords[m]));
    f.WriteCfgLine(QStringLiteral("Vorrang"), s < 0 ? QString() : QLatin1String(kStrategyWords[s]));
    WriteCfgEdit(f, QStringLiteral("WWSoll"), Edt_WWSoll);
    WriteCfgEdit(f, QStringLiteral("Stoerung"), Ed_Stoer);
    WriteCfgEdit(f, QStringLiteral("Tagesenergie"), Ed_TagesEnerg);
    // The file carries no unit; on loading, TotalEnergyOfFile chooses it from the number.
    f.WriteCfgLine(QStringLiteral("Gesamtenergie"), solarpage::TotalEnergyFileText(Ed_GesEnerg->text(), unitIsMWh()));
    WriteCfgEdit(f, QStringLiteral("LZPumpe"), Ed_ZeitPumpe);
    WriteCfgEdit(f, QStringLiteral("TSAMax"), Ed_TSAMax);
    for (const PlantLine &l : kPlantEdits)
        WriteCfgEdit(f, QLatin1String(l.key), child<QLineEdit>(form, l.control));
    for (const PlantLine &l : kPlantBoxes)
        WriteCfgCheckBox(f, QLatin1String(l.key), child<QAbstractButton>(form, l.control));
    const int function = checkedOf(form, kFunctionRadios);
    f.WriteCfgLine(QLatin1String(kFunction.key), function < 0 ? QString() : QString::number(function));
    if (large) {
        WriteCfgEdit(f, QLatin1String(kPressure.key), form->Edt_OpPress);
        WriteCfgEdit(f, QLatin1String(kHeight.key), form->Edt_StHeight);
        WriteCfgCheckBox(f, QLatin1String(kHotStart.key), form->CB_HotStart);
    }
    f.WriteCfgLine(QStringLiteral("Sprache"), QString::number(m_state.SolarImage.u8(solar::DisplayLanguage)));
    const bool history = m_state.SolarFwLevel >= solar::kHistoryLevel;
    if (!large && history)
        WriteCfgCheckBox(f, QLatin1String(kSpeed.key), form->CB_Drehzahl);
    // Doubles as the mark of the firmware level: the loader raises SolarFwLevel when it meets this
    // line. The value has eight hex digits, so 5 is written as 00000005.
    if (history)
        f.WriteCfgLine(QStringLiteral("History"),
                       platform::PrintfNumber("%08X", int64_t(m_state.SolarImage.ErrorHistory(large))));
}

QByteArray SolarPage::SolarFileBytes() {
    ConfigWriter f(m_state.SolarLargePlant ? kLargeSection : kSmallSection);
    writeFile(f);
    return f.bytes();
}

void SolarPage::SaveSolarFile(const QString &fileName) {
    ConfigWriter f(m_state.SolarLargePlant ? kLargeSection : kSmallSection);
    writeFile(f);
    if (!f.Save(fileName))
        ShowConfigSaveError();
}

void SolarPage::Btn_SaveSolCfgClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveSolarFile(fileName);
}

void SolarPage::Btn_LoadSolCfgClick() {
    if (m_busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadSolarFile(fileName);
}

void SolarPage::LoadSolarFile(const QString &fileName) {
    // Works in three steps: lines go into the page's edits and the dialog's form, the form is
    // stored into the image, and plant bytes the file did not name are put back. The page's own
    // edits reach the image later, in Btn_SetSolarAllClick, by way of m_fromFile.
    TSolarForm *form = plant();
    ConfigReader reader;
    switch (reader.Open(fileName, {kSmallSection, kLargeSection})) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return;
    case ConfigReader::Status::SectionNotFound:
        platform::ShowMessage(LoadText("_SKeineSolarreglerkonfiguration"));
        return;
    case ConfigReader::Status::Ok: break;
    }
    // Must stay ahead of the assignments below, so that a load without a dialog changes nothing.
    if (!form)
        return;
    const bool large = reader.matchedSection() == 1;
    m_state.SolarFwLevel = 0;
    m_state.SolarLargePlant = large;
    SolarSettings &image = m_state.SolarImage;
    // Kept because StoreValues below also writes settings the file does not name; their values and
    // known masks are restored from these two copies.
    const SolarSettings before = image;
    const std::array<uint8_t, kSolarImageSize> beforeKnown = [&] {
        std::array<uint8_t, kSolarImageSize> k{};
        for (int i = 0; i < kSolarImageSize; ++i)
            k[size_t(i)] = image.known(i);
        return k;
    }();
    // The lines the file lacks show, and store back, what the block holds.
    form->SetLargePlant(large);
    form->ShowValues(image);

    QSet<QString> given;
    std::optional<uint8_t> language;
    std::optional<uint32_t> history;
    QString line;
    while (reader.NextLine(&line)) {
        // The fault code never comes from a file.
        Ed_Stoer->setText(QStringLiteral("0"));
        // Marked as the file's, so the next set-all stores the 0. Being inside the loop, this
        // happens once a line has been read and not for an empty section.
        m_fromFile.insert(QStringLiteral("Ed_Stoer"));
        // Skips the '=' and the one character after it: with '=' at position 7 the value starts at
        // 9.
        const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 2);
        if (KeyMatches(line, QStringLiteral("Betriebsart"))) {
            // A word matches as a prefix, so trailing characters do not matter. An unknown word
            // neither changes the buttons nor marks the group as filled.
            for (size_t i = 0; i < std::size(kModeWords); ++i)
                if (value.startsWith(QLatin1String(kModeWords[i]))) {
                    check(m_tab, kModeRadios[i]);
                    m_fromFile.insert(QStringLiteral("GB_Betriebsart"));
                    break;
                }
        } else if (KeyMatches(line, QStringLiteral("Vorrang"))) {
            for (size_t i = 0; i < std::size(kStrategyWords); ++i)
                if (value.startsWith(QLatin1String(kStrategyWords[i]))) {
                    check(m_tab, kStrategyRadios[i]);
                    m_fromFile.insert(QStringLiteral("GB_Vorrang"));
                    break;
                }
        } else if (ReadCfgEdit(line, QStringLiteral("WWSoll"), Edt_WWSoll)) {
            m_fromFile.insert(QStringLiteral("Edt_WWSoll"));
        } else if (ReadCfgEdit(line, QStringLiteral("Tagesenergie"), Ed_TagesEnerg)) {
            m_fromFile.insert(QStringLiteral("Ed_TagesEnerg"));
        } else if (ReadCfgEdit(line, QStringLiteral("LZPumpe"), Ed_ZeitPumpe)) {
            m_fromFile.insert(QStringLiteral("Ed_ZeitPumpe"));
        } else if (ReadCfgEdit(line, QStringLiteral("TSAMax"), Ed_TSAMax)) {
            m_fromFile.insert(QStringLiteral("Ed_TSAMax"));
        } else if (KeyMatches(line, QStringLiteral("Gesamtenergie"))) {
            const solarpage::TotalEnergy total = solarpage::TotalEnergyOfFile(DecimalPrefix(value));
            Ed_GesEnerg->setText(total.text);
            setUnit(total.mwh);
            m_fromFile.insert(QStringLiteral("Ed_GesEnerg"));
        } else if (KeyMatches(line, QLatin1String(kFunction.key))) {
            // An empty value selects no extra function, as writeFile leaves it empty when no
            // button is checked. A number outside 0 to 6 leaves the buttons as they were.
            const int32_t n = DecimalPrefix(value);
            if (value.isEmpty())
                form->RB_NoFunc->setChecked(true);
            else if (n >= 0 && n < int(std::size(kFunctionRadios)))
                check(form, kFunctionRadios[n]);
            given.insert(QLatin1String(kFunction.key));
        } else if (KeyMatches(line, QLatin1String(kMedium.key))) {
            if (value.startsWith(QLatin1String("Wasser")))
                form->RB_Wasser->setChecked(true);
            else if (value.startsWith(QLatin1String("Glykol")))
                form->RB_Glykol->setChecked(true);
            given.insert(QLatin1String(kMedium.key));
        } else if (KeyMatches(line, QStringLiteral("Sprache"))) {
            language = uint8_t(DecimalPrefix(value));
        } else if (KeyMatches(line, QStringLiteral("History"))) {
            bool ok = false;
            history = value.left(8).toUInt(&ok, 16);
            if (!ok)
                history = 0;
            m_state.SolarFwLevel = solar::kHistoryLevel;
        } else {
            // The remaining keys are tried in turn; given collects those found, so that their
            // bytes are not put back below.
            auto edit = [&](const PlantLine &l) {
                if (ReadCfgEdit(line, QLatin1String(l.key), child<QLineEdit>(form, l.control)))
                    given.insert(QLatin1String(l.key));
            };
            auto box = [&](const PlantLine &l) {
                if (ReadCfgCheckBox(line, QLatin1String(l.key), child<QAbstractButton>(form, l.control)))
                    given.insert(QLatin1String(l.key));
            };
            for (const PlantLine &l : kPlantEdits)
                edit(l);
            for (const PlantLine &l : kPlantBoxes)
                box(l);
            edit(kPressure);
            edit(kHeight);
            box(kHotStart);
            if (!large)
                box(kSpeed);
        }
    }
    if (!large) {
        // A small plant gets these fixed values whatever the file or the image said. The separator
        // is the program's own, because the text goes into an edit.
        form->Edt_OpPress->setText(QStringLiteral("1") + platform::DecimalSeparator() + QStringLiteral("0"));
        form->Edt_StHeight->setText(QStringLiteral("5"));
        form->CB_HotStart->setChecked(false);
    }
    form->SetLargePlant(large);
    form->StoreValues(image);
    // A plant setting the file lacks keeps its bytes and what this run knew
    // of them: never read, they stay the controller's.
    std::vector<PlantLine> lines(std::begin(kPlantEdits), std::end(kPlantEdits));
    lines.insert(lines.end(), std::begin(kPlantBoxes), std::end(kPlantBoxes));
    lines.insert(lines.end(), {kMedium, kFunction});
    if (large)
        lines.insert(lines.end(), {kPressure, kHeight, kHotStart});
    else
        lines.push_back(kSpeed);
    // One bit per byte from SpeedControl on, telling SetTailDefaults what the file gave: a
    // two-byte setting starting one byte after it sets bits 1 and 2, 0x06. Eight bits are all it
    // holds, hence the range test.
    uint8_t tailGiven = 0;
    for (const PlantLine &l : lines) {
        if (given.contains(QLatin1String(l.key))) {
            for (int i = l.offset; i < l.offset + l.width; ++i)
                if (i >= solar::SpeedControl && i < solar::SpeedControl + 8)
                    tailGiven = uint8_t(tailGiven | 1 << (i - solar::SpeedControl));
            continue;
        }
        std::memcpy(image.data() + l.offset, before.data() + l.offset, size_t(l.width));
        // Without the old masks these bytes could count as known, and a later write would send
        // them instead of reading them from the controller first.
        std::memcpy(image.knownMasks().data() + l.offset, beforeKnown.data() + l.offset,
                    size_t(l.width));
    }
    if (language)
        image.putU8(solar::DisplayLanguage, *language);
    if (history)
        image.PutErrorHistory(large, *history);
    if (m_state.SolarFwLevel < solar::kHistoryLevel)
        image.SetTailDefaults(large, tailGiven, false);
    if (reader.delivered())
        m_state.SolarDataValid = true;
}

// ---- error memory report ---------------------------------------------------------------

void SolarPage::BitBtn5Click() {
    if (m_busy)
        return;
    const QString fileName = platform::FileDialogs().saveFile(m_tab, QStringLiteral("*.err"),
                                                              QStringLiteral("Fehlerfiles|*.err"), QStringLiteral("*.err"));
    if (!fileName.isEmpty())
        WriteErrorReport(fileName);
}

void SolarPage::WriteErrorReport(const QString &fileName) {
    if (m_busy || !m_transfer)
        return;
    // Opened before the first transfer, so a file that cannot be opened costs no waiting.
    if (!m_errorFile.Open(fileName)) {
        platform::ShowMessage(LoadText("_SFehlerBeiOffnenDesFehlerfiles"));
        return;
    }
    // Stands outside the busy block because the read takes the flag itself. A failed read does not
    // end the report: the entries bring their own variant.
    BtnAuslesenClick();
    {
        Busy busy(m_busy, true);
        // Six entries, numbered from 0 for the transfer and from 1 in the label. The first failed
        // job ends the loop, and what was written before stays in the file. The text itself is
        // appended in WriteSolarErrorEntry while the file is open.
        for (int i = 0; i <= 5; ++i) {
            m_transfer->SetErrorIndex(uint8_t(i));
            if (!m_transfer->RunJob(LoadText("_SAuslesenDesFehlerspeichersNr") + QString::number(i + 1),
                                    solarjob::ErrorEntry))
                break;
        }
    }
    m_errorFile.Close();
}

void SolarPage::WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &entryVariant) {
    // The data starts at byte 4, and the length byte counts two bytes more than the data: 42 gives
    // the 40 bytes of a short entry, 101 the 99 of a full one.
    m_state.SolarErrorRecord = SolarEntryBytesOf(t.bytes + 4, t.bytes[1] - 2);
    // Only a run that knows no settings takes the variant from an entry.
    if (!m_state.SolarDataValid) {
        m_state.SolarFwLevel = entryVariant.fwLevel;
        m_state.SolarHasMWh = entryVariant.hasMWh;
        m_state.SolarLargePlant = entryVariant.largePlant;
    }
    const SolarTextTables &tables = SolarTables();
    const SolarReportTexts texts{SolarModeWords, SolarStrategyWords, tables.SolarStatusTexts, tables.SolarFrostTexts};
    m_errorFile.Append(SolarErrorEntryText(m_state.SolarErrorRecord, index, entryVariant, texts));
}
