#include "dialogs/solar/solar2fields.h"

#include "mainwindow/solar2/solar2settings.h"

namespace solar2 {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;

constexpr const char *kAuxRadios[] = {"RB_S2_NoAux", "RB_S2_2Sp", "RB_S2_Heiz"};

// Whole degrees, shown cut (655 is 65): a text left as shown keeps the
// controller's tenths, or OK alone would turn 65,5 °C into 65 °C.
constexpr Field maximum(const char *control, int offset, catalogue::Name label) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = 2, .isSigned = true,
            .minimum = 30, .maximum = 90, .fallback = 60, .label = Label{label}, .divisor = 10,
            .keepUnchanged = true};
}

constexpr Field kRows[] = {
    {.control = "GB_S2_Zusatz", .offset = AuxFunction, .conversion = Conversion::Choice, .width = 1,
     .choices = kAuxRadios},
    maximum("Edt_S2_Max1", Store1Maximum, "_SMaximaltemperaturSpeicher1"),
    maximum("Edt_S2_Max2", Store2Maximum, "_SMaximaltemperaturSpeicher2"),
};

} // namespace

fields::Table PlantFields() { return kRows; }

catalogue::Name SecondMaximumCaption(bool twoStores) {
    return twoStores ? catalogue::Name("_SSpeicher2MaximalTemp") : catalogue::Name("_SMaximaleVorlauftempHeizkreise");
}

} // namespace solar2
