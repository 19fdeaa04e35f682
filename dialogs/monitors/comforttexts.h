#pragma once
// The text tables of the Comfort controller's states and modes, in the
// current language. One set for the whole run, filled on first use and again
// by LoadTexts after every language switch; besides the Comfort monitor the
// Compact monitor, the log decoder and the main window's mode combos read
// them, so they live apart from any window.
#include <QString>
#include <array>
#include <cstdint>

struct ComfortTextTables {
    std::array<QString, 33> ComfortModeTexts;     // 0..17 heating circuits, 18..32 cooling circuits
    std::array<QString, 4> ComfortLevelTexts;
    std::array<QString, 8> StoveMessageTexts;
    std::array<QString, 4> PelletPlantModeTexts;
    std::array<QString, 6> ProgramTexts;
    std::array<QString, 4> SwitchLevelTexts;      // entry 0 is the empty text
    std::array<QString, 6> PoolModeTexts;
    std::array<QString, 24> CircuitStateTexts;
    std::array<QString, 7> WoodBoilerStateTexts;
    std::array<QString, 9> PelletStateTexts;
    std::array<QString, 14> BoilerStateTexts;
    std::array<QString, 6> CirculationStateTexts;
    std::array<QString, 6> StoreStateTexts;

    // Every entry anew from the catalogue.
    void LoadTexts();
};

// The program's tables; the first call fills them.
ComfortTextTables &ComfortTables();

// The pellet stove's mode as text, e.g. "Heizen 15.3 kW" (numbers with a point).
QString PelletModeText(int16_t mode, int16_t value);
