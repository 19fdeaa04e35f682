/*
 * Builds the table of rows that ties each control of a heating circuit to its bytes in the device
 * image and its place in a file line. Fields picks the circuit's layout of positions, adds
 * conversions, limits and fallbacks, and adjusts two rows to the controller versions. A position
 * the circuit lacks turns its row into a file-only one, so the line keeps its shape. Nothing is
 * cached: the rows depend on the arguments alone, and a caller must fetch them again when the
 * versions change.
 */
#include "dialogs/comfort/anlagefields.h"

namespace anlage {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;
using fields::Shown;

// Zero cannot mark a missing field, since byte 0 is a real position (HK1's hot water bit).
constexpr int kNone = -1;

// An empty initialiser leaves byte at kNone, which is how a layout says that it has no such bit.
struct Bit {
    int byte = kNone;
    int mask = 0;
};

// Absolute positions of one circuit; kNone where it has no such field.
struct Layout {
    // The layouts below fill these members by position, and nearly all are plain ints. A member
    // added or moved here shifts the values behind it without a type error, so change all four
    // layouts together.
    int mode, foot, slope, room, maxFlow, band, reset, limit, limitSetBack, frost, preHeat;
    int raise, spread, minPump, pumpRunOn, mixer, trim;
    int tr, name;
    Bit hotWater, optimise;
    const char *prefix;
};

constexpr Layout kHK1{15, 16, 18, 20, 21, 23, 24, 29, 31, 33, 35, 36, 38, 40, 41, 42, 43,
                      1286, 2051, {0, 0x40}, {1, 0x04}, "HK1:"};
// From mode to trim each position is HK1's plus 390, for example foot 16 + 390 = 406. The names
// lie 16 bytes apart (2051, 2067, 2083).
constexpr Layout kHK2{405, 406, 408, 410, 411, 413, 414, 419, 421, 423, 425, 426, 428, 430, 431, 432, 433,
                      1287, 2067, {1, 0x01}, {1, 0x08}, "HK2:"};
constexpr Layout kHK3{kNone, 1312, 1314, kNone, 1317, kNone, kNone, 1325, 1327, 1329, 1331, 1332, 1334, 1336, 1337,
                      1338, kNone, 1688, 2083, {1, 0x80}, {}, "HK3:"};
// The Compact's bits are those of its own transfer dialog.
constexpr Layout kCompact{14, 15, 17, 19, 20, 22, 23, 28, 30, 32, 34, kNone, kNone, kNone, kNone, kNone, 35,
                          kNone, kNone, {}, {0, 0x04}, nullptr};

constexpr const Layout &layoutOf(Circuit c) {
    switch (c) {
    case Circuit::HK1: return kHK1;
    case Circuit::HK2: return kHK2;
    case Circuit::HK3: return kHK3;
    case Circuit::Compact: return kCompact;
    }
    // Reached only by a value that matches no case; it then gets HK1's positions.
    return kHK1;
}

constexpr bool comfortIIFrom11000(const ControllerVersions &v) { return v.ComfortII && v.ComfortVersion >= 11000; }

// A field the circuit lacks keeps its place in the line with its control's text.
constexpr Field at(Field f, int position) {
    // Only the conversion and the label change; control, limits and file number survive. Circuit
    // 3's CB_Fuehrung thus still fills place 16 of its line.
    if (position == kNone) {
        f.conversion = Conversion::FileOnly;
        f.label.reset();
        return f;
    }
    f.offset = position;
    return f;
}

constexpr Field bitAt(const char *control, Bit b, int file) {
    if (b.byte == kNone)
        return {.control = control, .conversion = Conversion::FileOnly, .file = file};
    // Byte 1 is shared between circuits: 0x04 is HK1's, 0x01 and 0x08 are HK2's, 0x80 is HK3's.
    // Whoever writes such a row may change no bit outside the mask.
    return {.control = control, .offset = b.byte, .conversion = Conversion::Bit, .width = 1, .file = file,
            .mask = b.mask, .inBits = true};
}

// A whole number of degrees or kelvin stored times ten, shown as the
// tenths the device holds.
constexpr Field wholeTenths(const char *control, double minimum, double maximum, double fallback, Label label,
                            int file) {
    // The limits are in degrees or kelvin, not in tenths: a heating limit of 20 is stored as 200,
    // and -9 as -90, hence the sign.
    return {.control = control, .conversion = Conversion::TimesTen, .isSigned = true, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = label, .file = file, .shown = Shown::Tenths,
            .keepUnchanged = true};
}

constexpr Field whole(const char *control, double minimum, double maximum, double fallback, Label label, int file) {
    return {.control = control, .conversion = Conversion::Whole, .width = 1, .minimum = minimum, .maximum = maximum,
            .fallback = fallback, .label = label, .file = file};
}

// An item index that is not one of the combo's keeps the image's byte.
constexpr Field index(const char *control, int file) {
    // 255 spans the whole byte, so the row does not depend on how many items ModeItems gives for
    // the circuit.
    return {.control = control, .conversion = Conversion::Index, .width = 1, .maximum = 255, .onBad = OnBad::Keep,
            .file = file};
}

constexpr int kShorter[] = {17, 18, 19};

// Every circuit gets the same 21 rows, with the file numbers 0 to 20 used once each. The order of
// the rows is not that of the line; `file` alone gives the place there. The function is constexpr
// so that allRowsHold can run it in the compiler.
constexpr std::vector<Field> rowsOf(Circuit c, const ControllerVersions &versions) {
    const Layout &l = layoutOf(c);
    const bool comfort = c != Circuit::Compact;
    // The Compact's own firmware decides these, not a Comfort read before:
    // its entries are taken as entered, the trim within 4 K.
    const bool wideTrim = comfort && comfortIIFrom11000(versions);
    // The two rules are independent: version 20104 without ComfortII halves the lead time but
    // keeps the trim within 4 K.
    const bool halvedPreHeat = comfort && (versions.ComfortVersion >= 20104 || versions.ComfortII);

    Field preHeat = halvedPreHeat ? whole("Edt_CP_Vorhalte", 0, 480, 120, Label{"_SVorhaltezeit"}, 2)
                                  : whole("Edt_CP_Vorhalte", 0, 240, 120, Label{"_SVorhaltezeit"}, 2);
    // 480 does not fit the single byte that whole() sets up; its half, 240, does.
    if (halvedPreHeat)
        preHeat.conversion = Conversion::Half;
    // Even the wide range fits a signed byte: 10.0 K is 100 tenths.
    Field trim{.control = "Edt_CP_Abgleich", .conversion = Conversion::Tenths, .width = 1, .isSigned = true,
               .minimum = wideTrim ? -10.0 : -4.0, .maximum = wideTrim ? 10.0 : 4.0, .fallback = 0,
               .label = Label{"_SAbgleich"}, .file = 1};
    // The TimesTen conversion stays, and its largest value, 10 * 10 = 100, fits one byte. The
    // width must be narrowed because l.reset is the very next byte (23 and 24 for HK1).
    Field band = wholeTenths("Edt_HK_Prop", 1, 10, 5, Label{"_SProportionalbereich"}, 9);
    // Whole kelvin in a byte, shown cut to whole kelvin.
    band.width = 1;
    band.isSigned = false;
    band.shown = Shown::ByConversion;

    std::vector<Field> rows;
    // Circuit 3's control mode is in no image field: it only travels
    // through the file.
    rows.push_back(at(index("CB_Fuehrung", 16), l.mode));
    rows.push_back(at(wholeTenths("Edt_CP_HG", -9, 50, 20, Label{"_SHeizgrenze"}, 3), l.limit));
    rows.push_back(at(wholeTenths("Edt_CP_HGA", -9, 50, 10, Label{"_SHGAbsenk"}, 4), l.limitSetBack));
    rows.push_back(at(wholeTenths("Edt_CP_Frost", -9, 20, 2, Label{"_SFrostschutztemperatur"}, 0), l.frost));
    rows.push_back(at(trim, l.trim));
    rows.push_back(at(preHeat, l.preHeat));
    rows.push_back(at(wholeTenths("Edt_HK_Fuss", 20, 70, 35, Label{"_SFusspunkt"}, 5), l.foot));
    rows.push_back(at({.control = "Edt_HK_Steil", .conversion = Conversion::RoundedTenths, .minimum = 0,
                       .maximum = 3, .fallback = 1.3, .label = Label{"_SSteilheit"}, .file = 6},
                      l.slope));
    rows.push_back(at(wholeTenths("Edt_HK_MaxVL", 5, 90, 70, Label{"_SMaxVL"}, 7), l.maxFlow));
    // The upper limit 20.0 is 200 tenths, which still fits the one byte before l.maxFlow.
    rows.push_back(at({.control = "Edt_HK_Raum", .conversion = Conversion::RoundedTenths, .width = 1, .minimum = 0,
                       .maximum = 20, .fallback = 0, .label = Label{"_SRaumeinfluss"}, .file = 8},
                      l.room));
    rows.push_back(at(band, l.band));
    rows.push_back(at(whole("Edt_HK_Tn", 1, 240, 30, Label{"_SNachstellzeit"}, 10), l.reset));
    rows.push_back(at(wholeTenths("Ed_Anlage_Ueber", 0, 30, 0, Label{"_SKesseluberhohung"}, 11), l.raise));
    rows.push_back(at(wholeTenths("Ed_Anlage_Spreiz", 0, 30, 20, Label{"_SSpreizung"}, 12), l.spread));
    rows.push_back(at(whole("Ed_Anlage_MinPumpe", 20, 100, 100, Label{"_SMindestdrehzahlPHK"}, 13), l.minPump));
    rows.push_back(at(whole("Ed_Anlage_PumpeNL", 1, 120, 5, Label{"_SNachlaufPHK"}, 14), l.pumpRunOn));
    rows.push_back(at(whole("Ed_Anlage_Mischer", 1, 8, 2, Label{"_SLaufzeitMischer"}, 15), l.mixer));
    rows.push_back(at(index("CB_TR", 19), l.tr));
    rows.push_back(bitAt("CB_WW_Vorrang", l.hotWater, 17));
    rows.push_back(bitAt("CB_Optimierung", l.optimise, 18));
    // For this row `mask` carries the number of characters, not a bit pattern.
    rows.push_back(at({.control = "Ed_Name_HK", .conversion = Conversion::Name, .width = kNameBytes, .file = 20,
                       .mask = kNameCharacters, .prefix = l.prefix},
                      l.name));
    // What a line without them gives: flags clear, CB_TR 0, no name.
    for (Field &f : rows)
        if (f.file >= 16 && f.file <= 19)
            f.absent = "0";
    return rows;
}

#if MV_ROW_CHECKS
// Every circuit's rows under each firmware rule, checked when compiled.
constexpr bool allRowsHold() {
    // The three version sets cover the plain rules, the halved lead time alone, and the halved
    // lead time together with the wide trim. A new version rule needs a set of its own here.
    for (Circuit c : {Circuit::HK1, Circuit::HK2, Circuit::HK3, Circuit::Compact})
        for (const ControllerVersions &v : {ControllerVersions{}, ControllerVersions{.ComfortVersion = 20104},
                                            ControllerVersions{.ComfortVersion = 11000, .ComfortII = true}})
            fields::CheckRows(rowsOf(c, v));
    // The result of CheckRows is not used, so a bad row can fail the build only by stopping the
    // constant evaluation.
    return true;
}
static_assert(allRowsHold());
#endif

} // namespace

Circuit CircuitOf(int circuit, bool comfort) {
    if (!comfort)
        return Circuit::Compact;
    // Circuits count from 0: 1 is HK2, 2 is HK3, and any other number falls to HK1.
    return circuit == 1 ? Circuit::HK2 : circuit == 2 ? Circuit::HK3 : Circuit::HK1;
}

QString LineKey(Circuit c) {
    switch (c) {
    case Circuit::HK1: return QStringLiteral("AnlHK1");
    case Circuit::HK2: return QStringLiteral("AnlHK2");
    case Circuit::HK3: return QStringLiteral("AnlHK3");
    case Circuit::Compact: return QStringLiteral("AnlHK");
    }
    return {};
}

std::vector<fields::Field> Fields(Circuit c, const ControllerVersions &versions) { return rowsOf(c, versions); }

// The span points at a constant with static lifetime, so a caller may keep it.
std::span<const int> ShorterLines() { return kShorter; }

// An item's position is the index CB_Fuehrung works with, so the order matters. The decentralised
// mode is item 3 for HK1 and HK2, but item 1 for HK3, which skips the two room modes.
std::vector<catalogue::Name> ModeItems(Circuit c, const ControllerVersions &versions) {
    std::vector<catalogue::Name> items{"_SAussentemperatur"};
    if (c != Circuit::HK3) {
        items.push_back("_SRaumtemperatur");
        items.push_back("_STATIKombiniert");
    }
    // The Compact has no decentralised mode of its own.
    if (c != Circuit::Compact && comfortIIFrom11000(versions))
        items.push_back("_SDezentraleHK");
    return items;
}

// These answers are stated apart from the layouts and have to be kept in step with them: HK3 has
// no mode position, and the Compact has none from raise to mixer.
bool ShowsMode(Circuit c) { return c != Circuit::HK3; }
bool HasCurveControls(Circuit c) { return c != Circuit::HK3; }
bool HasPlantGroup(Circuit c) { return c != Circuit::Compact; }

} // namespace anlage
