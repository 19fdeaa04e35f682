#include "mainwindow/comfort/comfortpage.h"

#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/monicomfortform.h"
#include "link/catalogue.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstring>

namespace {

const QString kSection = QStringLiteral("KelvoComfort");

// Holds the busy flag for the duration of one operation: every exchange
// waits in WaitStep loops, in which a second click would start another.
class Busy {
public:
    explicit Busy(bool &flag) : m_flag(flag) { m_flag = true; }
    ~Busy() { m_flag = false; }

private:
    bool &m_flag;
};

void put(uint8_t *bits, comfortbits::Bit b, bool on) {
    bits[b.byte] = uint8_t(on ? bits[b.byte] | b.mask : bits[b.byte] & ~b.mask);
}

// What the page's fields show, to be put back after a failed read.
class FieldSnapshot {
public:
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

} // namespace

ComfortPage::ComfortPage(QWidget *tab, ComfortShared shared, ComfortTransfer *transfer, QObject *parent)
    : QObject(parent), m_tab(tab), m_shared(shared),
      m_transfer(transfer) {
    setupUi(tab);

    // A picker holds exactly the dates a 16-bit day count can name.
    for (QDateEdit *d : {DTP_CF_Start1, DTP_CF_Ende1, DTP_CF_Start2, DTP_CF_Ende2}) {
        d->setDateRange(ComfortDate(0), ComfortDate(0xFFFF));
        d->setDate(ComfortDate(0));
    }
    CB_CF_HKUS1->setVisible(false);
    CB_CF_HKUS2->setVisible(false);

    connect(Btn_ComfortGetAll, &QPushButton::clicked, this, &ComfortPage::Btn_ComfortGetAllClick);
    connect(Btn_ComfortSetAll, &QPushButton::clicked, this, &ComfortPage::Btn_ComfortSetAllClick);
    connect(Btn_SaveComfort, &QPushButton::clicked, this, &ComfortPage::Btn_SaveComfortClick);
    connect(Btn_LoadComfort, &QPushButton::clicked, this, &ComfortPage::Btn_LoadComfortClick);
    connect(Btn_MoniComfort, &QPushButton::clicked, this, &ComfortPage::Btn_MoniComfortClick);
}

ComfortPage::~ComfortPage() = default;

void ComfortPage::retranslate() { retranslateUi(m_tab); }

void ComfortPage::Btn_MoniComfortClick() {
    TMoniComfortForm *monitor = m_monitor ? m_monitor : MoniComfortForm;
    if (!monitor)
        return;
    // The columns follow the last expansion-stage job; the page runs none itself.
    monitor->AdaptLayout(m_transfer ? m_transfer->ExpansionFlags() : 0);
    monitor->ShowModal();
}

void ComfortPage::FillModeCombos(const ComfortTextTables &tables) {
    constexpr int kHeatingModes = 18;
    for (QComboBox *combo : {CB_CF_BA1, CB_CF_BA2}) {
        const int index = combo->currentIndex();
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (int i = 0; i < kHeatingModes; ++i)
            combo->addItem(tables.ComfortModeTexts[size_t(i)]);
        combo->setCurrentIndex(index);
    }
}

uint8_t *ComfortPage::bits() { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

const uint8_t *ComfortPage::bits() const { return m_transfer ? m_transfer->BitsBlock() : m_ownBits; }

bool ComfortPage::HasSurplusHeat() const { return ComfortHasSurplusHeat(version(), comfortII()); }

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
    const QByteArray bitsBefore(reinterpret_cast<const char *>(bits()), kComfortBitsSize);
    const FieldSnapshot fields(m_tab);
    const bool ok = readAll();
    endRun();
    if (ok) {
        m_shared.dataValid = true;
        return;
    }
    std::memcpy(m_shared.image.data(), image.constData(), size_t(image.size()));
    std::memcpy(bits(), bitsBefore.constData(), kComfortBitsSize);
    fields.restore();
    applySurplusHeatVisibility();
}

bool ComfortPage::findController() {
    if (!m_transfer->FindController())
        return false;
    m_run = RunVersion{m_shared.versions.ComfortVersion, m_shared.versions.ComfortII};
    return true;
}

void ComfortPage::endRun() {
    // What was read or written belongs to the version found, whatever
    // answered the polling after it.
    if (m_run) {
        m_shared.versions.ComfortVersion = m_run->version;
        m_shared.versions.ComfortII = m_run->comfortII;
    }
    m_run.reset();
}

bool ComfortPage::stopsRun(bool ok, bool core) const { return !ok && (core || m_transfer->LinkLost()); }

bool ComfortPage::readAll() {
    if (!findController())
        return false;
    for (const ComfortBlock &b : ComfortReadAllBlocks()) {
        if (b.isBits()) {
            const bool ok = m_transfer->ReadBits();
            if (ok)
                showBits();
            if (stopsRun(ok, b.core))
                return false;
            continue;
        }
        if (!b.gate.open(version(), comfortII())) {
            // What a controller without the block would hold.
            if (b.offset == comfort::StorageType)
                m_shared.image.SetStorageDefaults(bits());
            else if (b.offset == comfort::ExtensionParameters)
                m_shared.image.SetExtensionDefaults();
            continue;
        }
        const bool ok = m_transfer->ReadBlock(b.offset, b.length);
        if (ok)
            showBlock(b.offset);
        if (stopsRun(ok, b.core))
            return false;
    }
    return true;
}

void ComfortPage::showBlock(int offset) {
    FieldBinder texts(m_tab);
    for (const ComfortFieldGroup &g : ComfortFieldGroups())
        if (g.block == offset)
            fields::ShowValues(g.table, m_shared.image.view(), texts, g.variant);
}

void ComfortPage::showBits() {
    FieldBinder texts(m_tab);
    const SettingsView b = ComfortBitsView(bits());
    fields::ShowValues(ComfortBitFields(), b, texts);
    if (HasSurplusHeat())
        fields::ShowValues(ComfortSurplusHeatBitFields(), b, texts);
    applySurplusHeatVisibility();
}

// ---- write all ----------------------------------------------------------------------

void ComfortPage::Btn_ComfortSetAllClick() {
    if (m_busy || !m_transfer)
        return;
    if (!m_shared.dataValid) {
        platform::ShowMessage(LoadText("_SBitteErstEinenVollstandigen"));
        return;
    }
    Busy busy(m_busy);
    writeAll();
    endRun();
}

bool ComfortPage::writeAll() {
    if (!findController())
        return false;
    for (const ComfortBlock &b : ComfortWriteAllBlocks()) {
        if (b.isBits()) {
            takeBits();
            if (stopsRun(m_transfer->WriteBits(), false))
                return false;
            continue;
        }
        if (!b.gate.open(version(), comfortII())) {
            // Without the storage-type block the controller keeps the type in the bits.
            if (b.offset == comfort::StorageType)
                put(bits(), comfortbits::StorageTypeZero, m_shared.image.u8(comfort::StorageType) == 0);
            continue;
        }
        if (!takeBefore(b.offset))
            return false;
        if (stopsRun(m_transfer->WriteBlock(b.offset, b.length), b.core))
            return false;
    }
    return true;
}

bool ComfortPage::takeBefore(int offset) {
    FieldBinder texts(m_tab);
    SettingsView image = m_shared.image.view();
    for (const ComfortFieldGroup &g : ComfortFieldGroups())
        if (g.block == offset && !fields::StoreValues(g.table, image, texts, g.variant))
            return false;
    return true;
}

void ComfortPage::takeBits() {
    FieldBinder texts(m_tab);
    SettingsView b = ComfortBitsView(bits());
    fields::StoreValues(ComfortBitFields(), b, texts);
    if (HasSurplusHeat())
        fields::StoreValues(ComfortSurplusHeatBitFields(), b, texts);
}

// ---- configuration file ---------------------------------------------------------------

void ComfortPage::writeFile(ConfigWriter &f) const {
    // What is saved belongs to the version of a run in progress, if any.
    ControllerVersions versions = m_shared.versions;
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
    if (m_busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadComfortFile(fileName);
}

void ComfortPage::LoadComfortFile(const QString &fileName) {
    ConfigReader reader;
    switch (reader.Open(fileName, {kSection})) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return;
    case ConfigReader::Status::SectionNotFound:
        platform::ShowMessage(LoadText("_SKeineKelvoComfortKonfiguration"));
        return;
    case ConfigReader::Status::Ok: break;
    }
    uint8_t *b = bits();
    b[0] = b[1] = b[10] = b[11] = 0;
    m_shared.versions.ComfortII = false;
    QStringList lines;
    QString line;
    while (reader.NextLine(&line))
        lines << line;
    FieldBinder texts(m_tab);
    ReadComfortSection(lines, m_shared.image, b, m_shared.versions, texts, m_lines);
    if (!extensionArea())
        m_shared.image.SetExtensionDefaults();
    applySurplusHeatVisibility();
    // A section without a single setting is no data set: "Alles Setzen"
    // would send whatever the image holds.
    if (reader.delivered())
        m_shared.dataValid = true;
}
