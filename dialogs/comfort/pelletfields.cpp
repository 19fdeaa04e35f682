/*
 * Describes the pellet stove's settings as constant tables which a generic field engine can apply
 * to dialog controls, the controller image and the configuration file. The plant data exists in
 * two versions that differ just in whether the two power limits are marked hidden. A caller asks
 * ShowsPowerLimits first and passes the answer to PlantFields.
 */
#include "dialogs/comfort/pelletfields.h"

#include <array>

namespace pellet {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

constexpr Field kFields[] = {
    {.control = "Ed_Pel_Offset", .offset = 2044, .conversion = Conversion::Halves, .width = 1, .minimum = 1,
     .maximum = 10, .fallback = 2, .label = Label{"_SOffsetRaumtemp"}, .file = 1},
    // A mode outside the list selects nothing, and the controller keeps it.
    {.control = "CB_BA_Pel", .offset = Mode, .conversion = Conversion::Index, .width = 1, .maximum = 3,
     .onBad = OnBad::Keep, .file = 0},
};

constexpr Field whole(const char *control, int offset, double minimum, double maximum, double fallback, Label label,
                      int file) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = 1, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = label, .file = file};
}

// Whole units stored times ten; the text left alone keeps a device's 5,5.
constexpr Field timesTen(const char *control, int offset, int width, double minimum, double maximum, double fallback,
                         Label label, int file, bool hidden = false) {
    return {.control = control, .offset = offset, .conversion = Conversion::TimesTen, .width = width,
            .minimum = minimum, .maximum = maximum, .fallback = fallback, .label = label, .file = file,
            .keepUnchanged = true, .hidden = hidden};
}

// The order here is the order of checking, while the file number gives the place in the
// configuration line, so delay is checked third but written fourth. The widths follow from the
// scaled maximum: 25 stored as 250 fits one byte, 60 stored as 600 needs two, and 6553 stored as
// 65530 is the largest whole value that fits 16 bits.
constexpr std::array<Field, 6> plantRows(bool powerShown) {
    return {
        whole("Ed_Pel_MinLZ", 2046, 15, 90, 30, Label{"_SMindestlaufzeit"}, 0),
        timesTen("Ed_Pel_Prop", 2047, 2, 1, 60, 50, Label{"_SProportionalbereich"}, 1),
        whole("Ed_Pel_Tn", 2049, 1, 120, 30, Label{"_SNachstellzeit"}, 2),
        whole("Ed_Pel_Delay", 2045, 0, 120, 30, Label{"_SVerzogerungKessel"}, 3),
        timesTen("Ed_Pel_pwMin", MinimumPower, 1, 2, 25, 2, Label{"_SMinimaleLeistungPellet"}, 4, !powerShown),
        timesTen("Ed_Pel_pwMax", MaximumPower, 2, 3, 6553, 6553, Label{"_SMaximaleLeistungPellet"}, 5,
                 !powerShown),
    };
}

constexpr std::array<Field, 6> kPlantShown = plantRows(true);
constexpr std::array<Field, 6> kPlantHidden = plantRows(false);
#if MV_ROW_CHECKS
static_assert(fields::CheckRows(kPlantShown) && fields::CheckRows(kPlantHidden));
#endif

} // namespace

fields::Table Fields() { return kFields; }

// From 20202 on the limits show for any role; up to and including 20201 they show for Factory1
// alone.
bool ShowsPowerLimits(uint16_t version, AccessRole role) { return version > 20201 || role == AccessRole::Factory1; }

// Both tables have static storage, so the returned view stays valid for the whole run.
fields::Table PlantFields(bool powerShown) { return std::span(powerShown ? kPlantShown : kPlantHidden); }

} // namespace pellet
