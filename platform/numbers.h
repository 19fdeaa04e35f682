#pragma once
// Number text with the program's own decimal separator. The C library's
// printf/strtod follow the user's locale on Linux, so file and display numbers
// never go through them.
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>

namespace platform {

QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// Fixed notation with `decimals` places.
QString FormatFixed(double value, int decimals);
// The same with a decimal point whatever the separator: the live-value
// monitors show their numbers with a point.
QString FormatFixedPoint(double value, int decimals);
// One printf-style conversion ("% 4.1f", "%3d", "%04X", ...: flags blank,
// '+', '-', '0', a width, a precision, and d, u, f, x or X) with a decimal
// point whatever the process locale.
QString PrintfNumber(const char *spec, double value);
QString PrintfNumber(const char *spec, int64_t value);
// Shortest general notation of up to 15 significant digits (a whole number
// has no decimal part).
QString FormatGeneral(double value);

// The process-wide time and date formats of the program ("hh:mm", "dd.mm.",
// "dd.mm.yy"; in a date "mm" is the month, in a time the minutes).
void SetLongTimeFormat(const QString &format);
void SetShortDateFormat(const QString &format);
QString LongTimeFormat();
QString ShortDateFormat();
QString FormatTime(const QTime &time);
QString FormatDate(const QDate &date);

// Strict conversions: the whole text must be the number (surrounding blanks
// allowed); the decimal separator is DecimalSeparator() only.
bool ParseInt(const QString &text, int32_t *out);
bool ParseInt(const QString &text, int64_t *out);
bool ParseFloat(const QString &text, double *out);

} // namespace platform
