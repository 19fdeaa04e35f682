/*
 * Turns the raw bytes of one error-memory entry into the lines of text for the error file. The
 * bytes first go into a fixed array padded with zeros, so the layouts can read at fixed offsets
 * without asking how long the answer was. The first byte then picks the layout, and each layout
 * joins label, separator and value through the small formatting helpers. Nothing is kept between
 * calls, and writing the text is left to the caller.
 */
#include "mainwindow/solar/solarerrorreport.h"

#include "dialogs/solar/solarfields.h"
#include "link/catalogue.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cstring>

namespace {

// Reads numbers out of an entry, high byte first. Offsets are not checked, so an offset plus its
// width must stay within the 99 bytes; the furthest read is u32(95), which ends on byte 98. It
// keeps a reference, so the array has to outlive it.
class Entry {
public:
    explicit Entry(const SolarEntryBytes &r) : m_r(r) {}
    int u8(int at) const { return m_r[size_t(at)]; }
    int u16(int at) const { return m_r[size_t(at)] << 8 | m_r[size_t(at + 1)]; }
    // The cast brings back the sign: bytes FF CE are 65486 as u16 and -50 here, which is -5.0 °C
    // in tenths.
    int s16(int at) const { return int16_t(u16(at)); }
    // Unsigned up to the last step and then widened, so a counter above 7FFFFFFF does not turn
    // negative.
    int64_t u32(int at) const { return int64_t(uint32_t(u16(at)) << 16 | uint32_t(u16(at + 2))); }

private:
    const SolarEntryBytes &m_r;
};

QString text(catalogue::Name name) { return LoadText(name); }
QString number(int64_t v) { return platform::PrintfNumber("%d", v); }
// A BCD byte printed in hex shows its decimal digits: 0x23 gives "23".
QString hex2(int v) { return platform::PrintfNumber("%02x", int64_t(v)); }
QString fixed(const char *spec, double v) { return platform::PrintfNumber(spec, v); }
QString yesNo(bool on) { return text(on ? catalogue::Name("_SJaGross") : catalogue::Name("_SNeinGross")); }

// A table's text by a device byte: 255 none, beyond the table "unbekannt".
QString tableText(std::span<const QString> table, int index) {
    // Tested before the range, or 255 would come out as "unbekannt" too.
    if (index == 255)
        return QString();
    if (index < 0 || size_t(index) >= table.size())
        return text("_SUnbekannt");
    return table[size_t(index)];
}

// Day, month, year, hour, minute: "dd.mm.yy hh:mm" of their BCD bytes.
QString stamp(int d, int m, int y, int h, int min) {
    return hex2(d) + '.' + hex2(m) + '.' + hex2(y) + ' ' + hex2(h) + ':' + hex2(min);
}

QString temperature(catalogue::Name label, int tenths, bool placeholder, const QString &separator) {
    if (placeholder && tenths < -250)
        return text(label) + separator + QStringLiteral("--.- °C\n");
    return text(label) + separator + fixed("%3.1f", tenths * 0.1) + QStringLiteral(" °C\n");
}

QString fullEntry(const Entry &r, int i, const SolarVariant &v, const SolarReportTexts &t) {
    const QString tab = QStringLiteral("\t"), st = QStringLiteral(" \t");
    QString o = text("_SFehlerspeicherNr") + tab + number(i) + '\n';
    // A day byte of 255 marks an empty entry, so the rest of the record is not looked at.
    if (r.u8(1) == 255)
        return o + text("_SLeer") + QStringLiteral("\n\n\n\n\n");
    o += tab + stamp(r.u8(1), r.u8(2), r.u8(3), r.u8(4), r.u8(5)) + '\n';
    o += text("_SVersionGleich") + tab + number(r.u8(72)) + '.' + number(r.u8(73)) + '\n';
    // Entry 0 shows the commissioning time here, where the others show their fault number.
    if (i == 0)
        o += text("_SInbetriebnahmeGleich") + tab + stamp(r.u8(77), r.u8(78), r.u8(79), r.u8(80), r.u8(81)) + '\n';
    else
        o += text("_SStorungGleich") + tab + number(r.u8(6)) + '\n';
    o += text("_SAnzahlStorungen") + tab + number(r.u8(74)) + QStringLiteral("\n\n");
    o += text("_SBetriebsartDp") + tab + tableText(t.modeWords, r.u8(42)) + '\n';
    o += text("_SWarmetrager") + tab + text(r.u8(43) ? catalogue::Name("_SWasser") : catalogue::Name("_SGlykol")) +
         QStringLiteral("\n\n");
    o += text("_SLetzterStromausfall") + tab + stamp(r.u8(44), r.u8(45), r.u8(46), r.u8(47), r.u8(48)) + st +
         number(r.u16(40)) + ' ' + text("_SMinuten") + '\n';
    o += text("_SGesamtzeitStromausfall") + st + number(r.u16(75)) + ' ' + text("_SMinuten") + QStringLiteral("\n\n");
    // The year byte at 52 shares its top bit with the frost protection flag: 0xA4 is year 24 with
    // the flag set. Without the mask the year would print as "a4".
    o += text("_SLetzterWechselFrostschutz") + st + stamp(r.u8(50), r.u8(51), r.u8(52) & 0x7F, r.u8(53), r.u8(54)) +
         '\n';
    o += text("_SFrostschutzAktivDp") + st +
         text((r.u8(52) & 0x80) ? catalogue::Name("_SJaKlein") : catalogue::Name("_SNeinKlein")) + '\n';
    o += text("_SStatusSolarS") + st + tableText(t.statusTexts, r.u8(7)) + '\n';
    o += text("_SStatusFrostschutz") + st + tableText(t.frostTexts, r.u8(8)) + QStringLiteral("\n\n");
    o += temperature("_STSA1", r.s16(9), true, st);
    o += temperature("_STSE1", r.s16(11), true, st);
    o += temperature("_STWU2", r.s16(13), true, st);
    o += temperature("_STWU3", r.s16(15), true, st) + '\n';
    o += text("_SSolarpumpe") + st + number(r.u8(17)) + QStringLiteral(" %\n");
    o += text("_SUmschaltventil") + st + number(r.u8(18) ? 1 : 0) + '\n';
    o += text("_SSolareLeistung") + st + fixed("%.1f", r.u16(19) * 0.1) + QStringLiteral(" kW\n");
    o += text("_STagesenergieGleich") + st + number(r.u32(21)) + QStringLiteral(" kWh\n");
    o += text("_SGesamtenergieGleich") + st + number(r.u32(25)) + QStringLiteral(" kWh\n");
    o += text("_SLaufzeitPumpeGleich") + st + number(r.u32(29)) + QStringLiteral(" h\n");
    o += text("_SLaufzeitFrostschutzGleich") + st + number(r.u32(33)) + QStringLiteral(" h\n");
    o += text("_SCtrF") + st + fixed("%.1f", r.u16(37) * 0.1) + '\n';
    o += text("_SZahlerSchwerkraftzirkGleich") + st + number(r.u8(39)) + QStringLiteral("\n\n");
    o += text("_SWarmwassersollwertDp") + st + fixed("%3.1f", r.u16(55) * 0.1) + QStringLiteral(" °C\n");
    o += text("_SSpeicher1Dp") + st + tableText(t.strategyWords, r.u8(57)) + '\n';
    o += temperature("_SSpeicherMaxTemp", r.s16(58), false, st);
    o += temperature("_SSpeicher2MaxTemp", r.s16(60), false, st);
    o += text("_SSchaltdifferenzDp") + st + fixed("%3.1f", r.s16(62) * 0.1) + QStringLiteral(" K\n");
    o += text("_SSpeicherVarell") + st + yesNo(r.u8(64)) + '\n';
    o += text("_SMinDrehzahlPumpePSO") + st + number(r.u8(65)) + QStringLiteral(" %\n");
    o += text("_SVolumenstrom") + st + fixed("%3.1f", r.u16(66) * 0.1) + ' ' + text("_SLiterProMinute") + '\n';
    o += text("_SKollektortyp") + st +
         text(r.u8(69) ? catalogue::Name("_SFlachkollektorTyp") : catalogue::Name("_SCPCKollektor")) + '\n';
    o += text("_SVorlaufAussen") + st + number(r.u8(68)) + QStringLiteral(" m\n");
    o += text("_SZusatzfunktionDp") + st + SolarAuxFunctionText(r.u8(70)) + '\n';
    o += text("_SKollektorkaskade") + st + yesNo(r.u8(71)) + '\n';
    if (v.hasMWh) {
        o += text("_SDiagnoseMerkmaleSolar") + st + number(r.u16(82)) + '\n';
        o += text("_SDiagnoseKorrektur") + st + number(r.u8(84)) + '\n';
    }
    // From byte 85 on the meaning depends on the plant: pressure, height and hot start take 85 to
    // 88 in a large one, while a small one has just the speed control flag at 85. The plant size
    // is therefore asked first.
    if (v.largePlant) {
        o += text("_SBetriebsdruck") + st + fixed("%3.1f", r.u16(85) * 0.1) + QStringLiteral(" bar\n");
        o += text("_SStatischeHohe") + st + number(r.u8(87)) + QStringLiteral(" m\n");
        o += text("_SHeissstart") + st + yesNo(r.u8(88)) + '\n';
    } else if (v.fwLevel >= solar::kHistoryLevel) {
        o += text("_SDrehzahlregelungDp") + st + yesNo(r.u8(85)) + '\n';
    }
    if (v.fwLevel >= solar::kHistoryLevel) {
        // The same three values follow, three bytes later in a large plant because its block
        // before them is four bytes long and not one. The last one ends at byte 98 there, the end
        // of the record.
        const int maximum = v.largePlant ? 89 : 86, history = v.largePlant ? 91 : 88, above = v.largePlant ? 95 : 92;
        o += temperature("_SKollektorMaximum", r.s16(maximum), false, st);
        o += text("_SHistorieStorungenDp") + st + solar::ErrorBitsText(uint32_t(r.u32(history))) + '\n';
        o += text("_SZeitUberTmax") + ' ' + number(r.u32(above)) + QStringLiteral(" h\n");
    }
    return o + QString(10, QLatin1Char('\n'));
}

// The older layout has its own offsets: no leading 'G', the day at byte 0, and no year in the time
// stamp. Its last read is bytes 38 and 39, which uses up the 40 bytes. It prints the number as i +
// 1, while fullEntry prints i itself.
QString shortEntry(const Entry &s, int i, const SolarReportTexts &t) {
    const QString sp = QStringLiteral(" ");
    QString o = text("_SFehlerspeicherNr") + number(i + 1) + '\n';
    o += hex2(s.u8(0)) + '.' + hex2(s.u8(1)) + QStringLiteral(". ") + hex2(s.u8(2)) + ':' + hex2(s.u8(3)) + '\n';
    o += text("_SStorungKurz") + sp + number(s.u8(4)) + '\n';
    o += text("_SStatusSolarS") + sp + tableText(t.statusTexts, s.u8(5)) + '\n';
    o += text("_SStatusFrostschutz") + sp + tableText(t.frostTexts, s.u8(6)) + '\n';
    o += temperature("_STSA1", s.s16(7), false, sp);
    o += temperature("_STSE1", s.s16(9), false, sp);
    o += temperature("_STWU2", s.s16(11), false, sp);
    o += temperature("_STWU3", s.s16(13), false, sp);
    o += text("_SSolarpumpe") + sp + number(s.u8(15)) + QStringLiteral(" %\n");
    o += text("_SUmschaltventil") + sp + number(s.u8(16) ? 1 : 0) + '\n';
    o += text("_SSolareLeistung") + sp + fixed("%.1f", s.u16(17) * 0.1) + QStringLiteral(" kW\n");
    o += text("_STagesenergieGleich") + sp + number(s.u32(19)) + QStringLiteral(" kWh\n");
    o += text("_SGesamtenergieGleich") + sp + number(s.u32(23)) + QStringLiteral(" kWh\n");
    o += text("_SLaufzeitPumpeGleich") + sp + number(s.u32(27)) + QStringLiteral(" h\n");
    o += text("_SLaufzeitFrostschutzGleich") + sp + number(s.u32(31)) + QStringLiteral(" h\n");
    o += text("_SCtrF") + sp + fixed("%.1f", s.u16(35) * 0.1) + '\n';
    o += text("_SZahlerSchwerkraftzirkGleich") + sp + number(s.u8(37)) + '\n';
    o += text("_SLetzterStromausfallKurz") + sp + number(s.u16(38)) + ' ' + text("_SMinuten") + '\n';
    return o + '\n';
}

} // namespace

// Null data or a count of zero or less gives an all-zero record; anything beyond 99 bytes is cut
// off.
SolarEntryBytes SolarEntryBytesOf(const uint8_t *data, int held) {
    SolarEntryBytes r{};
    if (data && held > 0)
        std::memcpy(r.data(), data, size_t(std::min(held, kSolarEntryBytes)));
    return r;
}

// The first byte can tell the forms apart because the short one starts with the BCD day, at most
// 0x31, while 'G' is 0x47. The limit of 5 applies to the short form alone.
QString SolarErrorEntryText(const SolarEntryBytes &entry, int index, const SolarVariant &variant,
                            const SolarReportTexts &texts) {
    const Entry r(entry);
    if (IsFullSolarEntry(entry))
        return fullEntry(r, index, variant, texts);
    return index <= 5 ? shortEntry(r, index, texts) : QString();
}

QString SolarAuxFunctionText(int function) {
    // The position is the device's value, so the order must stay and must agree with
    // kFunctionRadios on the Solar page.
    static constexpr catalogue::Name kNames[] = {"_SKeineZusatzfunktion", "_SZweispeicher",       "_SSpeicherFrostschutz",
                                                 "_SLowFlow",             "_SUmschaltungSolarVL", "_ST2SpeicherOben",
                                                 "_SVLDampfsperre"};
    if (function < 0 || function >= int(std::size(kNames)))
        return LoadText("_SUnbekannt1");
    return LoadText(kNames[function]);
}
