#pragma once
// The weekly clock program every switching controller keeps in its settings
// block (Comfort, Compact, fresh-water station), and the system's eight
// default programs.
//
// 112 single bytes in the controllers' own layout, so no byte order applies:
// bytes 0..55 the switching times, day d (0 = Monday) point p (0..7) at
// 8·d + p, in quarter hours of the day (0..95, 96 = point unused); bytes
// 56..111 the level of the same point at 56 + 8·d + p (0 = none, 1..3 the
// levels of the program's kind).
#include "mainwindow/config/configfile.h"

#include <array>
#include <cstdint>

constexpr int kClockDays = 7;
constexpr int kClockPoints = 8;
constexpr int kClockLevelBase = kClockDays * kClockPoints; // 56
constexpr uint8_t kClockUnused = 96;
static_assert(2 * kClockLevelBase == kClockProgramBytes);

using ClockProgram = std::array<uint8_t, kClockProgramBytes>;

constexpr int ClockTimeIndex(int day, int point) { return day * kClockPoints + point; }
constexpr int ClockLevelIndex(int day, int point) { return kClockLevelBase + day * kClockPoints + point; }

// The kinds of program: the kind decides the level words, the grid's
// abbreviations and the stored values (dialogs/clock/clockeditor.h).
namespace clockkind {
constexpr int HotWater = 0;    // hot water and pool: Normal, Erhöht, Gesperrt
constexpr int Heating = 1;     // heating: Normal, Komfort, Absenken
constexpr int Circulation = 2; // circulation: Frei, Gesperrt
constexpr int Cooling = 3;     // cooling: Normal, Ökologie, Komfort
constexpr int Count = 4;
} // namespace clockkind

namespace clockdefaults {

constexpr int digit(char c) {
    if (c < '0' || c > '9')
        throw "a default point is written hh:mm/level";
    return c - '0';
}

// Writes the points of `text` ("06:00/1, 22:00/3") into `day` of `p`; the
// points not named stay unused with level 0.
constexpr void putDay(ClockProgram &p, int day, const char *text) {
    int point = 0;
    for (const char *c = text; *c;) {
        if (*c == ',' || *c == ' ') {
            ++c;
            continue;
        }
        if (point >= kClockPoints || c[2] != ':' || c[5] != '/')
            throw "a default point is written hh:mm/level, at most 8 a day";
        const int hour = digit(c[0]) * 10 + digit(c[1]);
        const int minute = digit(c[3]) * 10 + digit(c[4]);
        if (hour > 23 || minute % 15 != 0 || minute > 45)
            throw "a default time is a quarter hour of the day";
        p[ClockTimeIndex(day, point)] = uint8_t(hour * 4 + minute / 15);
        p[ClockLevelIndex(day, point)] = uint8_t(digit(c[6]));
        ++point;
        c += 7;
    }
}

// A program from the four columns of the defaults table: Monday to
// Thursday, Friday, Saturday, Sunday.
constexpr ClockProgram Week(const char *mondayToThursday, const char *friday, const char *saturday,
                            const char *sunday) {
    ClockProgram p{};
    for (int i = 0; i < kClockLevelBase; ++i) {
        p[i] = kClockUnused;
        p[kClockLevelBase + i] = 0;
    }
    for (int day = 0; day < 4; ++day)
        putDay(p, day, mondayToThursday);
    putDay(p, 4, friday);
    putDay(p, 5, saturday);
    putDay(p, 6, sunday);
    return p;
}

} // namespace clockdefaults

struct DefaultClockProgram {
    const char *name;
    int kind;
    ClockProgram program;
};

// The eight defaults as one table, written as the installers' documentation
// gives them. They are constants: callers copy them into settings blocks
// (a controller whose firmware has no such program) and hand them to the
// editor's "Standard"; nobody changes them.
inline constexpr DefaultClockProgram kDefaultClockPrograms[] = {
    {"DefaultHotWaterProgram", clockkind::HotWater,
     clockdefaults::Week("05:00/1, 22:00/3", "05:00/1, 22:00/3", "06:00/1, 23:00/3", "06:00/1, 23:00/3")},
    {"DefaultCirculationProgram", clockkind::Circulation,
     clockdefaults::Week("06:00/1, 08:00/3, 11:00/1, 13:00/3, 18:00/1, 22:00/3",
                         "06:00/1, 08:00/3, 11:00/1, 13:00/3, 18:00/1, 22:00/3",
                         "07:00/1, 09:00/3, 11:00/1, 13:00/3, 18:00/1, 23:00/3",
                         "07:00/1, 09:00/3, 11:00/1, 13:00/3, 18:00/1, 23:00/3")},
    {"DefaultHeatingProgram1", clockkind::Heating,
     clockdefaults::Week("06:00/1, 22:00/3", "06:00/1, 22:00/3", "07:00/1, 23:00/3", "07:00/1, 23:00/3")},
    {"DefaultHeatingProgram2", clockkind::Heating,
     clockdefaults::Week("06:00/1, 08:00/3, 15:30/1, 22:00/3", "06:00/1, 08:00/3, 15:30/1, 23:00/3",
                         "07:00/1, 23:00/3", "07:00/1, 22:00/3")},
    {"DefaultHeatingProgram3", clockkind::Heating,
     clockdefaults::Week("06:00/1, 22:00/3", "06:00/1, 23:00/3", "07:00/1, 23:00/3", "07:00/1, 22:00/3")},
    {"DefaultCoolingProgram1", clockkind::Cooling,
     clockdefaults::Week("06:00/1, 22:00/2", "06:00/1, 22:00/2", "07:00/1, 23:00/2", "07:00/1, 23:00/2")},
    {"DefaultCoolingProgram2", clockkind::Cooling,
     clockdefaults::Week("06:00/1, 08:00/2, 15:30/1, 22:00/2", "06:00/1, 08:00/2, 15:30/1, 23:00/2",
                         "07:00/1, 23:00/2", "07:00/1, 22:00/2")},
    {"DefaultCoolingProgram3", clockkind::Cooling,
     clockdefaults::Week("06:00/1, 22:00/2", "06:00/1, 23:00/2", "07:00/1, 23:00/2", "07:00/1, 22:00/2")},
};

inline constexpr const ClockProgram &DefaultHotWaterProgram = kDefaultClockPrograms[0].program;
inline constexpr const ClockProgram &DefaultCirculationProgram = kDefaultClockPrograms[1].program;
inline constexpr const ClockProgram &DefaultHeatingProgram1 = kDefaultClockPrograms[2].program;
inline constexpr const ClockProgram &DefaultHeatingProgram2 = kDefaultClockPrograms[3].program;
inline constexpr const ClockProgram &DefaultHeatingProgram3 = kDefaultClockPrograms[4].program;
inline constexpr const ClockProgram &DefaultCoolingProgram1 = kDefaultClockPrograms[5].program;
inline constexpr const ClockProgram &DefaultCoolingProgram2 = kDefaultClockPrograms[6].program;
inline constexpr const ClockProgram &DefaultCoolingProgram3 = kDefaultClockPrograms[7].program;
