/*
 * Maps the cascade and store settings to field rows and holds the rules that tie the generator
 * types, the base-load choice and the visible groups together. The rules work on list indices, not
 * on image bytes: TypesOf translates the bytes, ApplyTypeRules reduces the types to two groups,
 * and the base-load and layout functions build on the result. They keep no state, so the caller
 * passes in the current variant and layout and applies what comes back.
 */
#include "dialogs/comfort/sikasfields.h"

#include "link/catalogue.h"

namespace sikas {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Item;
using fields::Label;
using fields::OnBad;

constexpr int kWord = 2;
constexpr int kHotWater = 1283;

// Byte 0 is a count without selection, stored back as 0; a byte beyond
// four generators shows one.
constexpr Item kCountItems[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, -1}};
// Byte 3 shows the Modbus boiler as well, which stores 5.
constexpr Item kTypeItems[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {3, 3}};
// Signal bytes and list indices are the same here; another byte shows entry 0.
constexpr Item kSignalItems[] = {{0, 0}, {1, 1}, {2, 2}};

constexpr Field whole(const char *control, int offset, int width, double minimum, double maximum, double fallback,
                      Label label, int file) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = width,
            .minimum = minimum, .maximum = maximum, .fallback = fallback, .label = label, .file = file};
}
// Whole units stored times ten; the text left alone keeps a device's tenths.
constexpr Field timesTen(const char *control, int offset, bool isSigned, double minimum, double maximum,
                         double fallback, Label label, int file) {
    // Two bytes are needed because 999 is stored as 9990. The outdoor temperature limits also need
    // the sign: -30 is stored as -300.
    return {.control = control, .offset = offset, .conversion = Conversion::TimesTen, .width = kWord,
            .isSigned = isSigned, .minimum = minimum, .maximum = maximum, .fallback = fallback, .label = label,
            .file = file, .keepUnchanged = true};
}
// Not in the line: a load leaves them.
constexpr Field unloaded(Field f) {
    // Works on its own copy of the row, so it can wrap the other row helpers inside the constant
    // table.
    f.keepOnLoad = true;
    return f;
}
// A selection outside the list keeps the byte.
constexpr Field list(const char *control, int offset, std::span<const Item> items, int other, int file) {
    // `other` is the index shown for a byte that no item lists, whereas a selection that matches
    // no item leaves the byte alone.
    return {.control = control, .offset = offset, .conversion = Conversion::Index, .width = 1, .onBad = OnBad::Keep,
            .file = file, .other = other, .items = items};
}
// These boxes share one byte and differ by mask; the second-stage box and generator 2's box both
// use 0x02, which makes their order in the table matter.
constexpr Field hotWater(const char *control, int mask, int file) {
    return {.control = control, .offset = kHotWater, .conversion = Conversion::Bit, .width = 1, .file = file,
            .mask = mask};
}

constexpr Field kFields[] = {
    {.control = "Ed_Si_MinDrehzahlPSL", .offset = 2102, .conversion = Conversion::Fives, .width = 1, .minimum = 25,
     .maximum = 100, .fallback = 25, .label = Label{"_SMinDrehzahlPumpePSL"}, .file = 0},
    list("CB_Anzahl_WEZ", Count, kCountItems, 0, 13),
    {.control = "CB_Grundlastkessel", .conversion = Conversion::FileOnly, .file = 14},
    whole("Ed_Kas_Einschaltverz", 2108, 1, 1, 60, 1, Label{"_SEinschaltverzogerungKaskade"}, 1),
    timesTen("Ed_Kas_Proportional", 2114, false, 1, 99, 20, Label{"_SProportionalbereichKas"}, 2),
    whole("Ed_Kas_Nachstellzeit", 2111, 1, 1, 240, 20, Label{"_SNachstellzeitKas"}, 3),
    whole("Ed_Kas_Folgeumkehr", 2116, kWord, 0, 999, 200, Label{"_SZeitBisZurFolgeumkehr"}, 4),
    unloaded(whole("Ed_Kas_Folgeumkehr_s", 3690, kWord, 0, 999, 200, Label{"_SFolgeumkehrSpitzenlast"}, -1)),
    unloaded(timesTen("Ed_Sperren_ueber_AT", 3656, true, -26, 50, 40, Label{"_SSperrenUeberAT"}, -1)),
    unloaded(timesTen("Ed_Sperren_unter_AT", 3654, true, -30, 46, -30, Label{"_SSperrenUnterAT"}, -1)),
    list("CB_Kas_Typ_WEZ1", TypeOf[0], kTypeItems, 0, 15),
    list("CB_Kas_Typ_WEZ2", TypeOf[1], kTypeItems, 0, 16),
    list("CB_Kas_Typ_WEZ3", TypeOf[2], kTypeItems, 0, 27),
    list("CB_Kas_Typ_WEZ4", TypeOf[3], kTypeItems, 0, 28),
    timesTen("Ed_Kas_MaxP1", 2118, false, 1, 999, 50, Label{"_SMaximaleLeistungKas"}, 5),
    timesTen("Ed_Kas_MaxP2", 2120, false, 1, 999, 50, Label{"_SMaximaleLeistungKas"}, 6),
    timesTen("Ed_Kas_MaxP3", 3665, false, 1, 999, 50, Label{"_SMaximaleLeistungKas"}, 21),
    timesTen("Ed_Kas_MaxP4", 3679, false, 1, 999, 50, Label{"_SMaximaleLeistungKas"}, 22),
    whole("Ed_Kas_MinLZ1", 2112, 1, 1, 99, 5, Label{"_SMindestlaufzeitKas"}, 7),
    whole("Ed_Kas_MinLZ2", 2113, 1, 1, 99, 5, Label{"_SMindestlaufzeitKas"}, 8),
    whole("Ed_Kas_MinLZ3", 3664, 1, 1, 99, 5, Label{"_SMindestlaufzeitKas"}, 23),
    whole("Ed_Kas_MinLZ4", 3678, 1, 1, 99, 5, Label{"_SMindestlaufzeitKas"}, 24),
    whole("Ed_Kas_VZ1", 2109, 1, 1, 60, 5, Label{"_SEinschaltverzogerungKas"}, 9),
    whole("Ed_Kas_VZ2", 2110, 1, 1, 60, 5, Label{"_SEinschaltverzogerungKas"}, 10),
    whole("Ed_Kas_VZ3", 3663, 1, 1, 60, 5, Label{"_SEinschaltverzogerungKas"}, 25),
    whole("Ed_Kas_VZ4", 3677, 1, 1, 60, 5, Label{"_SEinschaltverzogerungKas"}, 26),
    hotWater("CB_Kas_WEZ1_WW", 0x01, 18),
    hotWater("CB_Kas_WEZ2_WW", 0x02, 19),
    hotWater("CB_Kas_WEZ3_WW", 0x08, 29),
    hotWater("CB_Kas_WEZ4_WW", 0x10, 30),
    list("CB_Ansteuerung_PK", 2103, kSignalItems, 0, 17),
    timesTen("Ed_Kas_AbschaltTA2", 2122, true, -20, 50, 7, Label{"_SAbschaltTA2Stufe"}, 11),
    whole("Ed_Kas_Einschaltverz_2", 2124, 1, 1, 99, 5, Label{"_SEinschaltverzogerung2Stufe"}, 12),
    hotWater("CB_Kas_2Stufe_WW", 0x02, 20),
};

constexpr uint32_t kVariant1 = 0x100000, kVariant2 = 0x800000;
// An index of the count list, not a number: index 2 stands for three generators.
constexpr int kCountThree = 2;

// The two pellet types give the same text, in line with SameGroup; None and unknown types give an
// empty one.
QString groupText(int type) {
    switch (type) {
    case SingleStage: return LoadText("_SEinstufig");
    case GasCondensing: return LoadText("_SGasbrennwert");
    case Pellet:
    case PelletModbus: return LoadText("_SPelletskessel");
    default: return {};
    }
}

// The first generator (index 1..3) outside generator 1's group, -1 for none.
int firstOutside(const Types &t) {
    // Starts at 1 because generator 1 defines the group, and returns the lowest match: types 0, 0,
    // 2, 1 give 2, the third generator.
    for (int i = 1; i < 4; ++i)
        if (!SameGroup(t[size_t(i)], t[0]))
            return i;
    return -1;
}

} // namespace

fields::Table Fields() { return kFields; }

int VariantOf(uint32_t flags, int current) {
    // Tested first, so variant 2 wins when both flags are set.
    if (flags & kVariant2)
        return 2;
    if (flags & kVariant1)
        return 1;
    return current;
}

bool SameGroup(int a, int b) {
    const auto pellet = [](int t) { return t == Pellet || t == PelletModbus; };
    return a == b || (pellet(a) && pellet(b));
}

Types TypesOf(const SettingsView &image) {
    Types t{};
    for (size_t i = 0; i < t.size(); ++i) {
        const uint8_t byte = image.u8(TypeOf[i]);
        // Byte 5 has to be tested before the range check, which would turn it into SingleStage.
        // Bytes 5, 4, 2, 3 become types 3, 0, 2, 3.
        t[i] = byte == 5 ? int(PelletModbus) : byte > 3 ? int(SingleStage) : int(byte);
    }
    return t;
}

int BaseLoadIndex(uint8_t byte, const Types &types) {
    // The range check comes first because the byte is used as an array index. With types 0, 1, 0,
    // 0 byte 1 gives 1, while byte 2 gives 0 since that generator is in generator 1's group.
    return byte >= 1 && byte <= 3 && !SameGroup(types[byte], types[0]) ? 1 : 0;
}

// Stores the first generator outside the group, so a byte may change although the list index
// doesn't: with types 0, 2, 0, 2 byte 3 shows index 1 and is stored back as 1. Index 1 without
// such a generator stores 0.
uint8_t BaseLoadByte(int index, const Types &types) {
    const int other = firstOutside(types);
    return index == 1 && other > 0 ? uint8_t(other) : 0;
}

// Settles the types from generator 1 upwards, so a lower generator's choice wins over a higher
// one's. The variant's limits come first, because a Modbus boiler they remove must not spread to
// the others.
Types ApplyTypeRules(Types t, int variant, bool shown3, bool shown4) {
    if ((variant == 1 || variant == 2) && t[0] == PelletModbus)
        t[0] = SingleStage;
    // Generator 4 isn't touched here: in variant 2, types 3, 3, 3, 3 end as 0, 0, 0, 3.
    if (variant == 2)
        for (size_t i : {1u, 2u})
            if (t[i] == PelletModbus)
                t[i] = SingleStage;
    // A Modbus boiler passes its type on to the generators after it, which leaves no further group
    // to check.
    if (t[0] == PelletModbus) {
        t[1] = t[2] = t[3] = PelletModbus;
        return t;
    }
    // Holds the second permitted group, None as long as the generators so far share generator 1's.
    int other = SameGroup(t[1], t[0]) ? None : t[1];
    if (t[1] == PelletModbus) {
        t[2] = t[3] = PelletModbus;
        return t;
    }
    // A hidden generator 3 is skipped. A shown one either opens the second group or, if that is
    // taken by another type, falls back to generator 1's type: 0, 1, 2 becomes 0, 1, 0.
    if (shown3 && !SameGroup(t[2], t[0]) && (other == None || !SameGroup(t[2], other))) {
        if (other == None)
            other = t[2];
        else
            t[2] = t[0];
    }
    // Must follow the fallback above, so that a Modbus type just replaced there isn't passed on.
    // Otherwise generator 4 falls back when it would make a third group: with both shown, 0, 0, 1,
    // 2 becomes 0, 0, 1, 0. While `other` is None it may itself be the second group.
    if (t[2] == PelletModbus)
        t[3] = PelletModbus;
    else if (shown4 && other != None && !SameGroup(t[3], t[0]) && !SameGroup(t[3], other))
        t[3] = t[0];
    return t;
}

// Starts from what shows now and changes just the parts the model decides.
Layout UpdateLayout(const Layout &now, int count, const Types &types, int baseIndex, bool cascadeShown) {
    if (!cascadeShown)
        return now;
    Layout l = now;
    l.severalCaption.clear();
    // Without a selection the two-stage group stays as it was; the other two cases set it.
    if (count < 0) {
        l.severalBoilers = false;
        l.generators = {};
    } else if (count == 0) {
        l.twoStage = true;
        l.severalBoilers = false;
        l.generators = {};
    } else {
        l.twoStage = false;
        l.severalBoilers = true;
        l.severalCaption = count == 1   ? LoadText("_SKaskadeAus2Kesseln")
                           : count == 2 ? LoadText("_SKaskadeAus3Kesseln")
                                        : LoadText("_SKaskadeAus4Kesseln");
        // The count is an index, so 1 means two generators, 2 three and 3 four.
        l.generators = {true, true, count >= 2, count == 3};
    }
    const int other = firstOutside(types);
    // The number before the colon is the generator's, one above its index. Types 0, 0, 2, 2 give a
    // first item for generator 1 and a second starting with "3:"; with a single group both items
    // are equal.
    l.groupItems[0] = QStringLiteral("1:") + groupText(types[0]);
    l.groupItems[1] = other > 0 ? QString::number(other + 1) + QLatin1Char(':') + groupText(types[size_t(other)])
                                : l.groupItems[0];
    const auto shown = [&l](int index) { return index == 0 || index == 1 ? l.groupItems[index] : QString(); };
    // Compares the selected item with the opposite one. An index other than 0 or 1 yields two
    // empty texts, so the groups stay hidden, as they do when both items are equal.
    l.groups = shown(baseIndex) != shown(baseIndex < 0 ? -1 : 1 - baseIndex);
    l.reversalCaption = l.groups ? LoadText("_SFolgeumkehrGrundlast") : LoadText("_SZeitBisZurFolgeumkehr");
    return l;
}

// No selection, -1, also counts as below three and becomes index 2; other variants keep the index
// as it is.
int ChosenCount(int index, int variant) { return variant == 2 && index < kCountThree ? kCountThree : index; }

// Both conditions are needed: 20201 at show with a file of 20200 gives -1, while a file of 20201
// keeps its index.
int LoadedCount(int index, uint16_t versionAtShow, uint16_t fileVersion) {
    return versionAtShow > 20200 && fileVersion < 20201 ? -1 : index;
}

} // namespace sikas
