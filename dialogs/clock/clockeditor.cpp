/*
 * Holds a weekly program as raw bytes and translates between them and the form's items and texts.
 * Begin comes first, because the kind it sets selects the table row behind the level lookups. The
 * queries clamp what they show and leave the bytes alone; ChooseTime and ChooseLevel compare the
 * choice with that clamped view before they write. SortDays works on the raw times.
 */
#include "dialogs/clock/clockeditor.h"

#include <algorithm>
#include <utility>

QString ClockEditor::TimeText(int index) {
    if (index < 0 || index >= kClockUnused)
        return QStringLiteral("--:--");
    // Item 62 gives 62 / 4 = 15 and 62 % 4 * 15 = 30, so "15:30".
    return QStringLiteral("%1:%2").arg(index / 4, 2, 10, QLatin1Char('0')).arg(index % 4 * 15, 2, 10, QLatin1Char('0'));
}

void ClockEditor::Begin(const uint8_t *program, const uint8_t *defaults, int kind) {
    if (program)
        std::copy(program, program + kClockProgramBytes, m_program.begin());
    // Only the pointer is kept, so the default bytes must stay alive until the last Reset.
    m_defaults = defaults;
    m_kind = (kind >= 0 && kind < clockkind::Count) ? kind : clockkind::HotWater;
    m_abbreviations = LoadText(kindRow().abbreviations).left(kAbbreviationLength);
}

QStringList ClockEditor::LevelItems() const {
    QStringList items;
    for (int i = 0; i < kindRow().levelCount; ++i)
        items << LoadText(kindRow().levelWords[i]);
    return items;
}

int ClockEditor::shownLevel(uint8_t stored) const {
    if (stored > kHighestLevel)
        return 0;
    return std::min(stored, kindRow().shownMaximum);
}

QString ClockEditor::slot(int level) const {
    // A translation shorter than the slots shows blanks, never a neighbour's letter.
    return m_abbreviations.mid(3 * level, 3).leftJustified(3, QLatin1Char(' '));
}

int ClockEditor::TimeItem(int day, int point) const { return std::min(time(day, point), kClockUnused); }

// Level 0 gives -1, no item. In kind 2 a stored 3 is shown as 2 and so gives item 1.
int ClockEditor::LevelItem(int day, int point) const { return shownLevel(level(day, point)) - 1; }

QString ClockEditor::TimeCell(int day, int point) const { return TimeText(TimeItem(day, point)); }

QString ClockEditor::LevelCell(int day, int point) const { return slot(shownLevel(level(day, point))); }

bool ClockEditor::ChooseTime(int day, int point, int item) {
    if (item < 0 || item >= kTimeItems || item == TimeItem(day, point))
        return false;
    // Read before the time is overwritten: a point that was already in use keeps its level.
    const bool wasUnused = time(day, point) >= kClockUnused;
    m_program[ClockTimeIndex(day, point)] = uint8_t(item);
    if (item == kClockUnused)
        m_program[ClockLevelIndex(day, point)] = 0;
    else if (wasUnused)
        // A point that was unused starts at the kind's first level.
        m_program[ClockLevelIndex(day, point)] = kindRow().storedLevel[0];
    return true;
}

bool ClockEditor::ChooseLevel(int day, int point, int item) {
    // In kind 2 a stored 2 already shows item 1, so picking that item leaves the 2 and does not
    // store 3.
    if (item < 0 || item >= kindRow().levelCount || item == LevelItem(day, point))
        return false;
    m_program[ClockLevelIndex(day, point)] = kindRow().storedLevel[item];
    return true;
}

void ClockEditor::CopyDay(int day) {
    if (day < 1 || day >= kClockDays)
        return;
    for (int p = 0; p < kClockPoints; ++p) {
        m_program[ClockTimeIndex(day, p)] = m_program[ClockTimeIndex(day - 1, p)];
        m_program[ClockLevelIndex(day, p)] = m_program[ClockLevelIndex(day - 1, p)];
    }
}

void ClockEditor::Reset() {
    if (m_defaults)
        std::copy(m_defaults, m_defaults + kClockProgramBytes, m_program.begin());
}

void ClockEditor::SortDays() {
    // A bubble sort that swaps only on a strictly smaller time: points with
    // equal times keep their order (std::sort would not promise that).
    for (int d = 0; d < kClockDays; ++d)
        for (int j = 0; j < kClockPoints - 1; ++j)
            for (int k = kClockPoints - 2; k >= j; --k)
                if (time(d, k + 1) < time(d, k)) {
                    std::swap(m_program[ClockTimeIndex(d, k)], m_program[ClockTimeIndex(d, k + 1)]);
                    // The level has to move with its time. Times compare as raw bytes, so 96 sorts
                    // behind 95, and a byte above 96 behind that.
                    std::swap(m_program[ClockLevelIndex(d, k)], m_program[ClockLevelIndex(d, k + 1)]);
                }
}
