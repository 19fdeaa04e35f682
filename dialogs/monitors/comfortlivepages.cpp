/*
 * Decodes one live telegram and writes its values into the monitor's controls.
 * ShowComfortLiveValues wraps the bytes in a LiveTelegram and a LivePage, picks the function for
 * the page number and lets it read values at fixed offsets. The controls are also the memory
 * between telegrams: pump labels are switched by the text they hold, the boiler fault depends on a
 * check box set by an earlier page, and cascade operation is read from whether a label is hidden.
 * The layout therefore has to be applied before these pages can decide correctly.
 */
#include "dialogs/monitors/comfortlivepages.h"

#include "dialogs/monitors/comfortlayout.h"
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/livepage.h"
#include "link/catalogue.h"

#include <array>

namespace {

using catalogue::Name;

// The heading texts of the three circuits follow the view.
void headings(const LivePage &p, bool cooling) {
    p.controls.setText("Lbl_HK1", LoadText(cooling ? Name("_SKK1") : Name("_SHK1")));
    p.controls.setText("Lbl_HK2", LoadText(cooling ? Name("_SKK2") : Name("_SHK2")));
    p.controls.setText("Lbl_HK3", LoadText(cooling ? Name("_SKK3") : Name("_SHK3")));
}

void operatingMode(const LivePage &p, bool cooling) {
    p.controls.setText("Lbl_Anlagenbetriebsart", LoadText(cooling ? Name("_SKuhlen") : Name("_SHeizen")));
}

// The pump labels follow the view by their current text; the value
// comes with the next page that carries it.
void relabelPumps(const LivePage &p, bool cooling, bool third) {
    // Lbl_PHK alone is tested and the other pump labels follow it. When it does not contain the
    // opposite view's text nothing is written, so a percentage already on show survives a page
    // that repeats the current view.
    LiveControls &c = p.controls;
    if (cooling && c.text("Lbl_PHK").contains(LoadText("_SPHK4"))) {
        c.setText("Lbl_PHK", LoadText("_SPKK"));
        c.setText("Lbl_PHK2", LoadText("_SPKK2"));
        if (third)
            c.setText("Lbl_PHK3", LoadText("_SPKK3"));
    } else if (!cooling && c.text("Lbl_PHK").contains(LoadText("_SPKK1"))) {
        c.setText("Lbl_PHK", LoadText("_SPHK"));
        c.setText("Lbl_PHK2", LoadText("_SPHK1"));
        if (third)
            c.setText("Lbl_PHK3", LoadText("_SPHK31"));
    }
}

const ComfortTextTables &tables() { return ComfortTables(); }

// ---- page 1: base values, states and view

constexpr TemperatureRow kPage1[] = {
    {8, false, "_STA1", "Lbl_TA"},    {10, true, "_STWO1", "Lbl_TWO"},  {12, false, "_SFATV1", "Lbl_FATV"},
    {14, false, "_SFATR1", "Lbl_FATR"}, {16, false, "_STI", "Lbl_RT"},  {18, false, "_STI1", "Lbl_RT2"},
    {20, true, "_STV2", "Lbl_TV"},    {22, true, "_STV3", "Lbl_TV2"},   {24, true, "_STR2", "Lbl_TR"},
    {26, true, "_STR3", "Lbl_TR2"},   {28, true, "_STPO1", "Lbl_TPO"},  {30, true, "_STPU1", "Lbl_TPU"},
    {32, true, "_STZR1", "Lbl_TZR"},
};

// Base temperatures come first, then the states if the telegram is long enough, then the view. A
// short telegram leaves cooling false, so headings and operating mode fall back to heating and the
// state labels are hidden.
void page1(const LivePage &p) {
    const LiveTelegram &t = p.telegram;
    p.date("Lbl_Date", 4, 5, 7, 6);
    p.temperatures(kPage1, LabelStyle::OwnEquals);

    const int n = t.n();
    bool cooling = false;
    const bool states = n > 32;
    if (states) {
        // Byte 36 is circuit 1's state in the heating view, and entry 18 of CircuitStateTexts is
        // the cooling one. The length test comes along because the cooling view takes its state
        // and level from bytes 41 and 42: with n() at 39 and an 18 in byte 36, the page stays in
        // the heating view and shows entry 18 as the state.
        cooling = n > 39 && t.u8(36) == 18; // 18: "Kühlbetrieb"
        p.tableText(34, "Lbl_Status_Kessel_Val", tables().BoilerStateTexts, std::nullopt);
        p.tableText(35, "Lbl_Status_Zirk_Val", tables().CirculationStateTexts, std::nullopt);
        if (cooling) {
            p.tableText(41, "Lbl_Status_HK1_Val", tables().CircuitStateTexts, std::nullopt);
            p.tableText(42, "Lbl_HK1_Nv", tables().ComfortLevelTexts, LabelStyle::OwnEquals, Name("_SNiveauS"));
        } else {
            p.tableText(36, "Lbl_Status_HK1_Val", tables().CircuitStateTexts, std::nullopt);
        }
    }
    p.show({"Lbl_Status_Kessel", "Lbl_Status_Kessel_Val", "Lbl_Status_Zirk", "Lbl_Status_Zirk_Val", "Lbl_Status_HK1",
            "Lbl_Status_HK1_Val"},
           states);
    operatingMode(p, cooling);
    headings(p, cooling);
    // This page carries no pump percentage, so all three pump labels, the third included, are
    // switched by their text.
    relabelPumps(p, cooling, true);
}

// ---- page 2: set points, outputs, boiler counters, faults, modes and levels

constexpr TemperatureRow kPage2[] = {
    {4, false, "_STISoll", "Lbl_RTS"},   {6, false, "_STISoll1", "Lbl_RTS2"},  {8, false, "_STVSoll", "Lbl_VLS"},
    {10, false, "_STVSoll1", "Lbl_VLS2"}, {12, false, "_STWOSoll", "Lbl_TWOS"}, {14, false, "_STPOSoll", "Lbl_PS"},
};

constexpr OutputBit kPage2Outputs[] = {
    {0, "CB_PHK1"}, {1, "CB_PHK2"}, {2, "CB_PK"},  {3, "CB_M1A"},   {4, "CB_M1Z"}, {5, "CB_M2A"},  {6, "CB_M2Z"},
    {7, "CB_ULV"},  {8, "CB_PZ"},   {9, "CB_B1"},  {10, "CB_Tast"}, {11, "CB_LON"}, {12, "CB_OT"},
};
// Sits in the same word as the check boxes, directly above their bits 0 to 12. It selects the view
// and has no box, which is why it is not in the table.
constexpr uint16_t kCoolingBit = 1u << 13;

// Without a cascade the fault goes into Lbl_SKes as a whole sentence; with one, that label is
// hidden and the number goes to generator 1's fault field. Without a cascade, 17 gives the
// _SKesselD text with 17, 0 gives a bus text chosen by CB_OT, and 255 or -1 gives the plain
// _SKessel text.
void boilerFault(const LivePage &p) {
    const auto v = p.telegram.s16(26);
    if (!v)
        return;
    // Decided before this page sets the check boxes: CB_OT is the previous page's.
    if (!p.controls.isHidden("Lbl_SKes")) {
        QString text;
        if (*v == 255 || *v == -1)
            text = LoadText("_SKessel");
        else if (*v == 0)
            text = p.controls.isChecked("CB_OT") ? LoadText("_SKesselKeinOTBus") : LoadText("_SKesselKeinLONBu");
        else
            text = LabeledText(LoadText("_SKesselD"), LabelStyle::OwnEquals, QString::number(*v));
        p.controls.setText("Lbl_SKes", text);
    } else {
        p.fault("Lbl_StoerungKessel1_Val", *v, -1);
    }
}

void page2(const LivePage &p) {
    const LiveTelegram &t = p.telegram;
    p.temperatures(kPage2, LabelStyle::OwnEquals);
    // The counters are shown as signed numbers, as the controller's tools always have.
    if (const auto hours = t.u32(18))
        p.controls.setText("Lbl_Std", LabeledText(LoadText("_SBetriebsstundenKess"), LabelStyle::OwnEquals,
                                           QString::number(int32_t(*hours)) + QStringLiteral(" h")));
    if (const auto starts = t.u32(22))
        p.controls.setText("Lbl_Starts", LabeledText(LoadText("_SKesselstartsD"), LabelStyle::OwnEquals,
                                              QString::number(int32_t(*starts))));
    // Has to stay ahead of the outputs call below, which sets CB_OT from this telegram's own bits.
    boilerFault(p);
    p.number(28, "Lbl_SFue", "_SFuhlerD");
    p.tableText(29, "Lbl_HK1_BA", tables().ComfortModeTexts, LabelStyle::OwnEquals, Name("_SBAS"));
    p.tableText(31, "Lbl_HK2_BA", tables().ComfortModeTexts, LabelStyle::OwnEquals, Name("_SBAS"));
    if (const auto pk = t.u8(35))
        p.controls.setText("Lbl_PK", PercentText(LoadText("_SPK1"), *pk, LabelStyle::OwnEquals));
    const auto outputs = t.u16(16);
    p.outputs(kPage2Outputs, outputs);

    // Without its output bits the page decides no view.
    if (outputs) {
        // Both pump labels are rewritten here with their percentages, so relabelPumps is not
        // needed. A pump byte outside the telegram leaves its label as it was, even if the view
        // has changed.
        const bool cooling = (*outputs & kCoolingBit) != 0;
        operatingMode(p, cooling);
        headings(p, cooling);
        if (const auto v = t.u8(33))
            p.controls.setText("Lbl_PHK", PercentText(LoadText(cooling ? Name("_SPKK") : Name("_SPHK")), *v,
                                               LabelStyle::OwnEquals));
        if (const auto v = t.u8(34))
            p.controls.setText("Lbl_PHK2", PercentText(LoadText(cooling ? Name("_SPKK2") : Name("_SPHK1")), *v,
                                                LabelStyle::OwnEquals));
        // Bytes 30 and 32 serve as levels in the heating view only. When cooling, circuit 1's
        // level comes from page 1 and circuit 2's from byte 42 further down.
        if (!cooling) {
            p.tableText(30, "Lbl_HK1_Nv", tables().ComfortLevelTexts, LabelStyle::OwnEquals, Name("_SNiveauS"));
            p.tableText(32, "Lbl_HK2_Nv", tables().ComfortLevelTexts, LabelStyle::OwnEquals, Name("_SNiveauS"));
            // Circuit 3's percentage arrives with page 4, so here its label is only switched
            // between the views when it still holds the other view's text.
            if (p.controls.text("Lbl_PHK3").contains(LoadText("_SPKK1")))
                p.controls.setText("Lbl_PHK3", LoadText("_SPHK31"));
        } else if (p.controls.text("Lbl_PHK3").contains(LoadText("_SPHK4"))) {
            p.controls.setText("Lbl_PHK3", LoadText("_SPKK3"));
        }
    }

    // The labels are shown by length alone, but the text also needs the output word: without it
    // the page cannot tell whether byte 36 or byte 41 holds the state, and the old text stays.
    const bool state = t.n() > 34;
    p.show({"Lbl_Status_HK2", "Lbl_Status_HK2_Val"}, state);
    if (state && outputs) {
        if (!(*outputs & kCoolingBit)) {
            p.tableText(36, "Lbl_Status_HK2_Val", tables().CircuitStateTexts, std::nullopt);
        } else {
            p.tableText(41, "Lbl_Status_HK2_Val", tables().CircuitStateTexts, std::nullopt);
            p.tableText(42, "Lbl_HK2_Nv", tables().ComfortLevelTexts, LabelStyle::OwnEquals, Name("_SNiveauS"));
        }
    }
}

// ---- page 3: wood boiler

constexpr TemperatureRow kPage3[] = {
    {4, true, "_STVKH", "Lbl_TVKH"}, {6, true, "_STRKH", "Lbl_TRKH"}, {8, true, "_STPOKH", "Lbl_TPOKH"}};

void page3(const LivePage &p) {
    p.temperatures(kPage3, LabelStyle::AddEquals);
    // One byte serves three controls: bits 0x01 and 0x02 go to the two boxes here, and pump()
    // reads the same byte again for CB_PKH and its label.
    const auto bits = p.telegram.u8(10);
    p.bit("CB_ULVKH", bits, 0x01);
    p.bit("CB_LED", bits, 0x02);
    p.pump(10, "CB_PKH", "Lbl_PKH", "_SPKH");
    p.tableText(11, "Lbl_Status_Holz_Val", tables().WoodBoilerStateTexts, std::nullopt);
}

// ---- page 4: heating circuit 3 (or cooling circuit 3)

constexpr TemperatureRow kPage4[] = {
    {4, true, "_STV5", "Lbl_TV3"},         {6, true, "_STR5", "Lbl_TR3"},
    {8, true, "_STISoll2", "Lbl_TI3soll"}, {10, true, "_STVSoll2", "Lbl_TV3soll"},
};

void page4(const LivePage &p) {
    const LiveTelegram &t = p.telegram;
    p.temperatures(kPage4, LabelStyle::AddEquals);
    p.tableText(12, "Lbl_BA3", tables().ComfortModeTexts, LabelStyle::AddEquals, Name("_SBA"));
    const auto mixer = t.u8(14);
    p.bit("CB_M3auf", mixer, 0x01);
    p.bit("CB_M3zu", mixer, 0x02);

    // An 18 in byte 15 means cooling, and then state and level move to bytes 16 and 17; otherwise
    // they are in 15 and 13. If byte 15 is outside the telegram, the comparison with the empty
    // value is false and the view is heating.
    const bool cooling = t.n() > 14 && t.u8(15) == 18;
    p.tableText(cooling ? 16 : 15, "Lbl_Status_HK3_Val", tables().CircuitStateTexts, std::nullopt);
    headings(p, cooling);
    p.pump(14, "CB_PHK3", "Lbl_PHK3", cooling ? Name("_SPKK31") : Name("_SPHK3"));
    p.tableText(cooling ? 17 : 13, "Lbl_Niveau3", tables().ComfortLevelTexts, LabelStyle::AddEquals, Name("_SNiveau"));
    // Passes false for the third pump because pump() has just written Lbl_PHK3 with its value;
    // switching it by text here would replace that with a bare label.
    relabelPumps(p, cooling, false);
}

// ---- page 5: pool circuit

constexpr TemperatureRow kPage5[] = {
    {4, true, "_STSB1", "Lbl_TSB"},          {6, true, "_STVSB", "Lbl_TVSB"},
    {8, true, "_STRSB1", "Lbl_TRSB"},        {10, false, "_STSBSoll1", "Lbl_TSBsoll"},
    {12, false, "_STVSBSoll", "Lbl_TVSBsoll"},
};

void page5(const LivePage &p) {
    const LiveTelegram &t = p.telegram;
    p.temperatures(kPage5, LabelStyle::AddEquals);
    // The range tests also keep the index inside the tables. Mode 3 gives _SDauerndNormal from
    // ProgramTexts, mode 7 gives _SAnlageAus from ComfortModeTexts, and 19 gives _SUnbekannt
    // although the mode table goes on to entry 32.
    if (const auto mode = t.u8(14)) {
        // 0 to 5 the pool's own programs, 6 to 18 the circuits' modes.
        const QString text = *mode <= 5    ? tables().ProgramTexts[*mode]
                             : *mode <= 18 ? tables().ComfortModeTexts[*mode]
                                           : LoadText("_SUnbekannt");
        p.controls.setText("Lbl_BASB", LabeledText(LoadText("_SBA"), LabelStyle::AddEquals, text));
    }
    p.tableText(15, "Lbl_NiveauSB", tables().ComfortLevelTexts, LabelStyle::AddEquals, Name("_SNiveau"));
    if (const auto up = t.u8(16))
        p.controls.setText("Lbl_UP", LabeledText(LoadText("_SUP"), LabelStyle::AddEquals,
                                          LoadText(*up & 0x01 ? Name("_SEin1") : Name("_SAus2"))));
    // Byte 17 holds the two mixer bits and is read again by pump() for the pool pump, as on pages
    // 3 and 4.
    const auto mixer = t.u8(17);
    p.bit("CB_MSBauf", mixer, 0x01);
    p.bit("CB_MSBzu", mixer, 0x02);
    p.pump(17, "CB_PHKSB", "Lbl_PHKSB", "_SPHKSB1");
    p.tableText(18, "Lbl_Status_SB_Val", tables().CircuitStateTexts, std::nullopt);
}

// ---- page 6: pellet stove

constexpr TemperatureRow kPage6[] = {
    {4, false, "_STRutsche", "Lbl_TRutsche"},
    {6, false, "_STLuft", "Lbl_TLuft"},
    {8, false, "_STAbgas", "Lbl_TAbgas"},
    {10, false, "_STWT", "Lbl_TWT"},
};

void page6(const LivePage &p) {
    const LiveTelegram &t = p.telegram;
    p.temperatures(kPage6, LabelStyle::AddEquals);
    if (const auto fan = t.u8(12))
        p.controls.setText("Lbl_Geblaese", PercentText(LoadText("_SNGeblase"), *fan, LabelStyle::AddEquals));
    if (const auto air = t.s16(13))
        p.controls.setText("Lbl_Luft", TenthsText(LoadText("_SVLuft"), *air, "m³/h"));
    // The masks pick four single bits out of the word. 0x284, for example, contains those of
    // CB_Zuendung, CB_Ofen and CB_Schnecke but not that of CB_Geblaese.
    if (const auto bits = t.u16(15)) {
        p.bit("CB_Zuendung", bits, 0x004);
        p.bit("CB_Ofen", bits, 0x080);
        p.bit("CB_Schnecke", bits, 0x200);
        p.bit("CB_Geblaese", bits, 0x400);
    }
    if (const auto screw = t.s16(17))
        p.controls.setText("Lbl_Schnecke", TenthsText(LoadText("_SSchneckeEin"), *screw, "s"));
    if (const auto power = t.s16(19))
        p.controls.setText("Lbl_PSoll", TenthsText(LoadText("_SPsoll"), *power, "kW"));
    const auto mode = t.s16(21);
    const auto value = t.s16(23);
    // Both words are needed: the mode decides whether the value is read as minutes, seconds or
    // tenths of a kilowatt, or not used at all.
    if (mode && value)
        p.controls.setText("Lbl_Modus", PelletModeText(*mode, *value));
    if (const auto hours = t.u32(25))
        p.controls.setText("Lbl_BHOfen", LabeledText(LoadText("_SOfen"), LabelStyle::AddEquals,
                                              QString::number(int32_t(*hours)) + QStringLiteral(" h")));
    const auto faults = t.u32(29);
    const auto moreFaults = t.u16(33);
    // The fault bits are shown raw as twelve hex digits with leading zeros, so 0x12 and 0x3 appear
    // as "00000012 0003". With one part absent the previous text stays, so parts of two telegrams
    // are not mixed.
    if (faults && moreFaults)
        p.controls.setText("Lbl_StoerungOfen",
                           QString::asprintf("%08x %04x", unsigned(*faults), unsigned(*moreFaults)));
    p.tableText(35, "Lbl_Meldung", tables().StoveMessageTexts, std::nullopt, std::nullopt, "_SUnbekannt1");
    // Entry 8 ("unbekannt") of the state table is never selected here.
    p.tableText(36, "Lbl_Status_Pellet_Val", tables().PelletStateTexts, std::nullopt, std::nullopt,
                "_SUnbekannt1", 7);
}

// ---- page 7: cascade of heat generators and SI store

constexpr TemperatureRow kPage7[] = {
    {4, true, "_STWE", "Lbl_TWE"},           {6, true, "_STWA", "Lbl_TWA"},
    {8, true, "_STWS", "Lbl_TWS"},           {10, true, "_STVSI", "Lbl_TVSI"},
    {19, true, "_STK", "Lbl_TK"},            {21, true, "_SFATVW1", "Lbl_FA_TV_WEZ1"},
    {23, true, "_SFATVW2", "Lbl_FA_TV_WEZ2"},
};
// Kept apart from kPage7 because these offsets belong to the long form; page7 returns before using
// them when n() is below 33.
constexpr TemperatureRow kPage7Long[] = {
    {36, true, "_SFATVW3", "Lbl_FA_TV_WEZ3"},
    {42, true, "_SFATVW4", "Lbl_FA_TV_WEZ4"},
};

// "label = 12.5 kW", or the placeholder for a missing or invalid value.
void power(const LivePage &p, int at, const char *control, Name label, bool valid) {
    // A value outside the telegram leaves the label untouched. The dashes are for a value that was
    // received but is the placeholder or is marked invalid by the caller.
    if (const auto v = p.telegram.s16(at)) {
        const QString l = LoadText(label);
        const bool shown = valid && !ShowsPlaceholder(*v, kComfortPlaceholder);
        p.controls.setText(control, shown ? TenthsText(l, *v, "kW")
                                   : LabeledText(l, LabelStyle::AddEquals, QStringLiteral("--.- kW")));
    }
}

void page7Generators(const LivePage &p, uint8_t &boilerCount) {
    const LiveTelegram &t = p.telegram;
    // A telegram too short for the count stands for two generators, which hides the controls of
    // generators 3 and 4. The result goes to the caller's variable and outlives this call.
    boilerCount = t.n() >= 32 ? *t.u8(33) : 2;
    // Cascade operation is taken from Lbl_PsollKas, which the layout shows only with a cascade.
    // With a cascade and a count of 3, generator 3 appears and generator 4 is hidden; without a
    // cascade both are hidden whatever the count.
    const GeneratorVisibility g = GeneratorsVisible(!p.controls.isHidden("Lbl_PsollKas"), boilerCount);
    for (const char *control : kGenerator3Controls)
        p.controls.setHidden(control, !g.third);
    for (const char *control : kGenerator4Controls)
        p.controls.setHidden(control, !g.fourth);
}

void page7(const LivePage &p) {
    const LiveTelegram &t = p.telegram;
    p.temperatures(kPage7, LabelStyle::AddEquals);
    p.tableText(16, "Lbl_Status_SI_Val", tables().StoreStateTexts, std::nullopt);
    const auto store = t.u8(17);
    p.bit("CB_LP", store, 0x01);
    p.bit("CB_B1K", store, 0x02);
    p.pump(17, "CB_PSL", "Lbl_PSL", "_SPSL");
    const auto generators = t.u8(18);
    p.bit("CB_B2K", generators, 0x01);
    p.bit("CB_B3K", generators, 0x20);
    p.bit("CB_B4K", generators, 0x40);

    // Bit 0 of byte 31 vouches for the three powers at 25, 27 and 29 together. If the byte is
    // outside the telegram, all three labels keep their text.
    if (const auto validity = t.u8(31)) {
        const bool valid = *validity & 0x01;
        power(p, 25, "Lbl_PsollKas", "_SPsollKas", valid);
        power(p, 27, "Lbl_PsollWEZ1", "_SPsollW1", valid);
        power(p, 29, "Lbl_PsollWEZ2", "_SPsollW2", valid);
    }
    const int n = t.n();
    // At n() of exactly 32 this branch still applies, although page7Generators already reads the
    // generator count from byte 33.
    if (n < 33) {
        // The short form: a one-byte fault of generator 2.
        p.fault("Lbl_StoerungKessel2_Val", t.u8(32), 255);
        return;
    }
    // The long form has two-byte faults, so -1 takes the place of 255: all bits set in either
    // width.
    p.fault("Lbl_StoerungKessel2_Val", t.s16(34), -1);
    p.temperatures(kPage7Long, LabelStyle::AddEquals);
    // Byte 31 is not consulted for generators 3 and 4, hence the fixed true; the placeholder test
    // in power() still applies.
    power(p, 38, "Lbl_PsollWEZ3", "_SPsollW3", true);
    p.fault("Lbl_StoerungKessel3_Val", t.s16(40), -1);
    power(p, 44, "Lbl_PsollWEZ4", "_SPsollW4", true);
    p.fault("Lbl_StoerungKessel4_Val", t.s16(46), -1);
}

} // namespace

void ShowComfortLiveValues(const uint8_t *bytes, int length, bool windowShown, LiveControls &controls,
                           uint8_t &boilerCount) {
    const LiveTelegram t(bytes, length);
    const LivePage p(t, controls, kComfortPlaceholder);
    const uint8_t page = t.page();
    // Comes before the test for a shown window, so the count and the visibility of the generator
    // controls stay current while it is hidden. Only then may page7 fill those controls.
    if (page == 7)
        page7Generators(p, boilerCount);
    if (!windowShown)
        return;
    switch (page) {
    case 1: page1(p); break;
    case 2: page2(p); break;
    case 3: page3(p); break;
    case 4: page4(p); break;
    case 5: page5(p); break;
    case 6: page6(p); break;
    case 7: page7(p); break;
    default: break; // page 0 and above 7: not a page of this controller
    }
}
