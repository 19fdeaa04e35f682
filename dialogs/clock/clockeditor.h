#pragma once
// What the clock program editor does to a program, without its widgets: the
// kinds with their level words and grid abbreviations, what a point shows,
// and every change the user can make (a time, a level, copying a day, the
// defaults, the sort on OK). TSchaltForm (dialogs/clock/schaltform.h) holds
// the controls and hands each user action to this class.
//
// Bytes the editor never produced (a time above 96, a level above 3, read
// from a controller or a file) are shown as unused or as no level and stay
// in the program as they are until the user changes that point.
#include "dialogs/clock/clockprogram.h"
#include "link/catalogue.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One kind of program: its level list (item -> stored value), the highest
// level its grid tells apart, and its abbreviation text, read as 3-character
// slots (slot 0 for level 0, slot n for level n).
struct ClockKind {
    int levelCount;
    catalogue::Name levelWords[3];
    uint8_t storedLevel[3];
    // A stored level above this one shows as this one (kind 2: a stored 2
    // and a stored 3 both show "Gesperrt").
    uint8_t shownMaximum;
    catalogue::Name abbreviations;
};

inline constexpr ClockKind kClockKinds[clockkind::Count] = {
    {3, {"_SNormal", "_SErhoht", "_SGesperrt"}, {1, 2, 3}, 3, "_SNEG"},
    {3, {"_SNormal", "_SKomfort", "_SAbsenken"}, {1, 2, 3}, 3, "_SNKA"},
    // 2 is never stored by the editor.
    {2, {"_SFrei", "_SGesperrt", "_SGesperrt"}, {1, 3, 3}, 2, "_SFG"},
    {3, {"_SNormal", "_SOkologie", "_SKomfort"}, {1, 2, 3}, 3, "_SNOK"},
};

class ClockEditor {
public:
    static constexpr int kTimeItems = 97; // 00:00 .. 23:45 and "--:--"
    static constexpr int kAbbreviationLength = 12;
    static constexpr uint8_t kHighestLevel = 3;

    // The text of time item `index`: "hh:mm", and "--:--" for 96.
    static QString TimeText(int index);

    // Starts an edit: the working copy from `program`, the kind (outside
    // 0..3 taken as 0), its abbreviation text in the current language.
    void Begin(const uint8_t *program, const uint8_t *defaults, int kind);

    int kind() const { return m_kind; }
    const ClockProgram &program() const { return m_program; }
    uint8_t time(int day, int point) const { return m_program[ClockTimeIndex(day, point)]; }
    uint8_t level(int day, int point) const { return m_program[ClockLevelIndex(day, point)]; }

    // The level list of the kind, in the current language.
    QStringList LevelItems() const;

    // What a point shows: the time box's item (96 for any unused time), the
    // level list's item (-1 for none), and the texts of the two cells.
    int TimeItem(int day, int point) const;
    int LevelItem(int day, int point) const;
    QString TimeCell(int day, int point) const;
    QString LevelCell(int day, int point) const;

    // The user chose time item `item` (0..96) / level item `item` for a
    // point. A choice that is what the point already shows changes nothing,
    // so a point is only rewritten when the user really changes it. False
    // when nothing changed.
    bool ChooseTime(int day, int point, int item);
    bool ChooseLevel(int day, int point, int item);

    // Day `day` (1..6) becomes a copy of the day before it, all 8 points.
    void CopyDay(int day);
    // The working copy becomes the defaults (none given: nothing changes).
    void Reset();
    // Each day's points by time, ascending; equal times keep their order,
    // unused points go behind the used ones.
    void SortDays();

private:
    const ClockKind &kindRow() const { return kClockKinds[m_kind]; }
    QString slot(int level) const;
    // The level the grid shows for a stored level: 0 for none or one the
    // kind does not know.
    int shownLevel(uint8_t stored) const;

    ClockProgram m_program{};
    const uint8_t *m_defaults = nullptr;
    int m_kind = 0;
    QString m_abbreviations;
};
