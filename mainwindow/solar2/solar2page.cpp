/*
 * Drives the Solar II tab: button handlers check the typed entries, leave the parameters with the
 * transfer and run a job by its number. The settings image in the shared state links the rest:
 * read all shows it, set all stores the page into it and sends it, and the configuration file is
 * written from it and the controls. Solar2DataValid opens set all and saving once a read or a file
 * has supplied data, and m_fromFile names the controls a file filled. Loading a file sends
 * nothing; its values reach the controller with the next set all.
 */
#include "mainwindow/solar2/solar2page.h"

#include "dialogs/monitors/monitorsolar2.h"
#include "dialogs/solar/anlsol2form.h"
#include "link/catalogue.h"
#include "link/exchange/controllerrequest.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/pagecommands.h"
#include "mainwindow/config/radiochoice.h"
#include "mainwindow/config/settingsrun.h"
#include "mainwindow/solar2/solar2pagerules.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pcclock.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <vector>

namespace {

const QString kSection = QStringLiteral("KelvoSolarII");

using Busy = QScopedValueRollback<bool>;

// The page's edit lines of the file: key and control.
struct EditLine {
    const char *key;
    const char *control;
};
constexpr EditLine kEditLines[] = {
    {"WWSoll", "Edt_S2_WWSoll"},       {"Stoerung", "Edt_S2_Stoerung"}, {"Tagesenergie", "Edt_S2_Tag"},
    {"Gesamtenergie", "Edt_S2_Gesamt"}, {"LZPumpe", "Edt_S2_Laufzeit"}, {"TSAMax", "Edt_S2_Stag"},
};

// Finds a control by its object name and gives null for an unknown one, so the names in the tables
// must match the layout.
template <class T> T *child(QObject *root, const char *name) { return root->findChild<T *>(QLatin1String(name)); }

// Gives the position of the checked button in the list, or -1 for none. Callers use it as an index
// into word tables or as the file's number, so the order of the list matters.
int checkedOf(std::initializer_list<QAbstractButton *> buttons) {
    int i = 0, checked = -1;
    for (QAbstractButton *b : buttons) {
        if (b->isChecked())
            checked = i;
        ++i;
    }
    return checked;
}

// A line of `key` whose value begins with one of `words` checks that
// word's button. True when it did.
bool checkWord(const QString &line, const QString &key, const std::array<const char *, 4> &words,
               std::initializer_list<QAbstractButton *> radios) {
    // The radios must be as many as the words and in the same order, since the word's index picks
    // the button unchecked.
    if (!KeyMatches(line, key))
        return false;
    const QString value = CfgValue(line, key);
    for (size_t i = 0; i < words.size(); ++i)
        if (value.startsWith(QLatin1String(words[i]))) {
            radios.begin()[i]->setChecked(true);
            return true;
        }
    // A matching key with an unknown word also ends here, so the buttons stay as they are and the
    // caller tries the line on its other readers.
    return false;
}

} // namespace

Solar2Page::Solar2Page(QWidget *tab, SharedState &state, Solar2Transfer *transfer, QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state), m_transfer(transfer) {
    // Creates the controls, so it must run before the radio groups and connections below use them.
    setupUi(tab);
    // A value no button stands for shows none checked.
    new RadioChoice({RB_S2_Auto, RB_S2_Aus, RB_S2_Test, RB_S2_Hand}, this);
    new RadioChoice({RB_S2_Vor1, RB_S2_Max1, RB_S2_Vor2, RB_S2_Max2}, this);
    connect(BitBtn9, &QPushButton::clicked, this, &Solar2Page::BitBtn9Click);
    connect(BitBtn11, &QPushButton::clicked, this, &Solar2Page::BitBtn11Click);
    connect(Button55, &QPushButton::clicked, this, &Solar2Page::Button55Click);
    connect(Button56, &QPushButton::clicked, this, &Solar2Page::Button56Click);
    connect(Button36, &QPushButton::clicked, this, &Solar2Page::Button36Click);
    connect(Button35, &QPushButton::clicked, this, &Solar2Page::Button35Click);
    connect(Button17, &QPushButton::clicked, this, &Solar2Page::Button17Click);
    connect(BitBtn13, &QPushButton::clicked, this, &Solar2Page::BitBtn13Click);
    connect(BitBtn12, &QPushButton::clicked, this, &Solar2Page::BitBtn12Click);
    connect(Btn_S2_Anlage, &QPushButton::clicked, this, &Solar2Page::Btn_S2_AnlageClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Solar2Page::Btn_MoniSolar2Click);
}

void Solar2Page::retranslate() { retranslateUi(m_tab); }

// The dialog set for this page goes before the program's own. Either may be missing, so callers
// test for null.
TAnlSol2Form *Solar2Page::plant() const { return m_plant ? m_plant : AnlSol2Form; }

bool Solar2Page::run(catalogue::Name label, int job) { return m_transfer && m_transfer->RunJob(LoadText(label), job); }

// Only enables or disables the two buttons for the second store; one already checked stays
// checked. Runs after a read and after the plant dialog, either of which can change the byte it
// depends on.
void Solar2Page::offerStore2() {
    const bool offered = solar2page::OffersStore2(m_state.Solar2Image.u8(solar2::AuxFunction));
    RB_S2_Vor2->setEnabled(offered);
    RB_S2_Max2->setEnabled(offered);
}

// ---- read all and set all ----------------------------------------------------------

void Solar2Page::BitBtn9Click() {
    if (m_busy || !m_transfer)
        return;
    Busy busy(m_busy, true);
    // A failed read leaves the shown values, the file marks and the valid flag as they were.
    if (!run("_SAuslesenEinstellungenSolarregler", solar2job::ReadSettings))
        return;
    Solar2Settings &image = m_state.Solar2Image;
    // Marks the whole image as known, so the next set all need not fetch bytes first.
    image.record().record(0, kSolar2ImageSize);
    FieldBinder texts(m_tab);
    fields::ShowValues(solar2page::SetAllFields(), image.view(), texts);
    offerStore2();
    // The texts now come from the image again, so set all may treat an unchanged one as "as
    // shown".
    m_fromFile.clear();
    m_state.Solar2DataValid = true;
}

void Solar2Page::BitBtn11Click() {
    if (m_busy || !m_transfer)
        return;
    if (!m_state.Solar2DataValid) {
        platform::ShowMessage(LoadText("_SBitteErstEinenVollstandigen"));
        return;
    }
    Busy busy(m_busy, true);
    Solar2Settings &image = m_state.Solar2Image;
    // A field neither read nor loaded stands for nothing: its bytes stay the
    // controller's. One a file filled is the file's number.
    std::vector<fields::Field> rows;
    // The rows are chosen before loadUnknownBytes, because its read can make bytes known; an edit
    // that was never filled would then be stored over the controller's value.
    for (fields::Field f : solar2page::SetAllFields()) {
        const bool loaded = m_fromFile.contains(QString::fromLatin1(f.control));
        if (!loaded && image.view().unknown(f.offset, f.width))
            continue;
        // A file's number counts even when it equals the shown text. Otherwise the image would
        // keep its own, possibly finer, value behind that text.
        if (loaded)
            f.keepUnchanged = false;
        rows.push_back(f);
    }
    // Comes before the page is stored, and a failed read ends the job with nothing stored or sent.
    if (!loadUnknownBytes())
        return;
    FieldBinder texts(m_tab);
    SettingsView view = image.view();
    fields::StoreValues(rows, view, texts);
    // The marks go only after a successful transfer, so a second try still stores the file's
    // numbers as such.
    if (run("_SEinstellungenUbertragen", solar2job::WriteSettings))
        m_fromFile.clear();
}

// A byte of the written ones neither read nor stored this run is still the
// controller's: read the image first and keep what this run knows over it.
bool Solar2Page::loadUnknownBytes() {
    Solar2Settings &image = m_state.Solar2Image;
    // Only the first kSolar2WrittenBytes have to be known, as the rest is not sent. The callback
    // ignores the range it is asked for and runs the full settings read.
    return LoadUnknownBytes(std::span<uint8_t>(image.data(), kSolar2ImageSize), image.record(), 0,
                            kSolar2WrittenBytes, [this](int, int) {
                                return run("_SAuslesenEinstellungenSolarregler", solar2job::ReadSettings);
                            });
}

// ---- clock, start date, special entry, serial number -----------------------------------

void Solar2Page::Button55Click() {
    if (m_busy || !m_transfer)
        return;
    // The result holds either the five bytes or the message for the entry that failed, so nothing
    // is sent unless both edits are good.
    const solar2page::ClockEntry clock = solar2page::ClockOf(Edt_SetUhr_S2->text(), Edt_SetDate_S2->text());
    if (const auto *message = std::get_if<catalogue::Name>(&clock)) {
        platform::ShowMessage(LoadText(*message));
        return;
    }
    Busy busy(m_busy, true);
    // RunJob takes only a label and a number, so the bytes must be with the transfer before it
    // starts.
    m_transfer->SetClockBytes(std::get<std::array<uint8_t, 5>>(clock));
    run("_SSetzenVonUhrzeitUndDatum", solar2job::Clock);
}

void Solar2Page::Button56Click() {
    PutPcClockInFormats(Edt_SetUhr_S2, Edt_SetDate_S2);
    // Goes through the same check and job as a clock typed by hand.
    Button55Click();
}

void Solar2Page::Button36Click() {
    if (m_busy || !m_transfer)
        return;
    const solar2page::DateEntry date = solar2page::DateOf(Edt_Entry_Date->text());
    if (const auto *message = std::get_if<catalogue::Name>(&date)) {
        platform::ShowMessage(LoadText(*message));
        return;
    }
    Busy busy(m_busy, true);
    // KommSolar2Transfer puts these into places 2..4 of the bytes the clock job uses too, so each
    // of the two jobs sets its own bytes right before it runs.
    m_transfer->SetDateBytes(std::get<std::array<uint8_t, 3>>(date));
    run("_SSetzeStartdatum", solar2job::StartDate);
}

void Solar2Page::Button35Click() {
    if (m_busy || !m_transfer)
        return;
    // Index and value are checked together; one bad edit stops the job before anything is handed
    // over.
    const solar2page::EntryInput entry = solar2page::EntryOf(Edt_Entry_Index->text(), Edt_Entry_Value->text());
    if (const auto *message = std::get_if<catalogue::Name>(&entry)) {
        platform::ShowMessage(LoadText(*message));
        return;
    }
    Busy busy(m_busy, true);
    const auto &e = std::get<solar2page::Entry>(entry);
    m_transfer->SetEntry(e.index, e.value);
    run("_SSetzeManuellenEintrag", solar2job::Entry);
}

void Solar2Page::Button17Click() {
    if (m_busy || !m_transfer)
        return;
    const auto hardware = solar2page::HardwareOf(Edt_S2_HW->text());
    if (!hardware) {
        platform::ShowMessage(LoadText("_SKeinGultigerIntegerwert").arg(Edt_S2_HW->text()));
        return;
    }
    Busy busy(m_busy, true);
    // Only the hardware number can stop this job; the serial text is turned into its 11 bytes
    // whatever was typed.
    m_transfer->SetSerial(request::SerialField(Edt_S2_Serial->text()), *hardware);
    run("_SSetzeSerienummerUndHardware", solar2job::Serial);
}

// ---- plant data and monitor -------------------------------------------------------------

void Solar2Page::Btn_S2_AnlageClick() {
    if (TAnlSol2Form *dialog = plant())
        dialog->Edit();
    // Must follow the dialog, since the extra function edited there decides whether the second
    // store is offered.
    offerStore2();
}

void Solar2Page::Btn_MoniSolar2Click() {
    if (TMonitorSolar2 *monitor = m_monitor ? m_monitor : MonitorSolar2)
        monitor->ShowModal();
}

// ---- configuration file ----------------------------------------------------------------

void Solar2Page::writeFile(ConfigWriter &f) {
    // The plant lines below are taken from the dialog's controls, so ShowValues first fills these
    // from the image. Without a dialog those lines are left out.
    TAnlSol2Form *form = plant();
    if (form)
        form->ShowValues();
    // A line ends even when no button is checked: the next line stays its own.
    const int mode = checkedOf({RB_S2_Auto, RB_S2_Aus, RB_S2_Test, RB_S2_Hand});
    const int strategy = checkedOf({RB_S2_Vor1, RB_S2_Max1, RB_S2_Vor2, RB_S2_Max2});
    f.WriteCfgLine(QStringLiteral("Betriebsart"), mode < 0 ? QString() : QLatin1String(solar2page::kModeWords[mode]));
    f.WriteCfgLine(QStringLiteral("Strategie"),
                   strategy < 0 ? QString() : QLatin1String(solar2page::kStrategyWords[strategy]));
    for (const EditLine &l : kEditLines)
        WriteCfgEdit(f, QLatin1String(l.key), child<QLineEdit>(m_tab, l.control));
    if (form) {
        // Written as 0, 1 or 2 by position; LoadSolar2File keeps its buttons in the same order to
        // read the number back.
        const int aux = checkedOf({form->RB_S2_NoAux, form->RB_S2_2Sp, form->RB_S2_Heiz});
        f.WriteCfgLine(QStringLiteral("Zusatz"), aux < 0 ? QString() : QString::number(aux));
        WriteCfgEdit(f, QStringLiteral("MaxSp1"), form->Edt_S2_Max1);
        WriteCfgEdit(f, QStringLiteral("MaxSp2"), form->Edt_S2_Max2);
    }
    solar2page::WriteImageLines(f, m_state.Solar2Image);
}

// Uses the same writeFile as SaveSolar2File, so the bytes can be had without a file.
QByteArray Solar2Page::Solar2FileBytes() {
    ConfigWriter f(kSection);
    writeFile(f);
    return f.bytes();
}

void Solar2Page::SaveSolar2File(const QString &fileName) {
    ConfigWriter f(kSection);
    writeFile(f);
    if (!f.Save(fileName))
        ShowConfigSaveError();
}

void Solar2Page::BitBtn13Click() {
    if (!m_state.Solar2DataValid) {
        platform::MessageBox(LoadText("_SKeineGultigeKonfiguration"), LoadText("_SFehler"));
        return;
    }
    const QString fileName = AskConfigFileToSave(m_tab);
    // An empty name means that no file was chosen, and nothing is written.
    if (!fileName.isEmpty())
        SaveSolar2File(fileName);
}

void Solar2Page::BitBtn12Click() {
    if (m_busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadSolar2File(fileName);
}

// Reads the file line by line into the page, the plant dialog's controls and the image. A file
// that cannot be opened or lacks the section returns before anything is changed.
void Solar2Page::LoadSolar2File(const QString &fileName) {
    ConfigReader reader;
    switch (reader.Open(fileName, {kSection})) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return;
    case ConfigReader::Status::SectionNotFound:
        platform::ShowMessage(LoadText("_SKeineSolarreglerkonfiguration"));
        return;
    case ConfigReader::Status::Ok: break;
    }
    TAnlSol2Form *form = plant();
    Solar2Settings &image = m_state.Solar2Image;
    // A plant line the file lacks stores back what the image holds.
    if (form)
        form->ShowValues();
    QString line;
    while (reader.NextLine(&line)) {
        // The fault code never comes from a file.
        Edt_S2_Stoerung->setText(QStringLiteral("0"));
        // Counting as filled by the file, this 0 is stored by set all even if the fault code was
        // never read.
        m_fromFile.insert(QStringLiteral("Edt_S2_Stoerung"));
        // The conditions do the reading themselves and are true once a line is used, so the
        // branches for the two maximum temperatures have nothing left to do.
        if (checkWord(line, QStringLiteral("Betriebsart"), solar2page::kModeWords,
                      {RB_S2_Auto, RB_S2_Aus, RB_S2_Test, RB_S2_Hand})) {
            // Set all looks the marks up by the control name of its rows, so the group's name goes
            // in here, not the button's.
            m_fromFile.insert(QStringLiteral("GB_S2_Betriebsart"));
        } else if (checkWord(line, QStringLiteral("Strategie"), solar2page::kStrategyWords,
                             {RB_S2_Vor1, RB_S2_Max1, RB_S2_Vor2, RB_S2_Max2})) {
            m_fromFile.insert(QStringLiteral("GB_S2_Strategie"));
        } else if (form && ReadCfgEdit(line, QStringLiteral("MaxSp1"), form->Edt_S2_Max1)) {
        } else if (form && ReadCfgEdit(line, QStringLiteral("MaxSp2"), form->Edt_S2_Max2)) {
        } else if (form && KeyMatches(line, QStringLiteral("Zusatz"))) {
            const QString value = CfgValue(line, QStringLiteral("Zusatz"));
            const int aux = DecimalPrefix(value);
            QAbstractButton *radios[] = {form->RB_S2_NoAux, form->RB_S2_2Sp, form->RB_S2_Heiz};
            // A "2" checks RB_S2_Heiz. An empty value or a number outside 0..2 leaves the choice
            // that ShowValues took from the image.
            if (!value.isEmpty() && aux >= 0 && aux < 3)
                radios[aux]->setChecked(true);
        } else {
            bool edit = false;
            // "Stoerung" is the image's fault word, not the fault code's edit.
            for (const EditLine &l : kEditLines)
                if (QLatin1String(l.key) != QLatin1String("Stoerung") &&
                    ReadCfgEdit(line, QLatin1String(l.key), child<QLineEdit>(m_tab, l.control))) {
                    m_fromFile.insert(QLatin1String(l.control));
                    edit = true;
                    break;
                }
            // Lines no control has used are offered to the image, among them the plant lines when
            // there is no dialog.
            if (!edit)
                solar2page::ReadImageLine(line, image);
        }
    }
    // Brings the plant controls back into the image after the last line, so the order of the lines
    // in the file does not matter to them.
    if (form)
        form->StoreValues();
    // A section without lines leaves the flag alone. With it set, set all works without an earlier
    // read, as it fetches the unknown bytes itself.
    if (reader.delivered())
        m_state.Solar2DataValid = true;
}
