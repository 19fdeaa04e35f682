/*
 * Runs the Comfort tab by connecting its controls to the settings image, the switch bits and the
 * controller transfer. Showing the tab finds the controller, asks its expansion stage and sets
 * which buttons are visible. Reading and writing everything is led by m_run, which is given this
 * page to keep, show, take and restore the fields. Saving and loading go through the file table
 * instead, but work on the same image, bits and versions. The order of steps matters wherever the
 * version decides what is stored or shown.
 */
#include "mainwindow/comfort/comfortpage.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/sbform.h"
#include "dialogs/comfort/zirkform.h"
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/monicomfortform.h"
#include "link/catalogue.h"
#include "mainwindow/config/pagecommands.h"
#include "mainwindow/sharedstate.h"
#include "platform/numbers.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldsnapshot.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstring>

namespace {

const QString kSection = QStringLiteral("KelvoComfort");

// The switch bits' own order is the image's.
constexpr int kBitsSent[] = {0, 1, 10, 11};

} // namespace

// m_run gets spans over the image's bytes and over its record, not copies, so the image must
// outlive the page.
ComfortPage::ComfortPage(QWidget *tab, ComfortShared shared, ControllerTransfer *transfer, QObject *parent)
    : QObject(parent), m_tab(tab), m_shared(shared), m_transfer(transfer),
      m_ownState(std::make_unique<SharedState>()), m_state(m_ownState.get()),
      m_run(SettingsSubject{std::span<uint8_t>(shared.image.data(), kComfortImageSize), shared.image.record(),
                            shared.bitsKnown.empty() ? std::span<uint8_t>(m_ownBitsKnown) : shared.bitsKnown,
                            kBitsSent, shared.versions, &ControllerVersions::ComfortVersion,
                            &ControllerVersions::ComfortII, shared.dataValid},
            *this) {
    // Gives the page's own views the same fallback record that m_run was built with above; with
    // two different ones, bits taken by the page would stay unknown to the run.
    if (m_shared.bitsKnown.empty())
        m_shared.bitsKnown = m_ownBitsKnown;
    setupUi(tab);

    // A picker holds exactly the dates a 16-bit day count can name.
    for (QDateEdit *d : {DTP_CF_Start1, DTP_CF_Ende1, DTP_CF_Start2, DTP_CF_Ende2}) {
        d->setDateRange(ComfortDate(0), ComfortDate(0xFFFF));
        // An untouched picker thus stands for day count 0 and not for the widget's own default, 1
        // January 2000.
        d->setDate(ComfortDate(0));
    }
    CB_CF_HKUS1->setVisible(false);
    CB_CF_HKUS2->setVisible(false);

    connect(Btn_ComfortGetAll, &QPushButton::clicked, this, &ComfortPage::Btn_ComfortGetAllClick);
    connect(Btn_ComfortSetAll, &QPushButton::clicked, this, &ComfortPage::Btn_ComfortSetAllClick);
    connect(Btn_SaveComfort, &QPushButton::clicked, this, &ComfortPage::Btn_SaveComfortClick);
    connect(Btn_LoadComfort, &QPushButton::clicked, this, &ComfortPage::Btn_LoadComfortClick);
    connect(Btn_MoniComfort, &QPushButton::clicked, this, &ComfortPage::Btn_MoniComfortClick);
    connect(Btn_SetUhrComfort, &QPushButton::clicked, this, &ComfortPage::Btn_SetUhrComfortClick);
    connect(Button5, &QPushButton::clicked, this, &ComfortPage::Button5Click);
    connect(Btn_Anlage1, &QPushButton::clicked, this, &ComfortPage::Btn_Anlage1Click);
    connect(Btn_Anlage2, &QPushButton::clicked, this, &ComfortPage::Btn_Anlage2Click);
    connect(Btn_SetKessel, &QPushButton::clicked, this, &ComfortPage::Btn_SetKesselClick);
    connect(Btn_SetZirk, &QPushButton::clicked, this, &ComfortPage::Btn_SetZirkClick);
    connect(Btn_Pellet, &QPushButton::clicked, this, &ComfortPage::Btn_PelletClick);
    connect(Btn_Holzkessel, &QPushButton::clicked, this, &ComfortPage::Btn_HolzkesselClick);
    connect(Btn_Schwimmbad, &QPushButton::clicked, this, &ComfortPage::Btn_SchwimmbadClick);
    connect(Btn_KelvoKlima, &QPushButton::clicked, this, &ComfortPage::Btn_KelvoKlimaClick);
    connect(Btn_HK3, &QPushButton::clicked, this, &ComfortPage::Btn_HK3Click);
    connect(Btn_Si_Kas, &QPushButton::clicked, this, &ComfortPage::Btn_Si_KasClick);
    connect(Button99, &QPushButton::clicked, this, &ComfortPage::Button99Click);
    ConnectProgramButtons(tab, ComfortProgramButtons(), this, [this](int i) { editProgram(i); });
    // Until the first show: no expansion stage known.
    m_options = ComfortOptionsFor(0, 0, false, AccessRole::None);
    applyOptions();
    // Comes last because the first show runs Tab_ComfortShow, which needs the controls and their
    // connections in place.
    tab->installEventFilter(this);
}

ComfortPage::~ComfortPage() = default;

void ComfortPage::retranslate() {
    // retranslateUi sets the form's fixed texts again, so the caption computed from the flags has
    // to follow it. The flags, version and generation are those kept at the last show: a change of
    // language starts no job.
    retranslateUi(m_tab);
    // The caption of the option the last show found, in the new language.
    m_options = ComfortOptionsFor(m_flags, m_state->ComfortVersionAtShow, m_shownII, m_state->Role);
    Btn_Si_Kas->setText(m_options.siKasCaption);
    if (TAnlageSiKasForm *d = cascadeDialog())
        d->SetGroups(m_options.stratifiedStoreGroup, m_options.cascadeGroup, m_options.siKasCaption);
}

bool ComfortPage::eventFilter(QObject *watched, QEvent *event) {
    // A window restored from the task bar shows its page again without a
    // new show of the page.
    if (watched == m_tab && event->type() == QEvent::Show && !event->spontaneous())
        Tab_ComfortShow();
    return QObject::eventFilter(watched, event);
}

// ---- show, clock, serial number, programs and dialogs --------------------------------

void ComfortPage::Tab_ComfortShow() {
    // A show during a run, or inside a show still being handled, is passed over, so no second job
    // starts on the transfer and the buttons keep their last state.
    if (m_showing || m_run.busy())
        return;
    m_showing = true;
    uint32_t flags = 0;
    if (m_transfer) {
        // Only for the version its answer sets.
        m_transfer->FindController();
        // FindController must come first, as it sets the version tested here. With an old version,
        // a failed job or no transfer the flags stay 0, and the module buttons then show for the
        // first factory code only.
        if (ComfortAsksExpansionStage(m_shared.versions.ComfortVersion, m_shared.versions.ComfortII) &&
            m_transfer->ReadExpansion())
            flags = m_transfer->ExpansionFlags();
    }
    // Kept for what happens between two shows: retranslate computes the options again from these,
    // even if loading a file has changed the shared version meanwhile.
    m_state->ComfortVersionAtShow = m_shared.versions.ComfortVersion;
    m_flags = flags;
    m_shownII = m_shared.versions.ComfortII;
    m_options = ComfortOptionsFor(flags, m_state->ComfortVersionAtShow, m_shownII, m_state->Role);
    applyOptions();
    // The pellet plant data shows its power limits by the same rule at
    // each opening.
    if (TKesselForm *kessel = m_dialogs.kessel ? m_dialogs.kessel : KesselForm)
        kessel->Grp_Kessel->setVisible(m_options.boilerType);
    m_showing = false;
}

void ComfortPage::applyOptions() {
    const ComfortOptions &o = m_options;
    Btn_HK3->setVisible(o.heatingCircuit3);
    Btn_Schwimmbad->setVisible(o.pool);
    Btn_Pellet->setVisible(o.pellet);
    Btn_Holzkessel->setVisible(o.woodBoiler);
    Btn_Si_Kas->setVisible(o.siKas);
    Btn_KelvoKlima->setVisible(o.cooling);
    Btn_Si_Kas->setText(o.siKasCaption);
    if (TAnlageSiKasForm *d = cascadeDialog())
        d->SetGroups(o.stratifiedStoreGroup, o.cascadeGroup, o.siKasCaption);
}

// A dialog set in m_dialogs comes before the program-wide one, and both may be missing, so each
// caller tests the result. The other buttons choose their dialogs in the same way.
TAnlageSiKasForm *ComfortPage::cascadeDialog() const { return m_dialogs.cascade ? m_dialogs.cascade : AnlageSiKasForm; }

void ComfortPage::Btn_SetUhrComfortClick() {
    SetControllerClock(idleTransfer(), Ed_CF_Date->text(), Ed_CF_Uhr->text());
}

void ComfortPage::Button5Click() {
    platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
    // The clock goes through the two edits: Btn_SetUhrComfortClick reads their texts, so they must
    // be filled before it is called.
    PutPcClock(Ed_CF_Date, Ed_CF_Uhr);
    Btn_SetUhrComfortClick();
}

void ComfortPage::Button99Click() {
    const auto serial = ComfortSerialOf(Ed_C2_HW->text(), Ed_C2_Revision->text(), Ed_C2_Serial->text());
    if (ControllerTransfer *t = idleTransfer(); serial && t)
        t->SetSerial(serial->hardware, serial->revision, serial->number);
}

void ComfortPage::editProgram(int button) {
    if (TSchaltForm *editor = m_dialogs.editor ? m_dialogs.editor : SchaltForm)
        EditProgram(*editor, m_shared.image.view(), ComfortProgramButtons()[size_t(button)]);
}

void ComfortPage::Btn_Anlage1Click() {
    if (TAnlageForm *d = m_dialogs.plant ? m_dialogs.plant : AnlageForm)
        d->Edit(0, true);
}

void ComfortPage::Btn_Anlage2Click() {
    if (TAnlageForm *d = m_dialogs.plant ? m_dialogs.plant : AnlageForm)
        d->Edit(1, true);
}

void ComfortPage::Btn_SetKesselClick() {
    if (TKesselForm *d = m_dialogs.kessel ? m_dialogs.kessel : KesselForm)
        d->Edit();
}

void ComfortPage::Btn_SetZirkClick() {
    if (TZirkForm *d = m_dialogs.circulation ? m_dialogs.circulation : ZirkForm)
        d->Edit(ZirkRecord::Comfort(m_shared.image.view()));
}

void ComfortPage::Btn_PelletClick() {
    // A circuit dialog: it shows and stores its values itself.
    if (TPelletForm *d = m_dialogs.pellet ? m_dialogs.pellet : PelletForm)
        d->exec();
}

void ComfortPage::Btn_HolzkesselClick() {
    if (TAnlageHolzForm *d = m_dialogs.woodBoiler ? m_dialogs.woodBoiler : AnlageHolzForm)
        d->Edit();
}

void ComfortPage::Btn_SchwimmbadClick() {
    if (TSBForm *d = m_dialogs.pool ? m_dialogs.pool : SBForm)
        d->exec();
}

void ComfortPage::Btn_KelvoKlimaClick() {
    TKKForm *d = m_dialogs.cooling ? m_dialogs.cooling : KKForm;
    if (!d)
        return;
    // Cooling circuits 1 and 2 share the holidays of heating circuits 1 and 2.
    const std::pair<QDateEdit *, int> holidays[] = {
        {DTP_CF_Start1, comfort::HeatingCircuit1 + comfort::CircuitHolidayStart},
        {DTP_CF_Ende1, comfort::HeatingCircuit1 + comfort::CircuitHolidayEnd},
        {DTP_CF_Start2, comfort::HeatingCircuit2 + comfort::CircuitHolidayStart},
        {DTP_CF_Ende2, comfort::HeatingCircuit2 + comfort::CircuitHolidayEnd},
    };
    // Dates changed on the page but not yet stored are put into the image first, so that the
    // dialog starts from them, and what it leaves there is fetched back. Without the second step
    // the next store would overwrite the dialog's dates with the old ones. The pickers' range
    // keeps each day count within 16 bits.
    SettingsView image = m_shared.image.view();
    for (const auto &[picker, at] : holidays)
        image.putU16(at, ComfortDays(picker->date()));
    d->GB_KK3->setVisible(m_options.heatingCircuit3);
    d->exec();
    for (const auto &[picker, at] : holidays)
        picker->setDate(ComfortDate(image.u16(at)));
}

void ComfortPage::Btn_HK3Click() {
    if (THK3Form *d = m_dialogs.hk3 ? m_dialogs.hk3 : HK3Form)
        d->exec();
}

void ComfortPage::Btn_Si_KasClick() {
    TAnlageSiKasForm *d = cascadeDialog();
    if (!d)
        return;
    // Takes the transfer's present flags, which may be newer than those m_options was made from at
    // the last show.
    d->SetVariant(m_transfer ? m_transfer->ExpansionFlags() : 0);
    d->Edit();
}

void ComfortPage::Btn_MoniComfortClick() {
    TMoniComfortForm *monitor = m_monitor ? m_monitor : MoniComfortForm;
    if (!monitor)
        return;
    // The columns follow the last expansion-stage job; the page runs none itself.
    monitor->AdaptLayout(m_transfer ? m_transfer->ExpansionFlags() : 0);
    monitor->ShowModal();
}

void ComfortPage::FillModeCombos(const ComfortTextTables &tables) {
    // The selected position is itself the stored mode, so both lists must hold the modes in the
    // table's order from its start. The table needs at least 18 texts, as first() requires.
    constexpr int kHeatingModes = 18;
    for (QComboBox *combo : {CB_CF_BA1, CB_CF_BA2})
        RefillCombo(combo, std::span(tables.ComfortModeTexts).first(kHeatingModes));
}

// With a transfer the page works directly in its bits block, so nothing has to be copied before or
// after a job; the page's own block serves when there is none.
uint8_t *ComfortPage::bits() { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

const uint8_t *ComfortPage::bits() const { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

bool ComfortPage::HasSurplusHeat() const { return ComfortHasSurplusHeat(version(), comfortII()); }

void ComfortPage::applySurplusHeatVisibility() {
    CB_CF_HKUS1->setVisible(HasSurplusHeat());
    CB_CF_HKUS2->setVisible(HasSurplusHeat());
}

// For storing: bytes written through this view are also recorded as known. ShowBits needs no
// record and uses the plain ComfortBitsView.
SettingsView ComfortPage::bitsView() {
    return SettingsView(std::span(bits(), kComfortBitsSize), ByteOrder::Big, ByteRecord(m_shared.bitsKnown));
}

// ---- read all and write all ---------------------------------------------------------

void ComfortPage::Btn_ComfortGetAllClick() {
    // After a successful read the kept fields are dropped. Otherwise ShowBits may already have
    // shown or hidden the surplus heat boxes for the version of the run, so this is worked out
    // again.
    if (m_transfer && m_run.ReadAll(*m_transfer, ComfortReadAllBlocks()))
        m_fields.reset();
    else if (m_transfer)
        applySurplusHeatVisibility();
}

void ComfortPage::Btn_ComfortSetAllClick() {
    if (m_transfer)
        m_run.WriteAll(*m_transfer, ComfortWriteAllBlocks());
}

void ComfortPage::KeepFields() { m_fields = std::make_unique<FieldSnapshot>(m_tab); }

void ComfortPage::RestoreFields() {
    if (m_fields)
        m_fields->restore();
}

void ComfortPage::ShowBlock(int offset) {
    FieldBinder texts(m_tab);
    ShowBlockFields(ComfortFieldGroups(), offset, m_shared.image.view(), texts);
}

void ComfortPage::ShowBits() {
    FieldBinder texts(m_tab);
    const SettingsView b = ComfortBitsView(bits());
    fields::ShowValues(ComfortBitFields(), b, texts);
    // Without surplus heat the two hidden boxes keep their old state; TakeBits leaves them out by
    // the same test, so it does not carry that state into the bits.
    if (HasSurplusHeat())
        fields::ShowValues(ComfortSurplusHeatBitFields(), b, texts);
    applySurplusHeatVisibility();
}

void ComfortPage::BlockAbsent(const SettingsBlock &b, bool writing) {
    // What a controller without the block holds; writing, the controller
    // keeps its storage type in the bits.
    if (writing) {
        // The bit says whether the image's storage type is 0: type 0 gives true, any other type
        // false. For a missing extension block nothing is done when writing.
        if (b.offset == comfort::StorageType) {
            const comfortbits::Bit bit = comfortbits::StorageTypeZero;
            bitsView().putBits(bit.byte, bit.mask, m_shared.image.u8(comfort::StorageType) == 0);
        }
    } else if (b.offset == comfort::StorageType) {
        m_shared.image.SetStorageDefaults(bits());
    } else if (b.offset == comfort::ExtensionParameters) {
        m_shared.image.SetExtensionDefaults();
    }
}

// The result goes back to the caller: a field that refuses a bad entry, such as the operating mode
// or the maintenance date, keeps its block from being stored.
bool ComfortPage::TakeBlock(int offset) {
    FieldBinder texts(m_tab);
    SettingsView image = m_shared.image.view();
    return StoreBlockFields(ComfortFieldGroups(), offset, image, texts, ComfortFileSection());
}

void ComfortPage::TakeBits() {
    FieldBinder texts(m_tab);
    SettingsView b = bitsView();
    fields::StoreValues(ComfortBitFields(), b, texts);
    if (HasSurplusHeat())
        fields::StoreValues(ComfortSurplusHeatBitFields(), b, texts);
}

// ---- configuration file ---------------------------------------------------------------

void ComfortPage::writeFile(ConfigWriter &f) const {
    // What is saved belongs to the version of a run in progress, if any.
    ControllerVersions versions = m_shared.versions;
    // Set on a copy, since saving a file must leave the shared versions as they are.
    versions.ComfortVersion = version();
    versions.ComfortII = comfortII();
    WriteComfortSection(f, m_shared.image, bits(), versions, FieldBinder(m_tab), m_lines);
}

QByteArray ComfortPage::ComfortFileBytes() const {
    ConfigWriter f(kSection);
    writeFile(f);
    return f.bytes();
}

void ComfortPage::SaveComfortFile(const QString &fileName) {
    ConfigWriter f(kSection);
    writeFile(f);
    if (!f.Save(fileName))
        ShowConfigSaveError();
}

void ComfortPage::Btn_SaveComfortClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveComfortFile(fileName);
}

void ComfortPage::Btn_LoadComfortClick() {
    // A load would change the image, bits and version a run is working with. LoadComfortFile does
    // not test this itself, so whoever calls it directly has to.
    if (m_run.busy())
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadComfortFile(fileName);
}

void ComfortPage::LoadComfortFile(const QString &fileName) {
    // Read before anything is touched: when it fails, image, bits and versions keep their values.
    const auto read = ReadSectionLines(fileName, kSection, "_SKeineKelvoComfortKonfiguration");
    if (!read)
        return;
    const QStringList &lines = *read;
    // The bytes the file's bits lines carry; what no line sets again is the
    // controller's, not 0.
    uint8_t *b = bits();
    // These are the bytes of the lines BIT0 to BIT3. A file written for a controller without
    // surplus heat has no BIT2 and BIT3 lines to set bytes 10 and 11 again.
    for (int i : kBitsSent) {
        b[i] = 0;
        ByteRecord(m_shared.bitsKnown).forget(i, 1);
    }
    // Must come before the read, which starts from this generation: a file without a COMFORTII
    // line then counts as not being from a Comfort II, while a missing SW-VERSION line leaves the
    // version known so far.
    m_shared.versions.ComfortII = false;
    FieldBinder texts(m_tab);
    ReadComfortSection(lines, m_shared.image, b, m_shared.versions, texts, m_lines, m_shared.bitsKnown);
    // Asked only now, because the read has just updated the versions. Without the extension area
    // the file has no dialog lines for it, and the image would keep the extension values of the
    // data held before.
    if (!extensionArea())
        m_shared.image.SetExtensionDefaults();
    applySurplusHeatVisibility();
    // A section without a single setting is no data set: "Alles Setzen"
    // would send whatever the image holds.
    if (!lines.isEmpty())
        m_shared.dataValid = true;
}
