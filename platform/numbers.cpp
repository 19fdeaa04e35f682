#include "platform/numbers.h"

#include <QLocale>
#include <atomic>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::atomic<char16_t> g_separator{0};

QString withSeparator(QString text) {
    const QChar sep = DecimalSeparator();
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

struct Spec {
    bool blank = false, plus = false, left = false, zero = false;
    int width = 0;
    int precision = -1;
    char conv = 'd';
};

Spec parse(const char *s) {
    Spec p;
    if (*s == '%')
        ++s;
    for (;; ++s) {
        if (*s == ' ') p.blank = true;
        else if (*s == '+') p.plus = true;
        else if (*s == '-') p.left = true;
        else if (*s == '0') p.zero = true;
        else break;
    }
    while (*s >= '0' && *s <= '9')
        p.width = p.width * 10 + (*s++ - '0');
    if (*s == '.') {
        ++s;
        p.precision = 0;
        while (*s >= '0' && *s <= '9')
            p.precision = p.precision * 10 + (*s++ - '0');
    }
    if (*s)
        p.conv = *s;
    return p;
}

QString pad(const Spec &p, bool negative, QString digits) {
    QString sign = negative ? QStringLiteral("-") : p.plus ? QStringLiteral("+") : p.blank ? QStringLiteral(" ") : QString();
    const int fill = p.width - int(sign.size() + digits.size());
    if (fill <= 0)
        return sign + digits;
    if (p.left)
        return sign + digits + QString(fill, QLatin1Char(' '));
    if (p.zero)
        return sign + QString(fill, QLatin1Char('0')) + digits;
    return QString(fill, QLatin1Char(' ')) + sign + digits;
}

} // namespace

QChar DecimalSeparator() {
    char16_t sep = g_separator.load();
    if (sep == 0) {
        const QString point = QLocale::system().decimalPoint();
        sep = point.isEmpty() ? u'.' : point.at(0).unicode();
    }
    return QChar(sep);
}

void SetDecimalSeparator(QChar separator) { g_separator.store(separator.unicode()); }

QString FormatFixed(double value, int decimals) {
    return withSeparator(QString::number(value, 'f', decimals));
}

QString FormatFixedPoint(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString FormatGeneral(double value) {
    return withSeparator(QString::number(value, 'g', 15));
}

namespace {
struct Formats {
    QString time = QStringLiteral("hh:mm:ss");
    QString date = QStringLiteral("dd.mm.yyyy");
};
Formats &formats() {
    static Formats f;
    return f;
}
} // namespace

void SetLongTimeFormat(const QString &format) { formats().time = format; }
void SetShortDateFormat(const QString &format) { formats().date = format; }
QString LongTimeFormat() { return formats().time; }
QString ShortDateFormat() { return formats().date; }

// Qt's own format letters: minutes are "mm" in a time, months "MM" in a date.
QString FormatTime(const QTime &time) { return QLocale::c().toString(time, formats().time); }
QString FormatDate(const QDate &date) {
    QString qt = formats().date;
    qt.replace(QLatin1Char('m'), QLatin1Char('M'));
    return QLocale::c().toString(date, qt);
}

namespace {
// The whole of `b` as one number (a leading '+' allowed, but not "+-").
template <class T, class... Format> bool wholeNumber(const QByteArray &b, T *out, Format... format) {
    if (b.isEmpty())
        return false;
    const char *first = b.constData();
    const char *last = first + b.size();
    if (*first == '+' && first + 1 < last && first[1] != '-')
        ++first;
    T value{};
    auto [ptr, ec] = std::from_chars(first, last, value, format...);
    if (ec != std::errc() || ptr != last || first == last)
        return false;
    *out = value;
    return true;
}
} // namespace

bool ParseInt(const QString &text, int32_t *out) { return wholeNumber(text.trimmed().toLatin1(), out); }
bool ParseInt(const QString &text, int64_t *out) { return wholeNumber(text.trimmed().toLatin1(), out); }

bool ParseFloat(const QString &text, double *out) {
    QString t = text.trimmed();
    const QChar sep = DecimalSeparator();
    // Only the program's separator is a decimal point; a '.' under a comma
    // separator is not a number.
    if (sep != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(sep, QLatin1Char('.'));
    }
    for (QChar c : t) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
              c == QLatin1Char('e') || c == QLatin1Char('E')))
            return false;
    }
    double value = 0;
    if (!wholeNumber(t.toLatin1(), &value, std::chars_format::general) || !std::isfinite(value))
        return false;
    *out = value;
    return true;
}

QString PrintfNumber(const char *spec, double value) {
    const Spec p = parse(spec);
    const int precision = p.precision < 0 ? 6 : p.precision;
    QString digits = QString::number(std::fabs(value), 'f', precision);
    // A value that rounds to zero keeps its sign, as printf's does.
    return pad(p, std::signbit(value), digits);
}

QString PrintfNumber(const char *spec, int64_t value) {
    const Spec p = parse(spec);
    if (p.conv == 'x' || p.conv == 'X') {
        QString digits = QString::number(uint64_t(value) & 0xFFFFFFFFu, 16);
        if (p.conv == 'X')
            digits = digits.toUpper();
        Spec q = p;
        q.blank = q.plus = false;
        return pad(q, false, digits);
    }
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    QString digits = QString::number(magnitude);
    if (p.precision >= 0 && digits.size() < p.precision)
        digits = QString(p.precision - digits.size(), QLatin1Char('0')) + digits;
    return pad(p, value < 0, digits);
}

} // namespace platform
