#include "mainwindow/config/fieldengine.h"

#include "mainwindow/config/configfile.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace fields {
namespace {

QString controlName(const Field &f, const Variant &v) {
    return QString::fromLatin1(f.control) + QString::fromLatin1(v.suffix);
}

QString choiceName(const Field &f, size_t i, const Variant &v) {
    return QString::fromLatin1(f.choices[i]) + QString::fromLatin1(v.suffix);
}

QString labelText(const Field &f, const Variant &v) {
    if (f.label && f.label->wording)
        return QString::fromUtf8(f.label->wording);
    return f.label ? LoadText(f.label->names[std::clamp(v.index, 0, Label::kVariants - 1)]) : QString();
}

// Where a row's bytes are: the bits block or the image at the variant's base.
struct Place {
    SettingsView view;
    int at;
};
Place placeOf(const Field &f, const Bytes &bytes, const Variant &v) {
    return f.inBits ? Place{bytes.bits, f.offset} : Place{bytes.image, v.base + f.offset};
}

int64_t raw(const Field &f, const SettingsView &image, int at) {
    switch (f.width) {
    case 1: return f.isSigned ? int64_t(image.s8(at)) : int64_t(image.u8(at));
    case 4: return f.isSigned ? int64_t(image.s32(at)) : int64_t(image.u32(at));
    default: return f.isSigned ? int64_t(image.s16(at)) : int64_t(image.u16(at));
    }
}

// The value's low bytes: a value the width cannot hold wraps.
void putRaw(const Field &f, SettingsView &image, int at, int64_t value) {
    switch (f.width) {
    case 1: image.putU8(at, uint8_t(value)); break;
    case 4: image.putU32(at, uint32_t(value)); break;
    default: image.putU16(at, uint16_t(value)); break;
    }
}

// "mm/jjjj": two digits, '/', four digits, a year from 2000 on. The month is
// not checked against 1..12 (the controller counts months, a month 13 is the
// first of the next year), but the count has to fit its 16-bit field.
bool parseMonthYear(const QString &text, int64_t *months) {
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
bool reportsBadEntry(const Field &f) { return f.label && f.onBad != OnBad::Refuse; }

void reportBadEntry(const Field &f, const Variant &v) {
    if (reportsBadEntry(f))
        platform::ShowMessage(LoadText("_SUngultigerWertFur1") + labelText(f, v));
}

// In 64 bits, so that the whole range of a 32-bit field can be typed.
bool checkedInt(const Field &f, const QString &text, int64_t *value, const Variant &v) {
    int64_t parsed = 0;
    if (!platform::ParseInt(text, &parsed) || parsed < int64_t(f.minimum) || parsed > int64_t(f.maximum)) {
        reportBadEntry(f, v);
        return false;
    }
    *value = parsed;
    return true;
}

// Checked in the precision the value is stored from: single for the tenths
// (20,3 is 203 only as a float product), double for a row with decimals,
// whose 32-bit counts a float cannot tell apart.
template <class Real> bool checkedReal(const Field &f, const QString &text, double *value, const Variant &v) {
    double parsed = 0;
    if (!platform::ParseFloat(text, &parsed) || Real(parsed) < Real(f.minimum) || Real(parsed) > Real(f.maximum)) {
        reportBadEntry(f, v);
        return false;
    }
    *value = parsed;
    return true;
}

// A bad entry of a refusing row: its label is the whole message.
bool refuse(const Field &f, const Variant &v) {
    if (f.label)
        platform::ShowMessage(labelText(f, v));
    return false;
}

// The conversions of numbers, each a text of the image's value, a check of
// a typed text and the value an entry (or the fallback) stores.

QString plainText(const Field &, int64_t raw) { return QString::number(raw); }
QString wholeText(const Field &f, int64_t raw) {
    if (f.decimals > 0)
        return platform::FormatFixed(double(raw) / f.divisor, f.decimals);
    return QString::number(raw / f.divisor);
}
QString tenthsText(const Field &f, int64_t raw) {
    return f.decimals > 0 ? platform::FormatFixed(raw / 10.0, f.decimals) : platform::FormatGeneral(raw / 10.0);
}
QString timesTenText(const Field &, int64_t raw) { return QString::number(raw / 10); }
QString indexText(const Field &f, int64_t raw) {
    const int64_t index = raw - f.first;
    return QString::number(f.first > 0 && index < 0 ? 0 : index);
}
QString doubledText(const Field &, int64_t raw) { return QString::number(raw * 2); }
QString monthYearText(const Field &, int64_t raw) {
    return QStringLiteral("%1/%2").arg(raw % 12 + 1, 2, 10, QLatin1Char('0')).arg(raw / 12 + 2000);
}

// Bits above the count's are not the count's: the controller keeps flags there.
int lowBitsCount(const Field &f, int64_t raw) {
    const unsigned mask = (1u << int(f.maximum)) - 1u;
    return std::popcount(unsigned(raw) & mask);
}
QString lowBitsText(const Field &f, int64_t raw) { return QString::number(lowBitsCount(f, raw)); }
QString hoursMinutesText(const Field &, int64_t raw) {
    return QStringLiteral("%1:%2").arg(raw / 72000).arg(raw / 1200 % 60, 2, 10, QLatin1Char('0'));
}

bool typedWhole(const Field &f, const QString &text, double *value, const Variant &v) {
    int64_t whole = 0;
    if (!checkedInt(f, text, &whole, v))
        return false;
    *value = double(whole);
    return true;
}
bool typedWholeRow(const Field &f, const QString &text, double *value, const Variant &v) {
    if (f.decimals > 0)
        return f.single ? checkedReal<float>(f, text, value, v) : checkedReal<double>(f, text, value, v);
    return typedWhole(f, text, value, v);
}
// Hours, ':' and two minute digits, all of them digits: a sign, a blank or a
// third minute digit would be taken for part of the hours. The count has to
// fit its 32 bits (59652:19 does, 59652:20 does not).
bool parseHoursMinutes(const QString &text, int64_t *count) {
    const qsizetype colon = text.size() - 3;
    if (colon < 1 || text.at(colon) != QLatin1Char(':'))
        return false;
    int64_t digits = 0; // hours × 100 + minutes
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == colon)
            continue;
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        digits = digits * 10 + (c.unicode() - '0');
        // Long past every 32-bit count, and still far from overflowing.
        if (digits > int64_t(1) << 40)
            return false;
    }
    const int64_t minutes = digits % 100;
    const int64_t value = (digits / 100 * 60 + minutes) * 1200;
    if (minutes > 59 || value > int64_t(UINT32_MAX))
        return false;
    *count = value;
    return true;
}

// A text of a form of its own (no number), checked by its parser.
template <bool (*Parse)(const QString &, int64_t *)>
bool typedForm(const Field &f, const QString &text, double *value, const Variant &v) {
    int64_t parsed = 0;
    if (!Parse(text, &parsed)) {
        reportBadEntry(f, v);
        return false;
    }
    *value = double(parsed);
    return true;
}

// value × divisor to the nearest whole number, a half away from zero,
// computed on the value's decimal digits: a typed 1,005 is a double just
// below 1.005 and would round down. Twelve significant digits hold every
// entry a field can take.
int64_t roundedProduct(double value, int64_t divisor) {
    char text[32];
    const char *end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 11).ptr;
    int64_t product = 0; // "d.ddddddddddde±xx" without its point
    const char *p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            product = product * 10 + (*p - '0');
    int exponent = 0;
    // The exponent is always signed; from_chars takes no '+'.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    product *= divisor;
    const int shift = exponent - 11;
    if (shift >= 0) {
        // At least 10^11: beyond every field; only kept from overflowing.
        for (int i = 0; i < shift && product < std::numeric_limits<int64_t>::max() / 10; ++i)
            product *= 10;
    } else if (shift < -18) {
        product = 0;
    } else {
        int64_t scale = 1;
        for (int i = 0; i < -shift; ++i)
            scale *= 10;
        product = (product + scale / 2) / scale;
    }
    return value < 0 ? -product : product;
}

int64_t storedPlain(const Field &, double v) { return int64_t(v); }
int64_t storedIndex(const Field &f, double v) { return int64_t(v) + f.first; }
int64_t storedWhole(const Field &f, double v) {
    if (f.decimals > 0 && f.single) {
        const volatile float product = float(v) * float(f.divisor);
        const volatile float sum = product + 0.5f;
        return int32_t(sum);
    }
    return f.decimals > 0 ? roundedProduct(v, f.divisor) : int64_t(v) * f.divisor;
}
int64_t storedTimesTen(const Field &, double v) { return int64_t(v) * 10; }
int64_t storedFives(const Field &, double v) { return int64_t(v) / 5 * 5; }
int64_t storedHalved(const Field &, double v) { return int64_t(v) / 2; }
int64_t storedTenths(const Field &, double v) { return TruncatedProduct(float(v), 10.0f); }
int64_t storedRoundedTenths(const Field &, double v) {
    // The sum in single precision as well: 0,45 gives 4,5 + 0,5 = 5.
    const volatile float product = float(v) * 10.0f;
    const volatile float sum = product + 0.5f;
    return int32_t(sum);
}
int64_t storedHalves(const Field &, double v) { return TruncatedProduct(float(v), 2.0f) * 5; }
int64_t storedLowBits(const Field &, double v) { return (int64_t(1) << int64_t(v)) - 1; }

// Only a whole number row has a divisor other than 1.
double enteredPlain(const Field &f, int64_t raw) {
    return f.shown == Shown::Tenths ? raw / 10.0 : double(raw) / f.divisor;
}
double enteredTenths(const Field &, int64_t raw) { return raw / 10.0; }
double enteredIndex(const Field &f, int64_t raw) { return double(raw - f.first); }
double enteredDoubled(const Field &, int64_t raw) { return raw * 2.0; }
double enteredLowBits(const Field &f, int64_t raw) { return lowBitsCount(f, raw); }

template <QString (*Text)(const Field &, int64_t)>
QString showNumber(const Field &f, const SettingsView &image, int at) {
    return Text(f, raw(f, image, at));
}

template <bool (*Typed)(const Field &, const QString &, double *, const Variant &),
          int64_t (*Stored)(const Field &, double)>
bool storeNumber(const Field &f, const QString &text, SettingsView &image, int at, const Variant &v) {
    double value = 0;
    if (!Typed(f, text, &value, v)) {
        if (f.onBad == OnBad::Refuse)
            return refuse(f, v);
        if (f.onBad == OnBad::Keep)
            return true;
        if (f.onBad == OnBad::Stop)
            return false;
        value = f.fallback;
    }
    putRaw(f, image, at, Stored(f, value));
    return true;
}

// Name: what counts as a character of a name; every other one is stored as
// a blank, so the controller's display shows no stray character.
bool nameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == ' ';
}

// The other conversions.

QString showDate(const Field &, const SettingsView &image, int at) {
    return ControllerDate(image.u16(at)).toString(Qt::ISODate);
}
// A text that is no date stores nothing.
bool storeDate(const Field &, const QString &text, SettingsView &image, int at, const Variant &) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        image.putU16(at, ControllerDays(date));
    return true;
}

QString showText(const Field &f, const SettingsView &image, int at) {
    return image.text(at, f.mask > 0 ? f.mask : f.width);
}
bool storeText(const Field &f, const QString &text, SettingsView &image, int at, const Variant &) {
    image.putText(at, f.width, text);
    return true;
}

QString showBit(const Field &f, const SettingsView &image, int at) {
    return (image.u8(at) & f.mask) ? QStringLiteral("1") : QStringLiteral("0");
}
bool storeBit(const Field &f, const QString &text, SettingsView &image, int at, const Variant &) {
    image.putBits(at, uint8_t(f.mask), text.startsWith(QLatin1Char('1')));
    return true;
}

QString showFlag(const Field &, const SettingsView &image, int at) {
    return image.u8(at) != 0 ? QStringLiteral("1") : QStringLiteral("0");
}
bool storeFlag(const Field &, const QString &text, SettingsView &image, int at, const Variant &) {
    image.putU8(at, text.startsWith(QLatin1Char('1')) ? 1 : 0);
    return true;
}

// The checked button's index; none checked, or one outside, stores 0.
bool storeChoice(const Field &f, const QString &text, SettingsView &image, int at, const Variant &) {
    int32_t index = -1;
    platform::ParseInt(text, &index);
    putRaw(f, image, at, index >= 0 && size_t(index) < f.choices.size() ? index : 0);
    return true;
}

QString showName(const Field &f, const SettingsView &image, int at) {
    if (image.u8(at) == 0)
        return {};
    const int prefix = f.prefix ? int(qstrlen(f.prefix)) : 0;
    return image.text(at + prefix, std::min(f.mask, f.width - 1 - prefix));
}
// "HK1:" and the name cut to its characters, blank-padded, the rest of the
// field zero; an empty name is blanks behind a first byte 0.
bool storeName(const Field &f, const QString &text, SettingsView &view, int at, const Variant &) {
    const auto field = view.bytes(at, f.width);
    std::fill(field.begin(), field.end(), uint8_t(0));
    view.record(at, int(field.size()));
    const int prefix = f.prefix ? int(qstrlen(f.prefix)) : 0;
    const int used = std::min(int(field.size()) - 1, prefix + f.mask);
    if (used <= 0)
        return true;
    std::fill(field.begin(), field.begin() + used, uint8_t(' '));
    if (text.isEmpty()) {
        field[0] = 0;
        return true;
    }
    QString name = text.left(f.mask);
    for (QChar &c : name)
        if (!nameCharacter(c))
            c = QLatin1Char(' ');
    const QByteArray b = QByteArray(f.prefix ? f.prefix : "") + platform::ToBytes(name);
    std::memcpy(field.data(), b.constData(), size_t(std::min<qsizetype>(b.size(), used)));
    return true;
}

// Index: the item a byte shows, and the byte an item stores.
int itemOfByte(const Field &f, int64_t byte) {
    for (const Item &i : f.items)
        if (i.byte == byte)
            return i.index;
    return f.other;
}
QString showIndex(const Field &f, const SettingsView &image, int at) {
    const int64_t value = raw(f, image, at);
    return f.items.empty() ? indexText(f, value) : QString::number(itemOfByte(f, value));
}
bool storeIndex(const Field &f, const QString &text, SettingsView &image, int at, const Variant &v) {
    if (f.items.empty())
        return storeNumber<typedWhole, storedIndex>(f, text, image, at, v);
    const auto byteOf = [&f](int32_t index) -> std::optional<int> {
        for (const Item &i : f.items)
            if (i.index == index)
                return i.byte;
        return std::nullopt;
    };
    int32_t index = -1;
    if (!platform::ParseInt(text, &index))
        index = -1;
    std::optional<int> byte = byteOf(index);
    if (!byte) {
        if (f.onBad == OnBad::Refuse)
            return refuse(f, v);
        reportBadEntry(f, v);
        if (f.onBad == OnBad::Keep)
            return true;
        byte = byteOf(int32_t(f.fallback));
    }
    if (byte)
        putRaw(f, image, at, *byte);
    return true;
}

QString showNothing(const Field &, const SettingsView &, int) { return {}; }
bool storeNothing(const Field &, const QString &, SettingsView &, int, const Variant &) { return true; }

// One conversion: the row's bytes as its text, a text into its bytes (false
// only when a refusing row refused), and the image's value in the units of
// an entry (32,5 for a stored 325 of a field entered in whole degrees),
// which is checked against the range of a row that keeps an unchanged text.
struct Converter {
    Conversion conversion;
    QString (*show)(const Field &, const SettingsView &, int at);
    bool (*store)(const Field &, const QString &, SettingsView &, int at, const Variant &);
    double (*entered)(const Field &, int64_t raw);
};

// In the order of Conversion.
constexpr Converter kConverters[] = {
    {Conversion::Whole, showNumber<wholeText>, storeNumber<typedWholeRow, storedWhole>, enteredPlain},
    {Conversion::Tenths, showNumber<tenthsText>, storeNumber<checkedReal<float>, storedTenths>, enteredTenths},
    {Conversion::RoundedTenths, showNumber<tenthsText>, storeNumber<checkedReal<float>, storedRoundedTenths>,
     enteredTenths},
    {Conversion::TimesTen, showNumber<timesTenText>, storeNumber<typedWhole, storedTimesTen>, enteredTenths},
    {Conversion::Halves, showNumber<tenthsText>, storeNumber<checkedReal<float>, storedHalves>, enteredTenths},
    {Conversion::Fives, showNumber<plainText>, storeNumber<typedWhole, storedFives>, enteredPlain},
    {Conversion::Index, showIndex, storeIndex, enteredIndex},
    {Conversion::Date, showDate, storeDate, enteredPlain},
    {Conversion::Text, showText, storeText, enteredPlain},
    {Conversion::MonthYear, showNumber<monthYearText>, storeNumber<typedForm<parseMonthYear>, storedPlain>,
     enteredPlain},
    {Conversion::Bit, showBit, storeBit, enteredPlain},
    {Conversion::Half, showNumber<doubledText>, storeNumber<typedWhole, storedHalved>, enteredDoubled},
    {Conversion::Choice, showNumber<plainText>, storeChoice, enteredPlain},
    {Conversion::Name, showName, storeName, enteredPlain},
    {Conversion::Flag, showFlag, storeFlag, enteredPlain},
    {Conversion::LowBits, showNumber<lowBitsText>, storeNumber<typedWhole, storedLowBits>, enteredLowBits},
    {Conversion::HoursMinutes, showNumber<hoursMinutesText>,
     storeNumber<typedForm<parseHoursMinutes>, storedPlain>, enteredPlain},
    {Conversion::FileOnly, showNothing, storeNothing, enteredPlain},
};

constexpr bool inConversionOrder() {
    for (size_t i = 0; i < std::size(kConverters); ++i)
        if (size_t(kConverters[i].conversion) != i)
            return false;
    return std::size(kConverters) == size_t(Conversion::FileOnly) + 1;
}
static_assert(inConversionOrder(), "one converter per conversion, in its order");

const Converter &converterOf(Conversion c) { return kConverters[size_t(c)]; }

bool keepsImage(const Field &f, const QString &text, const Bytes &bytes, const Variant &v) {
    if (!f.keepUnchanged || text != ShownText(f, bytes, v))
        return false;
    if (f.hidden)
        return true;
    const Place p = placeOf(f, bytes, v);
    const double value = converterOf(f.conversion).entered(f, raw(f, p.view, p.at));
    return value >= f.minimum && value <= f.maximum;
}

int choiceOfFileValue(const Field &f, int32_t number) {
    for (size_t i = 0; i < f.choices.size(); ++i)
        if ((f.fileValues.empty() ? int32_t(i) : int32_t(f.fileValues[i])) == number)
            return int(i);
    return -1;
}

QString fileTextOfChoice(const Field &f, int index) {
    if (index < 0)
        return QString::fromLatin1(f.absent ? f.absent : "0");
    return QString::number(f.fileValues.empty() ? index : f.fileValues[size_t(index)]);
}

// Blanks, a sign and at least one digit: what DecimalPrefix reads as a number.
bool holdsNumber(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
}

// A file text into the row's control(s).
void setFileText(const Field &f, FieldTexts &texts, const QString &text, const Variant &v) {
    // A combo would take an empty field as its first item.
    if (f.conversion == Conversion::Index && f.absent && !holdsNumber(text)) {
        texts.setText(controlName(f, v), QString::fromLatin1(f.absent));
        return;
    }
    if (f.fileStrict && !text.startsWith(QLatin1Char('1')) && !text.startsWith(QLatin1Char('0')))
        return;
    if (f.conversion != Conversion::Choice) {
        texts.setText(controlName(f, v), text);
        return;
    }
    int index = choiceOfFileValue(f, DecimalPrefix(text));
    if (index < 0 && f.absent)
        index = choiceOfFileValue(f, DecimalPrefix(QString::fromLatin1(f.absent)));
    SetChoice(f, texts, index, v);
}

} // namespace

int CheckedChoice(const Field &f, const FieldTexts &texts, const Variant &v) {
    int checked = -1;
    for (size_t i = 0; i < f.choices.size(); ++i)
        if (texts.text(choiceName(f, i, v)).startsWith(QLatin1Char('1')))
            checked = int(i);
    return checked;
}

void SetChoice(const Field &f, FieldTexts &texts, int index, const Variant &v) {
    // Clear first, so that a group that keeps one checked at a time never
    // sees two.
    for (size_t i = 0; i < f.choices.size(); ++i)
        if (int(i) != index)
            texts.setText(choiceName(f, i, v), QStringLiteral("0"));
    if (index >= 0 && size_t(index) < f.choices.size())
        texts.setText(choiceName(f, size_t(index), v), QStringLiteral("1"));
}

QString ShownText(const Field &f, const SettingsView &image, const Variant &v) {
    return ShownText(f, Bytes{image}, v);
}

QString ShownText(const Field &f, const Bytes &bytes, const Variant &v) {
    const Place p = placeOf(f, bytes, v);
    if (f.shown == Shown::Tenths)
        return tenthsText(f, raw(f, p.view, p.at));
    if (f.shown == Shown::Rounded)
        return platform::FormatFixed(double(raw(f, p.view, p.at)) / f.divisor, f.decimals);
    if (f.shown == Shown::InRange) {
        const double value = converterOf(f.conversion).entered(f, raw(f, p.view, p.at));
        if (value < f.minimum || value > f.maximum)
            return platform::FormatGeneral(f.fallback);
    }
    return converterOf(f.conversion).show(f, p.view, p.at);
}

bool StoreText(const Field &f, const QString &text, SettingsView &image, const Variant &v) {
    Bytes bytes{image};
    return StoreText(f, text, bytes, v);
}

namespace {

// A file line carries the text the control showed: a device's 18,5 of a
// row entered in whole degrees. The check would refuse it and store the
// default; the tenths are the device's own.
bool fileTenths(const Field &f, const QString &text, int64_t *tenths) {
    if (f.conversion != Conversion::TimesTen || f.shown != Shown::Tenths || !f.keepUnchanged)
        return false;
    const qsizetype separator = text.indexOf(platform::DecimalSeparator());
    double value = 0;
    if (separator < 0 || separator + 2 != text.size() || !platform::ParseFloat(text, &value) ||
        value < f.minimum || value > f.maximum)
        return false;
    *tenths = roundedProduct(value, 10);
    return true;
}

bool storeText(const Field &f, const QString &text, Bytes &bytes, const Variant &v, bool fromFile) {
    Place p = placeOf(f, bytes, v);
    if (f.readOnly || keepsImage(f, text, bytes, v))
        return true;
    if (int64_t tenths = 0; fromFile && fileTenths(f, text, &tenths)) {
        putRaw(f, p.view, p.at, tenths);
        return true;
    }
    return converterOf(f.conversion).store(f, text, p.view, p.at, v);
}

} // namespace

bool StoreText(const Field &f, const QString &text, Bytes &bytes, const Variant &v) {
    return storeText(f, text, bytes, v, false);
}

void ShowValues(Table table, const SettingsView &image, FieldTexts &texts, const Variant &v) {
    ShowValues(table, Bytes{image}, texts, v);
}

bool StoreValues(Table table, SettingsView &image, const FieldTexts &texts, const Variant &v) {
    Bytes bytes{image};
    return StoreValues(table, bytes, texts, v);
}

void ShowValues(Table table, const Bytes &bytes, FieldTexts &texts, const Variant &v) {
    for (const Field &f : table) {
        if (f.conversion == Conversion::FileOnly)
            continue;
        if (f.conversion == Conversion::Choice) {
            const Place p = placeOf(f, bytes, v);
            const int64_t value = raw(f, p.view, p.at);
            SetChoice(f, texts, value >= 0 && value < int64_t(f.choices.size()) ? int(value) : f.other, v);
            continue;
        }
        texts.setText(controlName(f, v), ShownText(f, bytes, v));
    }
}

bool StoreValues(Table table, Bytes &bytes, const FieldTexts &texts, const Variant &v) {
    return StoreValues(table, bytes, texts, v, Store::Entry);
}

bool StoreValues(Table table, Bytes &bytes, const FieldTexts &texts, const Variant &v, Store store) {
    for (const Field &f : table) {
        if (store == Store::Load && f.keepOnLoad)
            continue;
        const QString text = f.conversion == Conversion::Choice ? QString::number(CheckedChoice(f, texts, v))
                                                                : texts.text(controlName(f, v));
        if (!storeText(f, text, bytes, v, store == Store::Load))
            return false;
    }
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
    WriteCfg(file, key, table, Bytes{image}, texts, v);
}

void WriteCfg(ConfigWriter &file, const QString &key, Table table, const Bytes &bytes, FieldTexts &texts,
              const Variant &v) {
    ShowValues(table, bytes, texts, v);
    WriteShownCfg(file, key, table, texts, v);
}

void WriteShownCfg(ConfigWriter &file, const QString &key, Table table, const FieldTexts &texts, const Variant &v) {
    QStringList values;
    for (const Field *f : fileOrder(table))
        values << (f->conversion == Conversion::Choice ? fileTextOfChoice(*f, CheckedChoice(*f, texts, v))
                                                       : texts.text(controlName(*f, v)));
    file.WriteCfgLine(key, values.join(QLatin1Char(';')));
}

bool ReadCfgLine(const QString &line, const QString &key, Table table, SettingsView &image, FieldTexts &texts,
                 const Variant &v) {
    Bytes bytes{image};
    return ReadCfgLine(line, key, table, bytes, texts, v);
}

bool ReadCfgLine(const QString &line, const QString &key, Table table, Bytes &bytes, FieldTexts &texts,
                 const Variant &v, std::span<const int> shorter, Unseparated unseparated) {
    const LineFields read = ReadCfgFields(line, key, table, texts, v, shorter, unseparated);
    if (read == LineFields::Complete)
        StoreValues(table, bytes, texts, v, Store::Load);
    return read != LineFields::NotMine;
}

LineFields ReadCfgFields(const QString &line, const QString &key, Table table, FieldTexts &texts, const Variant &v,
                         std::span<const int> shorter, Unseparated unseparated) {
    if (!KeyMatches(line, key))
        return LineFields::NotMine;
    const QString value = CfgValue(line, key);
    if (unseparated == Unseparated::Ignored && !value.contains(QLatin1Char(';')))
        return LineFields::Dropped;
    const std::vector<const Field *> rows = fileOrder(table);
    const int full = int(rows.size());
    const int fewest = shorter.empty() ? full : std::min(full, shorter.front());
    // Each field but the last ends at its ';'; where one is missing the
    // field runs to the end of the line, and the line has that many fields.
    int present = full;
    qsizetype pos = 0;
    for (int i = 0; i < full; ++i) {
        qsizetype end = i + 1 == full ? value.size() : value.indexOf(QLatin1Char(';'), pos);
        if (end < 0) {
            if (i + 1 < fewest) {
                platform::ShowMessage(LoadText("_SFehlerImAufbauDer"));
                return LineFields::Dropped;
            }
            end = value.size();
            present = i + 1;
        }
        setFileText(*rows[size_t(i)], texts, value.mid(pos, end - pos), v);
        pos = end + 1;
        if (present < full)
            break;
    }
    // A count between two forms is read as the shorter form.
    int taken = present;
    if (present < full) {
        taken = fewest;
        for (int count : shorter)
            if (count <= present)
                taken = std::max(taken, count);
    }
    for (int i = taken; i < full; ++i) {
        const Field &f = *rows[size_t(i)];
        setFileText(f, texts, QString::fromLatin1(f.absent ? f.absent : ""), v);
    }
    return LineFields::Complete;
}

} // namespace fields
