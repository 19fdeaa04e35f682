/*
 * Keeps the table of channels the logger can record and turns a selection of them into channel
 * masks, a record size and a record capacity. The selection bytes of one shared table carry the
 * state: presets, clearing and offering only rewrite these bytes, and nothing derived from them is
 * stored here. ComputeChannelMask must therefore run after a change of selection, and it may
 * itself alter bytes in the table it is given. Channel names sit in a separate list tied to the
 * table by channel number, and the copies made by LoadTexts stay in the language in which they
 * were loaded.
 */
#include "mainwindow/logger/logchannels.h"

#include "link/catalogue.h"

namespace logger {

namespace {
// A row's position is its channel number; the numbers at the line ends are only for the reader.
// Inserting or removing a row would shift all later channels against the mask bits, the name list
// and the presets, which use the same numbers. A missing row at the end would still compile and be
// zero-filled, which means offered. The row behind a two-word format (20 to 29) must stay reserved
// for the second word, as 42 is for 41.
constexpr ChannelTable kInitial = {{
    {1, 0, 0, 0}, // 0
    {1, 0, 0, 0}, // 1
    {0, 1, 0, kSolar | kSolar2}, // 2
    {0, 1, 0, kSolar | kSolar2}, // 3
    {0, 1, 0, kSolar}, // 4
    {0, 1, 0, kSolar}, // 5
    {0, 0, 1, kSolar}, // 6
    {0, 3, 2, kSolar}, // 7
    {0, 0, 3, kSolar}, // 8
    {0, 0, 4, kSolar}, // 9
    {0, 1, 0, kComfort | kCompact}, // 10
    {0, 1, 0, kComfort | kCompact}, // 11
    {0, 1, 0, kComfort | kCompact}, // 12
    {0, 1, 0, kComfort | kCompact}, // 13
    {0, 1, 0, kComfort | kCompact}, // 14
    {0, 1, 0, kComfort}, // 15
    {0, 1, 0, kComfort}, // 16
    {0, 1, 0, kComfort}, // 17
    {0, 1, 0, kComfort}, // 18
    {0, 1, 0, kComfort}, // 19
    {0, 1, 0, kComfort}, // 20
    {0, 1, 0, kComfort}, // 21
    {0, 1, 0, kComfort | kCompact}, // 22
    {0, 1, 0, kComfort | kCompact}, // 23
    {0, 1, 0, kComfort}, // 24
    {0, 1, 0, kComfort | kCompact}, // 25
    {0, 1, 0, kComfort}, // 26
    {0, 1, 0, kComfort | kCompact}, // 27
    {0, 1, 0, kComfort}, // 28
    {0, 0, 5, kComfort}, // 29
    {255, 0, 0, kComfort}, // 30
    {0, 0, 4, kComfort}, // 31
    {255, 0, 0, kComfort}, // 32
    {0, 0, 4, kComfort}, // 33
    {0, 5, 4, kComfort | kCompact}, // 34
    {0, 5, 4, kComfort}, // 35
    {0, 0, 10, kComfort | kCompact}, // 36
    {0, 0, 10, kComfort}, // 37
    {0, 5, 11, kComfort}, // 38
    {0, 5, 4, kComfort}, // 39
    {255, 0, 0, kComfort}, // 40
    {0, 0, 20, kSolar | kSolar2}, // 41
    {255, 0, 0, kSolar | kSolar2}, // 42
    {0, 0, 20, kSolar | kSolar2}, // 43
    {255, 0, 0, kSolar | kSolar2}, // 44
    {0, 1, 0, kFresh}, // 45
    {0, 1, 0, kFresh}, // 46
    {0, 1, 0, kFresh}, // 47
    {0, 1, 0, kFresh}, // 48
    {0, 1, 0, kFresh}, // 49
    {0, 5, 4, kFresh}, // 50
    {255, 0, 14, kFresh}, // 51
    {255, 0, 14, kFresh}, // 52
    {0, 1, 0, kFresh}, // 53
    {255, 1, 0, kFresh}, // 54
    {255, 1, 0, kFresh}, // 55
    {255, 1, 0, kFresh}, // 56
    {255, 0, 13, kFresh}, // 57
    {255, 0, 4, kFresh}, // 58
    {255, 0, 4, kFresh}, // 59
    {0, 0, 4, kSolar}, // 60
    {0, 0, 4, kSolar}, // 61
    {0, 1, 0, kCircuit3}, // 62
    {0, 1, 0, kCircuit3}, // 63
    {0, 1, 0, kCircuit3}, // 64
    {0, 1, 0, kCircuit3}, // 65
    {0, 0, 10, kCircuit3}, // 66
    {0, 0, 4, kCircuit3}, // 67
    // 68 and 77 name three outputs (pump, mixer open, mixer closed): one
    // bit each, as the Compact's outputs, so that every value stands under
    // its own heading.
    {255, 0, 16, kCircuit3}, // 68
    {0, 1, 0, kPool}, // 69
    {0, 1, 0, kPool}, // 70
    {0, 1, 0, kPool}, // 71
    {0, 1, 0, kPool}, // 72
    {0, 1, 0, kPool}, // 73
    {0, 5, 4, kPool}, // 74
    {0, 0, 9, kPool}, // 75
    {0, 1, 4, kPool}, // 76
    {255, 0, 16, kPool}, // 77
    {0, 0, 21, kPellet}, // 78
    {255, 0, 0, kPellet}, // 79
    {0, 0, 0, kPellet}, // 80
    {0, 1, 0, kPellet}, // 81
    {0, 1, 0, kPellet}, // 82
    {0, 1, 0, kPellet}, // 83
    {0, 1, 0, kPellet}, // 84
    {0, 1, 0, kPellet}, // 85
    {0, 0, 8, kPellet}, // 86
    {0, 0, 20, kPellet}, // 87
    {255, 0, 0, kPellet}, // 88
    {0, 0, 22, kPellet}, // 89
    {255, 0, 0, kPellet}, // 90
    {0, 0, 12, kPellet}, // 91
    {0, 0, 6, kPellet}, // 92
    {0, 1, 0, kWood}, // 93
    {0, 1, 0, kWood}, // 94
    {0, 1, 0, kWood}, // 95
    {0, 0, 15, kWood}, // 96
    {0, 1, 0, kPellet}, // 97
    {0, 1, 16, kCompact}, // 98
    {0, 0, 30, kComfort}, // 99
    {0, 0, 31, kComfort}, // 100
    {0, 0, 32, kComfort}, // 101
    {0, 0, 32, kComfort}, // 102
    {0, 0, 32, kCircuit3}, // 103
    {0, 0, 32, kPool}, // 104
    {0, 0, 33, kPellet}, // 105
    {0, 0, 34, kWood}, // 106
    {0, 0, 35, kFresh}, // 107
    {0, 0, 36, kSolar2}, // 108
    {0, 1, 0, kSolar2}, // 109
    {0, 1, 0, kSolar2}, // 110
    {0, 1, 0, kSolar2}, // 111
    {0, 1, 0, kSolar2}, // 112
    {0, 1, 0, kSolar2}, // 113
    {0, 3, 37, kSolar2}, // 114
}};
} // namespace

const ChannelTable &InitialChannels() { return kInitial; }

// The working copy is made from the initial table on the first call and lives until the program
// ends. Callers get a reference to this one table, so a change made through it is seen by later
// callers, and nothing here sets it back to the initial bytes.
ChannelTable &Channels() {
    static ChannelTable table = kInitial;
    return table;
}

namespace {
// Long and short name of every channel that has names; the others have none.
struct ChannelNameRow {
    int channel;
    // Catalogue keys rather than display text: the text is looked up at each request, so the list
    // itself does not depend on the language.
    catalogue::Name longName;
    catalogue::Name shortName;
};
// Searched by channel number, so the order of rows has no effect; with two rows for one channel
// the first would win. Channels 30, 32, 40, 42, 44, 79, 88 and 90 have no row.
constexpr ChannelNameRow kChannelNames[] = {
    {0, "_SDatum", "_SDatum"},
    {1, "_SUhrzeit", "_SUhr"},
    {2, "_STSA", "_STSA"},
    {3, "_STSE", "_STSE"},
    {4, "_STWU", "_STWU"},
    {5, "_STWU2T2", "_STWU2T2"},
    {6, "_SAusgangeSolar", "_SPSOOUT1ULVOUT2"},
    {7, "_SStatusSolarStorung", "_SStatusSolarStoer"},
    {8, "_SStatusFrostCtr", "_SStatFrostCtr"},
    {9, "_SZahlerSchwerkraft", "_SSchwerkraft"},
    {10, "_STA", "_STA"},
    {11, "_STWO", "_STWO"},
    {12, "_SFATV", "_SFATV"},
    {13, "_SFATR", "_SFATR"},
    {14, "_SRaumtempHK1", "_SRT"},
    {15, "_SRaumtempHK2", "_SRT2"},
    {16, "_STV", "_STV"},
    {17, "_STV21", "_STV21"},
    {18, "_STR", "_STR"},
    {19, "_STR21", "_STR21"},
    {20, "_STPO", "_STPO"},
    {21, "_STPU", "_STPU"},
    {22, "_STZR", "_STZR"},
    {23, "_SRaumsollHK1", "_SRTS"},
    {24, "_SRaumsollHK2", "_SRTS2"},
    {25, "_SVorlaufsollHK1", "_STVS"},
    {26, "_SVorlaufsollHK2", "_STVS2"},
    {27, "_SWarmwassersoll", "_STWOS"},
    {28, "_SPuffersolltemp", "_SPUS"},
    {29, "_SAusgangeComfort", "_SAusgComf"},
    {31, "_SBetriebsstdKessel", "_SStdKes"},
    {33, "_SKesselstarts", "_SStarts"},
    {34, "_SStorcodeKessel", "_SStoerKes"},
    {35, "_SStorcodeFuhler", "_SStoerFueh"},
    {36, "_SBetriebsartHK1", "_SBA1Niv1"},
    {37, "_SBetriebsartHK2", "_SBA2Niv2"},
    {38, "_SHeizpumpen", "_SPHKPHK2"},
    {39, "_SKesselpumpe", "_SPK"},
    {41, "_STagesenergie", "_STEnerg"},
    {43, "_SGesamtenergie", "_SGEnerg"},
    {45, "_SFWRTsp", "_STsp"},
    {46, "_SFWRTww", "_STww"},
    {47, "_SFWRTkw", "_STkw"},
    {48, "_SFWRVkw", "_SVkw"},
    {49, "_SFWRVspM", "_SVspM"},
    {50, "_SFWRStorcode", "_SFWRStor"},
    {51, "_SFWRDVkwdt", "_SDVkwdt"},
    {52, "_SFWRDTwwdt", "_SDTwwdt"},
    {53, "_SFWRWWsoll", "_SWWsoll"},
    {54, "_SFWRVspSoll", "_SVspSoll"},
    {55, "_SFWRVspKorr", "_SVspKorr"},
    {56, "_SFWRTspSoll", "_STSpsoll"},
    {57, "_SFWRDeltaKorrStat", "_SDeltaKorrSt"},
    {58, "_SFWRTeinTaus", "_STeinTaus"},
    {59, "_SFWRTein", "_STein"},
    {60, "_SDiagnoseKorr", "_SDiagKorr"},
    {61, "_SDiagnoseMerkmale", "_SDiagMerk"},
    {62, "_STV31", "_STV31"},
    {63, "_STR31", "_STR31"},
    {64, "_SRaumsollHK3", "_SRTS3"},
    {65, "_SVorlaufsollHK3", "_STVS3"},
    {66, "_SBetriebsartHK3", "_SBA3Niv3"},
    {67, "_SHeizpumpe3", "_SPHK32"},
    {68, "_SAusgangeHK3", "_SPHK3M3aufM3zu"},
    {69, "_STSB", "_STSB"},
    {70, "_STSBSoll", "_STSBS"},
    {71, "_STVSB", "_STVSB1"},
    {72, "_SVorlaufsollSB", "_STVSBS"},
    {73, "_STRSB", "_STRSB"},
    {74, "_SUmwalzpumpe", "_SUP"},
    {75, "_SBetriebsartSB", "_SBASBNivSB"},
    {76, "_SPumpeSchwimmbad", "_SPHKSB"},
    {77, "_SAusgangeSchwimmbad", "_SPHKSBMSBaufMSBzu"},
    {78, "_SBetriebsmodusPellet", "_SBAPellet"},
    {80, "_SEinDauerSchnecke", "_SEinSchn"},
    {81, "_SVLuft", "_SVLuft1"},
    {82, "_STRutsche", "_STRutsche1"},
    {83, "_STLuft", "_STLuft1"},
    {84, "_STAbgas", "_STAbgas1"},
    {85, "_STWT", "_STWT1"},
    {86, "_SAusgangePellet", "_SPOfenSchneckeZundungGeblase"},
    {87, "_SBetriebsstundenPellet", "_SBHPellet"},
    {89, "_SStorungPellet", "_SStoerPel"},
    {91, "_SStorung2Pellet", "_SStoer2Pel"},
    {92, "_SMeldungPellet", "_SMeldung"},
    {93, "_STVKH", "_STVKH"},
    {94, "_STRKH", "_STRKH"},
    {95, "_STPOKH", "_STPOKH"},
    {96, "_SAusgangeHolzkessel", "_SULVLEDPKH"},
    {97, "_SSollleistungPellet", "_SPsoll"},
    {98, "_SAusgangeCompact", "_SBrennerDHWPZI"},
    {99, "_SStatusKessel", "_SStatusKessel"},
    {100, "_SStatusZirkulation", "_SStatusZirk"},
    {101, "_SStatusHK1", "_SStatusHK1"},
    {102, "_SStatusHK2", "_SStatusHK2"},
    {103, "_SStatusHK3", "_SStatusHK3"},
    {104, "_SStatusSchwimmbad", "_SStatusSB"},
    {105, "_SStatusPelletofen", "_SStatusPellet"},
    {106, "_SStatusHolzkessel", "_SStatusHolz"},
    {107, "_SFWRAusgange", "_SPumpeZirk"},
    {108, "_SSolarIIAusgange", "_SPSOULV"},
    {109, "_SSolarIITW", "_STW"},
    {110, "_SSolarIITSV", "_STSV"},
    {111, "_SSolarIITAM", "_STAM"},
    {112, "_SSolarIITW2", "_STW2"},
    {113, "_SSolarIIFlow", "_SFlow"},
    {114, "_SSolarIIStatusStorung", "_SStatusStoer"},
};
} // namespace

ChannelName ChannelNameOf(int channel) {
    for (const ChannelNameRow &row : kChannelNames)
        if (row.channel == channel)
            return {LoadText(row.longName), LoadText(row.shortName)};
    return {};
}

void ChannelNameTables::LoadTexts() {
    // Runs over all 128 slots, not just the 115 channels, so slots without a name, 115 to 127
    // among them, are overwritten with empty strings.
    for (int c = 0; c < kNameTableSize; ++c) {
        ChannelName n = ChannelNameOf(c);
        LongNames[c] = n.longName;
        ShortNames[c] = n.shortName;
    }
}

uint8_t RecordSizeFor(int words) {
    // The loop divides down from words - 1, so 0 and 1 words both give 1.
    int s = 1;
    // Each halving of words - 1 doubles the size. For 5 words m runs 4, 2, 1 and s ends at 8; for
    // 4 words m runs 3, 1 and s ends at 4, so an exact power of two is not doubled again.
    for (int m = words - 1; m > 0; m /= 2)
        s *= 2;
    // Holds for up to 128 words; from 129 on s would be 256 and the cast would give 0, which the
    // capacity calculation would then divide by. The word limit in ComputeChannelMask keeps the
    // count at 64 or less.
    return uint8_t(s);
}

ChannelMasks ComputeChannelMask(ChannelTable &table) {
    ChannelMasks out;
    out.masks = {3, 0, 0, 0};
    // Every record starts with time and date, whatever a file or a list left:
    // a record counted without them would be two words too short.
    table[0].selection = table[1].selection = kSelected;
    int words = 0;
    for (int i = 0; i < kChannelCount; ++i) {
        if (table[i].selection != kSelected)
            continue;
        // The limit is tested before the count, so a channel that would be the
        // 64th word is still kept and only later ones are dropped.
        if (words >= kMaxRecordWords - 1) {
            // Reached once 63 words are counted. A two-word channel admitted at 62 brings the
            // total to 64, the highest count possible. The drop is written back, so the table
            // agrees with the masks afterwards.
            table[i].selection = kOffered;
            continue;
        }
        ++words;
        // Bit i % 32 of mask i / 32: channel 41 is bit 9 of the second mask, and the last channel,
        // 114, is bit 18 of the fourth.
        out.masks[i / 32] |= 1u << (i % 32);
        // The second word gets its own mask bit whatever its selection byte says, and the extra
        // step of i keeps it from being counted twice. Selecting 41 thus sets bits 9 and 10 of the
        // second mask. The bound check keeps the last channel from reaching past the table.
        if (IsTwoWordFormat(table[i].format) && i + 1 < kChannelCount) {
            ++words;
            out.masks[(i + 1) / 32] |= 1u << ((i + 1) % 32);
            ++i;
        }
    }
    out.recordSize = RecordSizeFor(words);
    // Records take the rounded size, not the counted words: 17 words occupy 32, so 16384 records
    // fit, while 16 words leave room for 32768.
    out.capacity = kMemoryWords / out.recordSize;
    return out;
}

void OfferChannel(ChannelTable &table, int channel) {
    // Numbers outside the table are ignored, and only the not-offered byte is changed.
    if (channel >= 0 && channel < kChannelCount && table[channel].selection == kNotOffered)
        table[channel].selection = kOffered;
}

void ClearSelection(ChannelTable &table) {
    // Starts at 2 to leave date and time selected. A channel that was not offered before it was
    // selected comes back as offered, because its earlier byte is not kept.
    for (int c = 2; c < kChannelCount; ++c)
        if (table[c].selection == kSelected)
            table[c].selection = kOffered;
}

PresetRates ApplyPreset(ChannelTable &table, Preset preset, bool factoryChannels) {
    // Clearing first makes the preset replace the old selection. Comfort also depends on it:
    // channels selected before are offered again by the time its loop looks for offered ones.
    ClearSelection(table);
    // Sets the byte without looking at its old value, so channels that are not offered are
    // selected too. The index is unchecked: the numbers listed must lie within the table.
    auto select = [&](std::initializer_list<int> channels) {
        for (int c : channels)
            table[c].selection = kSelected;
    };
    switch (preset) {
    case Preset::Solar:
        // Twelve channels, with 41 and 43 taking two words each: 14 words, or 16 with date and
        // time, which fills a 16-word record exactly.
        select({2, 3, 4, 5, 6, 7, 8, 9, 41, 43, 60, 61});
        return {3, 0};
    case Preset::Comfort:
        // Only the offered ones: the gaps of the Comfort range stay unlisted.
        for (int c = 10; c <= 39; ++c)
            if (table[c].selection == kOffered)
                table[c].selection = kSelected;
        // With the initial table the loop finds 28 channels, as 30 and 32 are not offered. These
        // four and date and time make 34 words, so a record takes 64 and 8192 fit.
        select({99, 100, 101, 102});
        return {3, 0};
    case Preset::Compact:
        select({10, 11, 12, 13, 14, 23, 25, 27, 34, 36});
        return {3, 0};
    case Preset::Fresh:
        select({45, 46, 47, 48, 49, 50, 53, 107});
        // The seven extra channels raise the record from 10 to 17 words, so its size goes from 16
        // to 32 and the capacity is halved.
        if (factoryChannels)
            select({51, 52, 54, 56, 57, 58, 59});
        return {1, 0};
    }
    // Reached only by a value outside the four presets; the selection has been cleared by then.
    return {3, 0};
}

} // namespace logger
