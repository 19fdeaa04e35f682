// The Solar error report's entries as the file holds them: a full entry of
// a large plant at level 220, a short entry, an empty one, byte for byte
// (Windows-1252, CR LF), numbers with a point under a German locale; the
// tables indexed by device bytes beyond their ends; the extra functions.
#include "dialogs/monitors/solartexts.h"
#include "mainwindow/config/errorfile.h"
#include "mainwindow/solar/solarerrorreport.h"
#include "support/testenv.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

namespace {

// Four modes, so index 3 is the last good one; tableIndexes relies on this length when it sends 3
// for "Hand" and 4 for "unbekannt".
const QString kModes[4] = {"Auto", "Aus", "Test", "Hand"};
// Three entries, so byte 57 with the value 3 is already past the end; a fourth text here would
// turn the "strategy 3" row around.
const QString kStrategies[3] = {"Vorrang", "Parallel", "Maximum"};

// Mixes the two arrays above with the status tables the dialogs use. The arrays have static
// storage, so the result stays usable even if it only refers to them.
SolarReportTexts texts() {
    const SolarTextTables &t = SolarTables();
    return {kModes, kStrategies, t.SolarStatusTexts, t.SolarFrostTexts};
}

// Builds an entry from pairs of offset and hex text, two digits a byte. Bytes not named stay zero,
// and a later pair overwrites an earlier one where they overlap. The copy checks no length, so
// offset plus bytes must stay within the entry.
SolarEntryBytes entryOf(std::initializer_list<std::pair<int, QByteArray>> fields) {
    SolarEntryBytes e{};
    for (const auto &[at, hex] : fields) {
        const QByteArray b = QByteArray::fromHex(hex);
        std::memcpy(e.data() + at, b.constData(), size_t(b.size()));
    }
    return e;
}

// A full entry of a large plant: every field told apart.
SolarEntryBytes fullEntry() {
    // Numbers stand high byte first, dates as decimal digits in hex: 00ff at 11 is 255, printed as
    // 25.5 °C, and ffce at 13 is -50, printed as -5.0 °C. The year byte a4 at 52 prints as 24, so
    // its top bit is no part of the year. The values differ so that a swapped offset changes the
    // text; tailByVariant also reads bytes 85 to 95 in the layout of a small plant, so changing
    // them here changes its expected tail too.
    return entryOf({{0, "47"},         {1, "1506241345"}, {6, "07"},       {7, "02"},       {8, "04"},
                    {9, "fed4"},       {11, "00ff"},      {13, "ffce"},    {15, "0000"},    {17, "4b"},
                    {18, "03"},        {19, "007b"},      {21, "0000002a"}, {25, "0001e240"}, {29, "00000315"},
                    {33, "0000000c"},  {37, "0025"},      {39, "03"},      {40, "005a"},    {42, "01"},
                    {43, "00"},        {44, "0102240304"}, {50, "0506a40708"}, {55, "01c2"}, {57, "02"},
                    {58, "0258"},      {60, "0226"},      {62, "0050"},    {64, "01"},      {65, "1e"},
                    {66, "007d"},      {68, "0c"},        {69, "01"},      {70, "05"},      {71, "00"},
                    {72, "0214"},      {74, "09"},        {75, "04d2"},    {77, "0101200800"}, {82, "0201"},
                    {84, "07"},        {85, "000f"},      {87, "08"},      {88, "01"},      {89, "0514"},
                    {91, "08000001"},  {95, "00000011"}});
}

// The expected text of fullEntry at index 0. TSA holds fed4, which is -300 and prints as "--.-"
// here, whereas the short entry prints the same bytes as -30.0. The history 08000001 has bits 0
// and 27 set and gives 1 and 35, so the high bit is not simply its position plus one. The ten line
// ends at the close belong to the entry, and tailByVariant counts on them.
const char *const kFull = "Fehlerspeicher Nr.\t0\n"
                          "\t15.06.24 13:45\n"
                          "Version = \t2.20\n"
                          "Inbetriebnahme = \t01.01.20 08:00\n"
                          "Anzahl Störungen = \t9\n\n"
                          "Betriebsart: \tAus\n"
                          "Wärmeträger: \tGlykol\n\n"
                          "Letzter Stromausfall = \t01.02.24 03:04 \t90 min\n"
                          "Gesamtzeit Stromausfall: \t1234 min\n\n"
                          "Letzter Wechsel Frostschutz: \t05.06.24 07:08\n"
                          "Frostschutz aktiv: \tja\n"
                          "Status Solar = \tFrostschutz\n"
                          "Status Frostschutz = \tEinspeisen\n\n"
                          "TSA = \t--.- °C\n"
                          "TSE = \t25.5 °C\n"
                          "TWU = \t-5.0 °C\n"
                          "TWU2= \t0.0 °C\n\n"
                          "Solarpumpe = \t75 %\n"
                          "Umschaltventil = \t1\n"
                          "Solare Leistung = \t12.3 kW\n"
                          "Tagesenergie = \t42 kWh\n"
                          "Gesamtenergie = \t123456 kWh\n"
                          "Laufzeit Pumpe = \t789 h\n"
                          "Laufzeit Frostschutz = \t12 h\n"
                          "Ctr = \t3.7\n"
                          "Zähler Schwerkraftzirk.= \t3\n\n"
                          "Warmwassersollwert: \t45.0 °C\n"
                          "Speicher 1: \tMaximum\n"
                          "Speicher Max.Temp: \t60.0 °C\n"
                          "Speicher 2 Max.Temp: \t55.0 °C\n"
                          "Schaltdifferenz: \t8.0 K\n"
                          "Speicher VARELL: \tJa\n"
                          "Min.Drehzahl Pumpe PSO: \t30 %\n"
                          "Volumenstrom: \t12.5 l/min\n"
                          "Kollektortyp: \tFlachkollektor\n"
                          "Vorlauf aussen: \t12 m\n"
                          "Zusatzfunktion: \tT2 = Speicher oben\n"
                          "Kollektorkaskade: \tNein\n"
                          "Diagnose Merkmale \t513\n"
                          "Diagnose Korrektur \t7\n"
                          "Betriebsdruck \t1.5 bar\n"
                          "Statische Höhe \t8 m\n"
                          "Heißstart \tJa\n"
                          "Kollektor Maximum: \t130.0 °C\n"
                          "Historie Störungen: \t1 35 \n"
                          "Zeit über Tmax: 17 h\n"
                          "\n\n\n\n\n\n\n\n\n\n";

SolarEntryBytes shortEntry() {
    // The short layout has its own offsets and a date without a year. Byte 5 is 09, one past the
    // last solar status, and byte 6 is ff, so one entry covers both the "unbekannt" and the blank
    // status line.
    return entryOf({{0, "15061345"}, {4, "03"},       {5, "09"},       {6, "ff"},       {7, "fed4"},
                    {9, "00ff"},     {11, "0000"},    {13, "000a"},    {15, "28"},      {16, "00"},
                    {17, "0005"},    {19, "00000001"}, {23, "00000002"}, {27, "00000003"}, {31, "00000004"},
                    {35, "000c"},    {37, "01"},      {38, "000f"}});
}

// Unlike the full form this one has no tabs and counts from one: the entry is passed as index 2
// and headed "Nr.3", while the full form prints its index as it is.
const char *const kShort = "Fehlerspeicher Nr.3\n"
                           "15.06. 13:45\n"
                           "Störung = 3\n"
                           "Status Solar = unbekannt\n"
                           "Status Frostschutz = \n"
                           "TSA = -30.0 °C\n"
                           "TSE = 25.5 °C\n"
                           "TWU = 0.0 °C\n"
                           "TWU2= 1.0 °C\n"
                           "Solarpumpe = 40 %\n"
                           "Umschaltventil = 0\n"
                           "Solare Leistung = 0.5 kW\n"
                           "Tagesenergie = 1 kWh\n"
                           "Gesamtenergie = 2 kWh\n"
                           "Laufzeit Pumpe = 3 h\n"
                           "Laufzeit Frostschutz = 4 h\n"
                           "Ctr = 1.2\n"
                           "Zähler Schwerkraftzirk.= 1\n"
                           "Letzter Stromausfall = 15 min\n"
                           "\n";

// Turns a UTF-8 literal into the bytes of the file. Latin-1 is enough because the umlauts, ß and
// the degree sign used here have the same single byte in Windows-1252; a character such as the
// euro sign would not survive.
QByteArray fileForm(const char *text) {
    return QString::fromUtf8(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLatin1();
}

} // namespace

class TestSolarReport : public QObject {
    Q_OBJECT
    TestEnv env;
    // Removed with its contents when the test object goes, so the report written below leaves
    // nothing behind.
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        // A locale whose decimal separator is a comma must not reach the file.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        // The C locale and the default QLocale are separate settings: the first reaches functions
        // such as printf, the second Qt's locale-aware formatting. Both are set before the first
        // test, so "45.0" must keep its point whichever way it is built.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Compares raw bytes, not lines, so that a wrong line end, encoding or decimal separator
    // shows. The three entries are appended in the order in which the expected parts are joined.
    void entriesAsTheFileHoldsThem() {
        ErrorFile f;
        const QString name = dir.filePath(QStringLiteral("report.err"));
        QVERIFY(f.Open(name));
        f.Append(SolarErrorEntryText(fullEntry(), 0, {220, true, true}, texts()));
        f.Append(SolarErrorEntryText(shortEntry(), 2, {0, false, false}, texts()));
        // Only bytes 0 and 1 are set. The ff stands where the full entry has the day of its date,
        // and the whole entry then shrinks to its heading and "- leer -".
        f.Append(SolarErrorEntryText(entryOf({{0, "47"}, {1, "ff"}}), 4, {220, true, true}, texts()));
        // Closed before the file is opened again, so that what was appended is on disk when it is
        // read.
        f.Close();
        QFile in(name);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), fileForm(kFull) + fileForm(kShort) + fileForm("Fehlerspeicher Nr.\t4\n- leer -\n\n\n\n\n"));
    }

    // Entry 1 and later name their fault in place of the commissioning.
    void laterEntryNamesItsFault() {
        // The same bytes as in the full text, only the index differs: byte 6, which is 07, now
        // appears as the fault, directly before the count.
        const QString text = SolarErrorEntryText(fullEntry(), 1, {220, true, true}, texts());
        QVERIFY(text.contains(QStringLiteral("\nStörung = \t7\nAnzahl Störungen = \t9\n")));
        QVERIFY(!text.contains(QStringLiteral("Inbetriebnahme")));
    }

    // The tail by the entry's own variant.
    void tailByVariant_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("mwh");
        QTest::addColumn<QString>("tail"); // from "Kollektorkaskade:" on, without the ten line ends
        // At level 0 a large plant stops after "Heißstart": maximum, history and time are left out
        // although their bytes are filled.
        QTest::newRow("large, level 0") << 0 << true << true
                                        << "Kollektorkaskade: \tNein\nDiagnose Merkmale \t513\nDiagnose Korrektur \t7\n"
                                           "Betriebsdruck \t1.5 bar\nStatische Höhe \t8 m\nHeißstart \tJa\n";
        // With neither the size nor the MWh flag, not even the two diagnosis lines follow.
        QTest::newRow("small, level 0, no MWh") << 0 << false << false << "Kollektorkaskade: \tNein\n";
        // Small: speed control R85, maximum R86..87, history R88..91, time R92..95.
        QTest::newRow("small, level 220") << 220 << false << true
                                          << "Kollektorkaskade: \tNein\nDiagnose Merkmale \t513\nDiagnose Korrektur \t7\n"
                                             "Drehzahlregelung: \tNein\nKollektor Maximum: \t384.8 °C\n"
                                             "Historie Störungen: \t4 11 13 17 19 25 \n"
                                             "Zeit über Tmax: 256 h\n";
    }
    void tailByVariant() {
        QFETCH(int, level);
        QFETCH(bool, large);
        QFETCH(bool, mwh);
        QFETCH(QString, tail);
        // The braces take level, MWh and large, whereas the data columns run level, large, MWh;
        // swapping the two flags here would still compile.
        const QString text = SolarErrorEntryText(fullEntry(), 0, {uint16_t(level), mwh, large}, texts());
        const qsizetype from = text.indexOf(QStringLiteral("Kollektorkaskade:"));
        // Cuts off the ten closing line ends, so each expected tail keeps just the line end of its
        // own last line.
        QCOMPARE(text.mid(from, text.size() - from - 10), tail);
    }

    // A device byte beyond its table is "unbekannt", 255 is nothing.
    void tableIndexes_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("mode 3") << 42 << 3 << "Betriebsart: \tHand\n";
        QTest::newRow("mode 4") << 42 << 4 << "Betriebsart: \tunbekannt\n";
        QTest::newRow("mode 255") << 42 << 255 << "Betriebsart: \t\n";
        QTest::newRow("strategy 3") << 57 << 3 << "Speicher 1: \tunbekannt\n";
        QTest::newRow("status 8") << 7 << 8 << "Status Solar = \tAbgeschaltet\n";
        QTest::newRow("status 9") << 7 << 9 << "Status Solar = \tunbekannt\n";
        QTest::newRow("frost status 6") << 8 << 6 << "Status Frostschutz = \tStörung\n";
        QTest::newRow("frost status 7") << 8 << 7 << "Status Frostschutz = \tunbekannt\n";
        QTest::newRow("frost status 255") << 8 << 255 << "Status Frostschutz = \t\n";
        // -250 is ff06 in two bytes and prints as -25.0 °C; only -300 was replaced by dashes in
        // the full text.
        QTest::newRow("TSA -250") << 9 << -250 << "TSA = \t-25.0 °C\n";
    }
    void tableIndexes() {
        QFETCH(int, at);
        QFETCH(int, value);
        QFETCH(QString, line);
        SolarEntryBytes e = fullEntry();
        // Offset 9 is the one two-byte field among the rows, stored high byte first; the other
        // rows patch a single byte.
        if (at == 9) {
            e[9] = uint8_t(uint16_t(value) >> 8);
            e[10] = uint8_t(value);
        } else {
            e[size_t(at)] = uint8_t(value);
        }
        QVERIFY2(SolarErrorEntryText(e, 0, {220, true, true}, texts()).contains(line), qPrintable(line));
    }

    void auxFunctions() {
        QStringList got;
        // Runs one past the last named function, 6, so that 7 checks the fallback text.
        for (int f = 0; f <= 7; ++f)
            got << SolarAuxFunctionText(f);
        QCOMPARE(got, (QStringList{"Keine", "Zweispeicher", "Speicher Frostschutz", "LowFlow", "Umschaltung Solar VL",
                                   "T2 = Speicher oben", "VL Dampfsperre", "Unbekannt"}));
    }

    // A short entry past the sixth writes nothing.
    void shortEntryPastTheSixth() { QCOMPARE(SolarErrorEntryText(shortEntry(), 6, {}, texts()), QString()); }
};

QTEST_MAIN(TestSolarReport)
#include "test_solarreport.moc"
