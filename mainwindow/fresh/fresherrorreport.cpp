#include "mainwindow/fresh/fresherrorreport.h"

#include "link/catalogue.h"
#include "mainwindow/config/dates.h"
#include "platform/numbers.h"

#include <QDateTime>

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr uint8_t kEmptyMode = 0xFF;

class Entry {
public:
    explicit Entry(std::span<const uint8_t> r) : m_r(r) {}
    int u8(int at) const { return m_r[size_t(at)]; }
    int u16(int at) const { return m_r[size_t(at)] << 8 | m_r[size_t(at + 1)]; }
    int s16(int at) const { return int16_t(uint16_t(u16(at))); }

private:
    std::span<const uint8_t> m_r;
};

QString number(int64_t v) { return platform::PrintfNumber("%d", v); }
QString tenths(int v) { return platform::PrintfNumber("%3.1f", v / 10.0); }

// Minutes beyond a day roll into the next days, as the date arithmetic of
// a day count with a fraction did.
QString stamp(int days, int minutes) {
    const QDate date = AddDaysToDate(days + minutes / kMinutesPerDay, ControllerDateBase());
    const int m = minutes % kMinutesPerDay;
    return date.toString(QStringLiteral("dd.MM.yyyy")) + ' ' + platform::PrintfNumber("%02d", int64_t(m / 60)) + ':' +
           platform::PrintfNumber("%02d", int64_t(m % 60));
}

// Label, blank, TAB, value, and the unit after a blank when there is one.
QString line(catalogue::Name label, const QString &value, const char *unit = nullptr) {
    QString o = LoadText(label) + QStringLiteral(" \t") + value;
    if (unit)
        o += ' ' + QString::fromUtf8(unit);
    return o + '\n';
}

QString temperature(catalogue::Name label, int raw) {
    if (raw < -250)
        return line(label, QStringLiteral("--.-"), "°C");
    return line(label, tenths(raw), "°C");
}

} // namespace

int FwrFlowRange(int code) {
    switch (code) {
    case 0: return 20;
    case 1: return 40;
    case 2: return 100;
    default: return 300;
    }
}

QString FwrModeText(int mode) {
    switch (mode) {
    case 0: return LoadText("_SAuto3");
    case 1: return LoadText("_SAus");
    case 2: return LoadText("_SHand");
    default: return LoadText("_SUnbekannt1");
    }
}

QString FwrErrorEntryText(std::span<const uint8_t> entry, int index) {
    if (entry.size() < size_t(kFwrEntryBytes) || entry[0] != 'G')
        return {};
    const Entry r(entry);
    QString o = LoadText("_SFehlerspeicherNr") + '\t' + number(index) + '\n';
    if (r.u8(5) == kEmptyMode)
        return o + LoadText("_SLeer") + QStringLiteral("\n\n\n\n\n");
    o += stamp(r.u16(3), r.u16(1)) + '\n';
    if (index == 0) {
        o += LoadText("_SVersionGleich") + '\t' + number(r.u8(48)) + '.' + number(r.u8(49)) + '\n';
        const int commissioned = r.u16(51);
        o += LoadText("_SInbetriebnahmeGleich") + '\t' +
             (commissioned ? stamp(commissioned, r.u16(53)) : LoadText("_SNichtDurchgefuhrt")) + '\n';
        o += LoadText("_SAnzahlStorungen") + '\t' + number(r.u8(50)) + QStringLiteral("\n\n");
    } else {
        o += LoadText("_SStorcodeD") + '\t' + number(r.u8(6)) + '\n';
    }
    o += line("_SFwrBetriebsartGleich", FwrModeText(r.u8(5))) + '\n';
    o += temperature("_SFwrTWW", r.s16(7));
    o += temperature("_SFwrTKW", r.s16(9));
    o += temperature("_SFwrTSP", r.s16(11));
    o += line("_SFwrVKW", tenths(r.s16(13)), "l/min");
    o += line("_SFwrVSP", tenths(r.s16(15)), "l/min");
    o += line("_SFwrWWZirkulation", LoadText(r.u8(17) ? catalogue::Name("_SEin") : "_SAus")) + '\n';
    o += line("_SFwrTwwsoll", tenths(r.s16(18)), "°C");
    o += line("_SFwrTSpsoll", tenths(r.u16(22)), "°C");
    const int divisor = r.u16(20);
    const double correction = divisor ? r.u16(24) * 100.0 / divisor : 100.0;
    o += line("_SFwrVspkorr", platform::PrintfNumber("%3.1f", correction), "%");
    o += line("_SFwrDelta", platform::PrintfNumber("%3.1f", r.u16(26) / 100.0)) + '\n';
    o += line("_SFwrVspInb", tenths(r.u16(28)), "l/min");
    o += line("_SFwrHistTkwMin", tenths(r.u16(30)), "°C");
    o += line("_SFwrHistTkwMax", tenths(r.u16(32)), "°C");
    o += line("_SFwrHistVkorrMin", number(r.u8(35)), "%");
    o += line("_SFwrHistVkorrMax", number(r.u8(34)), "%");
    o += line("_SFwrHistVspsp", tenths(r.u16(36)), "l/min") + '\n';
    o += line("_SFwrVkwMin", tenths(r.u8(38)), "l/min");
    o += line("_SFwrTkuehl", number(r.u8(39)), "s");
    o += line("_SFwrVkwBereich", number(FwrFlowRange(r.u8(40))), "l/min");
    o += line("_SFwrVSpBereich", number(FwrFlowRange(r.u8(41))), "l/min");
    o += line("_SFwrVspMax", tenths(r.u16(42)), "l/min");
    o += line("_SFwrVziMax", tenths(r.u16(44)), "l/min");
    o += line("_SFwrVzapfMax", tenths(r.u16(46)), "l/min");
    return o + QString(10, QLatin1Char('\n'));
}
