#include "dialogs/comfort/holzfields.h"

namespace holz {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;
using fields::Shown;

// Whole degrees or kelvin stored times ten. A device's 32,5 °C is shown
// "32" and would come back as 320: the text left alone keeps it.
constexpr Field timesTen(const char *control, int offset, double minimum, double maximum, double fallback,
                         Label label, int file) {
    return {.control = control, .offset = offset, .conversion = Conversion::TimesTen, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = label, .file = file, .keepUnchanged = true};
}

constexpr Field kFields[] = {
    timesTen("Ed_Holz_MinPuffer", MinimumBuffer, 10, 75, 30, Label{"_SMinPuffer"}, 0),
    timesTen("Ed_Holz_MinKessel", 1293, 40, 75, 65, Label{"_SMinKessel"}, 1),
    timesTen("Ed_Holz_MinSpreiz", 1295, 5, 10, 10, Label{"_SMinSpreizung"}, 2),
    {.control = "Ed_Holz_MinDZ", .offset = 1297, .conversion = Conversion::Fives, .width = 1, .minimum = 25,
     .maximum = 100, .fallback = 25, .label = Label{"_SMindestdrehzahl"}, .file = 3},
    {.control = "CB_NurHolz", .offset = 1, .conversion = Conversion::Bit, .width = 1, .file = 4, .mask = 0x10,
     .inBits = true},
    {.control = "CB_Parallel", .offset = SwitchWordLow, .conversion = Conversion::Bit, .width = 1, .file = 5,
     .mask = 0x08},
    {.control = "CB_KesselPuffer", .offset = SwitchWordLow, .conversion = Conversion::Bit, .width = 1, .file = 6,
     .mask = 0x10},
    // A byte the controller never set shows the first signal, and OK
    // stores it. A digit the list refuses, an empty field or a line without
    // it selects nothing, and the controller keeps its byte: 0xFF would be
    // sent to it.
    {.control = "CB_Ansteuerung_PHK", .offset = PumpSignal, .conversion = Conversion::Index, .width = 1,
     .isSigned = true, .minimum = 0, .maximum = 2, .fallback = 0, .onBad = OnBad::Keep, .file = 7,
     .shown = Shown::InRange, .absent = "-1"},
};

constexpr int kShorter[] = {7};

} // namespace

fields::Table Fields() { return kFields; }
std::span<const int> ShorterLines() { return kShorter; }

bool ShowsPumpSignal(const ControllerVersions &versions) {
    return versions.ComfortII && versions.ComfortVersion > 11747;
}

} // namespace holz
