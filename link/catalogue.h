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
    {QT_TRANSLATE_NOOP3("Catalogue", "Montag", "_SMontag"), 64644},
    {QT_TRANSLATE_NOOP3("Catalogue", "Dienstag", "_SDienstag"), 64645},
    {QT_TRANSLATE_NOOP3("Catalogue", "Mittwoch", "_SMittwoch"), 64646},
    {QT_TRANSLATE_NOOP3("Catalogue", "Donnerstag", "_SDonnerstag"), 64647},
    {QT_TRANSLATE_NOOP3("Catalogue", "Freitag", "_SFreitag"), 64648},
    {QT_TRANSLATE_NOOP3("Catalogue", "Samstag", "_SSamstag"), 64649},
    {QT_TRANSLATE_NOOP3("Catalogue", "Sonntag", "_SSonntag"), 64650},
    {QT_TRANSLATE_NOOP3("Catalogue", "Zeit", "_SZeit"), 64651},
    {QT_TRANSLATE_NOOP3("Catalogue", "Niv.", "_SNiv"), 64652},
    {QT_TRANSLATE_NOOP3("Catalogue", "    N  E  G ", "_SNEG"), 64653},
    {QT_TRANSLATE_NOOP3("Catalogue", "    N  K  A ", "_SNKA"), 64654},
    {QT_TRANSLATE_NOOP3("Catalogue", "    F  G ", "_SFG"), 64655},
    {QT_TRANSLATE_NOOP3("Catalogue", "    N  Ö  K ", "_SNOK"), 64656},
    {QT_TRANSLATE_NOOP3("Catalogue", "Normal", "_SNormal"), 64657},
    {QT_TRANSLATE_NOOP3("Catalogue", "Erhöht", "_SErhoht"), 64658},
    {QT_TRANSLATE_NOOP3("Catalogue", "Gesperrt", "_SGesperrt"), 64659},
    {QT_TRANSLATE_NOOP3("Catalogue", "Komfort", "_SKomfort"), 64660},
    {QT_TRANSLATE_NOOP3("Catalogue", "Absenken", "_SAbsenken"), 64661},
    {QT_TRANSLATE_NOOP3("Catalogue", "Frei", "_SFrei"), 64662},
    {QT_TRANSLATE_NOOP3("Catalogue", "Ökologie", "_SOkologie"), 64663},
    {QT_TRANSLATE_NOOP3("Catalogue", "Sollen alle Schaltpunkte mit Standardwerten überschrieben werden ?", "_SSollenAlleSchaltpunkteMit"), 64664},
    {QT_TRANSLATE_NOOP3("Catalogue", "Bestätigung", "_SBestatigung"), 64665},
    // The network devices: discovery, LAN connection dialog, settings dialog.
    {QT_TRANSLATE_NOOP3("Catalogue", "Suche ...", "_SSuche"), 65200},
    {QT_TRANSLATE_NOOP3("Catalogue", "Geräte gefunden", "_SGerateGefunden"), 65201},
    {QT_TRANSLATE_NOOP3("Catalogue", "MAC-Addr", "_SMACAddr"), 65202},
    {QT_TRANSLATE_NOOP3("Catalogue", "Devicename", "_SDevicename"), 65203},
    {QT_TRANSLATE_NOOP3("Catalogue", "Version", "_SVersionSpalte"), 65204},
    {QT_TRANSLATE_NOOP3("Catalogue", "Einstellungen für lokales Netzwerk", "_SEinstellungenFurLokales"), 65205},
    {QT_TRANSLATE_NOOP3("Catalogue", "Einstellungen für Internet", "_SEinstellungenFurInternet"), 65206},
    {QT_TRANSLATE_NOOP3("Catalogue", "IP-Adresse", "_SIPAdresse"), 65207},
    {QT_TRANSLATE_NOOP3("Catalogue", "Internet-Adresse", "_SInternetAdresse"), 65208},
    {QT_TRANSLATE_NOOP3("Catalogue", "Konnte keinen Regler finden!", "_SKonnteKeinenRegler"), 65209},
    {QT_TRANSLATE_NOOP3("Catalogue", "Mehrere Regler gefunden -> Keine Direktverbindung!", "_SMehrereReglerGefunden"), 65210},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler beim Auslesen des Passwortes!", "_SFehlerBeimAuslesenDes"), 65211},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kein UDP-Port angegeben!", "_SKeinUDPPortAngegeben"), 65212},
    {QT_TRANSLATE_NOOP3("Catalogue", "UDP-Passwort muss genau 4 Zeichen lang sein!", "_SUDPPasswortMussGenau"), 65213},
    {QT_TRANSLATE_NOOP3("Catalogue", "Es ist kein Gerät verbunden!", "_SEsIstKeinGerat"), 65214},
    {QT_TRANSLATE_NOOP3("Catalogue", "Keine", "_SKeineAuth"), 65215},
    {QT_TRANSLATE_NOOP3("Catalogue", "Unbekannt", "_SUnbekannt"), 65216},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format IP-Adresse", "_SFalschesFormatIPAdresse"), 65217},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format Subnetmaske", "_SFalschesFormatSubnetmaske"), 65218},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format Gateway", "_SFalschesFormatGateway"), 65219},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format DNS1", "_SFalschesFormatDNS1"), 65220},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format DNS2", "_SFalschesFormatDNS2"), 65221},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format WLAN IP-Adresse", "_SFalschesFormatWLANIP"), 65222},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format WLAN Subnetmaske", "_SFalschesFormatWLANSubnetmaske"), 65223},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format WLAN Gateway", "_SFalschesFormatWLANGateway"), 65224},
    {QT_TRANSLATE_NOOP3("Catalogue", "Falsches Format WLAN DNS1", "_SFalschesFormatWLANDNS1"), 65225},
    {QT_TRANSLATE_NOOP3("Catalogue", "Ungültige WebPortal-Porteinstellung", "_SUngultigeWebPortalPort"), 65226},
    {QT_TRANSLATE_NOOP3("Catalogue", "Ungültige GSM-Pineinstellung", "_SUngultigeGSMPin"), 65227},
    {QT_TRANSLATE_NOOP3("Catalogue", "Konfiguration erfolgreich gesetzt", "_SKonfigurationErfolgreichGesetzt"), 65228},
    {QT_TRANSLATE_NOOP3("Catalogue", "Meldung", "_SMeldung"), 65229},
    {QT_TRANSLATE_NOOP3("Catalogue", "Konfiguration abgelehnt", "_SKonfigurationAbgelehnt"), 65230},
    {QT_TRANSLATE_NOOP3("Catalogue", "Sicherheitsabfrage Portal-RESET", "_SSicherheitsabfragePortalRESET"), 65231},
    {QT_TRANSLATE_NOOP3("Catalogue", "Der Zugang zum Portal wird hiermit zurückgesetzt!", "_SDerZugangZumPortal"), 65232},
    {QT_TRANSLATE_NOOP3("Catalogue", "Folgende Auswirkungen", "_SFolgendeAuswirkungen"), 65233},
    {QT_TRANSLATE_NOOP3("Catalogue", "- Alle persönlichen Daten werden gelöscht", "_SAllePersonlichenDaten"), 65234},
    {QT_TRANSLATE_NOOP3("Catalogue", "   -> Profileinstellungen", "_SProfileinstellungen"), 65235},
    {QT_TRANSLATE_NOOP3("Catalogue", "   -> Datenaufzeichnungen", "_SDatenaufzeichnungen"), 65236},
    {QT_TRANSLATE_NOOP3("Catalogue", "   -> Weitere Benutzer", "_SWeitereBenutzer"), 65237},
    {QT_TRANSLATE_NOOP3("Catalogue", "   -> Ansichten", "_SAnsichten"), 65238},
    {QT_TRANSLATE_NOOP3("Catalogue", "   -> Benachrichtigungen", "_SBenachrichtigungen"), 65239},
    {QT_TRANSLATE_NOOP3("Catalogue", "- Das ggf. geänderte Anlagenpasswort wird zurückgesetzt", "_SDasGgfGeanderteAnlagenpasswort"), 65240},
    {QT_TRANSLATE_NOOP3("Catalogue", "Sicher, dass Sie fortfahren möchten?", "_SSicherDassSieFortfahren"), 65241},
    {QT_TRANSLATE_NOOP3("Catalogue", "10 Sec", "_SRate10Sec"), 65242},
    {QT_TRANSLATE_NOOP3("Catalogue", "30 Sec", "_SRate30Sec"), 65243},
    {QT_TRANSLATE_NOOP3("Catalogue", "1 Min", "_SRate1Min"), 65244},
    {QT_TRANSLATE_NOOP3("Catalogue", "5 Min", "_SRate5Min"), 65245},
    {QT_TRANSLATE_NOOP3("Catalogue", "10 Min", "_SRate10Min"), 65246},
    {QT_TRANSLATE_NOOP3("Catalogue", "15 Min", "_SRate15Min"), 65247},
    {QT_TRANSLATE_NOOP3("Catalogue", "30 Min", "_SRate30Min"), 65248},
    {QT_TRANSLATE_NOOP3("Catalogue", "1 Std", "_SRate1Std"), 65249},
    {QT_TRANSLATE_NOOP3("Catalogue", "6 Std", "_SRate6Std"), 65250},
    {QT_TRANSLATE_NOOP3("Catalogue", "12 Std", "_SRate12Std"), 65251},
    {QT_TRANSLATE_NOOP3("Catalogue", "24 Std", "_SRate24Std"), 65252},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kesselnachlauf", "_SKesselnachlauf"), 64800},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kesselmindestlaufzeit", "_SKesselmindestlaufzeit"), 64801},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kesseldifferenz", "_SKesseldifferenz"), 64802},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kesselpumpenmindestleistung", "_SKesselpumpenmindestleistung"), 64803},
    {QT_TRANSLATE_NOOP3("Catalogue", "Max.Puffertemperatur", "_SMaxPuffertemperatur"), 64804},
    {QT_TRANSLATE_NOOP3("Catalogue", "Min.Puffertemperatur", "_SMinPuffertemperatur"), 64805},
    {QT_TRANSLATE_NOOP3("Catalogue", "Aussentemperatur", "_SAussentemperaturKessel"), 64806},
    {QT_TRANSLATE_NOOP3("Catalogue", "Max WW", "_SMaxWW"), 64807},
    {QT_TRANSLATE_NOOP3("Catalogue", "Zandor", "_SZandor"), 64808},
    {QT_TRANSLATE_NOOP3("Catalogue", "kein Varell", "_SKeinVarell"), 64809},
    {QT_TRANSLATE_NOOP3("Catalogue", "Heizgrenze", "_SHeizgrenze"), 64810},
    {QT_TRANSLATE_NOOP3("Catalogue", "HG Absenk", "_SHGAbsenk"), 64811},
    {QT_TRANSLATE_NOOP3("Catalogue", "Frostschutztemperatur", "_SFrostschutztemperatur"), 64812},
    {QT_TRANSLATE_NOOP3("Catalogue", "Abgleich", "_SAbgleich"), 64813},
    {QT_TRANSLATE_NOOP3("Catalogue", "Vorhaltezeit", "_SVorhaltezeit"), 64814},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fußpunkt", "_SFusspunkt"), 64815},
    {QT_TRANSLATE_NOOP3("Catalogue", "Steilheit", "_SSteilheit"), 64816},
    {QT_TRANSLATE_NOOP3("Catalogue", "Max VL", "_SMaxVL"), 64817},
    {QT_TRANSLATE_NOOP3("Catalogue", "Raumeinfluss", "_SRaumeinfluss"), 64818},
    {QT_TRANSLATE_NOOP3("Catalogue", "Proportionalbereich", "_SProportionalbereich"), 64819},
    {QT_TRANSLATE_NOOP3("Catalogue", "Nachstellzeit", "_SNachstellzeit"), 64820},
    {QT_TRANSLATE_NOOP3("Catalogue", "Kesselüberhöhung", "_SKesseluberhohung"), 64821},
    {QT_TRANSLATE_NOOP3("Catalogue", "Spreizung", "_SSpreizung"), 64822},
    {QT_TRANSLATE_NOOP3("Catalogue", "Mindestdrehzahl PHK", "_SMindestdrehzahlPHK"), 64823},
    {QT_TRANSLATE_NOOP3("Catalogue", "Nachlauf PHK", "_SNachlaufPHK"), 64824},
    {QT_TRANSLATE_NOOP3("Catalogue", "Laufzeit Mischer", "_SLaufzeitMischer"), 64825},
    {QT_TRANSLATE_NOOP3("Catalogue", "Aussentemperatur", "_SAussentemperatur"), 64826},
    {QT_TRANSLATE_NOOP3("Catalogue", "Raumtemperatur", "_SRaumtemperatur"), 64827},
    {QT_TRANSLATE_NOOP3("Catalogue", "TA/TI kombiniert", "_STATIKombiniert"), 64828},
    {QT_TRANSLATE_NOOP3("Catalogue", "Dezentrale HK", "_SDezentraleHK"), 64829},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anlagendaten Heizkreis 1", "_SAnlagendatenHeizkreis1"), 64830},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anlagendaten Heizkreis 2", "_SAnlagendatenHeizkreis2"), 64831},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anlagendaten Heizkreis 3", "_SAnlagendatenHeizkreis3"), 64832},
    {QT_TRANSLATE_NOOP3("Catalogue", "Anlagendaten", "_SAnlagendaten"), 64833},
    {QT_TRANSLATE_NOOP3("Catalogue", "HEX-File konnte nicht geöffnet werden.", "_SHEXFileKonnteNicht"), 65000},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler im Aufbau des Hex-Files !!!!", "_SFehlerImAufbauDes"), 65001},
    {QT_TRANSLATE_NOOP3("Catalogue", "HEX-File passt nicht zu KelvoSolarII", "_SHEXFilePasstNichtZu"), 65002},
    {QT_TRANSLATE_NOOP3("Catalogue", "Hexfile passt nicht zum KelvoFrescado II", "_SHexfilePasstNichtZum"), 65003},
    {QT_TRANSLATE_NOOP3("Catalogue", "Hexfile passt nicht zum KelvoExtender II", "_SHexfilePasstNichtZum1"), 65004},
    {QT_TRANSLATE_NOOP3("Catalogue", "Hexfile passt nicht zum KelvoSolar I, rev.3", "_SHexfilePasstNichtZum2"), 65005},
    {QT_TRANSLATE_NOOP3("Catalogue", "Systemmeldung", "_SSystemmeldung"), 65006},
    {QT_TRANSLATE_NOOP3("Catalogue", "Die ausgewählte Applikation für Hardware Rev2", "_SDieAusgewahlteApplikationFur"), 65007},
    {QT_TRANSLATE_NOOP3("Catalogue", " passt nicht zur Hardware Rev1 ! Code=", "_SPasstNichtZurHardware"), 65008},
    {QT_TRANSLATE_NOOP3("Catalogue", "Die ausgewählte Applikation", "_SDieAusgewahlteApplikation"), 65009},
    {QT_TRANSLATE_NOOP3("Catalogue", "Passt nicht zur Hardwareversion des KelvoCompact !", "_SPasstNichtZurHardwareversion"), 65010},
    {QT_TRANSLATE_NOOP3("Catalogue", "passt nicht zur Hardwareversion des Solarreglers", "_SPasstNichtZurHardwareversion1"), 65011},
    {QT_TRANSLATE_NOOP3("Catalogue", "Die gewählte Software", "_SDieGewahlteSoftware"), 65012},
    {QT_TRANSLATE_NOOP3("Catalogue", "passt nicht zum Gerät", "_SPasstNichtZumGerat"), 65013},
    {QT_TRANSLATE_NOOP3("Catalogue", "Hex-File passt nicht", "_SHexFilePasstNicht"), 65014},
    {QT_TRANSLATE_NOOP3("Catalogue", "zu KelvoService", "_SZuKelvoService"), 65015},
    {QT_TRANSLATE_NOOP3("Catalogue", "File laden ...........", "_SFileLaden"), 65016},
    {QT_TRANSLATE_NOOP3("Catalogue", "Warten auf Start .....", "_SWartenAufStart"), 65017},
    {QT_TRANSLATE_NOOP3("Catalogue", "Flash löschen ........", "_SFlashLoschen"), 65018},
    {QT_TRANSLATE_NOOP3("Catalogue", "Datenkopf übertragen..", "_SDatenkopfUbertragen"), 65019},
    {QT_TRANSLATE_NOOP3("Catalogue", "Block Nr. ", "_SBlockNr"), 65020},
    {QT_TRANSLATE_NOOP3("Catalogue", "Block Nr.1", "_SBlockNr1"), 65021},
    {QT_TRANSLATE_NOOP3("Catalogue", "Bytes übertragen", "_SBytesUbertragen"), 64666},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehler bei Datenübertragung", "_SFehlerBeiDatenubertragung"), 64667},
    {QT_TRANSLATE_NOOP3("Catalogue", "Fehlercode:", "_SFehlercode"), 64668},
    {QT_TRANSLATE_NOOP3("Catalogue", "Prüfen der Checksumme.", "_SPrufenDerChecksumme"), 64669},
    {QT_TRANSLATE_NOOP3("Catalogue", "Checksumme schreiben..", "_SChecksummeSchreiben"), 64670},
    {QT_TRANSLATE_NOOP3("Catalogue", "OK", "_SOK"), 64671},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download Kelvo Service", "_SDownloadKelvoService"), 64672},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download Kelvo Solar", "_SDownloadKelvoSolar"), 64673},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download Kelvo Comfort", "_SDownloadKelvoComfort"), 64674},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download Kelvo Compact", "_SDownloadKelvoCompact"), 64675},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoExtender", "_SDownloadKelvoExtender"), 64676},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoFrescado", "_SDownloadKelvoFrescado"), 64677},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoGateway", "_SDownloadKelvoGateway"), 64678},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download Lindarmodul XL", "_SDownloadLindarmodulXL"), 64679},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoSolar II", "_SDownloadKelvoSolarII"), 64680},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download Kelvo Koppler", "_SDownloadKelvoKoppler"), 64681},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoExtener II", "_SDownloadKelvoExtenerII"), 64682},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoFrescado II", "_SDownloadKelvoFrescadoII"), 64683},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoService LAN", "_SDownloadKelvoServiceLAN"), 64684},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoComfort II", "_SDownloadKelvoComfortII"), 64685},
    {QT_TRANSLATE_NOOP3("Catalogue", "Download KelvoCompact II", "_SDownloadKelvoCompactII"), 64686},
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
