/*
 * Keeps one set of state texts in a static object that SolarTables fills and hands out by
 * reference. LoadTexts overwrites the same arrays in place, so views of them stay valid and see
 * the new language.
 */
#include "dialogs/monitors/solartexts.h"

#include "link/catalogue.h"

// Entries are picked by position, so a text inserted or moved changes what the codes after it
// show. A list shorter than its array still compiles and leaves empty texts at the end.
void SolarTextTables::LoadTexts() {
    SolarStatusTexts = {LoadText("_SUberhitzungSp"), LoadText("_SUberhitzungKol"), LoadText("_SFrostschutz"),
                        LoadText("_SEinspeisen"),    LoadText("_SAnschieben"),     LoadText("_SEinschaltverzog"),
                        LoadText("_SManuell"),       LoadText("_SStorabschaltung"), LoadText("_SAbgeschaltet")};
    SolarFrostTexts = {LoadText("_SAus"),      LoadText("_SSpulen"), LoadText("_SAusphase"), LoadText("_SEinphase"),
                       LoadText("_SEinspeisen"), LoadText("_SDauer"), LoadText("_SStorung")};
    Solar2StatusText = {LoadText("_SWartenAufSonne"),   LoadText("_SFrostschutz"),
                        LoadText("_SAnschieben"),       LoadText("_SEinschaltverzogerung"),
                        LoadText("_SSolaranlageErwarmtSpeicher"), LoadText("_SSpeicherVoll"),
                        LoadText("_SKollektorUberhitzt"), LoadText("_SManuell"),
                        LoadText("_SMessung"),          LoadText("_SNotbetrieb")};
}

SolarTextTables &SolarTables() {
    static SolarTextTables tables = [] {
        SolarTextTables t;
        t.LoadTexts();
        return t;
    }();
    return tables;
}
