<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AccessCodesSetup</name>
    <message>
        <source>Installateur-Code, Level 1</source>
        <translation>installer code, level 1</translation>
    </message>
    <message>
        <source>Level-2-Code, Level 2</source>
        <translation>level-2 code, level 2</translation>
    </message>
    <message>
        <source>erster Werks-Code, Level 3</source>
        <translation>first factory code, level 3</translation>
    </message>
    <message>
        <source>zweiter Werks-Code, Level 3</source>
        <translation>second factory code, level 3</translation>
    </message>
    <message>
        <source>Diagnose-Code, Level 3 mit Busauslastung und Testplatzbetrieb</source>
        <translation>diagnostics code, level 3 with bus load and test-bench mode</translation>
    </message>
    <message>
        <source>Aufruf: morvantek-access-codes [--list]
Richtet die Zugangscodes des Serviceprogramms ein. Die Codes werden nacheinander
ohne Echo abgefragt; ist die Standardeingabe kein Terminal, wird je Rolle eine
Zeile von ihr gelesen (Installer, Level2, Factory1, Factory2, Diagnostics).
Leere Antwort: der Code bleibt; &quot;-&quot;: der Code wird entfernt.
  --list   zeigt, welche Rollen einen Code haben</source>
        <translation>Usage: morvantek-access-codes [--list]
Sets up the access codes of the service program. The codes are asked for one
after another without echo; when standard input is not a terminal, one line per
role is read from it (Installer, Level2, Factory1, Factory2, Diagnostics).
Empty answer: the code stays; &quot;-&quot;: the code is removed.
  --list   shows which roles have a code</translation>
    </message>
    <message>
        <source>gesetzt</source>
        <translation>set</translation>
    </message>
    <message>
        <source>nicht gesetzt</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>leer: behalten, -: entfernen</source>
        <translation>empty: keep, -: remove</translation>
    </message>
    <message>
        <source>Die Eingabe endet vor dem Code für %1; nichts wurde geändert.</source>
        <translation>The input ends before the code for %1; nothing was changed.</translation>
    </message>
    <message>
        <source>Ungültiger Code: erlaubt ist eine Zahl von 1 bis 9999. Bitte erneut eingeben.</source>
        <translation>Invalid code: a number from 1 to 9999 is allowed. Please enter it again.</translation>
    </message>
    <message>
        <source>Zeile %1 (%2): ungültiger Code, erlaubt ist eine Zahl von 1 bis 9999; nichts wurde geändert.</source>
        <translation>Line %1 (%2): invalid code, a number from 1 to 9999 is allowed; nothing was changed.</translation>
    </message>
    <message>
        <source>%1 und %2 hätten denselben Code; jede Rolle braucht einen eigenen.</source>
        <translation>%1 and %2 would have the same code; each role needs its own.</translation>
    </message>
    <message>
        <source>Nichts wurde geändert.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Die Zugangscodes sind gespeichert.</source>
        <translation>The access codes are saved.</translation>
    </message>
    <message>
        <source>Unbekannter Aufruf. Zugangscodes werden nie auf der Befehlszeile angegeben.</source>
        <translation>Unknown invocation. Access codes are never given on the command line.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Ethernet</source>
        <comment>_SEthernet</comment>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Netzwerkeinstellungen</source>
        <comment>_SNetzwerkeinstellunge</comment>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Ungültiger Wert für </source>
        <comment>_SUngultigerWertFur1</comment>
        <translation>Invalid value for </translation>
    </message>
    <message>
        <source>Keine Bytes empfangen/gesendet</source>
        <comment>_SKeineBytesEmpfangenGesendet</comment>
        <translation>No bytes received/sent</translation>
    </message>
    <message>
        <source>Wähle......</source>
        <comment>_SWahle</comment>
        <translation>Dialling......</translation>
    </message>
    <message>
        <source>Fehler Nr.</source>
        <comment>_SFehlerNr</comment>
        <translation>Error no.</translation>
    </message>
    <message>
        <source>Belegt</source>
        <comment>_SBelegt</comment>
        <translation>Busy</translation>
    </message>
    <message>
        <source>Passwortabfrage</source>
        <comment>_SPasswortabfrage</comment>
        <translation>Password request</translation>
    </message>
    <message>
        <source>Aufgelegt</source>
        <comment>_SAufgelegt</comment>
        <translation>Hung up</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>_SFehler</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Modem nicht gefunden</source>
        <comment>_SModemNichtGefunden</comment>
        <translation>Modem not found</translation>
    </message>
    <message>
        <source>Bus-Auslastung maximal: %3u%%, durchschnittlich: %3u%%, aktuell: %3u%%</source>
        <comment>_SBusAuslastungMaximal</comment>
        <translation>Bus load maximum: %3u%%, average: %3u%%, current: %3u%%</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Schnittstelle</source>
        <comment>_SFehlerBeimOffnenD</comment>
        <translation>Error opening the interface</translation>
    </message>
    <message>
        <source>Fehlermeldung</source>
        <comment>_SFehlermeldung</comment>
        <translation>Error message</translation>
    </message>
    <message>
        <source>Online</source>
        <comment>_SOnline</comment>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>_SOffline</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Alle</source>
        <comment>_SAlle</comment>
        <translation>All</translation>
    </message>
    <message>
        <source>KelvoSolar</source>
        <comment>_SKelvoSolar</comment>
        <translation>KelvoSolar</translation>
    </message>
    <message>
        <source>KelvoComfort</source>
        <comment>_SKelvoComfort</comment>
        <translation>KelvoComfort</translation>
    </message>
    <message>
        <source>KelvoCompact</source>
        <comment>_SKelvoCompact</comment>
        <translation>KelvoCompact</translation>
    </message>
    <message>
        <source>KelvoFrescado</source>
        <comment>_SKelvoFrescado</comment>
        <translation>KelvoFrescado</translation>
    </message>
    <message>
        <source>Comfort+Erw.</source>
        <comment>_SComfortErw</comment>
        <translation>Comfort+Ext.</translation>
    </message>
    <message>
        <source>Heizkreis 3</source>
        <comment>_SHeizkreis3</comment>
        <translation>Heating circuit 3</translation>
    </message>
    <message>
        <source>Schwimmbad</source>
        <comment>_SSchwimmbad</comment>
        <translation>Swimming pool</translation>
    </message>
    <message>
        <source>Pelletsofen</source>
        <comment>_SPelletsofen</comment>
        <translation>Pellet stove</translation>
    </message>
    <message>
        <source>Holzkessel</source>
        <comment>_SHolzkessel</comment>
        <translation>Wood boiler</translation>
    </message>
    <message>
        <source>KelvoSolar II</source>
        <comment>_SKelvoSolarII</comment>
        <translation>KelvoSolar II</translation>
    </message>
    <message>
        <source>Nicht gestartet</source>
        <comment>_SNichtGestartet</comment>
        <translation>Not started</translation>
    </message>
    <message>
        <source>Vor Trigger</source>
        <comment>_SVorTrigger</comment>
        <translation>Before trigger</translation>
    </message>
    <message>
        <source>Nach Trigger</source>
        <comment>_SNachTrigger</comment>
        <translation>After trigger</translation>
    </message>
    <message>
        <source>Beendet</source>
        <comment>_SBeendet</comment>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>_SAuto3</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>_SAus</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>_STest</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>_SHand</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Vorrang</source>
        <comment>_SVorrang</comment>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Parallel</source>
        <comment>_SParallel</comment>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>_SMaximum</comment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Konfigurationsfiles !</source>
        <comment>_SFehlerBeimOffnenD1</comment>
        <translation>Error opening the configuration file !</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Konfiguartionsdatei</source>
        <comment>_SFehlerBeimOffnenD2</comment>
        <translation>Error opening the configuration file</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <comment>_SDateifehler</comment>
        <translation>File error</translation>
    </message>
    <message>
        <source>Fehler im Aufbau der Konfigurationsdatei</source>
        <comment>_SFehlerImAufbauDer</comment>
        <translation>Error in the structure of the configuration file</translation>
    </message>
    <message>
        <source>Keine Parameter empfangen</source>
        <comment>_SKeineParameterEmpfangen</comment>
        <translation>No parameters received</translation>
    </message>
    <message>
        <source>Übetragung nicht erfolgreich</source>
        <comment>_SUbetragungNichtErfolgreich</comment>
        <translation>Transfer not successful</translation>
    </message>
    <message>
        <source>Kein KelvoComfort gefunden</source>
        <comment>_SKeinKelvoComfortGefunden</comment>
        <translation>No KelvoComfort found</translation>
    </message>
    <message>
        <source>Kein KelvoCompact gefunden</source>
        <comment>_SKeinKelvoCompactGefunden</comment>
        <translation>No KelvoCompact found</translation>
    </message>
    <message>
        <source>Warten auf Daten ...........</source>
        <comment>_SWartenAufDaten</comment>
        <translation>Waiting for data ...........</translation>
    </message>
    <message>
        <source>Warten auf Bestätigung ............</source>
        <comment>_SWartenAufBestatigung</comment>
        <translation>Waiting for confirmation ............</translation>
    </message>
    <message>
        <source>Daten auslesen</source>
        <comment>_SDatenAuslesen</comment>
        <translation>Reading data</translation>
    </message>
    <message>
        <source>Daten senden</source>
        <comment>_SDatenSenden</comment>
        <translation>Sending data</translation>
    </message>
    <message>
        <source>Bits auslesen</source>
        <comment>_SBitsAuslesen</comment>
        <translation>Reading bits</translation>
    </message>
    <message>
        <source>Bits senden</source>
        <comment>_SBitsSenden</comment>
        <translation>Sending bits</translation>
    </message>
    <message>
        <source>Bitte erst einen vollständigen Datensatz laden oder auslesen</source>
        <comment>_SBitteErstEinenVollstandigen</comment>
        <translation>Please load or read a complete data set first</translation>
    </message>
    <message>
        <source>Betriebsart Heizkreis auswählen</source>
        <comment>_SBetriebsartHeizkreisAuswahlen</comment>
        <translation>Select the heating circuit&apos;s operating mode</translation>
    </message>
    <message>
        <source>Datum bitte im Format mm/jjjj</source>
        <comment>_SDatumBitteImFormat</comment>
        <translation>Please enter the date as mm/yyyy</translation>
    </message>
    <message>
        <source>Keine KelvoComfort Konfiguration gefunden</source>
        <comment>_SKeineKelvoComfortKonfiguration</comment>
        <translation>No KelvoComfort configuration found</translation>
    </message>
    <message>
        <source>Ermittle Version</source>
        <comment>_SErmittleVersion</comment>
        <translation>Determining version</translation>
    </message>
    <message>
        <source>Raumtemperatur HK1</source>
        <comment>_SRaumtemperaturHK1</comment>
        <translation>Room temperature HC1</translation>
    </message>
    <message>
        <source>Komforttemperatur HK1</source>
        <comment>_SKomforttemperaturHK1</comment>
        <translation>Comfort temperature HC1</translation>
    </message>
    <message>
        <source>Absenktemperatur HK1</source>
        <comment>_SAbsenktemperaturHK1</comment>
        <translation>Set-back temperature HC1</translation>
    </message>
    <message>
        <source>Raumtemperatur HK2</source>
        <comment>_SRaumtemperaturHK2</comment>
        <translation>Room temperature HC2</translation>
    </message>
    <message>
        <source>Komforttemperatur HK2</source>
        <comment>_SKomforttemperaturHK2</comment>
        <translation>Comfort temperature HC2</translation>
    </message>
    <message>
        <source>Absenktemperatur HK2</source>
        <comment>_SAbsenktemperaturHK2</comment>
        <translation>Set-back temperature HC2</translation>
    </message>
    <message>
        <source>Warmwassertemperatur 1</source>
        <comment>_SWarmwassertemperatur1</comment>
        <translation>Hot water temperature 1</translation>
    </message>
    <message>
        <source> Erhöhte Warmwassertemperatur 1</source>
        <comment>_SErhohteWarmwassertemperatur1</comment>
        <translation> Raised hot water temperature 1</translation>
    </message>
    <message>
        <source>Warmwassertemperatur 2</source>
        <comment>_SWarmwassertemperatur2</comment>
        <translation>Hot water temperature 2</translation>
    </message>
    <message>
        <source> Erhöhte Warmwassertemperatur 2</source>
        <comment>_SErhohteWarmwassertemperatur2</comment>
        <translation> Raised hot water temperature 2</translation>
    </message>
    <message>
        <source>Differenz Warmwassertemperatur</source>
        <comment>_SDifferenzWarmwassertemperatur</comment>
        <translation>Hot water temperature difference</translation>
    </message>
    <message>
        <source>Montag</source>
        <comment>_SMontag</comment>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <comment>_SDienstag</comment>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <comment>_SMittwoch</comment>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <comment>_SDonnerstag</comment>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <comment>_SFreitag</comment>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <comment>_SSamstag</comment>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <comment>_SSonntag</comment>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Zeit</source>
        <comment>_SZeit</comment>
        <translation>Time</translation>
    </message>
    <message>
        <source>Niv.</source>
        <comment>_SNiv</comment>
        <translation>Lev.</translation>
    </message>
    <message>
        <source>    N  E  G </source>
        <comment>_SNEG</comment>
        <translation>    N  R  B </translation>
    </message>
    <message>
        <source>    N  K  A </source>
        <comment>_SNKA</comment>
        <translation>    N  C  R </translation>
    </message>
    <message>
        <source>    F  G </source>
        <comment>_SFG</comment>
        <translation>    F  B </translation>
    </message>
    <message>
        <source>    N  Ö  K </source>
        <comment>_SNOK</comment>
        <translation>    N  E  C </translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>_SNormal</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Erhöht</source>
        <comment>_SErhoht</comment>
        <translation>Raised</translation>
    </message>
    <message>
        <source>Gesperrt</source>
        <comment>_SGesperrt</comment>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Komfort</source>
        <comment>_SKomfort</comment>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Absenken</source>
        <comment>_SAbsenken</comment>
        <translation>Reduced</translation>
    </message>
    <message>
        <source>Frei</source>
        <comment>_SFrei</comment>
        <translation>Free</translation>
    </message>
    <message>
        <source>Ökologie</source>
        <comment>_SOkologie</comment>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Sollen alle Schaltpunkte mit Standardwerten überschrieben werden ?</source>
        <comment>_SSollenAlleSchaltpunkteMit</comment>
        <translation>Overwrite all switching points with the default values?</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <comment>_SBestatigung</comment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Suche ...</source>
        <comment>_SSuche</comment>
        <translation>Searching ...</translation>
    </message>
    <message>
        <source>Geräte gefunden</source>
        <comment>_SGerateGefunden</comment>
        <translation>devices found</translation>
    </message>
    <message>
        <source>MAC-Addr</source>
        <comment>_SMACAddr</comment>
        <translation>MAC addr</translation>
    </message>
    <message>
        <source>Devicename</source>
        <comment>_SDevicename</comment>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>_SVersionSpalte</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Einstellungen für lokales Netzwerk</source>
        <comment>_SEinstellungenFurLokales</comment>
        <translation>Settings for the local network</translation>
    </message>
    <message>
        <source>Einstellungen für Internet</source>
        <comment>_SEinstellungenFurInternet</comment>
        <translation>Settings for the Internet</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <comment>_SIPAdresse</comment>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Internet-Adresse</source>
        <comment>_SInternetAdresse</comment>
        <translation>Internet address</translation>
    </message>
    <message>
        <source>Konnte keinen Regler finden!</source>
        <comment>_SKonnteKeinenRegler</comment>
        <translation>Could not find a controller!</translation>
    </message>
    <message>
        <source>Mehrere Regler gefunden -&gt; Keine Direktverbindung!</source>
        <comment>_SMehrereReglerGefunden</comment>
        <translation>Several controllers found -&gt; no direct connection!</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen des Passwortes!</source>
        <comment>_SFehlerBeimAuslesenDes</comment>
        <translation>Error reading the password!</translation>
    </message>
    <message>
        <source>Kein UDP-Port angegeben!</source>
        <comment>_SKeinUDPPortAngegeben</comment>
        <translation>No UDP port given!</translation>
    </message>
    <message>
        <source>UDP-Passwort muss genau 4 Zeichen lang sein!</source>
        <comment>_SUDPPasswortMussGenau</comment>
        <translation>The UDP password must be exactly 4 characters long!</translation>
    </message>
    <message>
        <source>Es ist kein Gerät verbunden!</source>
        <comment>_SEsIstKeinGerat</comment>
        <translation>No device is connected!</translation>
    </message>
    <message>
        <source>Keine</source>
        <comment>_SKeineAuth</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <comment>_SUnbekannt</comment>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Falsches Format IP-Adresse</source>
        <comment>_SFalschesFormatIPAdresse</comment>
        <translation>Wrong format of the IP address</translation>
    </message>
    <message>
        <source>Falsches Format Subnetmaske</source>
        <comment>_SFalschesFormatSubnetmaske</comment>
        <translation>Wrong format of the subnet mask</translation>
    </message>
    <message>
        <source>Falsches Format Gateway</source>
        <comment>_SFalschesFormatGateway</comment>
        <translation>Wrong format of the gateway</translation>
    </message>
    <message>
        <source>Falsches Format DNS1</source>
        <comment>_SFalschesFormatDNS1</comment>
        <translation>Wrong format of DNS1</translation>
    </message>
    <message>
        <source>Falsches Format DNS2</source>
        <comment>_SFalschesFormatDNS2</comment>
        <translation>Wrong format of DNS2</translation>
    </message>
    <message>
        <source>Falsches Format WLAN IP-Adresse</source>
        <comment>_SFalschesFormatWLANIP</comment>
        <translation>Wrong format of the WLAN IP address</translation>
    </message>
    <message>
        <source>Falsches Format WLAN Subnetmaske</source>
        <comment>_SFalschesFormatWLANSubnetmaske</comment>
        <translation>Wrong format of the WLAN subnet mask</translation>
    </message>
    <message>
        <source>Falsches Format WLAN Gateway</source>
        <comment>_SFalschesFormatWLANGateway</comment>
        <translation>Wrong format of the WLAN gateway</translation>
    </message>
    <message>
        <source>Falsches Format WLAN DNS1</source>
        <comment>_SFalschesFormatWLANDNS1</comment>
        <translation>Wrong format of the WLAN DNS1</translation>
    </message>
    <message>
        <source>Ungültige WebPortal-Porteinstellung</source>
        <comment>_SUngultigeWebPortalPort</comment>
        <translation>Invalid web portal port setting</translation>
    </message>
    <message>
        <source>Ungültige GSM-Pineinstellung</source>
        <comment>_SUngultigeGSMPin</comment>
        <translation>Invalid GSM PIN setting</translation>
    </message>
    <message>
        <source>Konfiguration erfolgreich gesetzt</source>
        <comment>_SKonfigurationErfolgreichGesetzt</comment>
        <translation>Configuration set successfully</translation>
    </message>
    <message>
        <source>Meldung</source>
        <comment>_SMeldung</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Konfiguration abgelehnt</source>
        <comment>_SKonfigurationAbgelehnt</comment>
        <translation>Configuration refused</translation>
    </message>
    <message>
        <source>Sicherheitsabfrage Portal-RESET</source>
        <comment>_SSicherheitsabfragePortalRESET</comment>
        <translation>Safety question portal RESET</translation>
    </message>
    <message>
        <source>Der Zugang zum Portal wird hiermit zurückgesetzt!</source>
        <comment>_SDerZugangZumPortal</comment>
        <translation>The access to the portal is hereby reset!</translation>
    </message>
    <message>
        <source>Folgende Auswirkungen</source>
        <comment>_SFolgendeAuswirkungen</comment>
        <translation>Consequences</translation>
    </message>
    <message>
        <source>- Alle persönlichen Daten werden gelöscht</source>
        <comment>_SAllePersonlichenDaten</comment>
        <translation>- All personal data are deleted</translation>
    </message>
    <message>
        <source>   -&gt; Profileinstellungen</source>
        <comment>_SProfileinstellungen</comment>
        <translation>   -&gt; profile settings</translation>
    </message>
    <message>
        <source>   -&gt; Datenaufzeichnungen</source>
        <comment>_SDatenaufzeichnungen</comment>
        <translation>   -&gt; data records</translation>
    </message>
    <message>
        <source>   -&gt; Weitere Benutzer</source>
        <comment>_SWeitereBenutzer</comment>
        <translation>   -&gt; further users</translation>
    </message>
    <message>
        <source>   -&gt; Ansichten</source>
        <comment>_SAnsichten</comment>
        <translation>   -&gt; views</translation>
    </message>
    <message>
        <source>   -&gt; Benachrichtigungen</source>
        <comment>_SBenachrichtigungen</comment>
        <translation>   -&gt; notifications</translation>
    </message>
    <message>
        <source>- Das ggf. geänderte Anlagenpasswort wird zurückgesetzt</source>
        <comment>_SDasGgfGeanderteAnlagenpasswort</comment>
        <translation>- A changed plant password is reset</translation>
    </message>
    <message>
        <source>Sicher, dass Sie fortfahren möchten?</source>
        <comment>_SSicherDassSieFortfahren</comment>
        <translation>Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>10 Sec</source>
        <comment>_SRate10Sec</comment>
        <translation>10 sec</translation>
    </message>
    <message>
        <source>30 Sec</source>
        <comment>_SRate30Sec</comment>
        <translation>30 sec</translation>
    </message>
    <message>
        <source>1 Min</source>
        <comment>_SRate1Min</comment>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 Min</source>
        <comment>_SRate5Min</comment>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 Min</source>
        <comment>_SRate10Min</comment>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 Min</source>
        <comment>_SRate15Min</comment>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 Min</source>
        <comment>_SRate30Min</comment>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 Std</source>
        <comment>_SRate1Std</comment>
        <translation>1 h</translation>
    </message>
    <message>
        <source>6 Std</source>
        <comment>_SRate6Std</comment>
        <translation>6 h</translation>
    </message>
    <message>
        <source>12 Std</source>
        <comment>_SRate12Std</comment>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24 Std</source>
        <comment>_SRate24Std</comment>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Kesselnachlauf</source>
        <comment>_SKesselnachlauf</comment>
        <translation>Boiler pump run-on</translation>
    </message>
    <message>
        <source>Kesselmindestlaufzeit</source>
        <comment>_SKesselmindestlaufzeit</comment>
        <translation>Boiler minimum run time</translation>
    </message>
    <message>
        <source>Kesseldifferenz</source>
        <comment>_SKesseldifferenz</comment>
        <translation>Boiler switching difference</translation>
    </message>
    <message>
        <source>Kesselpumpenmindestleistung</source>
        <comment>_SKesselpumpenmindestleistung</comment>
        <translation>Boiler pump minimum output</translation>
    </message>
    <message>
        <source>Max.Puffertemperatur</source>
        <comment>_SMaxPuffertemperatur</comment>
        <translation>Max. buffer temperature</translation>
    </message>
    <message>
        <source>Min.Puffertemperatur</source>
        <comment>_SMinPuffertemperatur</comment>
        <translation>Min. buffer temperature</translation>
    </message>
    <message>
        <source>Aussentemperatur</source>
        <comment>_SAussentemperaturKessel</comment>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>Max WW</source>
        <comment>_SMaxWW</comment>
        <translation>Max. hot water</translation>
    </message>
    <message>
        <source>Zandor</source>
        <comment>_SZandor</comment>
        <translation>Zandor</translation>
    </message>
    <message>
        <source>kein Varell</source>
        <comment>_SKeinVarell</comment>
        <translation>No Varell</translation>
    </message>
    <message>
        <source>Heizgrenze</source>
        <comment>_SHeizgrenze</comment>
        <translation>Heating limit</translation>
    </message>
    <message>
        <source>HG Absenk</source>
        <comment>_SHGAbsenk</comment>
        <translation>Heating limit set-back</translation>
    </message>
    <message>
        <source>Frostschutztemperatur</source>
        <comment>_SFrostschutztemperatur</comment>
        <translation>Frost protection temperature</translation>
    </message>
    <message>
        <source>Abgleich</source>
        <comment>_SAbgleich</comment>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Vorhaltezeit</source>
        <comment>_SVorhaltezeit</comment>
        <translation>Pre-heating time</translation>
    </message>
    <message>
        <source>Fußpunkt</source>
        <comment>_SFusspunkt</comment>
        <translation>Foot point</translation>
    </message>
    <message>
        <source>Steilheit</source>
        <comment>_SSteilheit</comment>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Max VL</source>
        <comment>_SMaxVL</comment>
        <translation>Max. flow</translation>
    </message>
    <message>
        <source>Raumeinfluss</source>
        <comment>_SRaumeinfluss</comment>
        <translation>Room influence</translation>
    </message>
    <message>
        <source>Proportionalbereich</source>
        <comment>_SProportionalbereich</comment>
        <translation>Proportional band</translation>
    </message>
    <message>
        <source>Nachstellzeit</source>
        <comment>_SNachstellzeit</comment>
        <translation>Reset time</translation>
    </message>
    <message>
        <source>Kesselüberhöhung</source>
        <comment>_SKesseluberhohung</comment>
        <translation>Boiler raise</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <comment>_SSpreizung</comment>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Mindestdrehzahl PHK</source>
        <comment>_SMindestdrehzahlPHK</comment>
        <translation>Minimum speed PHK</translation>
    </message>
    <message>
        <source>Nachlauf PHK</source>
        <comment>_SNachlaufPHK</comment>
        <translation>Run-on PHK</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <comment>_SLaufzeitMischer</comment>
        <translation>Mixer run time</translation>
    </message>
    <message>
        <source>Aussentemperatur</source>
        <comment>_SAussentemperatur</comment>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <comment>_SRaumtemperatur</comment>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>TA/TI kombiniert</source>
        <comment>_STATIKombiniert</comment>
        <translation>Outdoor/indoor combined</translation>
    </message>
    <message>
        <source>Dezentrale HK</source>
        <comment>_SDezentraleHK</comment>
        <translation>Decentralised circuit</translation>
    </message>
    <message>
        <source>Anlagendaten Heizkreis 1</source>
        <comment>_SAnlagendatenHeizkreis1</comment>
        <translation>Plant data heating circuit 1</translation>
    </message>
    <message>
        <source>Anlagendaten Heizkreis 2</source>
        <comment>_SAnlagendatenHeizkreis2</comment>
        <translation>Plant data heating circuit 2</translation>
    </message>
    <message>
        <source>Anlagendaten Heizkreis 3</source>
        <comment>_SAnlagendatenHeizkreis3</comment>
        <translation>Plant data heating circuit 3</translation>
    </message>
    <message>
        <source>Anlagendaten</source>
        <comment>_SAnlagendaten</comment>
        <translation>Plant data</translation>
    </message>
    <message>
        <source>HEX-File konnte nicht geöffnet werden.</source>
        <comment>_SHEXFileKonnteNicht</comment>
        <translation>HEX file could not be opened.</translation>
    </message>
    <message>
        <source>Fehler im Aufbau des Hex-Files !!!!</source>
        <comment>_SFehlerImAufbauDes</comment>
        <translation>Error in the structure of the hex file !!!!</translation>
    </message>
    <message>
        <source>HEX-File passt nicht zu KelvoSolarII</source>
        <comment>_SHEXFilePasstNichtZu</comment>
        <translation>HEX file does not match KelvoSolarII</translation>
    </message>
    <message>
        <source>Hexfile passt nicht zum KelvoFrescado II</source>
        <comment>_SHexfilePasstNichtZum</comment>
        <translation>Hex file does not match the KelvoFrescado II</translation>
    </message>
    <message>
        <source>Hexfile passt nicht zum KelvoExtender II</source>
        <comment>_SHexfilePasstNichtZum1</comment>
        <translation>Hex file does not match the KelvoExtender II</translation>
    </message>
    <message>
        <source>Hexfile passt nicht zum KelvoSolar I, rev.3</source>
        <comment>_SHexfilePasstNichtZum2</comment>
        <translation>Hex file does not match the KelvoSolar I, rev.3</translation>
    </message>
    <message>
        <source>Systemmeldung</source>
        <comment>_SSystemmeldung</comment>
        <translation>System message</translation>
    </message>
    <message>
        <source>Die ausgewählte Applikation für Hardware Rev2</source>
        <comment>_SDieAusgewahlteApplikationFur</comment>
        <translation>The selected application for hardware Rev2</translation>
    </message>
    <message>
        <source> passt nicht zur Hardware Rev1 ! Code=</source>
        <comment>_SPasstNichtZurHardware</comment>
        <translation> does not match hardware Rev1 ! Code=</translation>
    </message>
    <message>
        <source>Die ausgewählte Applikation</source>
        <comment>_SDieAusgewahlteApplikation</comment>
        <translation>The selected application</translation>
    </message>
    <message>
        <source>Passt nicht zur Hardwareversion des KelvoCompact !</source>
        <comment>_SPasstNichtZurHardwareversion</comment>
        <translation>Does not match the hardware version of the KelvoCompact !</translation>
    </message>
    <message>
        <source>passt nicht zur Hardwareversion des Solarreglers</source>
        <comment>_SPasstNichtZurHardwareversion1</comment>
        <translation>does not match the hardware version of the solar controller</translation>
    </message>
    <message>
        <source>Die gewählte Software</source>
        <comment>_SDieGewahlteSoftware</comment>
        <translation>The selected software</translation>
    </message>
    <message>
        <source>passt nicht zum Gerät</source>
        <comment>_SPasstNichtZumGerat</comment>
        <translation>does not match the device</translation>
    </message>
    <message>
        <source>Hex-File passt nicht</source>
        <comment>_SHexFilePasstNicht</comment>
        <translation>Hex file does not match</translation>
    </message>
    <message>
        <source>zu KelvoService</source>
        <comment>_SZuKelvoService</comment>
        <translation>the KelvoService</translation>
    </message>
    <message>
        <source>File laden ...........</source>
        <comment>_SFileLaden</comment>
        <translation>Loading file .........</translation>
    </message>
    <message>
        <source>Warten auf Start .....</source>
        <comment>_SWartenAufStart</comment>
        <translation>Waiting for start ....</translation>
    </message>
    <message>
        <source>Flash löschen ........</source>
        <comment>_SFlashLoschen</comment>
        <translation>Erasing flash ........</translation>
    </message>
    <message>
        <source>Datenkopf übertragen..</source>
        <comment>_SDatenkopfUbertragen</comment>
        <translation>Sending header........</translation>
    </message>
    <message>
        <source>Block Nr. </source>
        <comment>_SBlockNr</comment>
        <translation>Block no. </translation>
    </message>
    <message>
        <source>Block Nr.1</source>
        <comment>_SBlockNr1</comment>
        <translation>Block no.1</translation>
    </message>
    <message>
        <source>Bytes übertragen</source>
        <comment>_SBytesUbertragen</comment>
        <translation>bytes transferred</translation>
    </message>
    <message>
        <source>Fehler bei Datenübertragung</source>
        <comment>_SFehlerBeiDatenubertragung</comment>
        <translation>Error in data transfer</translation>
    </message>
    <message>
        <source>Fehlercode:</source>
        <comment>_SFehlercode</comment>
        <translation>Error code:</translation>
    </message>
    <message>
        <source>Prüfen der Checksumme.</source>
        <comment>_SPrufenDerChecksumme</comment>
        <translation>Checking the checksum..</translation>
    </message>
    <message>
        <source>Checksumme schreiben..</source>
        <comment>_SChecksummeSchreiben</comment>
        <translation>Writing checksum......</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>_SOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download Kelvo Service</source>
        <comment>_SDownloadKelvoService</comment>
        <translation>Download Kelvo Service</translation>
    </message>
    <message>
        <source>Download Kelvo Solar</source>
        <comment>_SDownloadKelvoSolar</comment>
        <translation>Download Kelvo Solar</translation>
    </message>
    <message>
        <source>Download Kelvo Comfort</source>
        <comment>_SDownloadKelvoComfort</comment>
        <translation>Download Kelvo Comfort</translation>
    </message>
    <message>
        <source>Download Kelvo Compact</source>
        <comment>_SDownloadKelvoCompact</comment>
        <translation>Download Kelvo Compact</translation>
    </message>
    <message>
        <source>Download KelvoExtender</source>
        <comment>_SDownloadKelvoExtender</comment>
        <translation>Download KelvoExtender</translation>
    </message>
    <message>
        <source>Download KelvoFrescado</source>
        <comment>_SDownloadKelvoFrescado</comment>
        <translation>Download KelvoFrescado</translation>
    </message>
    <message>
        <source>Download KelvoGateway</source>
        <comment>_SDownloadKelvoGateway</comment>
        <translation>Download KelvoGateway</translation>
    </message>
    <message>
        <source>Download Lindarmodul XL</source>
        <comment>_SDownloadLindarmodulXL</comment>
        <translation>Download Lindarmodul XL</translation>
    </message>
    <message>
        <source>Download KelvoSolar II</source>
        <comment>_SDownloadKelvoSolarII</comment>
        <translation>Download KelvoSolar II</translation>
    </message>
    <message>
        <source>Download Kelvo Koppler</source>
        <comment>_SDownloadKelvoKoppler</comment>
        <translation>Download Kelvo coupler</translation>
    </message>
    <message>
        <source>Download KelvoExtener II</source>
        <comment>_SDownloadKelvoExtenerII</comment>
        <translation>Download KelvoExtener II</translation>
    </message>
    <message>
        <source>Download KelvoFrescado II</source>
        <comment>_SDownloadKelvoFrescadoII</comment>
        <translation>Download KelvoFrescado II</translation>
    </message>
    <message>
        <source>Download KelvoService LAN</source>
        <comment>_SDownloadKelvoServiceLAN</comment>
        <translation>Download KelvoService LAN</translation>
    </message>
    <message>
        <source>Download KelvoComfort II</source>
        <comment>_SDownloadKelvoComfortII</comment>
        <translation>Download KelvoComfort II</translation>
    </message>
    <message>
        <source>Download KelvoCompact II</source>
        <comment>_SDownloadKelvoCompactII</comment>
        <translation>Download KelvoCompact II</translation>
    </message>
    <message>
        <source>Anzeige schliessen</source>
        <comment>_SAnzeigeSchliessen</comment>
        <translation>Close display</translation>
    </message>
    <message>
        <source>Anzeige verkleinern</source>
        <comment>_SAnzeigeVerkleinern</comment>
        <translation>Shrink display</translation>
    </message>
    <message>
        <source>Anzeige verschieben</source>
        <comment>_SAnzeigeVerschieben</comment>
        <translation>Move display</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <comment>_SEinstellungen</comment>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ComfortPage</name>
    <message>
        <source>Heizkreis 1</source>
        <translation>Heating circuit 1</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Auto1</source>
        <translation>Auto1</translation>
    </message>
    <message>
        <source>Auto2</source>
        <translation>Auto2</translation>
    </message>
    <message>
        <source>Auto3</source>
        <translation>Auto3</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Komfort</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Absenken</source>
        <translation>Set-back</translation>
    </message>
    <message>
        <source>Sommer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>AnlageAus</source>
        <translation>Plant off</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Ext.Absenken</source>
        <translation>Ext. set-back</translation>
    </message>
    <message>
        <source>Estrich</source>
        <translation>Screed</translation>
    </message>
    <message>
        <source>Ferien</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Kaminfeger</source>
        <translation>Chimney sweep</translation>
    </message>
    <message>
        <source>Ext.Hand</source>
        <translation>Ext. manual</translation>
    </message>
    <message>
        <source>Ext.Sommer</source>
        <translation>Ext. summer</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Komforttemperatur</source>
        <translation>Comfort temperature</translation>
    </message>
    <message>
        <source>Absenktemperatur</source>
        <translation>Set-back temperature</translation>
    </message>
    <message>
        <source>Ferien von</source>
        <translation>Holiday from</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Ferien bis</source>
        <translation>Holiday until</translation>
    </message>
    <message>
        <source>Überschusswärme abführen</source>
        <translation>Dissipate surplus heat</translation>
    </message>
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
    </message>
    <message>
        <source>Heizkreis 2</source>
        <translation>Heating circuit 2</translation>
    </message>
    <message>
        <source>Warmwasser</source>
        <translation>Hot water</translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normal 1</translation>
    </message>
    <message>
        <source>wie HK</source>
        <translation>as HC</translation>
    </message>
    <message>
        <source>Erhöht 1</source>
        <translation>Raised 1</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normal 2</translation>
    </message>
    <message>
        <source>Erhöht 2</source>
        <translation>Raised 2</translation>
    </message>
    <message>
        <source>Schaltdifferenz</source>
        <translation>Switching difference</translation>
    </message>
    <message>
        <source>Zirkulation</source>
        <translation>Circulation</translation>
    </message>
    <message>
        <source>Zirkulation 1</source>
        <translation>Circulation 1</translation>
    </message>
    <message>
        <source>wie WW</source>
        <translation>as HW</translation>
    </message>
    <message>
        <source>Zirkulation 2</source>
        <translation>Circulation 2</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Nächste Wartung</source>
        <translation>Next maintenance</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Sommer/Winter auto</source>
        <translation>Summer/winter auto</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Alles Auslesen</source>
        <translation>Read all</translation>
    </message>
    <message>
        <source>Alles Setzen</source>
        <translation>Set all</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>S&amp;ave</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
</context>
<context>
    <name>DatalogPage</name>
    <message>
        <source>Abtastrate vor Trigger :</source>
        <translation>Sample rate before trigger :</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 sec</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 sec</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>Abtastrate nach Trigger :</source>
        <translation>Sample rate after trigger :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Filter :</source>
        <translation>Filter :</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>SolarPage</name>
    <message>
        <source>Uhrzeit und Datum</source>
        <translation>Time and date</translation>
    </message>
</context>
<context>
    <name>TCom</name>
    <message>
        <source>Com</source>
        <translation>Com</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Empfang</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>TFrageForm</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>THaupt</name>
    <message>
        <source>Serviceprogramm Morvantek</source>
        <translation>Morvantek service program</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Solarregler</source>
        <translation>Solar controller</translation>
    </message>
    <message>
        <source>Solarregler II</source>
        <translation>Solar controller II</translation>
    </message>
    <message>
        <source>Frostschutz</source>
        <translation>Frost protection</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Frescado</source>
        <translation>Frescado</translation>
    </message>
    <message>
        <source>DataLog</source>
        <translation>DataLog</translation>
    </message>
    <message>
        <source>Alarmierung</source>
        <translation>Alarm notification</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>S&amp;prache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle</source>
        <translation>&amp;Interface</translation>
    </message>
    <message>
        <source>&amp;Busmonitor</source>
        <translation>&amp;Bus monitor</translation>
    </message>
    <message>
        <source>Etherneteinstellungen KelvoService LAN</source>
        <translation>Ethernet settings KelvoService LAN</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnect</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Warten auf Serviceanfrage .........................</source>
        <translation>Waiting for service request .........................</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TKommComfortForm</name>
    <message>
        <source>Zugriff auf KelvoComfort</source>
        <translation>Access to KelvoComfort</translation>
    </message>
</context>
<context>
    <name>TKommCompactForm</name>
    <message>
        <source>Zugriff auf KelvoCompact</source>
        <translation>Access to KelvoCompact</translation>
    </message>
</context>
<context>
    <name>TModemCallForm</name>
    <message>
        <source>Verbindung herstellen</source>
        <translation>Establish connection</translation>
    </message>
    <message>
        <source>Telefonnummer :</source>
        <translation>Phone number :</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Wählen</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TOptionForm</name>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Interface parameters</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPassForm</name>
    <message>
        <source>Morvantek Service</source>
        <translation>Morvantek Service</translation>
    </message>
    <message>
        <source>Serviceprogramm</source>
        <translation>Service program</translation>
    </message>
    <message>
        <source>Benutzerlevel :</source>
        <translation>User level :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>TSchaltForm</name>
    <message>
        <source>Auf nächsten Tag kopieren</source>
        <translation>Copy to the next day</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Auf Defaultwerte zurücksetzen</source>
        <translation>Reset to the default values</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Werte abspeichern und schließen</source>
        <translation>Save the values and close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Änderungen nicht übernehmen</source>
        <translation>Discard the changes</translation>
    </message>
</context>
<context>
    <name>TfrmMonitor</name>
    <message>
        <source>Bus-Monitor</source>
        <translation>Bus monitor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Kelvo Service :</source>
        <translation>Kelvo Service :</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Kelvo Service LAN :</source>
        <translation>Kelvo Service LAN :</translation>
    </message>
    <message>
        <source>Kelvo Solar :</source>
        <translation>Kelvo Solar :</translation>
    </message>
    <message>
        <source>Kelvo Comfort :</source>
        <translation>Kelvo Comfort :</translation>
    </message>
    <message>
        <source>Kelvo Compact :</source>
        <translation>Kelvo Compact :</translation>
    </message>
    <message>
        <source>Kelvo Frescado :</source>
        <translation>Kelvo Frescado :</translation>
    </message>
    <message>
        <source>Erweiterungen KelvoComfort :</source>
        <translation>KelvoComfort extensions :</translation>
    </message>
    <message>
        <source>KelvoComfort Stove :</source>
        <translation>KelvoComfort Stove :</translation>
    </message>
    <message>
        <source>Lindar MS :</source>
        <translation>Lindar MS :</translation>
    </message>
    <message>
        <source>Kelvo Solar II :</source>
        <translation>Kelvo Solar II :</translation>
    </message>
    <message>
        <source>Kelvo Comfort II :</source>
        <translation>Kelvo Comfort II :</translation>
    </message>
    <message>
        <source>Kelvo Compact II :</source>
        <translation>Kelvo Compact II :</translation>
    </message>
    <message>
        <source>Lind. Modul XL II:</source>
        <translation>Lind. Modul XL II:</translation>
    </message>
    <message>
        <source>Kelvo Frescado II :</source>
        <translation>Kelvo Frescado II :</translation>
    </message>
    <message>
        <source>Erweiterungen KelvoComfort Rev. 2 :</source>
        <translation>KelvoComfort extensions rev. 2 :</translation>
    </message>
    <message>
        <source>Weitere Versionen</source>
        <translation>More versions</translation>
    </message>
</context>
<context>
    <name>TAnlageForm</name>
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
    </message>
    <message>
        <source>Fusspunkt :</source>
        <translation>Foot point :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Steilheit :</source>
        <translation>Slope :</translation>
    </message>
    <message>
        <source>Maximale Vorlauftemp. :</source>
        <translation>Maximum flow temp. :</translation>
    </message>
    <message>
        <source>Raumeinfluss :</source>
        <translation>Room influence :</translation>
    </message>
    <message>
        <source>K/K</source>
        <translation>K/K</translation>
    </message>
    <message>
        <source>Proportionalbereich :</source>
        <translation>Proportional band :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Nachstellzeit :</source>
        <translation>Reset time :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Heizgrenze Heizbetrieb :</source>
        <translation>Heating limit heating :</translation>
    </message>
    <message>
        <source>Heizgrenze Absenken :</source>
        <translation>Heating limit set-back :</translation>
    </message>
    <message>
        <source>Frostschutz Aussentemp. :</source>
        <translation>Frost protection outdoor temp. :</translation>
    </message>
    <message>
        <source>Vorhaltezeit Aufheizen :</source>
        <translation>Pre-heating time :</translation>
    </message>
    <message>
        <source>Raumtemperatur Abgleich :</source>
        <translation>Room temperature trim :</translation>
    </message>
    <message>
        <source>Regelung HK nach :</source>
        <translation>Circuit controlled by :</translation>
    </message>
    <message>
        <source>Warmwasservorrang</source>
        <translation>Hot-water priority</translation>
    </message>
    <message>
        <source>Optimierung</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Überhöhung Kessel :</source>
        <translation>Boiler raise :</translation>
    </message>
    <message>
        <source>Spreizung Heizkreis :</source>
        <translation>Circuit spread :</translation>
    </message>
    <message>
        <source>Min.Drehzahl Pumpe PHK :</source>
        <translation>Min. speed pump PHK :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Nachlaufzeit PHK :</source>
        <translation>Run-on time PHK :</translation>
    </message>
    <message>
        <source>Mischerlaufzeit :</source>
        <translation>Mixer run time :</translation>
    </message>
    <message>
        <source>Funktion Kurzschluss TR</source>
        <translation>Function of short-circuit TR</translation>
    </message>
    <message>
        <source>extern Absenken</source>
        <translation>external set-back</translation>
    </message>
    <message>
        <source>extern Sommer</source>
        <translation>external summer</translation>
    </message>
    <message>
        <source>Kessel ein</source>
        <translation>boiler on</translation>
    </message>
    <message>
        <source>Namen des Heizkreises:</source>
        <translation>Name of the heating circuit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TKesselForm</name>
    <message>
        <source>Anlagendaten Kessel / Puffer</source>
        <translation>Plant data boiler / buffer</translation>
    </message>
    <message>
        <source>Nachlauf Pumpe PK/LP :</source>
        <translation>Run-on pump PK/LP :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Mindestlaufzeit Kessel :</source>
        <translation>Boiler minimum run time :</translation>
    </message>
    <message>
        <source>Schaltdifferenz Kessel :</source>
        <translation>Boiler switching difference :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Mindestdrehzahl Pumpe PK :</source>
        <translation>Minimum speed pump PK :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Max. Puffertemperatur :</source>
        <translation>Max. buffer temperature :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Min. Puffertemperatur :</source>
        <translation>Min. buffer temperature :</translation>
    </message>
    <message>
        <source>Kessel aus über Aussentemp. :</source>
        <translation>Boiler off above outdoor temp. :</translation>
    </message>
    <message>
        <source>Max. Warmwassertemperatur :</source>
        <translation>Max. hot-water temperature :</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Varell/Frescado</source>
        <translation>Varell/Frescado</translation>
    </message>
    <message>
        <source>Zandor</source>
        <translation>Zandor</translation>
    </message>
    <message>
        <source>Puffer + ULV</source>
        <translation>Buffer + ULV</translation>
    </message>
    <message>
        <source>Puffer+LP</source>
        <translation>Buffer+LP</translation>
    </message>
    <message>
        <source>Puffer + SI</source>
        <translation>Buffer + SI</translation>
    </message>
    <message>
        <source>Nolvera</source>
        <translation>Nolvera</translation>
    </message>
    <message>
        <source>Puffer + Frischwasser</source>
        <translation>Buffer + fresh water</translation>
    </message>
    <message>
        <source>Kesseltyp</source>
        <translation>Boiler type</translation>
    </message>
    <message>
        <source>Einstufig</source>
        <translation>Single-stage</translation>
    </message>
    <message>
        <source>Gasbrennwert</source>
        <translation>Gas condensing</translation>
    </message>
    <message>
        <source>Pellet OpenTherm</source>
        <translation>Pellet OpenTherm</translation>
    </message>
    <message>
        <source>Zweistufig</source>
        <translation>Two-stage</translation>
    </message>
    <message>
        <source>Wärmepumpe mit Kühlfunktion</source>
        <translation>Heat pump with cooling</translation>
    </message>
    <message>
        <source>Pellet Modbus</source>
        <translation>Pellet Modbus</translation>
    </message>
    <message>
        <source>Kaskade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Anlagenbetriebsart</source>
        <translation>Plant operating mode</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
