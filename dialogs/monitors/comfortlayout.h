#pragma once
// The Comfort monitor's width and option columns as a pure function of the
// expansion flags the controller reported, the number of heat generators of
// its cascade and the window's scale. The window applies the result to its
// controls; nothing here touches a widget.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Option bits of the expansion stage (each with its module's second revision).
namespace comfortflags {
inline constexpr uint32_t HeatingCircuit3 = 0x20200;
inline constexpr uint32_t Pool = 0x40400;
inline constexpr uint32_t PelletStove = 0x800;
inline constexpr uint32_t WoodBoiler = 0x10100;
inline constexpr uint32_t Store = 0x80000;      // SI
inline constexpr uint32_t Cascade = 0x500000;   // KAS
} // namespace comfortflags

struct ComfortLayout {
    struct Place {
        const char *control; // object name
        bool visible;
        std::optional<int> left; // unset: the left edge stays
    };
    int clientWidth = 0;
    int buttonLeft = 0; // Btn_Abbruch
    // Lbl_Si_Kas; unset: it keeps its text.
    std::optional<QString> heading;
    std::vector<Place> places;

    const Place *find(const char *control) const;
};

ComfortLayout AdaptComfortLayout(uint32_t flags, uint8_t boilerCount, float scale);

// The generator 3 and 4 controls follow the cascade and the number of
// generators; live-value page 7 sets them again while the window is open.
// The layout indents each control by its position in these arrays.
struct GeneratorVisibility {
    bool third;
    bool fourth;
};
inline GeneratorVisibility GeneratorsVisible(bool cascade, uint8_t boilerCount) {
    return {cascade && boilerCount >= 3, cascade && boilerCount >= 4};
}
inline constexpr const char *kGenerator3Controls[] = {"Lbl_PsollWEZ3", "Lbl_FA_TV_WEZ3", "CB_B3K",
                                                      "Lbl_StoerungKessel3", "Lbl_StoerungKessel3_Val"};
inline constexpr const char *kGenerator4Controls[] = {"Lbl_PsollWEZ4", "Lbl_FA_TV_WEZ4", "CB_B4K",
                                                      "Lbl_StoerungKessel4", "Lbl_StoerungKessel4_Val"};
