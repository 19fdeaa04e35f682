#include "mainwindow/config/fieldengine.h"

#include "link/helpers.h"
#include "mainwindow/config/configfile.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <algorithm>
#include <vector>

namespace fields {
namespace {

QString controlName(const Field &f, const Variant &v) {
    return QString::fromLatin1(f.control) + QString::fromLatin1(v.suffix);
}

QString labelText(const Field &f, const Variant &v) {
    return f.label ? LoadText(f.label->names[std::clamp(v.index, 0, Label::kVariants - 1)]) : QString();
}

int32_t raw(const Field &f, const SettingsView &image, int at) {
    if (f.width == 1)
        return f.isSigned ? int32_t(int8_t(image.u8(at))) : int32_t(image.u8(at));
    return f.isSigned ? int32_t(int16_t(image.u16(at))) : int32_t(image.u16(at));
}

void putRaw(const Field &f, SettingsView &image, int at, int32_t value) {
    if (f.width == 1)
        image.putU8(at, uint8_t(value));
    else
        image.putU16(at, uint16_t(value));
}

// "mm/jjjj": two digits, '/', four digits, a year from 2000 on. The month is
// not checked against 1..12 (the controller counts months, a month 13 is the
// first of the next year), but the count has to fit its 16-bit field.
bool parseMonthYear(const QString &text, int32_t *months) {
    if (text.size() != 7 || text.at(2) != QLatin1Char('/'))
        return false;
    int month = 0, year = 0;
    for (int i = 0; i < 7; ++i) {
        if (i == 2)
            continue;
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
    const int value = month + (year - 2000) * 12 - 1;
    if (value < 0 || value > 0xFFFF)
        return false;
    *months = value;
    return true;
}

// A refusing row has a message of its own: the check stays silent.
bool reportsBadEntry(const Field &f) { return f.label && f.onBad == OnBad::Fallback; }

bool checkedInt(const Field &f, const QString &text, int32_t *value, const Variant &v) {
    const auto minimum = int32_t(f.minimum), maximum = int32_t(f.maximum);
    if (reportsBadEntry(f))
        return CheckIntText(text, value, minimum, maximum, labelText(f, v));
    int32_t parsed = 0;
    if (!platform::ParseInt(text, &parsed) || parsed < minimum || parsed > maximum)
        return false;
    *value = parsed;
    return true;
}

bool checkedFloat(const Field &f, const QString &text, float *value, const Variant &v) {
    if (reportsBadEntry(f))
        return CheckFloatText(text, value, labelText(f, v), float(f.minimum), float(f.maximum));
    double parsed = 0;
    if (!platform::ParseFloat(text, &parsed) || float(parsed) < float(f.minimum) || float(parsed) > float(f.maximum))
        return false;
    *value = float(parsed);
    return true;
}

// The stored value of an entry that passed, or of the fallback.
int32_t storedWhole(Conversion c, int32_t v) {
    switch (c) {
    case Conversion::TimesTen: return v * 10;
    case Conversion::Fives: return v / 5 * 5;
    default: return v;
    }
}

int32_t storedFraction(Conversion c, float v) {
    switch (c) {
    case Conversion::Halves: return TruncatedProduct(v, 2.0f) * 5;
    case Conversion::RoundedTenths: {
        // The sum in single precision as well: 0,45 gives 4,5 + 0,5 = 5.
        const volatile float product = v * 10.0f;
        const volatile float sum = product + 0.5f;
        return int32_t(sum);
    }
    default: return TruncatedProduct(v, 10.0f);
    }
}

// A bad entry of a refusing row: its label is the whole message.
bool refuse(const Field &f, const Variant &v) {
    if (f.label)
        platform::ShowMessage(labelText(f, v));
    return false;
}

} // namespace

QString ShownText(const Field &f, const SettingsView &image, const Variant &v) {
    const int at = v.base + f.offset;
    switch (f.conversion) {
    case Conversion::Whole:
    case Conversion::Fives:
    case Conversion::Index: return QString::number(raw(f, image, at));
    case Conversion::TimesTen: return QString::number(raw(f, image, at) / 10);
    case Conversion::Tenths:
    case Conversion::RoundedTenths:
    case Conversion::Halves: return platform::FormatGeneral(raw(f, image, at) / 10.0);
    case Conversion::Date: return ControllerDate(image.u16(at)).toString(Qt::ISODate);
    case Conversion::Text: return image.text(at, f.mask > 0 ? f.mask : f.width);
    case Conversion::MonthYear: {
        const uint16_t m = image.u16(at);
        return QStringLiteral("%1/%2").arg(m % 12 + 1, 2, 10, QLatin1Char('0')).arg(m / 12 + 2000);
    }
    case Conversion::Bit: return (image.u8(at) & f.mask) ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

bool StoreText(const Field &f, const QString &text, SettingsView &image, const Variant &v) {
    const int at = v.base + f.offset;
    switch (f.conversion) {
    case Conversion::Whole:
    case Conversion::TimesTen:
    case Conversion::Fives:
    case Conversion::Index: {
        int32_t value = 0;
        if (!checkedInt(f, text, &value, v)) {
            if (f.onBad == OnBad::Refuse)
                return refuse(f, v);
            value = int32_t(f.fallback);
        }
        putRaw(f, image, at, storedWhole(f.conversion, value));
        return true;
    }
    case Conversion::Tenths:
    case Conversion::RoundedTenths:
    case Conversion::Halves: {
        float value = 0;
        if (!checkedFloat(f, text, &value, v)) {
            if (f.onBad == OnBad::Refuse)
                return refuse(f, v);
            value = float(f.fallback);
        }
        putRaw(f, image, at, storedFraction(f.conversion, value));
        return true;
    }
    case Conversion::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            image.putU16(at, ControllerDays(date));
        return true;
    }
    case Conversion::Text: image.putText(at, f.width, text); return true;
    case Conversion::MonthYear: {
        int32_t months = 0;
        if (!parseMonthYear(text, &months)) {
            if (f.onBad == OnBad::Refuse)
                return refuse(f, v);
            if (f.label)
                platform::ShowMessage(LoadText("_SUngultigerWertFur1") + labelText(f, v));
            months = int32_t(f.fallback);
        }
        image.putU16(at, uint16_t(months));
        return true;
    }
    case Conversion::Bit: {
        const uint8_t b = image.u8(at);
        image.putU8(at, uint8_t(text.startsWith(QLatin1Char('1')) ? b | f.mask : b & ~f.mask));
        return true;
    }
    }
    return true;
}

void ShowValues(Table table, const SettingsView &image, FieldTexts &texts, const Variant &v) {
    for (const Field &f : table)
        texts.setText(controlName(f, v), ShownText(f, image, v));
}

bool StoreValues(Table table, SettingsView &image, const FieldTexts &texts, const Variant &v) {
    for (const Field &f : table)
        if (!StoreText(f, texts.text(controlName(f, v)), image, v))
            return false;
    return true;
}

namespace {
std::vector<const Field *> fileOrder(Table table) {
    std::vector<const Field *> rows;
    for (const Field &f : table)
        if (f.file >= 0)
            rows.push_back(&f);
    std::stable_sort(rows.begin(), rows.end(), [](const Field *a, const Field *b) { return a->file < b->file; });
    return rows;
}
} // namespace

void WriteCfg(ConfigWriter &file, const QString &key, Table table, const SettingsView &image, FieldTexts &texts,
              const Variant &v) {
    ShowValues(table, image, texts, v);
    QStringList values;
    for (const Field *f : fileOrder(table))
        values << texts.text(controlName(*f, v));
    file.WriteCfgLine(key, values.join(QLatin1Char(';')));
}

bool ReadCfgLine(const QString &line, const QString &key, Table table, SettingsView &image, FieldTexts &texts,
                 const Variant &v) {
    if (!KeyMatches(line, key))
        return false;
    const QString value = CfgValue(line, key);
    const std::vector<const Field *> rows = fileOrder(table);
    qsizetype pos = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool last = i + 1 == rows.size();
        const qsizetype end = last ? value.size() : value.indexOf(QLatin1Char(';'), pos);
        if (end < 0) {
            platform::ShowMessage(LoadText("_SFehlerImAufbauDer"));
            return true;
        }
        texts.setText(controlName(*rows[i], v), value.mid(pos, end - pos));
        pos = end + 1;
    }
    StoreValues(table, image, texts, v);
    return true;
}

} // namespace fields
