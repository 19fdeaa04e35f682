/*
 * The page moves settings between its controls, the image shared with the main window, the
 * controller and the configuration file. A read or write of the controller is driven by m_run,
 * which calls back into the page to show or take each block and the bits. Dialogs and clock
 * programs work on the same image, so their changes go out with the next set all or into the next
 * saved file. The switch bits live outside the image, in the transfer's block if there is a
 * transfer and otherwise in the page's own. The circulation group follows the controller version
 * and is updated whenever the page is shown, bits are shown or a file is loaded.
 */
#include "mainwindow/compact/compactpage.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/zirkform.h"
#include "dialogs/monitors/monicompactform.h"
#include "dialogs/monitors/comforttexts.h"
#include "link/catalogue.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/dates.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/fieldsnapshot.h"
#include "mainwindow/config/pagecommands.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pcclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString kSection = QStringLiteral("KelvoCompact");
constexpr int kCircuitModes = 17;
} // namespace

// The run keeps spans into the shared image and the record of known bits, so both must outlive the
// page. It is given the page itself for the callbacks and is the last member, which means that the
// page's own bit arrays exist before it is built.
CompactPage::CompactPage(QWidget *tab, CompactShared shared, ControllerTransfer *transfer, QObject *parent)
    : QObject(parent), m_tab(tab), m_shared(shared), m_transfer(transfer),
      m_run(SettingsSubject{std::span<uint8_t>(shared.image.data(), kCompactImageSize), shared.image.record(),
                            shared.bitsKnown.empty() ? std::span<uint8_t>(m_ownBitsKnown) : shared.bitsKnown,
                            CompactBitsSent(), shared.versions, &ControllerVersions::CompactVersion,
                            &ControllerVersions::CompactII, shared.dataValid},
            *this) {
    // The run has already received the page's own record in this case; bitsView must use the same
    // one, or the two would disagree about which bits are known.
    if (m_shared.bitsKnown.empty())
        m_shared.bitsKnown = m_ownBitsKnown;
    setupUi(tab);
    // A picker holds exactly the dates a 16-bit day count can name.
    for (QDateEdit *d : {DTP_CP_Start, DTP_CP_Ende}) {
        d->setDateRange(ControllerDate(0), ControllerDate(0xFFFF));
        d->setDate(ControllerDate(0));
    }
    // Hidden until Tab_CompactShow finds a version that has the block.
    Grp_Cmp_Zirk->setVisible(false);

    connect(Btn_CompactGetAll, &QPushButton::clicked, this, &CompactPage::Btn_CompactGetAllClick);
    connect(Btn_CP_SetAll, &QPushButton::clicked, this, &CompactPage::Btn_CP_SetAllClick);
    connect(Btn_SaveCompact, &QPushButton::clicked, this, &CompactPage::Btn_SaveCompactClick);
    connect(Btn_LoadCompact, &QPushButton::clicked, this, &CompactPage::Btn_LoadCompactClick);
    connect(Btn_SetUhrCompact, &QPushButton::clicked, this, &CompactPage::Btn_SetUhrCompactClick);
    connect(Btn_SetPC_CP, &QPushButton::clicked, this, &CompactPage::Btn_SetPC_CPClick);
    connect(Btn_CP_HK, &QPushButton::clicked, this, &CompactPage::Btn_CP_HKClick);
    connect(Btn_Zirk_Cmp, &QPushButton::clicked, this, &CompactPage::Btn_Zirk_CmpClick);
    connect(Btn_MoniCompact, &QPushButton::clicked, this, &CompactPage::Btn_MoniCompactClick);
    // The number handed to editProgram is the position in the CompactProgramButtons table.
    ConnectProgramButtons(tab, CompactProgramButtons(), this, [this](int i) { editProgram(i); });
    tab->installEventFilter(this);
}

CompactPage::~CompactPage() = default;

void CompactPage::retranslate() { retranslateUi(m_tab); }

// The event is only observed: it goes on to the base class, so the tab still handles its own Show.
bool CompactPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_tab && event->type() == QEvent::Show)
        Tab_CompactShow();
    return QObject::eventFilter(watched, event);
}

void CompactPage::Tab_CompactShow() {
    const bool circulation = HasCirculation();
    Grp_Cmp_Zirk->setVisible(circulation);
    Btn_Zirk_Cmp->setEnabled(circulation);
}

// Called again when the texts change. The index and not the text is kept, and an index of -1 stays
// -1, so no mode is selected by accident.
void CompactPage::FillModeCombo(const ComfortTextTables &tables) {
    const int index = CB_CP_BA->currentIndex();
    // Clearing and refilling would otherwise report index changes that no user made.
    const QSignalBlocker quiet(CB_CP_BA);
    CB_CP_BA->clear();
    // The table must hold at least 17 texts, since each is taken by position.
    for (int i = 0; i < kCircuitModes; ++i)
        CB_CP_BA->addItem(tables.ComfortModeTexts[size_t(i)]);
    CB_CP_BA->setCurrentIndex(index);
}

uint8_t *CompactPage::bits() { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

const uint8_t *CompactPage::bits() const { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

// Built anew for each use, because setTransfer can change which block bits() returns.
SettingsView CompactPage::bitsView() {
    return SettingsView(std::span(bits(), kCompactBitsSize), ByteOrder::Big, ByteRecord(m_shared.bitsKnown));
}

// ---- read all and set all -----------------------------------------------------------

void CompactPage::Btn_CompactGetAllClick() {
    if (m_transfer)
        m_run.ReadAll(*m_transfer, CompactReadAllBlocks());
    // The snapshot KeepFields took belongs to this one read; afterwards RestoreFields finds none
    // and does nothing.
    m_fields.reset();
}

void CompactPage::Btn_CP_SetAllClick() {
    if (m_transfer)
        m_run.WriteAll(*m_transfer, CompactWriteAllBlocks());
}

// A new snapshot replaces and frees an earlier one.
void CompactPage::KeepFields() { m_fields = std::make_unique<FieldSnapshot>(m_tab); }

void CompactPage::RestoreFields() {
    if (m_fields)
        m_fields->restore();
}

void CompactPage::ShowBlock(int offset) {
    FieldBinder texts(m_tab);
    ShowBlockFields(CompactFieldGroups(), offset, m_shared.image.view(), texts);
}

// The bits are the last step of read all, so refreshing the circulation group here uses the
// version the run works with.
void CompactPage::ShowBits() {
    FieldBinder texts(m_tab);
    fields::ShowValues(CompactBitFields(), bitsView(), texts);
    Tab_CompactShow();
}

// The result goes back to the run unchanged. The circuit's mode and the maintenance date are the
// fields marked to refuse a bad entry; other numbers have a fallback.
bool CompactPage::TakeBlock(int offset) {
    FieldBinder texts(m_tab);
    SettingsView image = m_shared.image.view();
    return StoreBlockFields(CompactFieldGroups(), offset, image, texts, CompactFileSection());
}

void CompactPage::TakeBits() {
    FieldBinder texts(m_tab);
    SettingsView b = bitsView();
    fields::StoreValues(CompactBitFields(), b, texts);
}

// Only a read fills in defaults, so the image does not keep circulation values of another
// controller. When a write skips the block, the image stays as it is.
void CompactPage::BlockAbsent(const SettingsBlock &b, bool writing) {
    if (!writing && b.offset == compact::Circulation)
        m_shared.image.SetCirculationDefaults();
}

// ---- clock, programs, dialogs ----------------------------------------------------------

void CompactPage::Btn_SetUhrCompactClick() {
    // While a run is busy the transfer is withheld, and the call looks the same as one without any
    // transfer.
    SetControllerClock(m_run.busy() ? nullptr : m_transfer, Ed_CP_Date->text(), Ed_CP_Uhr->text());
}

// The PC time goes through the two edits first, because the set step takes its values from them.
void CompactPage::Btn_SetPC_CPClick() {
    PutPcClock(Ed_CP_Date, Ed_CP_Uhr);
    Btn_SetUhrCompactClick();
}

// An editor set by setClockEditor wins over the program's global form; with neither, the click has
// no effect.
void CompactPage::editProgram(int button) {
    if (TSchaltForm *editor = m_editor ? m_editor : SchaltForm)
        EditProgram(*editor, m_shared.image.view(), CompactProgramButtons()[size_t(button)]);
}

void CompactPage::Btn_CP_HKClick() {
    if (TAnlageForm *dialog = m_plant ? m_plant : AnlageForm)
        dialog->Edit(0, false);
}

void CompactPage::Btn_Zirk_CmpClick() {
    // Without the block the record holds the defaults, which no set all sends.
    if (!HasCirculation())
        return;
    if (TZirkForm *dialog = m_zirk ? m_zirk : ZirkForm)
        dialog->Edit(ZirkRecord::Compact(m_shared.image.view()));
}

// The order of the checks matters: FindController is reached only with a transfer and no run in
// progress, so it does not cut into a running exchange.
void CompactPage::Btn_MoniCompactClick() {
    TMoniCompactForm *monitor = m_monitor ? m_monitor : MoniCompactForm;
    if (!m_transfer || m_run.busy() || !m_transfer->FindController())
        return;
    if (monitor) {
        // The versions job 6 just found decide the circulation values.
        monitor->AdaptLayout();
        monitor->ShowModal();
    }
}

// ---- configuration file ---------------------------------------------------------------

void CompactPage::writeFile(ConfigWriter &f) const {
    // What is saved belongs to the version of a run in progress, if any.
    ControllerVersions versions = m_shared.versions;
    // Only the local copy is changed, so saving leaves the shared versions alone.
    versions.CompactVersion = m_run.version();
    versions.CompactII = m_run.secondGeneration();
    WriteFileLines(CompactFileSection(), f, m_shared.image.view(), bits(), versions, FieldBinder(m_tab), m_lines);
}

// Gives the same bytes SaveCompactFile would write, without touching the disk.
QByteArray CompactPage::CompactFileBytes() const {
    ConfigWriter f(kSection);
    writeFile(f);
    return f.bytes();
}

void CompactPage::SaveCompactFile(const QString &fileName) {
    ConfigWriter f(kSection);
    writeFile(f);
    if (!f.Save(fileName))
        ShowConfigSaveError();
}

void CompactPage::Btn_SaveCompactClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveCompactFile(fileName);
}

// Loading overwrites the image, bits and versions a run is working on, so it is refused while one
// is busy. Saving has no such check, as it only reads.
void CompactPage::Btn_LoadCompactClick() {
    if (m_run.busy())
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadCompactFile(fileName);
}

// Lines are read first, then the versions they carry decide whether the circulation defaults are
// needed, and last the group is shown or hidden to match.
void CompactPage::LoadCompactFile(const QString &fileName) {
    const auto read = ReadSectionLines(fileName, kSection, "_SKeineKelvoCompactkonfiguration");
    // ReadSectionLines has already told the user why, and up to here no setting has changed.
    if (!read)
        return;
    const QStringList &lines = *read;
    // Cleared before reading, so that a second generation left from an earlier controller does not
    // survive a section without a COMPACTII line.
    m_shared.versions.CompactII = false;
    FieldBinder texts(m_tab);
    ReadFileLines(CompactFileSection(), lines, m_shared.image.view(), bitsView(), m_shared.versions, texts,
                  m_lines);
    // Must follow ReadFileLines, which can change the versions this test depends on.
    if (!HasCirculation())
        m_shared.image.SetCirculationDefaults();
    Tab_CompactShow();
    // A section without a single setting is no data set: "Alles Setzen"
    // would send whatever the image holds.
    if (!lines.isEmpty())
        m_shared.dataValid = true;
}
