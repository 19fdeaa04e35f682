#pragma once
// The catalogue of user-visible texts that the code (not the form layouts)
// shows. A text is fetched by its name at the moment of use and never kept,
// so that a language switch changes every text shown afterwards.
//
// Adding a text: append an entry (German text exactly as the system shows
// it, its name, the next free identifier) and its English translation to
// translations/morvantek_en.ts.
#include <QString>
#include <QtGlobal>
#include <cstddef>

namespace catalogue {

struct Entry {
    const char *german; // UTF-8 source text, also the key of the translation
    const char *name;   // "_S" name by which the code refers to the text
    int id;             // identifier among the string resources, 64576..65535
};

// QT_TRANSLATE_NOOP3 marks each text for lupdate (written out, not through a
// macro, so that lupdate sees it); the name disambiguates two entries that
// share a German text.
struct Row {
    struct {
        const char *german;
        const char *name;
    } text;
    int id;
};
inline constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP3("Catalogue", "Ethernet", "_SEthernet"), 64576},
    {QT_TRANSLATE_NOOP3("Catalogue", "Netzwerkeinstellungen", "_SNetzwerkeinstellunge"), 64577},
    {QT_TRANSLATE_NOOP3("Catalogue", "Ungültiger Wert für ", "_SUngultigerWertFur1"), 64578},
    {QT_TRANSLATE_NOOP3("Catalogue", "Keine Bytes empfangen/gesendet", "_SKeineBytesEmpfangenGesendet"), 64579},
    {QT_TRANSLATE_NOOP3("Catalogue", "Wähle......", "_SWahle"), 64580},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler Nr.", "_SFehlerNr"), 64581},
    {QT_TRANSLATE_NOOP3("Catalogue", "Belegt", "_SBelegt"), 64582},
    {QT_TRANSLATE_NOOP3("Catalogue", "Passwortabfrage", "_SPasswortabfrage"), 64583},
    {QT_TRANSLATE_NOOP3("Catalogue", "Aufgelegt", "_SAufgelegt"), 64584},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler", "_SFehler"), 64585},
    {QT_TRANSLATE_NOOP3("Catalogue", "Modem nicht gefunden", "_SModemNichtGefunden"), 64586},
    {QT_TRANSLATE_NOOP3("Catalogue", "Bus-Auslastung maximal: %3u%%, durchschnittlich: %3u%%, aktuell: %3u%%", "_SBusAuslastungMaximal"), 64587},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler beim Öffnen der Schnittstelle", "_SFehlerBeimOffnenD"), 64588},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehlermeldung", "_SFehlermeldung"), 64589},
    {QT_TRANSLATE_NOOP3("Catalogue", "Online", "_SOnline"), 64590},
    {QT_TRANSLATE_NOOP3("Catalogue", "Offline", "_SOffline"), 64591},
    {QT_TRANSLATE_NOOP3("Catalogue", "Alle", "_SAlle"), 64592},
    {QT_TRANSLATE_NOOP3("Catalogue", "KelvoSolar", "_SKelvoSolar"), 64593},
    {QT_TRANSLATE_NOOP3("Catalogue", "KelvoComfort", "_SKelvoComfort"), 64594},
    {QT_TRANSLATE_NOOP3("Catalogue", "KelvoCompact", "_SKelvoCompact"), 64595},
    {QT_TRANSLATE_NOOP3("Catalogue", "KelvoFrescado", "_SKelvoFrescado"), 64596},
    {QT_TRANSLATE_NOOP3("Catalogue", "Comfort+Erw.", "_SComfortErw"), 64597},
    {QT_TRANSLATE_NOOP3("Catalogue", "Heizkreis 3", "_SHeizkreis3"), 64598},
    {QT_TRANSLATE_NOOP3("Catalogue", "Schwimmbad", "_SSchwimmbad"), 64599},
    {QT_TRANSLATE_NOOP3("Catalogue", "Pelletsofen", "_SPelletsofen"), 64600},
    {QT_TRANSLATE_NOOP3("Catalogue", "Holzkessel", "_SHolzkessel"), 64601},
    {QT_TRANSLATE_NOOP3("Catalogue", "KelvoSolar II", "_SKelvoSolarII"), 64602},
    {QT_TRANSLATE_NOOP3("Catalogue", "Nicht gestartet", "_SNichtGestartet"), 64603},
    {QT_TRANSLATE_NOOP3("Catalogue", "Vor Trigger", "_SVorTrigger"), 64604},
    {QT_TRANSLATE_NOOP3("Catalogue", "Nach Trigger", "_SNachTrigger"), 64605},
    {QT_TRANSLATE_NOOP3("Catalogue", "Beendet", "_SBeendet"), 64606},
    {QT_TRANSLATE_NOOP3("Catalogue", "Auto", "_SAuto3"), 64607},
    {QT_TRANSLATE_NOOP3("Catalogue", "Aus", "_SAus"), 64608},
    {QT_TRANSLATE_NOOP3("Catalogue", "Test", "_STest"), 64609},
    {QT_TRANSLATE_NOOP3("Catalogue", "Hand", "_SHand"), 64610},
    {QT_TRANSLATE_NOOP3("Catalogue", "Vorrang", "_SVorrang"), 64611},
    {QT_TRANSLATE_NOOP3("Catalogue", "Parallel", "_SParallel"), 64612},
    {QT_TRANSLATE_NOOP3("Catalogue", "Maximum", "_SMaximum"), 64613},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler beim Öffnen des Konfigurationsfiles !", "_SFehlerBeimOffnenD1"), 64614},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler beim Öffnen der Konfiguartionsdatei", "_SFehlerBeimOffnenD2"), 64615},
    {QT_TRANSLATE_NOOP3("Catalogue", "Dateifehler", "_SDateifehler"), 64616},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler im Aufbau der Konfigurationsdatei", "_SFehlerImAufbauDer"), 64617},
    {QT_TRANSLATE_NOOP3("Catalogue", "Keine Parameter empfangen", "_SKeineParameterEmpfangen"), 64618},
    {QT_TRANSLATE_NOOP3("Catalogue", "Übetragung nicht erfolgreich", "_SUbetragungNichtErfolgreich"), 64619},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kein KelvoComfort gefunden", "_SKeinKelvoComfortGefunden"), 64620},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kein KelvoCompact gefunden", "_SKeinKelvoCompactGefunden"), 64621},
    {QT_TRANSLATE_NOOP3("Catalogue", "Warten auf Daten ...........", "_SWartenAufDaten"), 64622},
    {QT_TRANSLATE_NOOP3("Catalogue", "Warten auf Bestätigung ............", "_SWartenAufBestatigung"), 64623},
    {QT_TRANSLATE_NOOP3("Catalogue", "Daten auslesen", "_SDatenAuslesen"), 64624},
    {QT_TRANSLATE_NOOP3("Catalogue", "Daten senden", "_SDatenSenden"), 64625},
    {QT_TRANSLATE_NOOP3("Catalogue", "Bits auslesen", "_SBitsAuslesen"), 64626},
    {QT_TRANSLATE_NOOP3("Catalogue", "Bits senden", "_SBitsSenden"), 64627},
    {QT_TRANSLATE_NOOP3("Catalogue", "Bitte erst einen vollständigen Datensatz laden oder auslesen", "_SBitteErstEinenVollstandigen"), 64628},
    {QT_TRANSLATE_NOOP3("Catalogue", "Betriebsart Heizkreis auswählen", "_SBetriebsartHeizkreisAuswahlen"), 64629},
    {QT_TRANSLATE_NOOP3("Catalogue", "Datum bitte im Format mm/jjjj", "_SDatumBitteImFormat"), 64630},
    {QT_TRANSLATE_NOOP3("Catalogue", "Keine KelvoComfort Konfiguration gefunden", "_SKeineKelvoComfortKonfiguration"), 64631},
    {QT_TRANSLATE_NOOP3("Catalogue", "Ermittle Version", "_SErmittleVersion"), 64632},
    {QT_TRANSLATE_NOOP3("Catalogue", "Raumtemperatur HK1", "_SRaumtemperaturHK1"), 64633},
    {QT_TRANSLATE_NOOP3("Catalogue", "Komforttemperatur HK1", "_SKomforttemperaturHK1"), 64634},
    {QT_TRANSLATE_NOOP3("Catalogue", "Absenktemperatur HK1", "_SAbsenktemperaturHK1"), 64635},
    {QT_TRANSLATE_NOOP3("Catalogue", "Raumtemperatur HK2", "_SRaumtemperaturHK2"), 64636},
    {QT_TRANSLATE_NOOP3("Catalogue", "Komforttemperatur HK2", "_SKomforttemperaturHK2"), 64637},
    {QT_TRANSLATE_NOOP3("Catalogue", "Absenktemperatur HK2", "_SAbsenktemperaturHK2"), 64638},
    {QT_TRANSLATE_NOOP3("Catalogue", "Warmwassertemperatur 1", "_SWarmwassertemperatur1"), 64639},
    {QT_TRANSLATE_NOOP3("Catalogue", " Erhöhte Warmwassertemperatur 1", "_SErhohteWarmwassertemperatur1"), 64640},
    {QT_TRANSLATE_NOOP3("Catalogue", "Warmwassertemperatur 2", "_SWarmwassertemperatur2"), 64641},
    {QT_TRANSLATE_NOOP3("Catalogue", " Erhöhte Warmwassertemperatur 2", "_SErhohteWarmwassertemperatur2"), 64642},
    {QT_TRANSLATE_NOOP3("Catalogue", "Differenz Warmwassertemperatur", "_SDifferenzWarmwassertemperatur"), 64643},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anzeige schliessen", "_SAnzeigeSchliessen"), 65532},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anzeige verkleinern", "_SAnzeigeVerkleinern"), 65533},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anzeige verschieben", "_SAnzeigeVerschieben"), 65534},
    {QT_TRANSLATE_NOOP3("Catalogue", "Einstellungen", "_SEinstellungen"), 65535},
};

inline constexpr std::size_t kCount = sizeof(kRows) / sizeof(kRows[0]);

constexpr bool sameName(const char *a, const char *b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A catalogue name, checked when the program is compiled: a name that is not
// in the catalogue does not compile.
class Name {
public:
    consteval Name(const char *name) : m_index(find(name)) {}
    constexpr std::size_t index() const { return m_index; }

private:
    static consteval std::size_t find(const char *name) {
        for (std::size_t i = 0; i < kCount; ++i)
            if (sameName(kRows[i].text.name, name))
                return i;
        throw "unknown catalogue name";
    }
    std::size_t m_index;
};

} // namespace catalogue

// The text of `name` in the current language (German when it has no translation).
QString LoadText(catalogue::Name name);
