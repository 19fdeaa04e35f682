#include "mainwindow/update/moduleversions.h"

#include "link/catalogue.h"

#include <algorithm>

namespace update {

namespace {

enum class Form {
    Digits, // "V%d.%d%d": the three bytes as they are
    Dotted, // "V%d.%02d.%d": v / 100, v % 100, third byte; v the first two bytes big-endian
};

enum class Target { Solar, Solar2, Fresh, Gate, Ext, Ext2, LiXL, Kopp };

enum class ModuleName { None, Holzkessel, Heizkreis3, Schwimmbad, KasSi, Kaskade34 };

struct Row {
    uint32_t bits; // any of them
    int at;        // telegram offset of the first of the three bytes
    Form form;
    Target target;
    const char *address; // the hint's module address text
    ModuleName name;
};

// In the order the labels are written: the series keep the order of their
// hint lines. The Rev. 2 module 0x13 reads the bytes of its first-series
// twin, as the other Rev. 2 modules do; T23 and T24 are the fresh-water
// controller's version.
constexpr Row kRows[] = {
    {0x10, 20, Form::Digits, Target::Solar, nullptr, ModuleName::None},
    {0x04, 20, Form::Digits, Target::Solar2, nullptr, ModuleName::None},
    {0x08, 23, Form::Digits, Target::Fresh, nullptr, ModuleName::None},
    {0x800, 17, Form::Dotted, Target::Gate, nullptr, ModuleName::None},
    {0x100, 6, Form::Dotted, Target::Ext, "0x0E: ", ModuleName::Holzkessel},
    {0x200, 9, Form::Dotted, Target::Ext, "0x12: ", ModuleName::Heizkreis3},
    {0x400, 12, Form::Dotted, Target::Ext, "0x13: ", ModuleName::Schwimmbad},
    {0x4000, 30, Form::Dotted, Target::Ext, "0x16: ", ModuleName::KasSi},
    {0x10000, 6, Form::Dotted, Target::Ext2, "0x0E: ", ModuleName::Holzkessel},
    {0x20000, 9, Form::Dotted, Target::Ext2, "0x12: ", ModuleName::Heizkreis3},
    {0x40000, 12, Form::Dotted, Target::Ext2, "0x13: ", ModuleName::Schwimmbad},
    {0x8000, 30, Form::Dotted, Target::Ext2, "0x16: ", ModuleName::KasSi},
    {0x800000, 37, Form::Dotted, Target::Ext2, "0x17: ", ModuleName::Kaskade34},
    {0x1000 | 0x2000, 26, Form::Dotted, Target::LiXL, nullptr, ModuleName::None},
    {0x1000000, 34, Form::Dotted, Target::Kopp, nullptr, ModuleName::None},
};

constexpr uint32_t kFuBus = 0x1000;

QString nameText(ModuleName name) {
    switch (name) {
    case ModuleName::Holzkessel: return LoadText("_SHolzkessel");
    case ModuleName::Heizkreis3: return LoadText("_SHeizkreis3");
    case ModuleName::Schwimmbad: return LoadText("_SSchwimmbad");
    case ModuleName::KasSi: return LoadText("_SKASSI");
    case ModuleName::Kaskade34: return LoadText("_SKaskade34");
    case ModuleName::None: break;
    }
    return QString();
}

QString versionText(Form form, const uint8_t *v) {
    if (form == Form::Digits)
        return QStringLiteral("V%1.%2%3").arg(v[0]).arg(v[1]).arg(v[2]);
    const int word = v[0] << 8 | v[1];
    return QStringLiteral("V%1.%2.%3").arg(word / 100).arg(word % 100, 2, 10, QLatin1Char('0')).arg(v[2]);
}

// The lowest of a series and its list.
struct SeriesState {
    std::optional<uint32_t> lowest;
    ModuleVersions::Series out;

    void add(const Row &row, const uint8_t *v) {
        const QString text = versionText(row.form, v);
        const uint32_t rank = uint32_t(v[0] << 8 | v[1]) * 256 + v[2];
        if (!lowest || rank < *lowest) {
            lowest = rank;
            out.caption = text;
        }
        ++out.count;
        out.hint += QLatin1String(row.address) + text + QStringLiteral(" (") + nameText(row.name) +
                    QStringLiteral(")\n");
    }
    ModuleVersions::Series finish() {
        if (out.count < 2) {
            out.hint.clear();
            out.hintOn = false;
        } else {
            out.caption = QStringLiteral(">=") + *out.caption + QStringLiteral(" (") + QString::number(out.count) +
                          QLatin1Char(')');
            out.hintOn = true;
        }
        return out;
    }
};

} // namespace

QString ConnectionModuleCaption(bool fuBus) {
    return (fuBus ? QStringLiteral("FU BUS") : QStringLiteral("Lind. Modul XL II")) + QStringLiteral(" :");
}

ModuleVersions DecodeModuleVersions(uint32_t flags, const uint8_t *t, int length) {
    ModuleVersions m;
    SeriesState ext, ext2;
    // The payload runs from T2 to T(n + 1); what the buffer holds beyond it
    // is the checksum or older bytes.
    const int payloadEnd = length >= 3 ? std::min(int(t[1]) + 2, length - 1) : 0;
    for (const Row &row : kRows) {
        if (!(flags & row.bits) || row.at + 3 > payloadEnd)
            continue;
        const uint8_t *v = t + row.at;
        const QString text = versionText(row.form, v);
        switch (row.target) {
        case Target::Solar: m.solar = text; break;
        case Target::Solar2: m.solar2 = text; break;
        case Target::Fresh: {
            const uint16_t version = uint16_t(v[0] * 100 + v[1] * 10 + v[2]);
            m.fwrVersion = version;
            (version > 189 ? m.frescado2 : m.fwr) = text;
            break;
        }
        case Target::Gate: m.gate = text; break;
        case Target::Ext: ext.add(row, v); break;
        case Target::Ext2: ext2.add(row, v); break;
        case Target::LiXL:
            // A module that reports all zeros is not there.
            if (v[0] == 0 && v[1] == 0 && v[2] == 0)
                break;
            m.liXL = text;
            m.fuBus = (flags & kFuBus) != 0;
            break;
        case Target::Kopp: m.kopp = text; break;
        }
    }
    m.ext = ext.finish();
    m.ext2 = ext2.finish();
    return m;
}

} // namespace update
