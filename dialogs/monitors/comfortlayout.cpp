/*
 * Turns the option flags, the generator count and the scale into a list of control places, a
 * client width and a button position. AdaptComfortLayout takes the options in a fixed order; a
 * present one moves the shared x and width on by one column, so an option's position depends on
 * those before it. Absent options are listed too, with visible false.
 */
#include "dialogs/monitors/comfortlayout.h"

#include "link/catalogue.h"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>

namespace {

// Every product with the scale is truncated on its own, step by step: at a
// scale whose products are not whole the sum of truncations is not the
// truncated sum.
int scaled(float value, float scale) { return int(value * scale); }

constexpr float kBaseWidth = 364;
constexpr float kFirstColumn = 256;
constexpr float kColumnWidth = 112;
constexpr float kButtonWidth = 89;

} // namespace

// Compares the text of the names, not the pointers, and returns the first match or null. The
// result points into places, so it must not be kept once that vector grows or the layout is gone.
const ComfortLayout::Place *ComfortLayout::find(const char *control) const {
    for (const Place &p : places)
        if (std::strcmp(p.control, control) == 0)
            return &p;
    return nullptr;
}

ComfortLayout AdaptComfortLayout(uint32_t flags, uint8_t boilerCount, float scale) {
    using namespace comfortflags;
    ComfortLayout layout;
    auto put = [&layout](std::initializer_list<const char *> controls, bool visible,
                         std::optional<int> left = std::nullopt) {
        for (const char *c : controls)
            layout.places.push_back({c, visible, left});
    };
    int width = scaled(kBaseWidth, scale);
    int x = scaled(kFirstColumn, scale);
    // An absent option leaves width and x alone, so the next present one takes its column. At
    // scale 1.2 two present options take the width from 436 to 570 to 704, where a single
    // truncation at the end would give 705.
    auto column = [&](bool present) {
        if (present) {
            width = int(float(width) + kColumnWidth * scale);
            x = int(float(x) + kColumnWidth * scale);
        }
        return present;
    };

    // Either bit of the mask is enough. No left edge is given: circuit 3 comes first, so its
    // column does not depend on other options.
    const bool hk3 = column(flags & HeatingCircuit3);
    put({"Lbl_HK3", "Lbl_TI3soll", "Lbl_TV3", "Lbl_TV3soll", "Lbl_TR3", "Lbl_BA3", "Lbl_Niveau3", "Lbl_PHK3",
             "Lbl_Status_HK3", "Lbl_Status_HK3_Val", "CB_PHK3", "CB_M3auf", "CB_M3zu"},
            hk3);

    const bool pool = column(flags & Pool);
    put({"Lbl_Schwimmbad", "Lbl_TSB", "Lbl_TSBsoll", "Lbl_TVSB", "Lbl_TVSBsoll", "Lbl_TRSB", "Lbl_BASB",
             "Lbl_NiveauSB", "Lbl_PHKSB", "Lbl_UP", "Lbl_Status_SB", "Lbl_Status_SB_Val"},
            pool, x);
    put({"CB_PHKSB", "CB_MSBauf", "CB_MSBzu"}, pool, x - 2);

    const bool pellet = column(flags & PelletStove);
    put({"Label4", "Label5", "Lbl_Pellet", "Lbl_Modus", "Lbl_Schnecke", "Lbl_Geblaese", "Lbl_Luft",
             "Lbl_TRutsche", "Lbl_TLuft", "Lbl_TAbgas", "Lbl_TWT", "Lbl_PSoll", "Lbl_Status_Pellet",
             "Lbl_Status_Pellet_Val", "Lbl_BHBetriebsstunden", "Lbl_BHOfen", "Lbl_StoerungOfen", "Lbl_MeldungOfen",
             "Lbl_Meldung"},
            pellet, x);
    put({"CB_Ofen"}, pellet, x - 2);
    put({"CB_Zuendung", "CB_Schnecke", "CB_Geblaese"}, pellet, x);

    const bool wood = column(flags & WoodBoiler);
    put({"Lbl_Holzkessel", "Lbl_TVKH", "Lbl_TRKH", "Lbl_TPOKH", "Lbl_PKH", "Lbl_Status_Holz",
             "Lbl_Status_Holz_Val"},
            wood, x);
    put({"CB_PKH", "CB_ULVKH", "CB_LED"}, wood, x - 2);

    // Store and cascade share one column, so it is counted once even when both are present.
    const bool store = column(flags & (Store | Cascade));
    const bool si = store && (flags & Store);
    const bool kas = store && (flags & Cascade);
    if (si && kas)
        layout.heading = LoadText("_SKASSI");
    else if (si)
        layout.heading = LoadText("_SSI");
    else if (kas)
        layout.heading = LoadText("_SKAS");

    // The live pages test whether Lbl_SKes is hidden to choose the label for the boiler fault, so
    // this line decides that as well.
    put({"Lbl_SKes", "Lbl_Std", "Lbl_Starts", "CB_B1", "CB_LON", "CB_OT"}, !kas);

    const GeneratorVisibility g = GeneratorsVisible(kas, boilerCount);
    // The check box and the fault value sit indented in the generator's column.
    constexpr int kIndent[] = {0, 0, 70, 0, 8}; // by position in the generator arrays
    // Keeps kIndent[i] in range for both arrays. With x at 480 the check box in position 2 lands
    // at 550 and the fault value at 488.
    static_assert(std::size(kIndent) == std::size(kGenerator3Controls) &&
                  std::size(kIndent) == std::size(kGenerator4Controls));
    auto generator = [&](std::span<const char *const> controls, bool visible) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            put({controls[i]}, visible, x + kIndent[i]);
    };
    generator(kGenerator3Controls, g.third);
    generator(kGenerator4Controls, g.fourth);

    put({"Lbl_Si_Kas"}, store, x);
    put({"Lbl_TK", "Lbl_PsollKas", "Lbl_PsollWEZ1", "Lbl_PsollWEZ2", "Lbl_FA_TV_WEZ1", "Lbl_FA_TV_WEZ2",
             "Lbl_StoerungKessel1", "Lbl_StoerungKessel2"},
            kas, x);
    put({"CB_B1K", "CB_B2K"}, kas, x + 38);
    put({"Lbl_StoerungKessel1_Val", "Lbl_StoerungKessel2_Val"}, kas, x + 8);

    put({"Lbl_TWE", "Lbl_TWA", "Lbl_TWS", "Lbl_TVSI", "Lbl_PSL", "Lbl_Status_SI", "Lbl_Status_SI_Val"}, si, x);
    put({"CB_LP", "CB_PSL"}, si, x - 2);

    layout.clientWidth = width;
    // One option at scale 1 gives a width of 476, and (476 - 89) * 0.5 = 193.5 puts the button at
    // 193.
    layout.buttonLeft = int((float(width) - kButtonWidth * scale) * 0.5);
    return layout;
}
