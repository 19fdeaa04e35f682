#pragma once
// Controller dates are days since 1 January 2000 (16 bits).
#include <QDate>

// The day from which controller dates count.
inline QDate ControllerDateBase() { return QDate(2000, 1, 1); }

// `base` plus `days` days; every caller passes ControllerDateBase().
QDate AddDaysToDate(int days, const QDate &base);

#include <QString>
#include <cstdint>
#include <optional>

// The controller clock as job 3 "Uhrzeit setzen" sends it.
struct ControllerClock {
    uint16_t days;    // whole days since 1 January 2000
    uint16_t minutes; // minutes of the day
    bool operator==(const ControllerClock &) const = default;
};

// A date typed "dd.mm.yy" (the year 20yy) and a time "hh:mm", each part a
// whole number; nothing for a text of another form or a date or time that
// does not exist. The day counts whole: every minute of a day belongs to it.
std::optional<ControllerClock> ControllerClockOf(const QString &date, const QString &time);
// The texts of a moment as those two edits take them.
QString ClockDateText(const QDate &date);
QString ClockTimeText(int hour, int minute);
