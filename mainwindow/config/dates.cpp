/*
 * Turns typed date and time texts into the controller's day and minute counts, and dates and times
 * back into texts. A text must pass the form check, then the ranges, then the calendar before
 * anything is counted.
 */
#include "mainwindow/config/dates.h"

QDate AddDaysToDate(int days, const QDate &base) { return base.addDays(days); }

#include "platform/numbers.h"

#include <QStringList>

namespace {

// `count` whole numbers separated by `separator`.
bool parts(const QString &text, QChar separator, int count, int *out) {
    // Empty parts are kept by the split, so "1..24" still yields three and fails on the blank one
    // below.
    const QStringList p = text.split(separator);
    if (p.size() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (p[i].trimmed().isEmpty() || !platform::ParseInt(p[i], &out[i]))
            return false;
    return true;
}

QString twoDigits(int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); }

} // namespace

std::optional<ControllerClock> ControllerClockOf(const QString &date, const QString &time) {
    int d[3], t[2];
    if (!parts(date, QLatin1Char('.'), 3, d) || !parts(time, QLatin1Char(':'), 2, t))
        return std::nullopt;
    // Two-digit years keep the day count within 16 bits: 31.12.99 is day 36524.
    if (d[2] < 0 || d[2] > 99 || t[0] < 0 || t[0] > 23 || t[1] < 0 || t[1] > 59)
        return std::nullopt;
    const QDate day(2000 + d[2], d[1], d[0]);
    // Month and day are checked only here: 30.02.24 fails.
    if (!day.isValid())
        return std::nullopt;
    // 01.02.00 with 13:05 gives 31 days and 785 minutes.
    return ControllerClock{uint16_t(ControllerDateBase().daysTo(day)), uint16_t(t[0] * 60 + t[1])};
}

QString ClockDateText(const QDate &date) {
    return twoDigits(date.day()) + QLatin1Char('.') + twoDigits(date.month()) + QLatin1Char('.') +
           twoDigits(date.year() % 100);
}

QString ClockTimeText(int hour, int minute) { return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute); }
