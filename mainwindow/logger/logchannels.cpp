#include "mainwindow/logger/logchannels.h"

#include "link/catalogue.h"

namespace logger {

namespace {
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
    {255, 0, 0, kCircuit3}, // 68
    {0, 1, 0, kPool}, // 69
    {0, 1, 0, kPool}, // 70
    {0, 1, 0, kPool}, // 71
    {0, 1, 0, kPool}, // 72
    {0, 1, 0, kPool}, // 73
    {0, 5, 4, kPool}, // 74
    {0, 0, 9, kPool}, // 75
    {0, 1, 4, kPool}, // 76
    {255, 0, 0, kPool}, // 77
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

ChannelTable &Channels() {
    static ChannelTable table = kInitial;
    return table;
}

ChannelName ChannelNameOf(int channel) {
    switch (channel) {
    case 0: return {LoadText("_SDatum"), LoadText("_SDatum")};
    case 1: return {LoadText("_SUhrzeit"), LoadText("_SUhr")};
    case 2: return {LoadText("_STSA"), LoadText("_STSA")};
    case 3: return {LoadText("_STSE"), LoadText("_STSE")};
    case 4: return {LoadText("_STWU"), LoadText("_STWU")};
    case 5: return {LoadText("_STWU2T2"), LoadText("_STWU2T2")};
    case 6: return {LoadText("_SAusgangeSolar"), LoadText("_SPSOOUT1ULVOUT2")};
    case 7: return {LoadText("_SStatusSolarStorung"), LoadText("_SStatusSolarStoer")};
    case 8: return {LoadText("_SStatusFrostCtr"), LoadText("_SStatFrostCtr")};
    case 9: return {LoadText("_SZahlerSchwerkraft"), LoadText("_SSchwerkraft")};
    case 10: return {LoadText("_STA"), LoadText("_STA")};
    case 11: return {LoadText("_STWO"), LoadText("_STWO")};
    case 12: return {LoadText("_SFATV"), LoadText("_SFATV")};
    case 13: return {LoadText("_SFATR"), LoadText("_SFATR")};
    case 14: return {LoadText("_SRaumtempHK1"), LoadText("_SRT")};
    case 15: return {LoadText("_SRaumtempHK2"), LoadText("_SRT2")};
    case 16: return {LoadText("_STV"), LoadText("_STV")};
    case 17: return {LoadText("_STV21"), LoadText("_STV21")};
    case 18: return {LoadText("_STR"), LoadText("_STR")};
    case 19: return {LoadText("_STR21"), LoadText("_STR21")};
    case 20: return {LoadText("_STPO"), LoadText("_STPO")};
    case 21: return {LoadText("_STPU"), LoadText("_STPU")};
    case 22: return {LoadText("_STZR"), LoadText("_STZR")};
    case 23: return {LoadText("_SRaumsollHK1"), LoadText("_SRTS")};
    case 24: return {LoadText("_SRaumsollHK2"), LoadText("_SRTS2")};
    case 25: return {LoadText("_SVorlaufsollHK1"), LoadText("_STVS")};
    case 26: return {LoadText("_SVorlaufsollHK2"), LoadText("_STVS2")};
    case 27: return {LoadText("_SWarmwassersoll"), LoadText("_STWOS")};
    case 28: return {LoadText("_SPuffersolltemp"), LoadText("_SPUS")};
    case 29: return {LoadText("_SAusgangeComfort"), LoadText("_SAusgComf")};
    case 31: return {LoadText("_SBetriebsstdKessel"), LoadText("_SStdKes")};
    case 33: return {LoadText("_SKesselstarts"), LoadText("_SStarts")};
    case 34: return {LoadText("_SStorcodeKessel"), LoadText("_SStoerKes")};
    case 35: return {LoadText("_SStorcodeFuhler"), LoadText("_SStoerFueh")};
    case 36: return {LoadText("_SBetriebsartHK1"), LoadText("_SBA1Niv1")};
    case 37: return {LoadText("_SBetriebsartHK2"), LoadText("_SBA2Niv2")};
    case 38: return {LoadText("_SHeizpumpen"), LoadText("_SPHKPHK2")};
    case 39: return {LoadText("_SKesselpumpe"), LoadText("_SPK")};
    case 41: return {LoadText("_STagesenergie"), LoadText("_STEnerg")};
    case 43: return {LoadText("_SGesamtenergie"), LoadText("_SGEnerg")};
    case 45: return {LoadText("_SFWRTsp"), LoadText("_STsp")};
    case 46: return {LoadText("_SFWRTww"), LoadText("_STww")};
    case 47: return {LoadText("_SFWRTkw"), LoadText("_STkw")};
    case 48: return {LoadText("_SFWRVkw"), LoadText("_SVkw")};
    case 49: return {LoadText("_SFWRVspM"), LoadText("_SVspM")};
    case 50: return {LoadText("_SFWRStorcode"), LoadText("_SFWRStor")};
    case 51: return {LoadText("_SFWRDVkwdt"), LoadText("_SDVkwdt")};
    case 52: return {LoadText("_SFWRDTwwdt"), LoadText("_SDTwwdt")};
    case 53: return {LoadText("_SFWRWWsoll"), LoadText("_SWWsoll")};
    case 54: return {LoadText("_SFWRVspSoll"), LoadText("_SVspSoll")};
    case 55: return {LoadText("_SFWRVspKorr"), LoadText("_SVspKorr")};
    case 56: return {LoadText("_SFWRTspSoll"), LoadText("_STSpsoll")};
    case 57: return {LoadText("_SFWRDeltaKorrStat"), LoadText("_SDeltaKorrSt")};
    case 58: return {LoadText("_SFWRTeinTaus"), LoadText("_STeinTaus")};
    case 59: return {LoadText("_SFWRTein"), LoadText("_STein")};
    case 60: return {LoadText("_SDiagnoseKorr"), LoadText("_SDiagKorr")};
    case 61: return {LoadText("_SDiagnoseMerkmale"), LoadText("_SDiagMerk")};
    case 62: return {LoadText("_STV31"), LoadText("_STV31")};
    case 63: return {LoadText("_STR31"), LoadText("_STR31")};
    case 64: return {LoadText("_SRaumsollHK3"), LoadText("_SRTS3")};
    case 65: return {LoadText("_SVorlaufsollHK3"), LoadText("_STVS3")};
    case 66: return {LoadText("_SBetriebsartHK3"), LoadText("_SBA3Niv3")};
    case 67: return {LoadText("_SHeizpumpe3"), LoadText("_SPHK32")};
    case 68: return {LoadText("_SAusgangeHK3"), LoadText("_SPHK3M3aufM3zu")};
    case 69: return {LoadText("_STSB"), LoadText("_STSB")};
    case 70: return {LoadText("_STSBSoll"), LoadText("_STSBS")};
    case 71: return {LoadText("_STVSB"), LoadText("_STVSB1")};
    case 72: return {LoadText("_SVorlaufsollSB"), LoadText("_STVSBS")};
    case 73: return {LoadText("_STRSB"), LoadText("_STRSB")};
    case 74: return {LoadText("_SUmwalzpumpe"), LoadText("_SUP")};
    case 75: return {LoadText("_SBetriebsartSB"), LoadText("_SBASBNivSB")};
    case 76: return {LoadText("_SPumpeSchwimmbad"), LoadText("_SPHKSB")};
    case 77: return {LoadText("_SAusgangeSchwimmbad"), LoadText("_SPHKSBMSBaufMSBzu")};
    case 78: return {LoadText("_SBetriebsmodusPellet"), LoadText("_SBAPellet")};
    case 80: return {LoadText("_SEinDauerSchnecke"), LoadText("_SEinSchn")};
    case 81: return {LoadText("_SVLuft"), LoadText("_SVLuft1")};
    case 82: return {LoadText("_STRutsche"), LoadText("_STRutsche1")};
    case 83: return {LoadText("_STLuft"), LoadText("_STLuft1")};
    case 84: return {LoadText("_STAbgas"), LoadText("_STAbgas1")};
    case 85: return {LoadText("_STWT"), LoadText("_STWT1")};
    case 86: return {LoadText("_SAusgangePellet"), LoadText("_SPOfenSchneckeZundungGeblase")};
    case 87: return {LoadText("_SBetriebsstundenPellet"), LoadText("_SBHPellet")};
    case 89: return {LoadText("_SStorungPellet"), LoadText("_SStoerPel")};
    case 91: return {LoadText("_SStorung2Pellet"), LoadText("_SStoer2Pel")};
    case 92: return {LoadText("_SMeldungPellet"), LoadText("_SMeldung")};
    case 93: return {LoadText("_STVKH"), LoadText("_STVKH")};
    case 94: return {LoadText("_STRKH"), LoadText("_STRKH")};
    case 95: return {LoadText("_STPOKH"), LoadText("_STPOKH")};
    case 96: return {LoadText("_SAusgangeHolzkessel"), LoadText("_SULVLEDPKH")};
    case 97: return {LoadText("_SSollleistungPellet"), LoadText("_SPsoll")};
    case 98: return {LoadText("_SAusgangeCompact"), LoadText("_SBrennerDHWPZI")};
    case 99: return {LoadText("_SStatusKessel"), LoadText("_SStatusKessel")};
    case 100: return {LoadText("_SStatusZirkulation"), LoadText("_SStatusZirk")};
    case 101: return {LoadText("_SStatusHK1"), LoadText("_SStatusHK1")};
    case 102: return {LoadText("_SStatusHK2"), LoadText("_SStatusHK2")};
    case 103: return {LoadText("_SStatusHK3"), LoadText("_SStatusHK3")};
    case 104: return {LoadText("_SStatusSchwimmbad"), LoadText("_SStatusSB")};
    case 105: return {LoadText("_SStatusPelletofen"), LoadText("_SStatusPellet")};
    case 106: return {LoadText("_SStatusHolzkessel"), LoadText("_SStatusHolz")};
    case 107: return {LoadText("_SFWRAusgange"), LoadText("_SPumpeZirk")};
    case 108: return {LoadText("_SSolarIIAusgange"), LoadText("_SPSOULV")};
    case 109: return {LoadText("_SSolarIITW"), LoadText("_STW")};
    case 110: return {LoadText("_SSolarIITSV"), LoadText("_STSV")};
    case 111: return {LoadText("_SSolarIITAM"), LoadText("_STAM")};
    case 112: return {LoadText("_SSolarIITW2"), LoadText("_STW2")};
    case 113: return {LoadText("_SSolarIIFlow"), LoadText("_SFlow")};
    case 114: return {LoadText("_SSolarIIStatusStorung"), LoadText("_SStatusStoer")};
    default: return {};
    }
}

void ChannelNameTables::LoadTexts() {
    for (int c = 0; c < kNameTableSize; ++c) {
        ChannelName n = ChannelNameOf(c);
        LongNames[c] = n.longName;
        ShortNames[c] = n.shortName;
    }
}

uint8_t RecordSizeFor(int words) {
    // The loop divides down from words - 1, so 0 and 1 words both give 1.
    int s = 1;
    for (int m = words - 1; m > 0; m /= 2)
        s *= 2;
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
            table[i].selection = kOffered;
            continue;
        }
        ++words;
        out.masks[i / 32] |= 1u << (i % 32);
        if (IsTwoWordFormat(table[i].format) && i + 1 < kChannelCount) {
            ++words;
            out.masks[(i + 1) / 32] |= 1u << ((i + 1) % 32);
            ++i;
        }
    }
    out.recordSize = RecordSizeFor(words);
    out.capacity = kMemoryWords / out.recordSize;
    return out;
}

void OfferChannel(ChannelTable &table, int channel) {
    if (channel >= 0 && channel < kChannelCount && table[channel].selection == kNotOffered)
        table[channel].selection = kOffered;
}

void ClearSelection(ChannelTable &table) {
    for (int c = 2; c < kChannelCount; ++c)
        if (table[c].selection == kSelected)
            table[c].selection = kOffered;
}

PresetRates ApplyPreset(ChannelTable &table, Preset preset, bool factoryChannels) {
    ClearSelection(table);
    auto select = [&](std::initializer_list<int> channels) {
        for (int c : channels)
            table[c].selection = kSelected;
    };
    switch (preset) {
    case Preset::Solar:
        select({2, 3, 4, 5, 6, 7, 8, 9, 41, 43, 60, 61});
        return {3, 0};
    case Preset::Comfort:
        // Only the offered ones: the gaps of the Comfort range stay unlisted.
        for (int c = 10; c <= 39; ++c)
            if (table[c].selection == kOffered)
                table[c].selection = kSelected;
        select({99, 100, 101, 102});
        return {3, 0};
    case Preset::Compact:
        select({10, 11, 12, 13, 14, 23, 25, 27, 34, 36});
        return {3, 0};
    case Preset::Fresh:
        select({45, 46, 47, 48, 49, 50, 53, 107});
        if (factoryChannels)
            select({51, 52, 54, 56, 57, 58, 59});
        return {1, 0};
    }
    return {3, 0};
}

} // namespace logger
