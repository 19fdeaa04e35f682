#pragma once
// The state texts of the Solar and Solar II monitors, in the current
// language; the log decoder reads them too, so they live apart from the
// windows. Filled on first use and again by LoadTexts after a language switch.
#include <QString>
#include <array>

struct SolarTextTables {
    std::array<QString, 9> SolarStatusTexts;
    std::array<QString, 7> SolarFrostTexts;
    std::array<QString, 10> Solar2StatusText;

    void LoadTexts();
};

SolarTextTables &SolarTables();
