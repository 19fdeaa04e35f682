#include "dialogs/comfort/hk3fields.h"

#include "dialogs/clock/clockprogram.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/filelines.h"

namespace hk3 {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

// Half degrees; a device's set point between them stays while its text does.
constexpr Field setPoint(const char *control, int offset, double fallback, Label label, int file) {
    return {.control = control, .offset = offset, .conversion = Conversion::Halves, .minimum = 5, .maximum = 50,
            .fallback = fallback, .label = label, .file = file, .keepUnchanged = true};
}

constexpr Field kFields[] = {
    // A mode beyond the list selects nothing, and the controller keeps it.
    {.control = "CB_CF_BA3", .offset = Mode, .conversion = Conversion::Index, .width = 1, .maximum = 17,
     .onBad = OnBad::Keep, .file = 0},
    setPoint("Ed_CF_HKSoll3", 1301, 20, Label{"_SRaumtemperaturHK3"}, 1),
    setPoint("Ed_CF_HKKomfort3", 1303, 22, Label{"_SKomforttemperaturHK3"}, 2),
    setPoint("Ed_CF_HKAbsenk3", 1305, 15, Label{"_SAbsenktemperaturHK3"}, 3),
    {.control = "DTP_CF_Start3", .offset = HolidayStart, .conversion = Conversion::Date},
    {.control = "DTP_CF_Ende3", .offset = HolidayEnd, .conversion = Conversion::Date},
    {.control = "CB_CF_HKUS3", .offset = SurplusHeatByte, .conversion = Conversion::Bit, .width = 1, .file = 4,
     .mask = SurplusHeatMask, .inBits = true, .fileStrict = true},
};

constexpr int kShorter[] = {4};

// Default programs by the index of the clock-program table.
constexpr int kHeating1 = 2;

constexpr Program kPrograms[] = {
    {{"Btn_HK1Prog1", comfort::Circuit3Program1, "_SHeizzeitprogramm1HK3", kHeating1, clockkind::Heating},
     "Uhr1HK3"},
    {{"Btn_HK1Prog2", comfort::Circuit3Program2, "_SHeizzeitprogramm2HK3", kHeating1 + 1, clockkind::Heating},
     "Uhr2HK3"},
    {{"Btn_HK1Prog3", comfort::Circuit3Program3, "_SHeizprogramm3HK3", kHeating1 + 2, clockkind::Heating},
     "Uhr3HK3"},
};

} // namespace

fields::Table Fields() { return kFields; }
std::span<const int> ShorterLines() { return kShorter; }
bool ShowsSurplusHeat(uint16_t version, bool comfortII) { return comfortII && version > 10999; }
std::span<const Program> Programs() { return kPrograms; }

void WriteProgramLines(ConfigWriter &file, const SettingsView &image) {
    for (const Program &p : kPrograms)
        WriteProgramLine(file, QString::fromLatin1(p.key), image, p.button.offset);
}

bool ReadProgramLine(const QString &line, SettingsView &image) {
    for (const Program &p : kPrograms)
        if (::ReadProgramLine(line, QString::fromLatin1(p.key), image, p.button.offset))
            return true;
    return false;
}

} // namespace hk3
