// The Comfort page's tables: an image shown, saved to the [KelvoComfort]
// section and loaded again gives the same bytes; the page's fields and its
// file lines name the same controls, and the page's layout has them all.
#include "mainwindow/comfort/comfortfields.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"
#include "support/maptexts.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"

#include <QSet>
#include <QWidget>
#include <QtTest>
#include <cstring>

namespace {

QSet<QString> fieldControls() {
    QSet<QString> names;
    for (const BlockFields &g : ComfortFieldGroups())
        for (const fields::Field &f : g.table)
            names << QString::fromLatin1(f.control) + QString::fromLatin1(g.variant.suffix);
    for (fields::Table t : {ComfortBitFields(), ComfortSurplusHeatBitFields()})
        for (const fields::Field &f : t)
            names << QString::fromLatin1(f.control);
    return names;
}

// The holiday dates are not saved: a loaded file leaves the holidays shown
// as they were.
const QSet<QString> kNotInFile{"DTP_CF_Start1", "DTP_CF_Ende1", "DTP_CF_Start2", "DTP_CF_Ende2"};

QSet<QString> fileControls() {
    QSet<QString> names;
    for (const FileLine &l : ComfortFileLines())
        if (l.kind == FileLine::Kind::Control)
            names << QString::fromLatin1(l.control);
    return names;
}

// Shows every field of `image` and `bits`, as after a complete read.
void showAll(ComfortSettings &image, uint8_t *bits, MapTexts &texts) {
    for (const BlockFields &g : ComfortFieldGroups())
        fields::ShowValues(g.table, image.view(), texts, g.variant);
    for (fields::Table t : {ComfortBitFields(), ComfortSurplusHeatBitFields()})
        fields::ShowValues(t, ComfortBitsView(bits), texts);
}

// Stores every field, as "Alles Setzen" does block by block.
void storeAll(ComfortSettings &image, uint8_t *bits, const MapTexts &texts) {
    SettingsView view = image.view();
    for (const BlockFields &g : ComfortFieldGroups())
        QVERIFY(fields::StoreValues(g.table, view, texts, g.variant));
    SettingsView b = ComfortBitsView(bits);
    for (fields::Table t : {ComfortBitFields(), ComfortSurplusHeatBitFields()})
        fields::StoreValues(t, b, texts);
}

struct Loaded {
    ComfortSettings image;
    uint8_t bits[kComfortBitsSize];
    ControllerVersions versions;
};

// Every setting line of a saved section into an image and bits filled with
// `fill`, then the fields stored.
void load(const QByteArray &file, uint8_t fill, Loaded &into) {
    std::memset(into.image.data(), fill, kComfortImageSize);
    std::memset(into.bits, fill, kComfortBitsSize);
    MapTexts texts;
    const QList<QByteArray> lines = file.split('\n');
    QStringList section;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            section << QString::fromLatin1(lines[i].chopped(1));
    ReadComfortSection(section, into.image, into.bits, into.versions, texts, nullptr);
    storeAll(into.image, into.bits, texts);
}

} // namespace

class TestComfortFields : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    void init() { env.messages.clear(); }

    // A byte the file carries comes back as it was, whatever the image held
    // before the load; a byte it does not carry is left as it was. Every
    // field's bytes are carried.
    void roundTrip() {
        ComfortSettings image;
        const QByteArray plausible = plausible::ComfortImage();
        std::memcpy(image.data(), plausible.constData(), kComfortImageSize);
        image.putU8(comfort::ExtensionData, 0x34);
        image.putU8(comfort::ExtensionData + 1, 0x12);
        image.putU8(comfort::Language, 2);
        uint8_t bits[kComfortBitsSize];
        std::memcpy(bits, plausible::ComfortBits().constData(), kComfortBitsSize);
        bits[11] = 0x81;
        // Every gate of the section open.
        const ControllerVersions versions{.ComfortVersion = 11504, .ComfortII = true};

        MapTexts shown;
        showAll(image, bits, shown);
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        WriteComfortSection(file, image, bits, versions, shown, nullptr);

        Loaded zeros, ones;
        load(file.bytes(), 0x00, zeros);
        load(file.bytes(), 0xFF, ones);
        QCOMPARE(env.messages.texts(), QStringList());
        for (const Loaded *l : {&zeros, &ones}) {
            QCOMPARE(l->versions.ComfortVersion, versions.ComfortVersion);
            QCOMPARE(l->versions.ComfortII, versions.ComfortII);
        }

        QSet<int> carried;
        for (int i = 0; i < kComfortImageSize; ++i) {
            const uint8_t a = zeros.image.data()[i], b = ones.image.data()[i];
            if (a == b) {
                QVERIFY2(a == image.data()[i], qPrintable(QStringLiteral("image byte %1").arg(i)));
                carried << i;
            } else {
                QVERIFY2(a == 0x00 && b == 0xFF, qPrintable(QStringLiteral("image byte %1").arg(i)));
            }
        }
        for (int i = 0; i < kComfortBitsSize; ++i) {
            if (zeros.bits[i] == ones.bits[i])
                QVERIFY2(zeros.bits[i] == bits[i], qPrintable(QStringLiteral("bits byte %1").arg(i)));
            else
                QVERIFY2(zeros.bits[i] == 0x00 && ones.bits[i] == 0xFF, qPrintable(QStringLiteral("bits %1").arg(i)));
        }
        // Written out here, not taken from the tables: what the file carries.
        QSet<int> expected;
        auto span = [&expected](int from, int count) {
            for (int i = from; i < from + count; ++i)
                expected << i;
        };
        for (int base : {2, 392}) {
            span(base, 1);     // mode
            span(base + 3, 6); // the three set points
        }
        span(782, 9);  // hot water
        span(1254, 18); // maintenance month and telephone
        for (int program : {791, 903, 1030, 1142, 44, 156, 268, 434, 546, 658})
            span(program, 112);
        span(1283, 3); // switch word and language
        QCOMPARE(carried - expected, QSet<int>());
        QCOMPARE(expected - carried, QSet<int>());
        for (int i : {0, 1, 10, 11})
            QCOMPARE(zeros.bits[i], ones.bits[i]);
    }

    // A control the file carries but no field stores would be saved and
    // loaded but never reach the controller; a field the file lacks would
    // be lost by a save.
    void fieldsAndFileNameTheSameControls() { QCOMPARE(fileControls(), fieldControls() - kNotInFile); }

    void everyControlIsInThePage() {
        ComfortSettings image;
        ControllerVersions versions;
        bool dataValid = false;
        QWidget tab;
        ComfortPage page(&tab, {image, versions, dataValid}, nullptr);
        const FieldBinder binder(&tab);
        for (const QString &name : fieldControls() + fileControls())
            QVERIFY2(binder.has(name), qPrintable(name));
    }
};

QTEST_MAIN(TestComfortFields)
#include "test_comfortfields.moc"
