#include "mainwindow/fresh/freshpage.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/kesselform.h"
#include "link/catalogue.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/pagecommands.h"
#include "mainwindow/config/settingsrun.h"
#include "mainwindow/fresh/fresherrorreport.h"
#include "mainwindow/userlevels.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

const QString kSection = QStringLiteral("KelvoFrescado");

// Holds the busy flag for one handler.
using Busy = QScopedValueRollback<bool>;

// The default programs by their index in the table of defaults.
constexpr ProgramButton kPrograms[] = {
    {"Btn_FWR_WWProg", fwr::HotWaterProgram, "_SWarmwasserprogramm", 0, clockkind::HotWater},
    {"Btn_FWR_ZirkProg", fwr::CirculationProgram, "_SZirkulationszeitprogramm1", 1, clockkind::Circulation},
};

// The file's lines of the radio groups: key and the place of the digit.
struct RadioLine {
    const char *key;
    int digitAt;
};
constexpr RadioLine kModeLine{"Betrieb", 9};
constexpr RadioLine kHotWaterLine{"BetriebWW", 11};
constexpr RadioLine kCirculationLine{"BetriebZi", 11};
constexpr const char *kCirculationRadios[] = {"RB_FWR_Frei", "RB_FWR_Gesperrt"};

// A limit of what is typed only: a value the page puts there stays whole,
// so that a set-point of 45,5 shows as the station holds it.
void limitTyping(QLineEdit *edit, int characters) {
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(characters), QRegularExpression::DotMatchesEverythingOption),
        edit));
}

void checkRadio(QObject *root, const char *name) {
    if (auto *b = root->findChild<QRadioButton *>(QLatin1String(name)))
        b->setChecked(true);
}

} // namespace

FreshPage::FreshPage(QWidget *tab, SharedState &state, FreshTransfer *transfer, FreshDialogs *dialogs,
                     QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state), m_transfer(transfer), m_dialogs(dialogs) {
    setupUi(tab);
    tab->installEventFilter(this);
    limitTyping(Ed_FWR_WWNorm, 2);
    limitTyping(Ed_FWR_WWErh, 2);
    limitTyping(Ed_E2_Serial, 11);
    limitTyping(Ed_E2_HW, 3);
    connect(Btn_FWRGetAll, &QPushButton::clicked, this, &FreshPage::Btn_FWRGetAllClick);
    connect(Btn_FWRSetAll, &QPushButton::clicked, this, &FreshPage::Btn_FWRSetAllClick);
    connect(Button24, &QPushButton::clicked, this, &FreshPage::Button24Click);
    connect(Button25, &QPushButton::clicked, this, &FreshPage::Button25Click);
    connect(Button3, &QPushButton::clicked, this, &FreshPage::Button3Click);
    connect(Btn_FWR_Pwr, &QPushButton::clicked, this, &FreshPage::Btn_FWR_PwrClick);
    for (QRadioButton *b : {RB_FWR_Auto, RB_FWR_Hand, RB_FWR_Aus, RB_FWR_Test})
        connect(b, &QRadioButton::clicked, this, &FreshPage::RB_FWR_HandClick);
    connect(Btn_Inb, &QPushButton::clicked, this, &FreshPage::Btn_InbClick);
    connect(Button8, &QPushButton::clicked, this, &FreshPage::Button8Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &FreshPage::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &FreshPage::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &FreshPage::SpeedButton3Click);
    connect(Btn_FWR_WWProg, &QPushButton::clicked, this, &FreshPage::Btn_FWR_WWProgClick);
    connect(Btn_FWR_ZirkProg, &QPushButton::clicked, this, &FreshPage::Btn_FWR_ZirkProgClick);
    connect(Btn_FWR_Anl, &QPushButton::clicked, this, &FreshPage::Btn_FWR_AnlClick);
    connect(Btn_FWR_Para, &QPushButton::clicked, this, &FreshPage::Btn_FWR_ParaClick);
    connect(Btn_FWR_Hist, &QPushButton::clicked, this, &FreshPage::Btn_FWR_HistClick);
    connect(BitBtn2, &QPushButton::clicked, this, &FreshPage::BitBtn2Click);
    connect(Btn_FWRSave, &QPushButton::clicked, this, &FreshPage::Btn_FWRSaveClick);
    connect(BitBtn8, &QPushButton::clicked, this, &FreshPage::BitBtn8Click);
    connect(Btn_FWR_ClearErr, &QPushButton::clicked, this, &FreshPage::Btn_FWR_ClearErrClick);
    connect(BitBtn10, &QPushButton::clicked, this, &FreshPage::BitBtn10Click);
}

void FreshPage::retranslate() { retranslateUi(m_tab); }

bool FreshPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_tab && event->type() == QEvent::Show)
        Tab_FrischwasserShow();
    return QObject::eventFilter(watched, event);
}

TKesselForm *FreshPage::kessel() const { return m_kessel ? m_kessel : KesselForm; }

bool FreshPage::run(int job) { return m_transfer && m_transfer->RunJob(job); }

// ---- show ------------------------------------------------------------------------------

void FreshPage::Tab_FrischwasserShow() {
    if (m_busy || !m_transfer)
        return;
    {
        Busy busy(m_busy, true);
        run(fwrjob::FindController);
        if (m_state.Versions.FWRVersion == 0 && !m_transfer->LinkLost())
            run(fwrjob::FindBehindComfort);
    }
    const int level = m_state.UserLevel;
    const freshpage::Visibility v = freshpage::VisibilityOf(
        m_state.Versions.FWRVersion, LevelShows(QStringLiteral("Haupt"), QStringLiteral("GB_FWR_Err"), level));
    for (QWidget *w : std::initializer_list<QWidget *>{RB_FWR_Aus, RB_FWR_Frei, RB_FWR_Gesperrt, gb_FWR_Kontrast})
        w->setVisible(v.firstGeneration);
    RB_FWR_WWAus->setVisible(v.hotWaterOff);
    GB_FWR_Err->setVisible(v.errorMemory);
    if (TKesselForm *k = kessel())
        k->Grp_Kessel->setVisible(m_state.Versions.ComfortII &&
                                  LevelShows(QStringLiteral("KesselForm"), QStringLiteral("Grp_Kessel"), level));
}

// ---- read all and set all --------------------------------------------------------------

void FreshPage::Btn_FWRGetAllClick() {
    if (m_busy || !m_transfer)
        return;
    Busy busy(m_busy, true);
    FreshSettings &image = m_state.FWRSettings;
    for (const fwr::Block &b : fwr::kBlocks) {
        if (!m_transfer->ReadBlock(b.position, b.count))
            return;
        image.record().record(b.position, b.count);
        if (b.position == 0) {
            FieldBinder texts(m_tab);
            freshpage::ShowFields(image, texts);
            m_countersShown = freshpage::CounterTextsOf(image);
        }
    }
    m_state.FwrDataValid = true;
    RB_FWR_HandClick();
}

void FreshPage::Btn_FWRSetAllClick() {
    if (m_busy || !m_transfer)
        return;
    if (!m_state.FwrDataValid) {
        platform::ShowMessage(LoadText("_SBitteErstEinenVollstandigen"));
        return;
    }
    Busy busy(m_busy, true);
    FreshSettings &image = m_state.FWRSettings;
    const FieldBinder texts(m_tab);
    if (!freshpage::StoreFields(image, texts, m_countersShown))
        return;
    m_countersShown = freshpage::CounterTextsOf(image);
    for (const fwr::Block &b : fwr::kBlocks) {
        // A byte this run never read nor stored is still the controller's.
        const bool known = LoadUnknownBytes(std::span<uint8_t>(image.data(), size_t(image.size())), image.record(), b.position, b.count,
                                            [this](int position, int count) {
                                                return m_transfer->ReadBlock(position, count);
                                            });
        if (!known || !m_transfer->WriteBlock(b.position, b.count))
            return;
    }
}

// ---- the other jobs ----------------------------------------------------------------------

void FreshPage::Button24Click() {
    if (m_busy || !m_transfer)
        return;
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    const freshpage::ClockEntry clock = freshpage::FreshClockOf(Edt_SetUhrFWR->text(), Edt_SetDateFWR->text());
    if (const auto *message = std::get_if<QString>(&clock)) {
        platform::ShowMessage(*message);
        return;
    }
    Busy busy(m_busy, true);
    const ControllerClock &c = std::get<ControllerClock>(clock);
    m_transfer->SetClock(c.days, c.minutes);
    run(fwrjob::Clock);
}

void FreshPage::Button25Click() {
    platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    PutPcClock(Edt_SetDateFWR, Edt_SetUhrFWR);
    Button24Click();
}

void FreshPage::Button3Click() {
    if (m_busy || !m_transfer)
        return;
    const auto contrast = freshpage::PercentOf(Ed_KonFWR->text());
    if (!contrast) {
        platform::ShowMessage(LoadText("_SUngultigerWertFurKontrast"));
        return;
    }
    Busy busy(m_busy, true);
    m_transfer->SetValue(*contrast);
    run(fwrjob::Contrast);
}

void FreshPage::Btn_FWR_PwrClick() {
    if (m_busy || !m_transfer)
        return;
    const auto power = freshpage::PercentOf(Ed_PwrFWR->text());
    if (!power)
        Ed_PwrFWR->setText(QStringLiteral("0"));
    Busy busy(m_busy, true);
    m_transfer->SetValue(power.value_or(0));
    run(fwrjob::PumpPower);
}

void FreshPage::RB_FWR_HandClick() { Btn_FWR_Pwr->setEnabled(RB_FWR_Hand->isChecked() || RB_FWR_Test->isChecked()); }

void FreshPage::Btn_InbClick() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run(fwrjob::Commissioning);
    }
}

void FreshPage::Button8Click() {
    if (m_busy || !m_transfer)
        return;
    const auto hardware = freshpage::HardwareOf(Ed_E2_HW->text());
    if (!hardware) {
        platform::ShowMessage(LoadText("_SUngultigerWertFur1") + LoadText("_SHardwareversion"));
        return;
    }
    Busy busy(m_busy, true);
    m_transfer->SetSerial(freshpage::SerialOf(Ed_E2_Serial->text()), *hardware);
    run(fwrjob::Serial);
}

void FreshPage::SpeedButton1Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run(fwrjob::Calibrate0);
    }
}
void FreshPage::SpeedButton2Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run(fwrjob::Calibrate100);
    }
}
void FreshPage::SpeedButton3Click() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run(fwrjob::Hardware2);
    }
}

void FreshPage::editProgram(int index) {
    if (TSchaltForm *editor = m_editor ? m_editor : SchaltForm)
        EditProgram(*editor, m_state.FWRSettings.view(), kPrograms[index]);
}
void FreshPage::Btn_FWR_WWProgClick() { editProgram(0); }
void FreshPage::Btn_FWR_ZirkProgClick() { editProgram(1); }

void FreshPage::Btn_FWR_AnlClick() {
    if (m_dialogs)
        m_dialogs->EditPlant();
}
void FreshPage::Btn_FWR_ParaClick() {
    if (m_dialogs)
        m_dialogs->EditParameters();
}
void FreshPage::Btn_FWR_HistClick() {
    if (m_dialogs)
        m_dialogs->ShowHistory();
}
void FreshPage::BitBtn2Click() {
    if (m_dialogs && !m_busy)
        m_dialogs->ShowMonitor();
}

void FreshPage::Btn_FWR_ClearErrClick() {
    if (!m_busy) {
        Busy busy(m_busy, true);
        run(fwrjob::ClearErrors);
    }
}

// ---- configuration file ----------------------------------------------------------------

void FreshPage::writeFile(ConfigWriter &f) {
    const FieldBinder texts(m_tab);
    WriteCfgEdit(f, QStringLiteral("WWNormal"), Ed_FWR_WWNorm);
    WriteCfgEdit(f, QStringLiteral("WWErhoeht"), Ed_FWR_WWErh);
    WriteCfgEdit(f, QStringLiteral("ZirkSoll"), Ed_FWR_Zirk);
    const int hotWater = freshpage::CheckedOf(texts, freshpage::kHotWaterRadios);
    f.WriteCfgLine(QLatin1String(kModeLine.key), QString::number(freshpage::FileModeOf(texts)));
    f.WriteCfgLine(QLatin1String(kHotWaterLine.key), QString::number(std::max(hotWater, 0)));
    f.WriteCfgLine(QLatin1String(kCirculationLine.key), QLatin1String(RB_FWR_Frei->isChecked() ? "0" : "1"));
    if (m_dialogs)
        m_dialogs->WriteLines(f);
    FreshSettings &image = m_state.FWRSettings;
    f.WriteCfgClockProgram(QStringLiteral("UhrWW"), image.data() + fwr::HotWaterProgram);
    f.WriteCfgClockProgram(QStringLiteral("UhrZI"), image.data() + fwr::CirculationProgram);
}

QByteArray FreshPage::FreshFileBytes() {
    ConfigWriter f(kSection);
    writeFile(f);
    return f.bytes();
}

void FreshPage::SaveFreshFile(const QString &fileName) {
    ConfigWriter f(kSection);
    writeFile(f);
    if (!f.Save(fileName))
        ShowConfigSaveError();
}

void FreshPage::Btn_FWRSaveClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveFreshFile(fileName);
}

void FreshPage::BitBtn8Click() {
    if (m_busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadFreshFile(fileName);
}

void FreshPage::LoadFreshFile(const QString &fileName) {
    ConfigReader reader;
    switch (reader.Open(fileName, {kSection})) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return;
    case ConfigReader::Status::SectionNotFound:
        platform::ShowMessage(LoadText("_SKeineKelvoFrescadoKonfiguration"));
        return;
    case ConfigReader::Status::Ok: break;
    }
    FreshSettings &image = m_state.FWRSettings;
    // The digit at its place in the line, whatever the key's blank.
    auto digit = [](const QString &line, const RadioLine &l) { return DecimalPrefix(line.mid(l.digitAt)); };
    QString line;
    while (reader.NextLine(&line)) {
        if (ReadCfgEdit(line, QStringLiteral("WWNormal"), Ed_FWR_WWNorm) ||
            ReadCfgEdit(line, QStringLiteral("WWErhoeht"), Ed_FWR_WWErh) ||
            ReadCfgEdit(line, QStringLiteral("ZirkSoll"), Ed_FWR_Zirk))
            continue;
        if (KeyMatches(line, QLatin1String(kModeLine.key))) {
            const int v = digit(line, kModeLine);
            if (v >= 0 && v < 4)
                checkRadio(m_tab, freshpage::kModeRadios[v]);
        } else if (KeyMatches(line, QLatin1String(kHotWaterLine.key))) {
            const int v = digit(line, kHotWaterLine);
            if (v >= 0 && v < 4)
                checkRadio(m_tab, freshpage::kHotWaterRadios[v]);
        } else if (KeyMatches(line, QLatin1String(kCirculationLine.key))) {
            const int v = digit(line, kCirculationLine);
            if (v >= 0 && v < 2)
                checkRadio(m_tab, kCirculationRadios[v]);
        } else if (m_dialogs && m_dialogs->ReadLine(line)) {
            continue;
        } else {
            for (const auto &[key, offset] : {std::pair{"UhrWW", fwr::HotWaterProgram},
                                              std::pair{"UhrZI", fwr::CirculationProgram}})
                if (ReadCfgClockProgram(line, QLatin1String(key), image.data() + offset))
                    image.record().record(offset, kClockProgramBytes);
        }
    }
    if (m_dialogs)
        m_dialogs->StoreLoaded();
    m_state.FwrDataValid = true;
    RB_FWR_HandClick();
}

// ---- error memory report ---------------------------------------------------------------

void FreshPage::BitBtn10Click() {
    if (m_busy)
        return;
    const QString fileName = platform::FileDialogs().saveFile(m_tab, QStringLiteral("*.err"),
                                                              QStringLiteral("Fehlerfiles|*.err"), QStringLiteral("*.err"));
    if (!fileName.isEmpty())
        WriteErrorReport(fileName);
}

void FreshPage::WriteErrorReport(const QString &fileName) {
    if (m_busy || !m_transfer)
        return;
    if (!m_errorFile.Open(fileName)) {
        platform::ShowMessage(LoadText("_SFehlerBeiOffnenDesFehlerfiles"));
        return;
    }
    m_errorFile.Append(LoadText("_SFehlerspeicherKelvoFrescado") + QStringLiteral("\n\n"));
    {
        Busy busy(m_busy, true);
        for (int i = 0; i <= 5; ++i) {
            m_transfer->SetErrorIndex(uint8_t(i));
            // An entry that does not come leaves no text; the next is asked all the same.
            if (!run(fwrjob::ErrorEntry) && m_transfer->LinkLost())
                break;
        }
    }
    m_errorFile.Close();
}

void FreshPage::WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) {
    if (!m_errorFile.isOpen() || t.length < 4)
        return;
    // Data from T4; the payload's last byte is T(n + 1).
    const int held = std::min(int(t.bytes[1]) - 2, t.length - 5);
    if (held <= 0)
        return;
    m_errorFile.Append(FwrErrorEntryText(std::span<const uint8_t>(t.bytes + 4, size_t(held)), index));
}
