/*
 * Moves the Comfort settings between the page's widgets, the shared image with its separate switch
 * bits, and either the controller or a configuration file. A full read goes block by block and
 * shows each block as it arrives, with copies to fall back on if the run fails. A full write takes
 * the widgets into the image just before the block that holds them is sent. Both runs start by
 * finding the controller and pinning its version, which decides the blocks exchanged, and finish
 * with endRun. Writing is refused until dataValid is set, as a successful read or a loaded file
 * with settings does.
 */
#include "mainwindow/comfortpage.h"

#include "link/catalogue.h"
#include "link/helpers.h"
#include "mainwindow/configfile.h"
#include "mainwindow/dates.h"
#include "pages/ui_comfortpage.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace {

const QString kSection = QStringLiteral("KelvoComfort");

// Holds the busy flag for the duration of one operation: every exchange
// waits in WaitStep loops, in which a second click would start another.
class Busy {
public:
    // Does not test the flag: callers must have seen it false first, because the destructor clears
    // it even if an outer operation had set it.
    explicit Busy(bool &flag) : m_flag(flag) { m_flag = true; }
    ~Busy() { m_flag = false; }

private:
    bool &m_flag;
};

bool has(const uint8_t *bits, comfortbits::Bit b) { return bits[b.byte] & b.mask; }

// Changes only the bits of the mask, so neighbouring switches in the same byte survive: 0x05 with
// mask 0x04 switched off becomes 0x01.
void put(uint8_t *bits, comfortbits::Bit b, bool on) {
    bits[b.byte] = uint8_t(on ? bits[b.byte] | b.mask : bits[b.byte] & ~b.mask);
}

// What the page's fields show, to be put back after a failed read.
class FieldSnapshot {
public:
    // Collects the widgets by type at any depth below the page. The line edit inside a date picker
    // is skipped, since the picker is restored through its date. The snapshot keeps plain
    // pointers, so the widgets must outlive it.
    explicit FieldSnapshot(QWidget *page) {
        for (QLineEdit *e : page->findChildren<QLineEdit *>())
            if (!qobject_cast<QDateEdit *>(e->parentWidget()))
                m_texts.append({e, e->text()});
        for (QComboBox *c : page->findChildren<QComboBox *>())
            m_indexes.append({c, c->currentIndex()});
        for (QCheckBox *c : page->findChildren<QCheckBox *>())
            m_checks.append({c, c->isChecked()});
        for (QDateEdit *d : page->findChildren<QDateEdit *>())
            m_dates.append({d, d->date()});
    }
    void restore() const {
        for (const auto &[e, text] : m_texts)
            e->setText(text);
        // An index of -1 was stored for a box without a selection and clears the selection again
        // here.
        for (const auto &[c, index] : m_indexes)
            c->setCurrentIndex(index);
        for (const auto &[c, checked] : m_checks)
            c->setChecked(checked);
        for (const auto &[d, date] : m_dates)
            d->setDate(date);
    }

private:
    QList<QPair<QLineEdit *, QString>> m_texts;
    QList<QPair<QComboBox *, int>> m_indexes;
    QList<QPair<QCheckBox *, bool>> m_checks;
    QList<QPair<QDateEdit *, QDate>> m_dates;
};

// Integer division drops the tenths: 455 shows as 45.
QString wholeDegrees(uint16_t tenths) { return QString::number(tenths / 10); }

// The maintenance month in the form "mm/jjjj": two digits, '/', four
// digits, a year from 2000 on. The month is not checked against 1..12 (the
// controller counts months, a month 13 is the first of the next year), but
// the count has to fit its 16-bit field.
bool parseMaintenance(const QString &text, uint16_t *months) {
    // With the length and the slash fixed, the digits can be read by position: 0 and 1 are the
    // month, 3 to 6 the year.
    if (text.size() != 7 || text.at(2) != QLatin1Char('/'))
        return false;
    int month = 0, year = 0;
    for (int i = 0; i < 7; ++i) {
        if (i == 2)
            continue;
        // Compared with '0' and '9' directly, since QChar::isDigit also accepts digits of other
        // scripts, for which subtracting '0' gives no usable value.
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if (i < 2)
            month = month * 10 + (c.unicode() - '0');
        else
            year = year * 10 + (c.unicode() - '0');
    }
    if (year < 2000)
        return false;
    // Counts months from January 2000 as 0: "12/2024" gives 12 + 24 * 12 - 1 = 299. Without the
    // -1, showBlock would turn December into January of the next year.
    const int value = month + (year - 2000) * 12 - 1;
    // Only "00/2000" gives a negative count. At the other end "04/7461" is 65535, the last month
    // that fits. On refusal *months is left untouched.
    if (value < 0 || value > 0xFFFF)
        return false;
    *months = uint16_t(value);
    return true;
}

} // namespace

ComfortPage::ComfortPage(QWidget *tab, ComfortShared shared, ComfortTransfer *transfer, QObject *parent)
    : QObject(parent), m_ui(std::make_unique<Ui::ComfortPage>()), m_tab(tab), m_shared(shared),
      m_transfer(transfer) {
    // Creates the widgets as children of the tab. It has to run before the pointers below are
    // copied from m_ui.
    m_ui->setupUi(tab);
    const Ui::ComfortPage &u = *m_ui;
    CB_CF_BA1 = u.CB_CF_BA1;
    CB_CF_BA2 = u.CB_CF_BA2;
    Ed_CF_HKSoll1 = u.Ed_CF_HKSoll1;
    Ed_CF_HKKomfort1 = u.Ed_CF_HKKomfort1;
    Ed_CF_HKAbsenk1 = u.Ed_CF_HKAbsenk1;
    Ed_CF_HKSoll2 = u.Ed_CF_HKSoll2;
    Ed_CF_HKKomfort2 = u.Ed_CF_HKKomfort2;
    Ed_CF_HKAbsenk2 = u.Ed_CF_HKAbsenk2;
    DTP_CF_Start1 = u.DTP_CF_Start1;
    DTP_CF_Ende1 = u.DTP_CF_Ende1;
    DTP_CF_Start2 = u.DTP_CF_Start2;
    DTP_CF_Ende2 = u.DTP_CF_Ende2;
    Ed_CF_SollWW1 = u.Ed_CF_SollWW1;
    Ed_CF_WWKomfort1 = u.Ed_CF_WWKomfort1;
    Ed_CF_WWSoll2 = u.Ed_CF_WWSoll2;
    Ed_CF_WWKomfort2 = u.Ed_CF_WWKomfort2;
    Ed_CF_WWDiff = u.Ed_CF_WWDiff;
    Ed_CF_NWart = u.Ed_CF_NWart;
    Ed_CF_Tel = u.Ed_CF_Tel;
    CB_CF_WWHK1 = u.CB_CF_WWHK1;
    CB_CF_WWHK2 = u.CB_CF_WWHK2;
    CB_CF_ZIWW1 = u.CB_CF_ZIWW1;
    CB_CF_ZIWW2 = u.CB_CF_ZIWW2;
    CB_CF_Sommer = u.CB_CF_Sommer;
    CB_CF_HKUS1 = u.CB_CF_HKUS1;
    CB_CF_HKUS2 = u.CB_CF_HKUS2;
    Btn_ComfortGetAll = u.Btn_ComfortGetAll;
    Btn_ComfortSetAll = u.Btn_ComfortSetAll;
    Btn_SaveComfort = u.Btn_SaveComfort;
    Btn_LoadComfort = u.Btn_LoadComfort;
    Btn_Anlage1 = u.Btn_Anlage1;
    Btn_Anlage2 = u.Btn_Anlage2;
    Btn_SetZirk = u.Btn_SetZirk;

    // A picker holds exactly the dates a 16-bit day count can name.
    for (QDateEdit *d : {DTP_CF_Start1, DTP_CF_Ende1, DTP_CF_Start2, DTP_CF_Ende2}) {
        d->setDateRange(ComfortDate(0), ComfortDate(0xFFFF));
        d->setDate(ComfortDate(0));
    }
    // Hidden until a read or a loaded file brings a version that has them;
    // applySurplusHeatVisibility then decides.
    CB_CF_HKUS1->setVisible(false);
    CB_CF_HKUS2->setVisible(false);

    connect(Btn_ComfortGetAll, &QPushButton::clicked, this, &ComfortPage::Btn_ComfortGetAllClick);
    connect(Btn_ComfortSetAll, &QPushButton::clicked, this, &ComfortPage::Btn_ComfortSetAllClick);
    connect(Btn_SaveComfort, &QPushButton::clicked, this, &ComfortPage::Btn_SaveComfortClick);
    connect(Btn_LoadComfort, &QPushButton::clicked, this, &ComfortPage::Btn_LoadComfortClick);
}

// Defined here because the header only forward-declares Ui::ComfortPage, and unique_ptr needs the
// complete type to delete it.
ComfortPage::~ComfortPage() = default;

void ComfortPage::retranslate() { m_ui->retranslateUi(m_tab); }

// The bits live outside the image, in the dialog's block or, without a transfer, in m_ownBits.
// setTransfer copies nothing between the two, so fetch the pointer afresh rather than keeping it.
uint8_t *ComfortPage::bits() { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

const uint8_t *ComfortPage::bits() const { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

// Goes through version() and comfortII(), so during a run it answers for the controller found and
// otherwise for the shared state.
bool ComfortPage::HasSurplusHeat() const { return comfortII() && version() >= 11000; }

void ComfortPage::applySurplusHeatVisibility() {
    CB_CF_HKUS1->setVisible(HasSurplusHeat());
    CB_CF_HKUS2->setVisible(HasSurplusHeat());
}

// ---- read all ---------------------------------------------------------------------

void ComfortPage::Btn_ComfortGetAllClick() {
    if (m_busy || !m_transfer)
        return;
    Busy busy(m_busy);
    // A run that fails must not leave a mix of what was there and what
    // arrived: "Alles Setzen" would send it.
    const QByteArray image(reinterpret_cast<const char *>(m_shared.image.data()), m_shared.image.size());
    // Both byte arrays own copies of the data, so blocks read in place cannot change them.
    const QByteArray bitsBefore(reinterpret_cast<const char *>(bits()), kComfortBitsSize);
    // Has to be taken before readAll, which overwrites the fields while the run is still going.
    const FieldSnapshot fields(m_tab);
    const bool ok = readAll();
    // Called for success and failure alike, before the result is looked at, so that a pinned
    // version never outlives its run.
    endRun();
    if (ok) {
        m_shared.dataValid = true;
        return;
    }
    // dataValid is left alone on failure: image, bits and fields are all put back, so a set that
    // was valid before still is.
    std::memcpy(m_shared.image.data(), image.constData(), size_t(image.size()));
    std::memcpy(bits(), bitsBefore.constData(), kComfortBitsSize);
    fields.restore();
    // The version found is not put back with the data, so the boxes have to be matched to it once
    // more.
    applySurplusHeatVisibility();
}

// Needs a transfer, which the click handlers check. m_run is set only on success; after a failure
// version() and comfortII() keep using the shared values.
bool ComfortPage::findController() {
    if (!m_transfer->FindController())
        return false;
    m_run = RunVersion{m_shared.versions.ComfortVersion, m_shared.versions.ComfortII};
    return true;
}

// Ends the run for reading and writing. If no controller was found, m_run is empty and the shared
// version stays as it is.
void ComfortPage::endRun() {
    // What was read or written belongs to the version found, whatever
    // answered the polling after it.
    if (m_run) {
        m_shared.versions.ComfortVersion = m_run->version;
        m_shared.versions.ComfortII = m_run->comfortII;
    }
    m_run.reset();
}

// True means give up. A failed core block ends the run; any other failure ends it only if the link
// is gone, so a controller that merely refuses an optional block still delivers the rest.
bool ComfortPage::stopsRun(bool ok, bool core) const { return !ok && (core || m_transfer->LinkLost()); }

bool ComfortPage::readAll() {
    if (!findController())
        return false;
    for (const ComfortBlock &b : ComfortReadAllBlocks()) {
        if (b.isBits()) {
            // The bits have their own job because they are not part of the image, so offset and
            // length of this entry are not used.
            const bool ok = m_transfer->ReadBits();
            if (ok)
                showBits();
            if (stopsRun(ok, b.core))
                return false;
            continue;
        }
        // Judged by the version pinned in findController, so the choice of blocks cannot shift
        // halfway through a run. A closed gate means the controller is not asked at all.
        if (!b.gate.open(version(), comfortII())) {
            // What a controller without the block would hold.
            if (b.offset == comfort::StorageType)
                m_shared.image.SetStorageDefaults(bits());
            else if (b.offset == comfort::ExtensionParameters)
                m_shared.image.SetExtensionDefaults();
            continue;
        }
        const bool ok = m_transfer->ReadBlock(b.offset, b.length);
        // Fields follow only a block that arrived. After a failed optional block the run goes on
        // and its fields keep their earlier text.
        if (ok)
            showBlock(b.offset);
        if (stopsRun(ok, b.core))
            return false;
    }
    // Also reached when optional blocks failed with the link intact, so true does not promise that
    // every block arrived.
    return true;
}

// Expects the start offset of a block whose bytes are already in the image. Blocks without fields
// on this page end in the default branch.
void ComfortPage::showBlock(int offset) {
    const ComfortSettings &img = m_shared.image;
    switch (offset) {
    case comfort::HeatingCircuit1:
        showCircuit(offset, CB_CF_BA1, Ed_CF_HKSoll1, Ed_CF_HKKomfort1, Ed_CF_HKAbsenk1, DTP_CF_Start1, DTP_CF_Ende1);
        break;
    case comfort::HeatingCircuit2:
        showCircuit(offset, CB_CF_BA2, Ed_CF_HKSoll2, Ed_CF_HKKomfort2, Ed_CF_HKAbsenk2, DTP_CF_Start2, DTP_CF_Ende2);
        break;
    case comfort::HotWater:
        Ed_CF_SollWW1->setText(wholeDegrees(img.u16(comfort::HotWaterNormal1)));
        Ed_CF_WWKomfort1->setText(wholeDegrees(img.u16(comfort::HotWaterRaised1)));
        Ed_CF_WWSoll2->setText(wholeDegrees(img.u16(comfort::HotWaterNormal2)));
        Ed_CF_WWKomfort2->setText(wholeDegrees(img.u16(comfort::HotWaterRaised2)));
        // The difference is a single byte in tenths, so a stored 50 shows as 5.
        Ed_CF_WWDiff->setText(wholeDegrees(img.u8(comfort::HotWaterDifference)));
        break;
    case comfort::Service: {
        // The inverse of parseMaintenance: 299 gives 299 % 12 + 1 = 12 and 299 / 12 + 2000 = 2024,
        // and 0 shows as 01/2000. The month is padded to two digits because the parser insists on
        // them.
        const uint16_t m = img.u16(comfort::Maintenance);
        Ed_CF_NWart->setText(QStringLiteral("%1/%2").arg(m % 12 + 1, 2, 10, QLatin1Char('0')).arg(m / 12 + 2000));
        // The last of the 16 characters is not shown.
        Ed_CF_Tel->setText(img.text(comfort::Telephone, kComfortTelephoneBytes - 1));
        break;
    }
    default: break;
    }
}

// Serves both circuits: the Circuit offsets are relative to the start of a circuit's block, and
// base selects the block.
void ComfortPage::showCircuit(int base, QComboBox *mode, QLineEdit *room, QLineEdit *comfortEdit, QLineEdit *setBack,
                              QDateEdit *start, QDateEdit *end) {
    const ComfortSettings &img = m_shared.image;
    room->setText(platform::FormatGeneral(img.tenths(base + comfort::CircuitRoom)));
    comfortEdit->setText(platform::FormatGeneral(img.tenths(base + comfort::CircuitComfort)));
    setBack->setText(platform::FormatGeneral(img.tenths(base + comfort::CircuitSetBack)));
    start->setDate(img.date(base + comfort::CircuitHolidayStart));
    end->setDate(img.date(base + comfort::CircuitHolidayEnd));
    // A mode beyond the entries of the box leaves it without a selection, which takeCircuit later
    // refuses to send.
    mode->setCurrentIndex(img.u8(base + comfort::CircuitMode));
}

void ComfortPage::showBits() {
    const uint8_t *b = bits();
    CB_CF_WWHK1->setChecked(has(b, comfortbits::HotWater1FollowsCircuit));
    CB_CF_WWHK2->setChecked(has(b, comfortbits::HotWater2FollowsCircuit));
    CB_CF_ZIWW1->setChecked(has(b, comfortbits::Circulation1FollowsHotWater));
    CB_CF_ZIWW2->setChecked(has(b, comfortbits::Circulation2FollowsHotWater));
    CB_CF_Sommer->setChecked(has(b, comfortbits::SummerWinterAuto));
    // For a controller without these switches the two boxes keep their state and are only hidden
    // below.
    if (HasSurplusHeat()) {
        CB_CF_HKUS1->setChecked(has(b, comfortbits::Circuit1SurplusHeat));
        CB_CF_HKUS2->setChecked(has(b, comfortbits::Circuit2SurplusHeat));
    }
    applySurplusHeatVisibility();
}

// ---- write all ----------------------------------------------------------------------

void ComfortPage::Btn_ComfortSetAllClick() {
    if (m_busy || !m_transfer)
        return;
    // Whole blocks go out from the image, including settings that have no field on this page, so
    // the image must have been filled first.
    if (!m_shared.dataValid) {
        platform::ShowMessage(LoadText("_SBitteErstEinenVollstandigen"));
        return;
    }
    Busy busy(m_busy);
    // The result is not needed: refusals and transfer failures have been shown by then, and endRun
    // is due either way.
    writeAll();
    endRun();
}

// Takes and sends one block at a time. When it stops, blocks already sent stay in the controller;
// nothing is rolled back.
bool ComfortPage::writeAll() {
    if (!findController())
        return false;
    for (const ComfortBlock &b : ComfortWriteAllBlocks()) {
        if (b.isBits()) {
            // WriteBits sends the block behind bits(), so the check boxes have to be in it first.
            takeBits();
            // Passes false whatever the entry's core flag says: failed bits end a write only when
            // the link is lost, while in readAll the flag counts.
            if (stopsRun(m_transfer->WriteBits(), false))
                return false;
            continue;
        }
        // If the storage block is the one left out, type 0 sets the StorageTypeZero bit and any
        // other type clears it.
        if (!b.gate.open(version(), comfortII())) {
            // Without the storage-type block the controller keeps the type in the bits.
            if (b.offset == comfort::StorageType)
                put(bits(), comfortbits::StorageTypeZero, m_shared.image.u8(comfort::StorageType) == 0);
            continue;
        }
        // A refused field stops the run before its own block is sent, not before the run begins.
        if (!takeBefore(b.offset))
            return false;
        if (stopsRun(m_transfer->WriteBlock(b.offset, b.length), b.core))
            return false;
    }
    return true;
}

// Expects the start offset of a block. Blocks without fields here return true and go out as the
// image holds them.
bool ComfortPage::takeBefore(int offset) {
    switch (offset) {
    case comfort::HeatingCircuit1:
        return takeCircuit(offset, 1, CB_CF_BA1, Ed_CF_HKSoll1, Ed_CF_HKKomfort1, Ed_CF_HKAbsenk1, DTP_CF_Start1,
                           DTP_CF_Ende1);
    case comfort::HeatingCircuit2:
        return takeCircuit(offset, 2, CB_CF_BA2, Ed_CF_HKSoll2, Ed_CF_HKKomfort2, Ed_CF_HKAbsenk2, DTP_CF_Start2,
                           DTP_CF_Ende2);
    case comfort::HotWater: takeHotWater(); return true;
    case comfort::Service: return takeService();
    default: return true;
    }
}

// base selects the block and circuit only the labels, so the two must name the same circuit. A
// parameter called comfort would hide the namespace used in the body.
bool ComfortPage::takeCircuit(int base, int circuit, QComboBox *mode, QLineEdit *room, QLineEdit *comfortEdit,
                              QLineEdit *setBack, QDateEdit *start, QDateEdit *end) {
    // No selection would go out as mode 0xFF.
    if (mode->currentIndex() < 0) {
        // Refused before the first put, so the image keeps the circuit's old values.
        platform::ShowMessage(LoadText("_SBetriebsartHeizkreisAuswahlen"));
        return false;
    }
    struct SetPoint {
        QLineEdit *edit;
        QString label;
        float fallback;
        int offset;
    };
    const bool first = circuit == 1;
    // Offsets are relative to base. Each set point has its own fallback in degrees.
    const SetPoint points[] = {
        {room, first ? LoadText("_SRaumtemperaturHK1") : LoadText("_SRaumtemperaturHK2"), 20.0f,
         comfort::CircuitRoom},
        {comfortEdit, first ? LoadText("_SKomforttemperaturHK1") : LoadText("_SKomforttemperaturHK2"), 22.0f,
         comfort::CircuitComfort},
        {setBack, first ? LoadText("_SAbsenktemperaturHK1") : LoadText("_SAbsenktemperaturHK2"), 15.0f,
         comfort::CircuitSetBack},
    };
    ComfortSettings &img = m_shared.image;
    for (const SetPoint &p : points) {
        float value = 0;
        // Unlike a missing mode, a value that fails the check of 5 to 50 degrees does not stop the
        // run: the fallback is stored and sent in its place.
        if (!CheckFloatEdit(p.edit, &value, p.label, 5.0f, 50.0f))
            value = p.fallback;
        img.putTenths(base + p.offset, value);
    }
    img.putDate(base + comfort::CircuitHolidayStart, start->date());
    img.putDate(base + comfort::CircuitHolidayEnd, end->date());
    img.putU8(base + comfort::CircuitMode, uint8_t(mode->currentIndex()));
    return true;
}

// Cannot refuse, so takeBefore returns true for it: each field that fails its check is replaced by
// its fallback.
void ComfortPage::takeHotWater() {
    struct Degrees {
        QLineEdit *edit;
        QString label;
        int32_t minimum, maximum, fallback;
        int offset;
    };
    const Degrees values[] = {
        {Ed_CF_SollWW1, LoadText("_SWarmwassertemperatur1"), 5, 90, 50, comfort::HotWaterNormal1},
        {Ed_CF_WWKomfort1, LoadText("_SErhohteWarmwassertemperatur1"), 5, 90, 60, comfort::HotWaterRaised1},
        {Ed_CF_WWSoll2, LoadText("_SWarmwassertemperatur2"), 5, 90, 10, comfort::HotWaterNormal2},
        {Ed_CF_WWKomfort2, LoadText("_SErhohteWarmwassertemperatur2"), 5, 90, 10, comfort::HotWaterRaised2},
    };
    ComfortSettings &img = m_shared.image;
    for (const Degrees &d : values) {
        int32_t value = 0;
        if (!CheckIntEdit(d.edit, &value, d.minimum, d.maximum, d.label))
            value = d.fallback;
        // Stored in tenths: the upper limit of 90 becomes 900, which needs the 16-bit field.
        img.putU16(d.offset, uint16_t(value * 10));
    }
    int32_t difference = 0;
    if (!CheckIntEdit(Ed_CF_WWDiff, &difference, 2, 20, LoadText("_SDifferenzWarmwassertemperatur")))
        difference = 5;
    // The limit of 20 keeps this within its byte: 20 becomes 200, whereas 26 would become 260 and
    // wrap to 4.
    img.putU8(comfort::HotWaterDifference, uint8_t(difference * 10));
}

// The date has no fallback. If it cannot be parsed, the method returns before either setting is
// changed, so the telephone number is not taken either.
bool ComfortPage::takeService() {
    uint16_t months = 0;
    if (!parseMaintenance(Ed_CF_NWart->text(), &months)) {
        platform::ShowMessage(LoadText("_SDatumBitteImFormat"));
        return false;
    }
    m_shared.image.putU16(comfort::Maintenance, months);
    // A longer text (possible from a file) would run into the next settings.
    m_shared.image.putText(comfort::Telephone, kComfortTelephoneBytes, Ed_CF_Tel->text());
    return true;
}

// Sets only the switches that have a box here; the other bits go back to the controller as they
// were read or loaded.
void ComfortPage::takeBits() {
    uint8_t *b = bits();
    put(b, comfortbits::HotWater1FollowsCircuit, CB_CF_WWHK1->isChecked());
    put(b, comfortbits::HotWater2FollowsCircuit, CB_CF_WWHK2->isChecked());
    put(b, comfortbits::Circulation1FollowsHotWater, CB_CF_ZIWW1->isChecked());
    put(b, comfortbits::Circulation2FollowsHotWater, CB_CF_ZIWW2->isChecked());
    put(b, comfortbits::SummerWinterAuto, CB_CF_Sommer->isChecked());
    // Without the surplus-heat switches the hidden boxes mean nothing, so their bits are left as
    // they stand.
    if (HasSurplusHeat()) {
        put(b, comfortbits::Circuit1SurplusHeat, CB_CF_HKUS1->isChecked());
        put(b, comfortbits::Circuit2SurplusHeat, CB_CF_HKUS2->isChecked());
    }
}

// ---- configuration file ---------------------------------------------------------------

namespace {

// Ties a key of the file to the place of a clock program in the image. Writing and reading share
// the table, so both use the same place for a key.
struct ProgramLine {
    const char *key;
    int offset;
};
// The order here is the order of the lines in a saved file. The keys are part of the file format:
// a renamed one would no longer match the lines in existing files.
constexpr ProgramLine kProgramLines[] = {
    {"UhrWW1", comfort::HotWaterProgram1},   {"UhrWW2", comfort::HotWaterProgram2},
    {"UhrZI1", comfort::CirculationProgram1}, {"UhrZI2", comfort::CirculationProgram2},
    {"Uhr1HK1", comfort::Circuit1Program1},   {"Uhr2HK1", comfort::Circuit1Program2},
    {"Uhr3HK1", comfort::Circuit1Program3},   {"Uhr1HK2", comfort::Circuit2Program1},
    {"Uhr2HK2", comfort::Circuit2Program2},   {"Uhr3HK2", comfort::Circuit2Program3},
};

using Slot = ComfortConfigLines::Slot;
// Written in this order, and only when extensionArea() holds.
constexpr Slot kExtensionSlots[] = {Slot::HeatingCircuit3, Slot::PlantCircuit3, Slot::Pool,      Slot::PlantPool,
                                    Slot::Pellet,          Slot::PlantPellet,   Slot::WoodBoiler};

QString key(const char *k) { return QString::fromLatin1(k); }

} // namespace

// Fields are saved as the page shows them, without the range checks of a write, and may differ
// from the image. Clock programs, language and the switch word have no field here and come from
// the image.
void ComfortPage::writeFile(ConfigWriter &f) const {
    const uint8_t *b = bits();
    const ComfortSettings &img = m_shared.image;
    f.WriteCfgEdit(key("WWNormal1"), Ed_CF_SollWW1);
    f.WriteCfgEdit(key("WWErhoeht1"), Ed_CF_WWKomfort1);
    f.WriteCfgEdit(key("WWNormal2"), Ed_CF_WWSoll2);
    f.WriteCfgEdit(key("WWErhoeht2"), Ed_CF_WWKomfort2);
    f.WriteCfgEdit(key("WWDifferenz"), Ed_CF_WWDiff);
    f.WriteCfgComboIndex(key("Betriebsart1"), CB_CF_BA1);
    f.WriteCfgEdit(key("HKSoll1"), Ed_CF_HKSoll1);
    f.WriteCfgEdit(key("HKKomfort1"), Ed_CF_HKKomfort1);
    f.WriteCfgEdit(key("HKAbsenk1"), Ed_CF_HKAbsenk1);
    f.WriteCfgComboIndex(key("Betriebsart2"), CB_CF_BA2);
    f.WriteCfgEdit(key("HKSoll2"), Ed_CF_HKSoll2);
    f.WriteCfgEdit(key("HKKomfort2"), Ed_CF_HKKomfort2);
    f.WriteCfgEdit(key("HKAbsenk2"), Ed_CF_HKAbsenk2);
    // Without the dialogs' lines object their settings are simply left out of the file.
    if (m_lines) {
        m_lines->WriteLines(Slot::Circulation, f);
        m_lines->WriteLines(Slot::Boiler, f);
        m_lines->WriteLines(Slot::PlantCircuits, f);
    }
    f.WriteCfgEdit(key("Wartung"), Ed_CF_NWart);
    f.WriteCfgEdit(key("Telefon"), Ed_CF_Tel);
    for (const ProgramLine &p : kProgramLines)
        f.WriteCfgClockProgram(key(p.key), img.data() + p.offset);
    f.WriteCfgCheckBox(key("WWHK1"), CB_CF_WWHK1);
    f.WriteCfgCheckBox(key("WWHK2"), CB_CF_WWHK2);
    f.WriteCfgCheckBox(key("ZIWW1"), CB_CF_ZIWW1);
    f.WriteCfgCheckBox(key("ZIWW2"), CB_CF_ZIWW2);
    f.WriteCfgCheckBox(key("SoWi"), CB_CF_Sommer);
    if (HasSurplusHeat()) {
        f.WriteCfgCheckBox(key("USHK1"), CB_CF_HKUS1);
        f.WriteCfgCheckBox(key("USHK2"), CB_CF_HKUS2);
    }
    // takeBits has not run here, so these bytes can lag behind the check boxes saved above. A
    // later write to the controller goes by the boxes.
    f.WriteCfgByte(key("BIT0"), b[0]);
    f.WriteCfgByte(key("BIT1"), b[1]);
    if (HasSurplusHeat()) {
        // Bytes 10 and 11 of the bits block; readLine puts BIT2 and BIT3 back at the same indexes.
        f.WriteCfgByte(key("BIT2"), b[10]);
        f.WriteCfgByte(key("BIT3"), b[11]);
    }
    f.WriteCfgByte(key("Lang"), img.u8(comfort::Language));
    // The switch word of the extension data, low byte first in the image.
    f.WriteCfgWord(key("BITS"), uint16_t(img.u8(comfort::ExtensionData) | img.u8(comfort::ExtensionData + 1) << 8));
    // Version and generation must come before the extension and cascade lines, because readLine
    // opens the gates for those from what it has read up to then.
    f.WriteCfgLine(key("SW-VERSION"), QString::number(version()));
    f.WriteCfgLine(key("COMFORTII"), comfortII() ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_lines && extensionArea())
        for (Slot s : kExtensionSlots)
            m_lines->WriteLines(s, f);
    if (m_lines && cascadeLines())
        m_lines->WriteLines(Slot::Cascade, f);
}

// Uses the same writeFile as saving to disk, so the two give the same settings for the same state.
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

// No busy test, unlike loading: saving changes neither the image nor the fields. An empty name
// means there is nothing to save to.
void ComfortPage::Btn_SaveComfortClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveComfortFile(fileName);
}

void ComfortPage::Btn_LoadComfortClick() {
    // Loading during a run would change the image and fields that the run is still exchanging.
    if (m_busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadComfortFile(fileName);
}

// Does not test m_busy itself, so it must not be called while a run is in progress: the gates
// would then follow the pinned version instead of the file's.
void ComfortPage::LoadComfortFile(const QString &fileName) {
    ConfigReader reader;
    // Both failures return before anything is changed, so the page keeps its previous data.
    switch (reader.Open(fileName, {kSection})) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return;
    case ConfigReader::Status::SectionNotFound:
        platform::ShowMessage(LoadText("_SKeineKelvoComfortKonfiguration"));
        return;
    case ConfigReader::Status::Ok: break;
    }
    uint8_t *b = bits();
    // Exactly the four bytes the file can carry are cleared, so a file without BIT2 and BIT3
    // leaves them at 0. The rest of the bits block stays.
    b[0] = b[1] = b[10] = b[11] = 0;
    // A file without a COMFORTII line thus counts as the older generation. Version, image and
    // fields are not reset: what the file does not name keeps its value.
    m_shared.versions.ComfortII = false;
    QString line;
    while (reader.NextLine(&line))
        readLine(line);
    // Decided only after the last line, when version and generation from the file are final.
    if (!extensionArea())
        m_shared.image.SetExtensionDefaults();
    applySurplusHeatVisibility();
    // A section without a single setting is no data set: "Alles Setzen"
    // would send whatever the image holds.
    if (reader.delivered())
        m_shared.dataValid = true;
}

// Called once for each setting line and offers it to each key in turn. Nothing is remembered
// between calls except through the shared state, the bits and the widgets.
void ComfortPage::readLine(const QString &line) {
    ComfortSettings &img = m_shared.image;
    uint8_t *b = bits();
    ReadCfgEdit(line, key("WWNormal1"), Ed_CF_SollWW1);
    ReadCfgEdit(line, key("WWErhoeht1"), Ed_CF_WWKomfort1);
    ReadCfgEdit(line, key("WWNormal2"), Ed_CF_WWSoll2);
    ReadCfgEdit(line, key("WWErhoeht2"), Ed_CF_WWKomfort2);
    ReadCfgEdit(line, key("WWDifferenz"), Ed_CF_WWDiff);
    ReadCfgComboIndex(line, key("Betriebsart1"), CB_CF_BA1);
    ReadCfgEdit(line, key("HKSoll1"), Ed_CF_HKSoll1);
    ReadCfgEdit(line, key("HKKomfort1"), Ed_CF_HKKomfort1);
    ReadCfgEdit(line, key("HKAbsenk1"), Ed_CF_HKAbsenk1);
    ReadCfgComboIndex(line, key("Betriebsart2"), CB_CF_BA2);
    ReadCfgEdit(line, key("HKSoll2"), Ed_CF_HKSoll2);
    ReadCfgEdit(line, key("HKKomfort2"), Ed_CF_HKKomfort2);
    ReadCfgEdit(line, key("HKAbsenk2"), Ed_CF_HKAbsenk2);
    if (m_lines) {
        m_lines->ReadLine(Slot::Circulation, line);
        m_lines->ReadLine(Slot::Boiler, line);
        m_lines->ReadLine(Slot::PlantCircuits, line);
    }
    ReadCfgEdit(line, key("Wartung"), Ed_CF_NWart);
    ReadCfgEdit(line, key("Telefon"), Ed_CF_Tel);
    // Clock programs go straight into the image, since they have no field on this page.
    for (const ProgramLine &p : kProgramLines)
        ReadCfgClockProgram(line, key(p.key), img.data() + p.offset);
    ReadCfgCheckBox(line, key("WWHK1"), CB_CF_WWHK1);
    ReadCfgCheckBox(line, key("WWHK2"), CB_CF_WWHK2);
    ReadCfgCheckBox(line, key("ZIWW1"), CB_CF_ZIWW1);
    ReadCfgCheckBox(line, key("ZIWW2"), CB_CF_ZIWW2);
    ReadCfgCheckBox(line, key("SoWi"), CB_CF_Sommer);
    // Taken whenever the file holds them, whatever the version.
    ReadCfgCheckBox(line, key("USHK1"), CB_CF_HKUS1);
    ReadCfgCheckBox(line, key("USHK2"), CB_CF_HKUS2);
    // The raw bytes also carry switches without a box here. They do not update the boxes, which
    // have lines of their own.
    ReadCfgByte(line, key("BIT0"), &b[0]);
    ReadCfgByte(line, key("BIT1"), &b[1]);
    ReadCfgByte(line, key("BIT2"), &b[10]);
    ReadCfgByte(line, key("BIT3"), &b[11]);
    // Read into a local first: only a line with this key may touch the image, otherwise each other
    // line would reset the language to 0.
    uint8_t language = 0;
    if (ReadCfgByte(line, key("Lang"), &language))
        img.putU8(comfort::Language, language);
    uint16_t word = 0;
    if (ReadCfgWord(line, key("BITS"), &word)) {
        // Splits the word the way writeFile joined it: 0x1234 stores 0x34 first and 0x12 in the
        // byte after it.
        img.putU8(comfort::ExtensionData, uint8_t(word));
        img.putU8(comfort::ExtensionData + 1, uint8_t(word >> 8));
    }
    // Goes directly into the shared state that version() returns outside a run, so the gates below
    // see it at once.
    ReadCfgWord(line, key("SW-VERSION"), &m_shared.versions.ComfortVersion);
    QString generation;
    // Anything that does not begin with 1, an empty value included, means not a Comfort II.
    if (ReadCfgText(line, key("COMFORTII"), &generation))
        m_shared.versions.ComfortII = generation.startsWith(QLatin1Char('1'));
    // The gates of the dialogs' lines use what is known at this line.
    if (m_lines && extensionArea())
        for (Slot s : kExtensionSlots)
            m_lines->ReadLine(s, line);
    // Needs both version and generation, so cascade lines placed before those two are judged by
    // the version known until then and by a generation of false.
    if (m_lines && cascadeLines())
        m_lines->ReadLine(Slot::Cascade, line);
}
