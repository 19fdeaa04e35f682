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
    <name>AlarmPage</name>
    <message>
        <source>Alarmbedingungen</source>
        <translation>Alarm conditions</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Telefonnummer für Alarmmeldung</source>
        <translation>Phone number for alarm messages</translation>
    </message>
    <message>
        <source>2. Telefonnummer für Alarmmeldung</source>
        <translation>2nd phone number for alarm messages</translation>
    </message>
    <message>
        <source>Bezeichnung der Anlage</source>
        <translation>Name of the plant</translation>
    </message>
    <message>
        <source>Telefonnummer der Anlage</source>
        <translation>Phone number of the plant</translation>
    </message>
    <message>
        <source>Modemtyp der Anlage</source>
        <translation>Modem type of the plant</translation>
    </message>
    <message>
        <source>kein Modem</source>
        <translation>no modem</translation>
    </message>
    <message>
        <source>Siemens TC35 GSM Modem</source>
        <translation>Siemens TC35 GSM Modem</translation>
    </message>
    <message>
        <source>Cinterion MC55i GSM Modem</source>
        <translation>Cinterion MC55i GSM Modem</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Routinemeldung alle</source>
        <translation>Routine message every</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>TestSMS senden</source>
        <translation>Send test SMS</translation>
    </message>
    <message>
        <source>SIM-Karte ohne PIN</source>
        <translation>SIM card without PIN</translation>
    </message>
    <message>
        <source>Alarmausgang invertieren</source>
        <translation>Invert alarm output</translation>
    </message>
    <message>
        <source>Alarmierung aktiv</source>
        <translation>Alarm active</translation>
    </message>
    <message>
        <source>Alarm-Einstellung &amp;holen</source>
        <translation>&amp;Get alarm settings</translation>
    </message>
    <message>
        <source>Alarm-Einstellung &amp;setzen</source>
        <translation>&amp;Set alarm settings</translation>
    </message>
    <message>
        <source>Alarmierung starten</source>
        <translation>Start alarm</translation>
    </message>
    <message>
        <source>Alarmierung stop&amp;pen</source>
        <translation>Sto&amp;p alarm</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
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
        <source>Kaskade 3/4</source>
        <comment>_SKaskade34</comment>
        <translation>Cascade 3/4</translation>
    </message>
    <message>
        <source>Es ist kein Comfort I angeschlossen</source>
        <comment>_SEsIstKeinComfortI</comment>
        <translation>No Comfort I connected</translation>
    </message>
    <message>
        <source>Es ist kein Compact I angeschlossen</source>
        <comment>_SEsIstKeinCompactI</comment>
        <translation>No Compact I connected</translation>
    </message>
    <message>
        <source>Ausbaustufe ermitteln</source>
        <comment>_SAusbaustufeErmitteln</comment>
        <translation>Reading the expansion stage</translation>
    </message>
    <message>
        <source>Ermittle Version der angeschlossenen Geräte</source>
        <comment>_SErmittleVersionDerGerate</comment>
        <translation>Reading the versions of the connected devices</translation>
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
        <translation>Set-back</translation>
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
        <source>Min.Puffer</source>
        <comment>_SMinPuffer</comment>
        <translation>Min. buffer</translation>
    </message>
    <message>
        <source>Min.Kessel</source>
        <comment>_SMinKessel</comment>
        <translation>Min. boiler</translation>
    </message>
    <message>
        <source>Min.Spreizung</source>
        <comment>_SMinSpreizung</comment>
        <translation>Min. spread</translation>
    </message>
    <message>
        <source>Mindestdrehzahl</source>
        <comment>_SMindestdrehzahl</comment>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Offset Raumtemp</source>
        <comment>_SOffsetRaumtemp</comment>
        <translation>Room temperature offset</translation>
    </message>
    <message>
        <source>Verzögerung 1.Kessel</source>
        <comment>_SVerzogerungKessel</comment>
        <translation>Delay of boiler 1</translation>
    </message>
    <message>
        <source>Minimale Leistung Pelletsofen</source>
        <comment>_SMinimaleLeistungPellet</comment>
        <translation>Minimum power of the pellet stove</translation>
    </message>
    <message>
        <source>Maximale Leistung Pelletsofen</source>
        <comment>_SMaximaleLeistungPellet</comment>
        <translation>Maximum power of the pellet stove</translation>
    </message>
    <message>
        <source>Pumpennachlauf</source>
        <comment>_SPumpennachlauf</comment>
        <translation>Pump run-on</translation>
    </message>
    <message>
        <source>Pumpensperrzeit</source>
        <comment>_SPumpensperrzeit</comment>
        <translation>Pump lock time</translation>
    </message>
    <message>
        <source>Zirkulationsdifferenz</source>
        <comment>_SZirkulationsdifferenz</comment>
        <translation>Circulation difference</translation>
    </message>
    <message>
        <source>&lt;Tkw&gt; =</source>
        <comment>_STkw1</comment>
        <translation>&lt;Tkw&gt; =</translation>
    </message>
    <message>
        <source>Tww =</source>
        <comment>_STww1</comment>
        <translation>Tww =</translation>
    </message>
    <message>
        <source>Tkw =</source>
        <comment>_STkw2</comment>
        <translation>Tkw =</translation>
    </message>
    <message>
        <source>Vkw =</source>
        <comment>_SVkw1</comment>
        <translation>Vkw =</translation>
    </message>
    <message>
        <source>Tsp =</source>
        <comment>_STsp1</comment>
        <translation>Tsp =</translation>
    </message>
    <message>
        <source>Vsp =</source>
        <comment>_SVsp</comment>
        <translation>Vsp =</translation>
    </message>
    <message>
        <source>Tww_soll =</source>
        <comment>_STwwSoll</comment>
        <translation>Tww_set =</translation>
    </message>
    <message>
        <source>Vsp_soll =</source>
        <comment>_SVspSoll1</comment>
        <translation>Vsp_set =</translation>
    </message>
    <message>
        <source>Vsp_korr =</source>
        <comment>_SVspKorr1</comment>
        <translation>Vsp_corr =</translation>
    </message>
    <message>
        <source>Tsp_soll =</source>
        <comment>_STspSoll</comment>
        <translation>Tsp_set =</translation>
    </message>
    <message>
        <source>Vsp_max =</source>
        <comment>_SVspMax</comment>
        <translation>Vsp_max =</translation>
    </message>
    <message>
        <source>dVkwdt =</source>
        <comment>_SDVkwdt1</comment>
        <translation>dVkwdt =</translation>
    </message>
    <message>
        <source>Delta = </source>
        <comment>_SDelta</comment>
        <translation>Delta = </translation>
    </message>
    <message>
        <source>Korr St =</source>
        <comment>_SKorrSt</comment>
        <translation>Corr st =</translation>
    </message>
    <message>
        <source>Twwdt =</source>
        <comment>_STwwdt</comment>
        <translation>Twwdt =</translation>
    </message>
    <message>
        <source>T aus = </source>
        <comment>_STAus</comment>
        <translation>T off = </translation>
    </message>
    <message>
        <source>Tein = </source>
        <comment>_STein1</comment>
        <translation>T on = </translation>
    </message>
    <message>
        <source>Tkw_min = </source>
        <comment>_STkwMin</comment>
        <translation>Tkw_min = </translation>
    </message>
    <message>
        <source>Tkw_max = </source>
        <comment>_STkwMax</comment>
        <translation>Tkw_max = </translation>
    </message>
    <message>
        <source>Vsp_sp = </source>
        <comment>_SVspSp</comment>
        <translation>Vsp_sp = </translation>
    </message>
    <message>
        <source>Vzapf_max =</source>
        <comment>_SVzapfMax</comment>
        <translation>Vtap_max =</translation>
    </message>
    <message>
        <source>Vkorr_min = </source>
        <comment>_SVkorrMin</comment>
        <translation>Vcorr_min = </translation>
    </message>
    <message>
        <source>Störcode = </source>
        <comment>_SStorcode2</comment>
        <translation>Fault code = </translation>
    </message>
    <message>
        <source>Zirkulationspumpe = </source>
        <comment>_SZirkulationspumpe</comment>
        <translation>Circulation pump = </translation>
    </message>
    <message>
        <source>Speicherpumpe = </source>
        <comment>_SSpeicherpumpe</comment>
        <translation>Storage pump = </translation>
    </message>
    <message>
        <source>Sp1 Max</source>
        <comment>_SSp1Max</comment>
        <translation>Storage 1 max</translation>
    </message>
    <message>
        <source>Sp2 Max</source>
        <comment>_SSp2Max</comment>
        <translation>Storage 2 max</translation>
    </message>
    <message>
        <source>Diff</source>
        <comment>_SDiff</comment>
        <translation>Difference</translation>
    </message>
    <message>
        <source>KP Min</source>
        <comment>_SKPMin</comment>
        <translation>Collector pump min</translation>
    </message>
    <message>
        <source>Soll Fluss</source>
        <comment>_SSollFluss</comment>
        <translation>Set flow</translation>
    </message>
    <message>
        <source>Länge VL</source>
        <comment>_SLangeVL</comment>
        <translation>Flow pipe length</translation>
    </message>
    <message>
        <source>Betriebsdruck</source>
        <comment>_SBetriebsdruck</comment>
        <translation>Operating pressure</translation>
    </message>
    <message>
        <source>Statische Höhe</source>
        <comment>_SStatischeHohe</comment>
        <translation>Static height</translation>
    </message>
    <message>
        <source>Laufzeit Frost</source>
        <comment>_SLaufzeitFrost</comment>
        <translation>Frost run time</translation>
    </message>
    <message>
        <source>Statische Höhe passt nicht zu Betriebsdruck</source>
        <comment>_SStatischeHohePasstNicht</comment>
        <translation>Static height does not match operating pressure</translation>
    </message>
    <message>
        <source>Anlagendaten Solar Großanlage</source>
        <comment>_SAnlagendatenSolarGrossanlage</comment>
        <translation>Plant data solar large plant</translation>
    </message>
    <message>
        <source>Anlagendaten Solar</source>
        <comment>_SAnlagendatenSolar</comment>
        <translation>Plant data solar</translation>
    </message>
    <message>
        <source>Umschalttemp. Solar VL:</source>
        <comment>_SUmschalttempSolarVL</comment>
        <translation>Solar flow switch-over temp.:</translation>
    </message>
    <message>
        <source>Speicher 2 Maximal Temp.:</source>
        <comment>_SSpeicher2MaximalTemp</comment>
        <translation>Storage 2 maximum temp.:</translation>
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
    <message>
        <source>Auto1</source>
        <comment>_SAuto</comment>
        <translation>Auto1</translation>
    </message>
    <message>
        <source>Auto2</source>
        <comment>_SAuto1</comment>
        <translation>Auto2</translation>
    </message>
    <message>
        <source>Auto3</source>
        <comment>_SAuto2</comment>
        <translation>Auto3</translation>
    </message>
    <message>
        <source>Sommer</source>
        <comment>_SSommer</comment>
        <translation>Summer</translation>
    </message>
    <message>
        <source>AnlageAus</source>
        <comment>_SAnlageAus</comment>
        <translation>Plant off</translation>
    </message>
    <message>
        <source>Party</source>
        <comment>_SParty</comment>
        <translation>Party</translation>
    </message>
    <message>
        <source>Ext.Absenken</source>
        <comment>_SExtAbsenken</comment>
        <translation>Ext. set-back</translation>
    </message>
    <message>
        <source>Estrich</source>
        <comment>_SEstrich</comment>
        <translation>Screed</translation>
    </message>
    <message>
        <source>Ferien</source>
        <comment>_SFerien</comment>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Kaminfeger</source>
        <comment>_SKaminfeger</comment>
        <translation>Chimney sweep</translation>
    </message>
    <message>
        <source>Ext.Hand</source>
        <comment>_SExtHand</comment>
        <translation>Ext. manual</translation>
    </message>
    <message>
        <source>Ext.Sommer</source>
        <comment>_SExtSommer</comment>
        <translation>Ext. summer</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <comment>_SDeaktiviert</comment>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Kühlung aus</source>
        <comment>_SKuhlungAus</comment>
        <translation>Cooling off</translation>
    </message>
    <message>
        <source>Kühlkreis aus</source>
        <comment>_SKuhlkreisAus</comment>
        <translation>Cooling circuit off</translation>
    </message>
    <message>
        <source>Ext. Ökologie</source>
        <comment>_SExtOkologie</comment>
        <translation>Ext. ecology</translation>
    </message>
    <message>
        <source>Ext. Kühlung aus</source>
        <comment>_SExtKuhlungAus</comment>
        <translation>Ext. cooling off</translation>
    </message>
    <message>
        <source>Ascheladetür offen</source>
        <comment>_SAscheladeturOffen</comment>
        <translation>Ash door open</translation>
    </message>
    <message>
        <source>Pelletslade offen</source>
        <comment>_SPelletsladeOffen</comment>
        <translation>Pellet drawer open</translation>
    </message>
    <message>
        <source>Feuerraumtür offen</source>
        <comment>_SFeuerraumturOffen</comment>
        <translation>Firebox door open</translation>
    </message>
    <message>
        <source>Pelletreserve erreicht</source>
        <comment>_SPelletreserveErreic</comment>
        <translation>Pellet reserve reached</translation>
    </message>
    <message>
        <source>Reinigung Brennertopf</source>
        <comment>_SReinigungBrennertop</comment>
        <translation>Clean burner pot</translation>
    </message>
    <message>
        <source>Wartung</source>
        <comment>_SWartung</comment>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Kein RS485 Bus</source>
        <comment>_SKeinRSBus</comment>
        <translation>No RS485 bus</translation>
    </message>
    <message>
        <source>Automatik</source>
        <comment>_SAutomatik</comment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>1.Kessel nur WW</source>
        <comment>_SKesselNurWW</comment>
        <translation>1st boiler hot water only</translation>
    </message>
    <message>
        <source>Nur Pelletofen</source>
        <comment>_SNurPelletofen</comment>
        <translation>Pellet stove only</translation>
    </message>
    <message>
        <source>Nur 1.Kessel</source>
        <comment>_SNurKessel</comment>
        <translation>1st boiler only</translation>
    </message>
    <message>
        <source>Programm 1</source>
        <comment>_SProgramm</comment>
        <translation>Program 1</translation>
    </message>
    <message>
        <source>Programm 2</source>
        <comment>_SProgramm1</comment>
        <translation>Program 2</translation>
    </message>
    <message>
        <source>Programm 3</source>
        <comment>_SProgramm2</comment>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>Dauernd Normal</source>
        <comment>_SDauerndNormal</comment>
        <translation>Always normal</translation>
    </message>
    <message>
        <source>Dauernd Erhöht</source>
        <comment>_SDauerndErhoht</comment>
        <translation>Always raised</translation>
    </message>
    <message>
        <source>Dauernd Gesperrt</source>
        <comment>_SDauerndGesperrt</comment>
        <translation>Always blocked</translation>
    </message>
    <message>
        <source>Aus Heizgrenze</source>
        <comment>_SAusHeizgrenze</comment>
        <translation>Off heating limit</translation>
    </message>
    <message>
        <source>Aus TI</source>
        <comment>_SAusTI</comment>
        <translation>Off TI</translation>
    </message>
    <message>
        <source>Gesperrt TPO</source>
        <comment>_SGesperrtTPO</comment>
        <translation>Blocked TPO</translation>
    </message>
    <message>
        <source>Aus WW-Vorrang</source>
        <comment>_SAusWWVorrang</comment>
        <translation>Off HW priority</translation>
    </message>
    <message>
        <source>An</source>
        <comment>_SAn</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>Frostschutz</source>
        <comment>_SFrostschutz</comment>
        <translation>Frost protection</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <comment>_SKuhlen</comment>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Heizbetrieb</source>
        <comment>_SHeizbetrieb</comment>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Komfortbetrieb</source>
        <comment>_SKomfortbetrieb</comment>
        <translation>Comfort mode</translation>
    </message>
    <message>
        <source>Absenkbetrieb</source>
        <comment>_SAbsenkbetrieb</comment>
        <translation>Set-back mode</translation>
    </message>
    <message>
        <source>Aus TSB</source>
        <comment>_SAusTSB</comment>
        <translation>Off TSB</translation>
    </message>
    <message>
        <source>Normalbetrieb</source>
        <comment>_SNormalbetrieb</comment>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>Erhöhter Betrieb</source>
        <comment>_SErhohterBetrieb</comment>
        <translation>Raised mode</translation>
    </message>
    <message>
        <source>Warmwasserbereitung</source>
        <comment>_SWarmwasserbereitung</comment>
        <translation>Hot water heating</translation>
    </message>
    <message>
        <source>Estrichprogramm</source>
        <comment>_SEstrichprogramm</comment>
        <translation>Screed program</translation>
    </message>
    <message>
        <source>Kühlbetrieb</source>
        <comment>_SKuhlbetrieb</comment>
        <translation>Cooling mode</translation>
    </message>
    <message>
        <source>Auskühlgrenze</source>
        <comment>_SAuskuhlgrenze</comment>
        <translation>Cool-down limit</translation>
    </message>
    <message>
        <source>Anheizen</source>
        <comment>_SAnheizen</comment>
        <translation>Heating up</translation>
    </message>
    <message>
        <source>Leistungsbrand</source>
        <comment>_SLeistungsbrand</comment>
        <translation>Full burn</translation>
    </message>
    <message>
        <source>Ausbrand</source>
        <comment>_SAusbrand</comment>
        <translation>Burn-out</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <comment>_SAbschalten</comment>
        <translation>Switching off</translation>
    </message>
    <message>
        <source>Nachkühlen</source>
        <comment>_SNachkuhlen</comment>
        <translation>After-cooling</translation>
    </message>
    <message>
        <source>Anschieben</source>
        <comment>_SAnschieben</comment>
        <translation>Push start</translation>
    </message>
    <message>
        <source>Standby</source>
        <comment>_SStandby</comment>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Abgasklappe</source>
        <comment>_SAbgasklappe</comment>
        <translation>Flue flap</translation>
    </message>
    <message>
        <source>Nachlauf</source>
        <comment>_SNachlauf</comment>
        <translation>Run-on</translation>
    </message>
    <message>
        <source>Reinigen</source>
        <comment>_SReinigen</comment>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Störung</source>
        <comment>_SStorung</comment>
        <translation>Fault</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>_SUnbekannt</comment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Ein</source>
        <comment>_SEin</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>Ein Warmwasser</source>
        <comment>_SEinWarmwasser</comment>
        <translation>On hot water</translation>
    </message>
    <message>
        <source>Ein Heizung</source>
        <comment>_SEinHeizung</comment>
        <translation>On heating</translation>
    </message>
    <message>
        <source>Gesperrt Holzk.</source>
        <comment>_SGesperrtHolzk</comment>
        <translation>Blocked wood b.</translation>
    </message>
    <message>
        <source>Gesperrt Ofen</source>
        <comment>_SGesperrtOfen</comment>
        <translation>Blocked stove</translation>
    </message>
    <message>
        <source>Gesperrt TA</source>
        <comment>_SGesperrtTA</comment>
        <translation>Blocked TA</translation>
    </message>
    <message>
        <source>ein Kühlung</source>
        <comment>_SEinKuhlung</comment>
        <translation>on cooling</translation>
    </message>
    <message>
        <source>ext. Warmwasser</source>
        <comment>_SExtWarmwasser</comment>
        <translation>ext. hot water</translation>
    </message>
    <message>
        <source>WW-Bedarf Slave</source>
        <comment>_SWWBedarfSlave</comment>
        <translation>HW demand slave</translation>
    </message>
    <message>
        <source>Slave kühlen</source>
        <comment>_SSlaveKuhlen</comment>
        <translation>Slave cooling</translation>
    </message>
    <message>
        <source>ein Slave</source>
        <comment>_SEinSlave</comment>
        <translation>on slave</translation>
    </message>
    <message>
        <source>Mindestlaufzeit</source>
        <comment>_SMindestlaufzeit</comment>
        <translation>Minimum run time</translation>
    </message>
    <message>
        <source>Startverzögerung</source>
        <comment>_SStartverzogerung</comment>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>Sperrzeit</source>
        <comment>_SSperrzeit</comment>
        <translation>Blocking time</translation>
    </message>
    <message>
        <source>Aus Fühler TZR</source>
        <comment>_SAusFuhlerTZR</comment>
        <translation>Off sensor TZR</translation>
    </message>
    <message>
        <source>kein WW-Bedarf</source>
        <comment>_SKeinWWBedarf</comment>
        <translation>no HW demand</translation>
    </message>
    <message>
        <source>SI wird beladen</source>
        <comment>_SSIWirdBeladen</comment>
        <translation>SI charging</translation>
    </message>
    <message>
        <source>FS-Funktion aktiv</source>
        <comment>_SFSFunktionAktiv</comment>
        <translation>FS function active</translation>
    </message>
    <message>
        <source>WW-Bed, Puffer kalt</source>
        <comment>_SWWBedPufferKalt</comment>
        <translation>HW dem., buffer cold</translation>
    </message>
    <message>
        <source>Nachlaufzeit LP</source>
        <comment>_SNachlaufzeitLP</comment>
        <translation>Run-on time LP</translation>
    </message>
    <message>
        <source>Puffer/Kessel zu warm</source>
        <comment>_SPufferKesselZuWar</comment>
        <translation>Buffer/boiler too warm</translation>
    </message>
    <message>
        <source>KAS + SI</source>
        <comment>_SKASSI</comment>
        <translation>KAS + SI</translation>
    </message>
    <message>
        <source>SI</source>
        <comment>_SSI</comment>
        <translation>SI</translation>
    </message>
    <message>
        <source>KAS</source>
        <comment>_SKAS</comment>
        <translation>KAS</translation>
    </message>
    <message>
        <source>Nachl.Start</source>
        <comment>_SNachlStart</comment>
        <translation>Run-on start</translation>
    </message>
    <message>
        <source>Nachl.Reinig.</source>
        <comment>_SNachlReinig</comment>
        <translation>Run-on clean.</translation>
    </message>
    <message>
        <source>Reinig.</source>
        <comment>_SReinig</comment>
        <translation>Clean.</translation>
    </message>
    <message>
        <source>Heizen</source>
        <comment>_SHeizen</comment>
        <translation>Heating</translation>
    </message>
    <message>
        <source>TA  =</source>
        <comment>_STA1</comment>
        <translation>TA  =</translation>
    </message>
    <message>
        <source>TWO =</source>
        <comment>_STWO1</comment>
        <translation>TWO =</translation>
    </message>
    <message>
        <source>FA TV =</source>
        <comment>_SFATV1</comment>
        <translation>FA TV =</translation>
    </message>
    <message>
        <source>FA TR =</source>
        <comment>_SFATR1</comment>
        <translation>FA TR =</translation>
    </message>
    <message>
        <source>TI =</source>
        <comment>_STI</comment>
        <translation>TI =</translation>
    </message>
    <message>
        <source>TI 2 =</source>
        <comment>_STI1</comment>
        <translation>TI 2 =</translation>
    </message>
    <message>
        <source>TV =</source>
        <comment>_STV2</comment>
        <translation>TV =</translation>
    </message>
    <message>
        <source>TV 2 =</source>
        <comment>_STV3</comment>
        <translation>TV 2 =</translation>
    </message>
    <message>
        <source>TR =</source>
        <comment>_STR2</comment>
        <translation>TR =</translation>
    </message>
    <message>
        <source>TR 2 =</source>
        <comment>_STR3</comment>
        <translation>TR 2 =</translation>
    </message>
    <message>
        <source>TPO =</source>
        <comment>_STPO1</comment>
        <translation>TPO =</translation>
    </message>
    <message>
        <source>TPU =</source>
        <comment>_STPU1</comment>
        <translation>TPU =</translation>
    </message>
    <message>
        <source>TZR =</source>
        <comment>_STZR1</comment>
        <translation>TZR =</translation>
    </message>
    <message>
        <source>Niveau =</source>
        <comment>_SNiveauS</comment>
        <translation>Level =</translation>
    </message>
    <message>
        <source>HK1</source>
        <comment>_SHK1</comment>
        <translation>HC1</translation>
    </message>
    <message>
        <source>HK2</source>
        <comment>_SHK2</comment>
        <translation>HC2</translation>
    </message>
    <message>
        <source>HK3</source>
        <comment>_SHK3</comment>
        <translation>HC3</translation>
    </message>
    <message>
        <source>KK1</source>
        <comment>_SKK1</comment>
        <translation>CC1</translation>
    </message>
    <message>
        <source>KK2</source>
        <comment>_SKK2</comment>
        <translation>CC2</translation>
    </message>
    <message>
        <source>KK3</source>
        <comment>_SKK3</comment>
        <translation>CC3</translation>
    </message>
    <message>
        <source>PHK</source>
        <comment>_SPHK4</comment>
        <translation>PHK</translation>
    </message>
    <message>
        <source>PKK =</source>
        <comment>_SPKK</comment>
        <translation>PKK =</translation>
    </message>
    <message>
        <source>PKK2 =</source>
        <comment>_SPKK2</comment>
        <translation>PKK2 =</translation>
    </message>
    <message>
        <source>PKK3 =</source>
        <comment>_SPKK3</comment>
        <translation>PKK3 =</translation>
    </message>
    <message>
        <source>PKK</source>
        <comment>_SPKK1</comment>
        <translation>PKK</translation>
    </message>
    <message>
        <source>PHK =</source>
        <comment>_SPHK</comment>
        <translation>PHK =</translation>
    </message>
    <message>
        <source>PHK2 =</source>
        <comment>_SPHK1</comment>
        <translation>PHK2 =</translation>
    </message>
    <message>
        <source>PHK3 =</source>
        <comment>_SPHK31</comment>
        <translation>PHK3 =</translation>
    </message>
    <message>
        <source>TI soll =</source>
        <comment>_STISoll</comment>
        <translation>TI set =</translation>
    </message>
    <message>
        <source>TI 2 soll =</source>
        <comment>_STISoll1</comment>
        <translation>TI 2 set =</translation>
    </message>
    <message>
        <source>TV soll =</source>
        <comment>_STVSoll</comment>
        <translation>TV set =</translation>
    </message>
    <message>
        <source>TV 2 soll =</source>
        <comment>_STVSoll1</comment>
        <translation>TV 2 set =</translation>
    </message>
    <message>
        <source>TWO soll =</source>
        <comment>_STWOSoll</comment>
        <translation>TWO set =</translation>
    </message>
    <message>
        <source>TPO soll =</source>
        <comment>_STPOSoll</comment>
        <translation>TPO set =</translation>
    </message>
    <message>
        <source>Betriebsstunden Kessel =</source>
        <comment>_SBetriebsstundenKess</comment>
        <translation>Boiler operating hours =</translation>
    </message>
    <message>
        <source>Kesselstarts =</source>
        <comment>_SKesselstartsD</comment>
        <translation>Boiler starts =</translation>
    </message>
    <message>
        <source>Fühler =</source>
        <comment>_SFuhlerD</comment>
        <translation>Sensor =</translation>
    </message>
    <message>
        <source>BA =</source>
        <comment>_SBAS</comment>
        <translation>OM =</translation>
    </message>
    <message>
        <source>PK =</source>
        <comment>_SPK1</comment>
        <translation>PK =</translation>
    </message>
    <message>
        <source>Kessel = ---</source>
        <comment>_SKessel</comment>
        <translation>Boiler = ---</translation>
    </message>
    <message>
        <source>Kessel = Kein OT-Bus</source>
        <comment>_SKesselKeinOTBus</comment>
        <translation>Boiler = no OT bus</translation>
    </message>
    <message>
        <source>Kessel = Kein LON-Bus</source>
        <comment>_SKesselKeinLONBu</comment>
        <translation>Boiler = no LON bus</translation>
    </message>
    <message>
        <source>Kessel =</source>
        <comment>_SKesselD</comment>
        <translation>Boiler =</translation>
    </message>
    <message>
        <source>TVKH</source>
        <comment>_STVKH</comment>
        <translation>TVKH</translation>
    </message>
    <message>
        <source>TRKH</source>
        <comment>_STRKH</comment>
        <translation>TRKH</translation>
    </message>
    <message>
        <source>TPOKH</source>
        <comment>_STPOKH</comment>
        <translation>TPOKH</translation>
    </message>
    <message>
        <source>PKH</source>
        <comment>_SPKH</comment>
        <translation>PKH</translation>
    </message>
    <message>
        <source>TV 3</source>
        <comment>_STV5</comment>
        <translation>TV 3</translation>
    </message>
    <message>
        <source>TR 3</source>
        <comment>_STR5</comment>
        <translation>TR 3</translation>
    </message>
    <message>
        <source>TI 3 soll</source>
        <comment>_STISoll2</comment>
        <translation>TI 3 set</translation>
    </message>
    <message>
        <source>TV 3 soll</source>
        <comment>_STVSoll2</comment>
        <translation>TV 3 set</translation>
    </message>
    <message>
        <source>BA</source>
        <comment>_SBA</comment>
        <translation>OM</translation>
    </message>
    <message>
        <source>Niveau</source>
        <comment>_SNiveau</comment>
        <translation>Level</translation>
    </message>
    <message>
        <source>PHK 3</source>
        <comment>_SPHK3</comment>
        <translation>PHK 3</translation>
    </message>
    <message>
        <source>TA =</source>
        <comment>_STA2</comment>
        <translation>TA =</translation>
    </message>
    <message>
        <source>TSA =</source>
        <comment>_STSA1</comment>
        <translation>TSA =</translation>
    </message>
    <message>
        <source>TSE =</source>
        <comment>_STSE1</comment>
        <translation>TSE =</translation>
    </message>
    <message>
        <source>TWU =</source>
        <comment>_STWU2</comment>
        <translation>TWU =</translation>
    </message>
    <message>
        <source>T2 =</source>
        <comment>_ST</comment>
        <translation>T2 =</translation>
    </message>
    <message>
        <source>TWU2=</source>
        <comment>_STWU3</comment>
        <translation>TWU2=</translation>
    </message>
    <message>
        <source>OUT1 =</source>
        <comment>_SOUT</comment>
        <translation>OUT1 =</translation>
    </message>
    <message>
        <source>PSO =</source>
        <comment>_SPSO</comment>
        <translation>PSO =</translation>
    </message>
    <message>
        <source>OUT2 =</source>
        <comment>_SOUT1</comment>
        <translation>OUT2 =</translation>
    </message>
    <message>
        <source>ULV =</source>
        <comment>_SULV</comment>
        <translation>ULV =</translation>
    </message>
    <message>
        <source>Status Solar =</source>
        <comment>_SStatusSolarS</comment>
        <translation>Solar status =</translation>
    </message>
    <message>
        <source>Störcode =</source>
        <comment>_SStorcodeD</comment>
        <translation>Fault code =</translation>
    </message>
    <message>
        <source>Frostschutz =</source>
        <comment>_SFrostschutzS</comment>
        <translation>Frost protection =</translation>
    </message>
    <message>
        <source>Ctr =</source>
        <comment>_SCtrF</comment>
        <translation>Ctr =</translation>
    </message>
    <message>
        <source>Zähler Schwerkraftzirk. =</source>
        <comment>_SZahlerSchwerkraftzi</comment>
        <translation>Gravity circ. counter =</translation>
    </message>
    <message>
        <source>Solarregler Großanlage Werte</source>
        <comment>_SSolarreglerGroSSanla</comment>
        <translation>Solar controller large plant values</translation>
    </message>
    <message>
        <source>Solarregler Werte</source>
        <comment>_SSolarreglerWerte</comment>
        <translation>Solar controller values</translation>
    </message>
    <message>
        <source>Setze Startdatum</source>
        <comment>_SSetzeStartdatum</comment>
        <translation>Setting the start date</translation>
    </message>
    <message>
        <source>Setze manuellen Eintrag</source>
        <comment>_SSetzeManuellenEintrag</comment>
        <translation>Setting a manual entry</translation>
    </message>
    <message>
        <source>Setze Serienummer und Hardware</source>
        <comment>_SSetzeSerienummerUndHardware</comment>
        <translation>Setting serial number and hardware</translation>
    </message>
    <message>
        <source>Index ungültig!</source>
        <comment>_SIndexUngultig</comment>
        <translation>Invalid index!</translation>
    </message>
    <message>
        <source>Wert ungültig!</source>
        <comment>_SWertUngultig</comment>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>Keine gültige Konfiguration im Speicher</source>
        <comment>_SKeineGultigeKonfiguration</comment>
        <translation>No valid configuration in memory</translation>
    </message>
    <message>
        <source>Summe Stagnation</source>
        <comment>_SSummeStagnation</comment>
        <translation>Total stagnation</translation>
    </message>
    <message>
        <source>Maximaltemperatur Speicher 1</source>
        <comment>_SMaximaltemperaturSpeicher1</comment>
        <translation>Maximum temperature store 1</translation>
    </message>
    <message>
        <source>Maximaltemperatur Speicher 2</source>
        <comment>_SMaximaltemperaturSpeicher2</comment>
        <translation>Maximum temperature store 2</translation>
    </message>
    <message>
        <source>Maximale Vorlauftemp. der Heizkreise :</source>
        <comment>_SMaximaleVorlauftempHeizkreise</comment>
        <translation>Maximum flow temp. of the heating circuits :</translation>
    </message>
    <message>
        <source>FLOW</source>
        <comment>_SFLOW</comment>
        <translation>FLOW</translation>
    </message>
    <message>
        <source>KelvoSolar II Werte</source>
        <comment>_SKelvoSolarIIWerte</comment>
        <translation>KelvoSolar II values</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <comment>_SKeinGultigerIntegerwert</comment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>PKK3</source>
        <comment>_SPKK31</comment>
        <translation>PKK3</translation>
    </message>
    <message>
        <source>T SB</source>
        <comment>_STSB1</comment>
        <translation>T SB</translation>
    </message>
    <message>
        <source>TV SB</source>
        <comment>_STVSB</comment>
        <translation>TV SB</translation>
    </message>
    <message>
        <source>TR SB</source>
        <comment>_STRSB1</comment>
        <translation>TR SB</translation>
    </message>
    <message>
        <source>T SB soll</source>
        <comment>_STSBSoll1</comment>
        <translation>T SB set</translation>
    </message>
    <message>
        <source>TV SB soll</source>
        <comment>_STVSBSoll</comment>
        <translation>TV SB set</translation>
    </message>
    <message>
        <source>UP</source>
        <comment>_SUP</comment>
        <translation>UP</translation>
    </message>
    <message>
        <source>ein</source>
        <comment>_SEin1</comment>
        <translation>on</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>_SAus2</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>PHK SB</source>
        <comment>_SPHKSB1</comment>
        <translation>PHK SB</translation>
    </message>
    <message>
        <source>T Rutsche</source>
        <comment>_STRutsche</comment>
        <translation>T chute</translation>
    </message>
    <message>
        <source>T Luft</source>
        <comment>_STLuft</comment>
        <translation>T air</translation>
    </message>
    <message>
        <source>T Abgas</source>
        <comment>_STAbgas</comment>
        <translation>T flue gas</translation>
    </message>
    <message>
        <source>T WT</source>
        <comment>_STWT</comment>
        <translation>T HE</translation>
    </message>
    <message>
        <source>n Gebläse</source>
        <comment>_SNGeblase</comment>
        <translation>n fan</translation>
    </message>
    <message>
        <source>V Luft</source>
        <comment>_SVLuft</comment>
        <translation>V air</translation>
    </message>
    <message>
        <source>Schnecke ein</source>
        <comment>_SSchneckeEin</comment>
        <translation>Screw on</translation>
    </message>
    <message>
        <source>Psoll</source>
        <comment>_SPsoll</comment>
        <translation>Pset</translation>
    </message>
    <message>
        <source>Ofen</source>
        <comment>_SOfen</comment>
        <translation>Stove</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <comment>_SUnbekannt1</comment>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>TWE</source>
        <comment>_STWE</comment>
        <translation>TWE</translation>
    </message>
    <message>
        <source>TWA</source>
        <comment>_STWA</comment>
        <translation>TWA</translation>
    </message>
    <message>
        <source>TWS</source>
        <comment>_STWS</comment>
        <translation>TWS</translation>
    </message>
    <message>
        <source>TVSI</source>
        <comment>_STVSI</comment>
        <translation>TVSI</translation>
    </message>
    <message>
        <source>PSL</source>
        <comment>_SPSL</comment>
        <translation>PSL</translation>
    </message>
    <message>
        <source>TK</source>
        <comment>_STK</comment>
        <translation>TK</translation>
    </message>
    <message>
        <source>FA TV W1</source>
        <comment>_SFATVW1</comment>
        <translation>FA TV G1</translation>
    </message>
    <message>
        <source>FA TV W2</source>
        <comment>_SFATVW2</comment>
        <translation>FA TV G2</translation>
    </message>
    <message>
        <source>FA TV W3</source>
        <comment>_SFATVW3</comment>
        <translation>FA TV G3</translation>
    </message>
    <message>
        <source>FA TV W4</source>
        <comment>_SFATVW4</comment>
        <translation>FA TV G4</translation>
    </message>
    <message>
        <source>Psoll Kas.</source>
        <comment>_SPsollKas</comment>
        <translation>Pset casc.</translation>
    </message>
    <message>
        <source>Psoll W1</source>
        <comment>_SPsollW1</comment>
        <translation>Pset G1</translation>
    </message>
    <message>
        <source>Psoll W2</source>
        <comment>_SPsollW2</comment>
        <translation>Pset G2</translation>
    </message>
    <message>
        <source>Psoll W3</source>
        <comment>_SPsollW3</comment>
        <translation>Pset G3</translation>
    </message>
    <message>
        <source>Psoll W4</source>
        <comment>_SPsollW4</comment>
        <translation>Pset G4</translation>
    </message>
    <message>
        <source>Datum</source>
        <comment>_SDatum</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <comment>_SUhrzeit</comment>
        <translation>Time</translation>
    </message>
    <message>
        <source>Uhr</source>
        <comment>_SUhr</comment>
        <translation>Time</translation>
    </message>
    <message>
        <source>TSA</source>
        <comment>_STSA</comment>
        <translation>TSA</translation>
    </message>
    <message>
        <source>TSE</source>
        <comment>_STSE</comment>
        <translation>TSE</translation>
    </message>
    <message>
        <source>TWU</source>
        <comment>_STWU</comment>
        <translation>TWU</translation>
    </message>
    <message>
        <source>TWU2/T2</source>
        <comment>_STWU2T2</comment>
        <translation>TWU2/T2</translation>
    </message>
    <message>
        <source>Ausgänge Solar</source>
        <comment>_SAusgangeSolar</comment>
        <translation>Solar outputs</translation>
    </message>
    <message>
        <source>PSO/OUT1#ULV/OUT2</source>
        <comment>_SPSOOUT1ULVOUT2</comment>
        <translation>PSO/OUT1#ULV/OUT2</translation>
    </message>
    <message>
        <source>Status Solar/Störung</source>
        <comment>_SStatusSolarStorung</comment>
        <translation>Solar status/fault</translation>
    </message>
    <message>
        <source>Status Solar#Stoer.</source>
        <comment>_SStatusSolarStoer</comment>
        <translation>Solar status#Fault</translation>
    </message>
    <message>
        <source>Status Frost/Ctr</source>
        <comment>_SStatusFrostCtr</comment>
        <translation>Frost status/ctr</translation>
    </message>
    <message>
        <source>Stat. Frost#Ctr  </source>
        <comment>_SStatFrostCtr</comment>
        <translation>Frost stat.#Ctr  </translation>
    </message>
    <message>
        <source>Zähler Schwerkraft</source>
        <comment>_SZahlerSchwerkraft</comment>
        <translation>Gravity counter</translation>
    </message>
    <message>
        <source>Schwerkraft</source>
        <comment>_SSchwerkraft</comment>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>TA</source>
        <comment>_STA</comment>
        <translation>TA</translation>
    </message>
    <message>
        <source>TWO</source>
        <comment>_STWO</comment>
        <translation>TWO</translation>
    </message>
    <message>
        <source>FATV</source>
        <comment>_SFATV</comment>
        <translation>FATV</translation>
    </message>
    <message>
        <source>FATR</source>
        <comment>_SFATR</comment>
        <translation>FATR</translation>
    </message>
    <message>
        <source>Raumtemp. HK1</source>
        <comment>_SRaumtempHK1</comment>
        <translation>Room temp. HC1</translation>
    </message>
    <message>
        <source>RT</source>
        <comment>_SRT</comment>
        <translation>RT</translation>
    </message>
    <message>
        <source>Raumtemp. HK2</source>
        <comment>_SRaumtempHK2</comment>
        <translation>Room temp. HC2</translation>
    </message>
    <message>
        <source>RT2</source>
        <comment>_SRT2</comment>
        <translation>RT2</translation>
    </message>
    <message>
        <source>TV</source>
        <comment>_STV</comment>
        <translation>TV</translation>
    </message>
    <message>
        <source>TV2</source>
        <comment>_STV21</comment>
        <translation>TV2</translation>
    </message>
    <message>
        <source>TR</source>
        <comment>_STR</comment>
        <translation>TR</translation>
    </message>
    <message>
        <source>TR2</source>
        <comment>_STR21</comment>
        <translation>TR2</translation>
    </message>
    <message>
        <source>TPO</source>
        <comment>_STPO</comment>
        <translation>TPO</translation>
    </message>
    <message>
        <source>TPU</source>
        <comment>_STPU</comment>
        <translation>TPU</translation>
    </message>
    <message>
        <source>TZR</source>
        <comment>_STZR</comment>
        <translation>TZR</translation>
    </message>
    <message>
        <source>Raumsoll HK1</source>
        <comment>_SRaumsollHK1</comment>
        <translation>Room setpoint HC1</translation>
    </message>
    <message>
        <source>RTS</source>
        <comment>_SRTS</comment>
        <translation>RTS</translation>
    </message>
    <message>
        <source>Raumsoll HK2</source>
        <comment>_SRaumsollHK2</comment>
        <translation>Room setpoint HC2</translation>
    </message>
    <message>
        <source>RTS2</source>
        <comment>_SRTS2</comment>
        <translation>RTS2</translation>
    </message>
    <message>
        <source>Vorlaufsoll HK1</source>
        <comment>_SVorlaufsollHK1</comment>
        <translation>Flow setpoint HC1</translation>
    </message>
    <message>
        <source>TVS</source>
        <comment>_STVS</comment>
        <translation>TVS</translation>
    </message>
    <message>
        <source>Vorlaufsoll HK2</source>
        <comment>_SVorlaufsollHK2</comment>
        <translation>Flow setpoint HC2</translation>
    </message>
    <message>
        <source>TVS2</source>
        <comment>_STVS2</comment>
        <translation>TVS2</translation>
    </message>
    <message>
        <source>Warmwassersoll</source>
        <comment>_SWarmwassersoll</comment>
        <translation>Hot water setpoint</translation>
    </message>
    <message>
        <source>TWOS</source>
        <comment>_STWOS</comment>
        <translation>TWOS</translation>
    </message>
    <message>
        <source>Puffersolltemp.</source>
        <comment>_SPuffersolltemp</comment>
        <translation>Buffer setpoint temp.</translation>
    </message>
    <message>
        <source>PUS</source>
        <comment>_SPUS</comment>
        <translation>PUS</translation>
    </message>
    <message>
        <source>Ausgänge Comfort</source>
        <comment>_SAusgangeComfort</comment>
        <translation>Comfort outputs</translation>
    </message>
    <message>
        <source>Ausg.Comf.</source>
        <comment>_SAusgComf</comment>
        <translation>Outp.Comf.</translation>
    </message>
    <message>
        <source>Betriebsstd. Kessel</source>
        <comment>_SBetriebsstdKessel</comment>
        <translation>Boiler operating hours</translation>
    </message>
    <message>
        <source>Std.Kes.</source>
        <comment>_SStdKes</comment>
        <translation>Hrs.Boil.</translation>
    </message>
    <message>
        <source>Kesselstarts</source>
        <comment>_SKesselstarts</comment>
        <translation>Boiler starts</translation>
    </message>
    <message>
        <source>Starts</source>
        <comment>_SStarts</comment>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Störcode Kessel</source>
        <comment>_SStorcodeKessel</comment>
        <translation>Boiler fault code</translation>
    </message>
    <message>
        <source>Stoer.Kes</source>
        <comment>_SStoerKes</comment>
        <translation>Fault.Boil</translation>
    </message>
    <message>
        <source>Störcode Fühler</source>
        <comment>_SStorcodeFuhler</comment>
        <translation>Sensor fault code</translation>
    </message>
    <message>
        <source>Stoer.Fueh.</source>
        <comment>_SStoerFueh</comment>
        <translation>Fault.Sens.</translation>
    </message>
    <message>
        <source>Betriebsart HK1</source>
        <comment>_SBetriebsartHK1</comment>
        <translation>Operating mode HC1</translation>
    </message>
    <message>
        <source>BA 1#Niv.1</source>
        <comment>_SBA1Niv1</comment>
        <translation>OM 1#Lev.1</translation>
    </message>
    <message>
        <source>Betriebsart HK2</source>
        <comment>_SBetriebsartHK2</comment>
        <translation>Operating mode HC2</translation>
    </message>
    <message>
        <source>BA 2#Niv.2</source>
        <comment>_SBA2Niv2</comment>
        <translation>OM 2#Lev.2</translation>
    </message>
    <message>
        <source>Heizpumpen</source>
        <comment>_SHeizpumpen</comment>
        <translation>Heating pumps</translation>
    </message>
    <message>
        <source>PHK#PHK2</source>
        <comment>_SPHKPHK2</comment>
        <translation>PHK#PHK2</translation>
    </message>
    <message>
        <source>Kesselpumpe</source>
        <comment>_SKesselpumpe</comment>
        <translation>Boiler pump</translation>
    </message>
    <message>
        <source>PK</source>
        <comment>_SPK</comment>
        <translation>PK</translation>
    </message>
    <message>
        <source>Tagesenergie</source>
        <comment>_STagesenergie</comment>
        <translation>Daily energy</translation>
    </message>
    <message>
        <source>TEnerg</source>
        <comment>_STEnerg</comment>
        <translation>DEnerg</translation>
    </message>
    <message>
        <source>Gesamtenergie</source>
        <comment>_SGesamtenergie</comment>
        <translation>Total energy</translation>
    </message>
    <message>
        <source>GEnerg</source>
        <comment>_SGEnerg</comment>
        <translation>TEnerg</translation>
    </message>
    <message>
        <source>FWR Tsp</source>
        <comment>_SFWRTsp</comment>
        <translation>FWR Tsp</translation>
    </message>
    <message>
        <source>Tsp</source>
        <comment>_STsp</comment>
        <translation>Tsp</translation>
    </message>
    <message>
        <source>FWR Tww</source>
        <comment>_SFWRTww</comment>
        <translation>FWR Tww</translation>
    </message>
    <message>
        <source>Tww</source>
        <comment>_STww</comment>
        <translation>Tww</translation>
    </message>
    <message>
        <source>FWR Tkw</source>
        <comment>_SFWRTkw</comment>
        <translation>FWR Tkw</translation>
    </message>
    <message>
        <source>Tkw</source>
        <comment>_STkw</comment>
        <translation>Tkw</translation>
    </message>
    <message>
        <source>FWR Vkw</source>
        <comment>_SFWRVkw</comment>
        <translation>FWR Vkw</translation>
    </message>
    <message>
        <source>Vkw</source>
        <comment>_SVkw</comment>
        <translation>Vkw</translation>
    </message>
    <message>
        <source>FWR Vsp m</source>
        <comment>_SFWRVspM</comment>
        <translation>FWR Vsp m</translation>
    </message>
    <message>
        <source>Vsp m</source>
        <comment>_SVspM</comment>
        <translation>Vsp m</translation>
    </message>
    <message>
        <source>FWR Störcode</source>
        <comment>_SFWRStorcode</comment>
        <translation>FWR fault code</translation>
    </message>
    <message>
        <source>FWRStör</source>
        <comment>_SFWRStor</comment>
        <translation>FWRFault</translation>
    </message>
    <message>
        <source>FWR dVkwdt</source>
        <comment>_SFWRDVkwdt</comment>
        <translation>FWR dVkwdt</translation>
    </message>
    <message>
        <source>dVkwdt</source>
        <comment>_SDVkwdt</comment>
        <translation>dVkwdt</translation>
    </message>
    <message>
        <source>FWR dTwwdt</source>
        <comment>_SFWRDTwwdt</comment>
        <translation>FWR dTwwdt</translation>
    </message>
    <message>
        <source>dTwwdt</source>
        <comment>_SDTwwdt</comment>
        <translation>dTwwdt</translation>
    </message>
    <message>
        <source>FWR WWsoll</source>
        <comment>_SFWRWWsoll</comment>
        <translation>FWR HW setpoint</translation>
    </message>
    <message>
        <source>WWsoll</source>
        <comment>_SWWsoll</comment>
        <translation>HWset</translation>
    </message>
    <message>
        <source>FWR Vsp soll</source>
        <comment>_SFWRVspSoll</comment>
        <translation>FWR Vsp setpoint</translation>
    </message>
    <message>
        <source>Vsp soll</source>
        <comment>_SVspSoll</comment>
        <translation>Vsp set</translation>
    </message>
    <message>
        <source>FWR Vsp korr</source>
        <comment>_SFWRVspKorr</comment>
        <translation>FWR Vsp corr</translation>
    </message>
    <message>
        <source>Vsp korr</source>
        <comment>_SVspKorr</comment>
        <translation>Vsp corr</translation>
    </message>
    <message>
        <source>FWR Tsp_soll</source>
        <comment>_SFWRTspSoll</comment>
        <translation>FWR Tsp_set</translation>
    </message>
    <message>
        <source>TSpsoll</source>
        <comment>_STSpsoll</comment>
        <translation>TSpset</translation>
    </message>
    <message>
        <source>FWR Delta,KorrStat</source>
        <comment>_SFWRDeltaKorrStat</comment>
        <translation>FWR Delta,CorrStat</translation>
    </message>
    <message>
        <source>Delta#KorrSt</source>
        <comment>_SDeltaKorrSt</comment>
        <translation>Delta#CorrSt</translation>
    </message>
    <message>
        <source>FWR Tein+Taus</source>
        <comment>_SFWRTeinTaus</comment>
        <translation>FWR Tin+Tout</translation>
    </message>
    <message>
        <source>Tein+Taus</source>
        <comment>_STeinTaus</comment>
        <translation>Tin+Tout</translation>
    </message>
    <message>
        <source>FWR Tein</source>
        <comment>_SFWRTein</comment>
        <translation>FWR Tin</translation>
    </message>
    <message>
        <source>Tein</source>
        <comment>_STein</comment>
        <translation>Tin</translation>
    </message>
    <message>
        <source>Diagnose-Korr</source>
        <comment>_SDiagnoseKorr</comment>
        <translation>Diagnosis corr</translation>
    </message>
    <message>
        <source>DiagKorr</source>
        <comment>_SDiagKorr</comment>
        <translation>DiagCorr</translation>
    </message>
    <message>
        <source>Diagnose-Merkmale</source>
        <comment>_SDiagnoseMerkmale</comment>
        <translation>Diagnosis features</translation>
    </message>
    <message>
        <source>DiagMerk</source>
        <comment>_SDiagMerk</comment>
        <translation>DiagFeat</translation>
    </message>
    <message>
        <source>TV3</source>
        <comment>_STV31</comment>
        <translation>TV3</translation>
    </message>
    <message>
        <source>TR3</source>
        <comment>_STR31</comment>
        <translation>TR3</translation>
    </message>
    <message>
        <source>Raumsoll HK3</source>
        <comment>_SRaumsollHK3</comment>
        <translation>Room setpoint HC3</translation>
    </message>
    <message>
        <source>RTS3</source>
        <comment>_SRTS3</comment>
        <translation>RTS3</translation>
    </message>
    <message>
        <source>Vorlaufsoll HK3</source>
        <comment>_SVorlaufsollHK3</comment>
        <translation>Flow setpoint HC3</translation>
    </message>
    <message>
        <source>TVS3</source>
        <comment>_STVS3</comment>
        <translation>TVS3</translation>
    </message>
    <message>
        <source>Betriebsart HK3</source>
        <comment>_SBetriebsartHK3</comment>
        <translation>Operating mode HC3</translation>
    </message>
    <message>
        <source>BA 3#Niv.3</source>
        <comment>_SBA3Niv3</comment>
        <translation>OM 3#Lev.3</translation>
    </message>
    <message>
        <source>Heizpumpe 3</source>
        <comment>_SHeizpumpe3</comment>
        <translation>Heating pump 3</translation>
    </message>
    <message>
        <source>PHK3</source>
        <comment>_SPHK32</comment>
        <translation>PHK3</translation>
    </message>
    <message>
        <source>Ausgänge HK3</source>
        <comment>_SAusgangeHK3</comment>
        <translation>HC3 outputs</translation>
    </message>
    <message>
        <source>PHK3#M3auf#M3zu</source>
        <comment>_SPHK3M3aufM3zu</comment>
        <translation>PHK3#M3open#M3close</translation>
    </message>
    <message>
        <source>TSB</source>
        <comment>_STSB</comment>
        <translation>TSB</translation>
    </message>
    <message>
        <source>TSB soll</source>
        <comment>_STSBSoll</comment>
        <translation>TSB setpoint</translation>
    </message>
    <message>
        <source>TSBS</source>
        <comment>_STSBS</comment>
        <translation>TSBS</translation>
    </message>
    <message>
        <source>TVSB</source>
        <comment>_STVSB1</comment>
        <translation>TVSB</translation>
    </message>
    <message>
        <source>Vorlaufsoll SB</source>
        <comment>_SVorlaufsollSB</comment>
        <translation>Flow setpoint pool</translation>
    </message>
    <message>
        <source>TVSBS</source>
        <comment>_STVSBS</comment>
        <translation>TVSBS</translation>
    </message>
    <message>
        <source>TRSB</source>
        <comment>_STRSB</comment>
        <translation>TRSB</translation>
    </message>
    <message>
        <source>Umwälzpumpe</source>
        <comment>_SUmwalzpumpe</comment>
        <translation>Circulating pump</translation>
    </message>
    <message>
        <source>Betriebsart SB</source>
        <comment>_SBetriebsartSB</comment>
        <translation>Operating mode pool</translation>
    </message>
    <message>
        <source>BASB#Niv.SB</source>
        <comment>_SBASBNivSB</comment>
        <translation>OMP#Lev.P</translation>
    </message>
    <message>
        <source>Pumpe Schwimmbad</source>
        <comment>_SPumpeSchwimmbad</comment>
        <translation>Pool pump</translation>
    </message>
    <message>
        <source>PHKSB</source>
        <comment>_SPHKSB</comment>
        <translation>PHKSB</translation>
    </message>
    <message>
        <source>Ausgänge Schwimmbad</source>
        <comment>_SAusgangeSchwimmbad</comment>
        <translation>Pool outputs</translation>
    </message>
    <message>
        <source>PHKSB#MSBauf#MSBzu</source>
        <comment>_SPHKSBMSBaufMSBzu</comment>
        <translation>PHKSB#MSBopen#MSBclose</translation>
    </message>
    <message>
        <source>Betriebsmodus Pellet</source>
        <comment>_SBetriebsmodusPellet</comment>
        <translation>Pellet operating mode</translation>
    </message>
    <message>
        <source>BAPellet</source>
        <comment>_SBAPellet</comment>
        <translation>OMPellet</translation>
    </message>
    <message>
        <source>Ein.dauer Schnecke</source>
        <comment>_SEinDauerSchnecke</comment>
        <translation>Auger on time</translation>
    </message>
    <message>
        <source>EinSchn</source>
        <comment>_SEinSchn</comment>
        <translation>AugerOn</translation>
    </message>
    <message>
        <source>VLuft</source>
        <comment>_SVLuft1</comment>
        <translation>VAir</translation>
    </message>
    <message>
        <source>TRutsche</source>
        <comment>_STRutsche1</comment>
        <translation>TChute</translation>
    </message>
    <message>
        <source>TLuft</source>
        <comment>_STLuft1</comment>
        <translation>TAir</translation>
    </message>
    <message>
        <source>TAbgas</source>
        <comment>_STAbgas1</comment>
        <translation>TFlue</translation>
    </message>
    <message>
        <source>TWT</source>
        <comment>_STWT1</comment>
        <translation>THE</translation>
    </message>
    <message>
        <source>Ausgänge Pellet</source>
        <comment>_SAusgangePellet</comment>
        <translation>Pellet outputs</translation>
    </message>
    <message>
        <source>POfen#Schnecke#Zündung#Gebläse</source>
        <comment>_SPOfenSchneckeZundungGeblase</comment>
        <translation>PStove#Auger#Ignition#Fan</translation>
    </message>
    <message>
        <source>Betriebsstunden Pellet</source>
        <comment>_SBetriebsstundenPellet</comment>
        <translation>Pellet operating hours</translation>
    </message>
    <message>
        <source>BHPellet</source>
        <comment>_SBHPellet</comment>
        <translation>OHPellet</translation>
    </message>
    <message>
        <source>Störung Pellet</source>
        <comment>_SStorungPellet</comment>
        <translation>Pellet fault</translation>
    </message>
    <message>
        <source>Stoer.Pel.</source>
        <comment>_SStoerPel</comment>
        <translation>Fault.Pel.</translation>
    </message>
    <message>
        <source>Störung2 Pellet</source>
        <comment>_SStorung2Pellet</comment>
        <translation>Pellet fault 2</translation>
    </message>
    <message>
        <source>Stoer2.Pel.</source>
        <comment>_SStoer2Pel</comment>
        <translation>Fault2.Pel.</translation>
    </message>
    <message>
        <source>Meldung Pellet</source>
        <comment>_SMeldungPellet</comment>
        <translation>Pellet message</translation>
    </message>
    <message>
        <source>Ausgänge Holzkessel</source>
        <comment>_SAusgangeHolzkessel</comment>
        <translation>Wood boiler outputs</translation>
    </message>
    <message>
        <source>ULV#LED#PKH</source>
        <comment>_SULVLEDPKH</comment>
        <translation>ULV#LED#PKH</translation>
    </message>
    <message>
        <source>Sollleistung Pellet</source>
        <comment>_SSollleistungPellet</comment>
        <translation>Pellet target output</translation>
    </message>
    <message>
        <source>Ausgänge Compact</source>
        <comment>_SAusgangeCompact</comment>
        <translation>Compact outputs</translation>
    </message>
    <message>
        <source>Brenner#DHW#PZI</source>
        <comment>_SBrennerDHWPZI</comment>
        <translation>Burner#DHW#PZI</translation>
    </message>
    <message>
        <source>Status Kessel</source>
        <comment>_SStatusKessel</comment>
        <translation>Boiler status</translation>
    </message>
    <message>
        <source>Status Zirkulation</source>
        <comment>_SStatusZirkulation</comment>
        <translation>Circulation status</translation>
    </message>
    <message>
        <source>Status Zirk</source>
        <comment>_SStatusZirk</comment>
        <translation>Circ status</translation>
    </message>
    <message>
        <source>Status HK1</source>
        <comment>_SStatusHK1</comment>
        <translation>HC1 status</translation>
    </message>
    <message>
        <source>Status HK2</source>
        <comment>_SStatusHK2</comment>
        <translation>HC2 status</translation>
    </message>
    <message>
        <source>Status HK3</source>
        <comment>_SStatusHK3</comment>
        <translation>HC3 status</translation>
    </message>
    <message>
        <source>Status Schwimmbad</source>
        <comment>_SStatusSchwimmbad</comment>
        <translation>Pool status</translation>
    </message>
    <message>
        <source>Status SB</source>
        <comment>_SStatusSB</comment>
        <translation>Pool status</translation>
    </message>
    <message>
        <source>Status Pelletofen</source>
        <comment>_SStatusPelletofen</comment>
        <translation>Pellet stove status</translation>
    </message>
    <message>
        <source>Status Pellet</source>
        <comment>_SStatusPellet</comment>
        <translation>Pellet status</translation>
    </message>
    <message>
        <source>Status Holzkessel</source>
        <comment>_SStatusHolzkessel</comment>
        <translation>Wood boiler status</translation>
    </message>
    <message>
        <source>Status Holz</source>
        <comment>_SStatusHolz</comment>
        <translation>Wood status</translation>
    </message>
    <message>
        <source>FWR Ausgänge</source>
        <comment>_SFWRAusgange</comment>
        <translation>FWR outputs</translation>
    </message>
    <message>
        <source>Pumpe#Zirk.</source>
        <comment>_SPumpeZirk</comment>
        <translation>Pump#Circ.</translation>
    </message>
    <message>
        <source>Solar II Ausgänge</source>
        <comment>_SSolarIIAusgange</comment>
        <translation>Solar II outputs</translation>
    </message>
    <message>
        <source>PSO#ULV</source>
        <comment>_SPSOULV</comment>
        <translation>PSO#ULV</translation>
    </message>
    <message>
        <source>Solar II TW</source>
        <comment>_SSolarIITW</comment>
        <translation>Solar II TW</translation>
    </message>
    <message>
        <source>TW</source>
        <comment>_STW</comment>
        <translation>TW</translation>
    </message>
    <message>
        <source>Solar II TSV</source>
        <comment>_SSolarIITSV</comment>
        <translation>Solar II TSV</translation>
    </message>
    <message>
        <source>TSV</source>
        <comment>_STSV</comment>
        <translation>TSV</translation>
    </message>
    <message>
        <source>Solar II TAM</source>
        <comment>_SSolarIITAM</comment>
        <translation>Solar II TAM</translation>
    </message>
    <message>
        <source>TAM</source>
        <comment>_STAM</comment>
        <translation>TAM</translation>
    </message>
    <message>
        <source>Solar II TW2</source>
        <comment>_SSolarIITW2</comment>
        <translation>Solar II TW2</translation>
    </message>
    <message>
        <source>TW2</source>
        <comment>_STW2</comment>
        <translation>TW2</translation>
    </message>
    <message>
        <source>Solar II Flow</source>
        <comment>_SSolarIIFlow</comment>
        <translation>Solar II Flow</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>_SFlow</comment>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Solar II Status/Störung</source>
        <comment>_SSolarIIStatusStorung</comment>
        <translation>Solar II status/fault</translation>
    </message>
    <message>
        <source>Status#Stoer</source>
        <comment>_SStatusStoer</comment>
        <translation>Status#Fault</translation>
    </message>
    <message>
        <source>Einstellungen können nur bei nicht aktivem Logging übertragen werden</source>
        <comment>_SEinstellungenKonnen</comment>
        <translation>Settings can only be sent while logging is not active</translation>
    </message>
    <message>
        <source>Störung Solar</source>
        <comment>_SStorungSolar</comment>
        <translation>Solar fault</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Protokolldatei</source>
        <comment>_SFehlerBeimOffnenD3</comment>
        <translation>Error opening the log file</translation>
    </message>
    <message>
        <source>Fehler bei Datenübertragung Page</source>
        <comment>_SFehlerBeiDatenuber1</comment>
        <translation>Data transfer error page</translation>
    </message>
    <message>
        <source>Fehler bei Datenübertragung Block</source>
        <comment>_SFehlerBeiDatenuber2</comment>
        <translation>Data transfer error block</translation>
    </message>
    <message>
        <source>Datendownload abgeschlossen</source>
        <comment>_SDatendownloadAbgesc</comment>
        <translation>Data download complete</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Protokolldatei</source>
        <comment>_SFehlerBeimSchreibenProtokolldatei</comment>
        <translation>Error writing the log file</translation>
    </message>
    <message>
        <source>Die aufgezeichneten Daten werden gelöscht !   Aufzeichnung starten ?</source>
        <comment>_SDieAufgezeichnetenDatenWerdenGeloscht</comment>
        <translation>The recorded data will be deleted !   Start recording ?</translation>
    </message>
    <message>
        <source>Sicherheitsabfrage</source>
        <comment>_SSicherheitsabfrage</comment>
        <translation>Safety question</translation>
    </message>
    <message>
        <source>Datensatz:</source>
        <comment>_SDatensatz</comment>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Überhitzung Sp.</source>
        <comment>_SUberhitzungSp</comment>
        <translation>Store overheat.</translation>
    </message>
    <message>
        <source>Überhitzung Kol.</source>
        <comment>_SUberhitzungKol</comment>
        <translation>Coll. overheat.</translation>
    </message>
    <message>
        <source>Einspeisen</source>
        <comment>_SEinspeisen</comment>
        <translation>Feeding in</translation>
    </message>
    <message>
        <source>Einschaltverzög.</source>
        <comment>_SEinschaltverzog</comment>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>Manuell</source>
        <comment>_SManuell</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Störabschaltung</source>
        <comment>_SStorabschaltung</comment>
        <translation>Fault shutdown</translation>
    </message>
    <message>
        <source>Abgeschaltet</source>
        <comment>_SAbgeschaltet</comment>
        <translation>Switched off</translation>
    </message>
    <message>
        <source>Spülen</source>
        <comment>_SSpulen</comment>
        <translation>Flushing</translation>
    </message>
    <message>
        <source>Ausphase</source>
        <comment>_SAusphase</comment>
        <translation>Off phase</translation>
    </message>
    <message>
        <source>Einphase</source>
        <comment>_SEinphase</comment>
        <translation>On phase</translation>
    </message>
    <message>
        <source>Dauer</source>
        <comment>_SDauer</comment>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Warten auf Sonne</source>
        <comment>_SWartenAufSonne</comment>
        <translation>Waiting for sun</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <comment>_SEinschaltverzogerung</comment>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>Solaranlage erwärmt Speicher</source>
        <comment>_SSolaranlageErwarmtSpeicher</comment>
        <translation>Solar plant heats store</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <comment>_SSpeicherVoll</comment>
        <translation>Store full</translation>
    </message>
    <message>
        <source>Kollektor überhitzt</source>
        <comment>_SKollektorUberhitzt</comment>
        <translation>Collector overheated</translation>
    </message>
    <message>
        <source>Messung</source>
        <comment>_SMessung</comment>
        <translation>Measuring</translation>
    </message>
    <message>
        <source>Notbetrieb</source>
        <comment>_SNotbetrieb</comment>
        <translation>Emergency mode</translation>
    </message>
    <message>
        <source>Stoerung Solar</source>
        <comment>_SStoerungSolar</comment>
        <translation>Solar fault</translation>
    </message>
    <message>
        <source>Keine KelvoLogging Konfiguration gefunden</source>
        <comment>_SKeineKelvoLoggingK</comment>
        <translation>No KelvoLogging configuration found</translation>
    </message>
    <message>
        <source>Keine Alarmeinstellungen gefunden</source>
        <comment>_SKeineAlarmeinstellu</comment>
        <translation>No alarm settings found</translation>
    </message>
    <message>
        <source>Fehler im Aufbau des Konfigurationfiles</source>
        <comment>_SFehlerImAufbauDes1</comment>
        <translation>Error in the structure of the configuration file</translation>
    </message>
    <message>
        <source>Die Verbindung über %1 ist unterbrochen: der Download ist nicht abgeschlossen.</source>
        <comment>_SVerbindungUnterbrochen</comment>
        <translation>The connection over %1 was lost: the download is not complete.</translation>
    </message>
    <message>
        <source>Der Busmaster %1 konnte nicht fortgesetzt werden und bleibt angehalten.</source>
        <comment>_SBusmasterNichtFortgesetzt</comment>
        <translation>The bus master %1 could not be resumed and stays paused.</translation>
    </message>
    <message>
        <source>Uhrzeit setzen</source>
        <comment>_SUhrzeitSetzen</comment>
        <translation>Set clock</translation>
    </message>
    <message>
        <source>Bitte das Jahr im Format &apos;dd.mm.yy&apos; und die Uhrzeit im Format &apos;hh:mm&apos; eingeben</source>
        <comment>_SBitteDasJahrImFormat</comment>
        <translation>Please enter the date as &apos;dd.mm.yy&apos; and the time as &apos;hh:mm&apos;</translation>
    </message>
    <message>
        <source>Keine KelvoCompactkonfiguration gefunden</source>
        <comment>_SKeineKelvoCompactkonfiguration</comment>
        <translation>No KelvoCompact configuration found</translation>
    </message>
    <message>
        <source>Warmwassersollwert</source>
        <comment>_SWarmwassersollwert</comment>
        <translation>Hot water set point</translation>
    </message>
    <message>
        <source>Warmwasser Komfort</source>
        <comment>_SWarmwasserKomfort</comment>
        <translation>Hot water comfort</translation>
    </message>
    <message>
        <source>Schaltdifferenz</source>
        <comment>_SSchaltdifferenz</comment>
        <translation>Switching difference</translation>
    </message>
    <message>
        <source>Heiztemperatur</source>
        <comment>_SHeiztemperatur</comment>
        <translation>Heating temperature</translation>
    </message>
    <message>
        <source>Komforttemperatur</source>
        <comment>_SKomforttemperatur</comment>
        <translation>Comfort temperature</translation>
    </message>
    <message>
        <source>Absenktemperatur</source>
        <comment>_SAbsenktemperatur</comment>
        <translation>Set-back temperature</translation>
    </message>
    <message>
        <source>Warmwasserprogramm</source>
        <comment>_SWarmwasserprogramm</comment>
        <translation>Hot water program</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 1</source>
        <comment>_SHeizzeitprogramm1</comment>
        <translation>Heating program 1</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 2</source>
        <comment>_SHeizzeitprogramm2</comment>
        <translation>Heating program 2</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 3</source>
        <comment>_SHeizzeitprogramm3</comment>
        <translation>Heating program 3</translation>
    </message>
    <message>
        <source>Zirkulationszeitprogramm 1</source>
        <comment>_SZirkulationszeitprogramm1</comment>
        <translation>Circulation program 1</translation>
    </message>
    <message>
        <source>Keine Datei angegeben</source>
        <comment>_SKeineDateiAngegeben</comment>
        <translation>No file given</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen</source>
        <comment>_SFehlerBeimOffnen</comment>
        <translation>Error opening</translation>
    </message>
    <message>
        <source>Falsches Format</source>
        <comment>_SFalschesFormat</comment>
        <translation>Wrong format</translation>
    </message>
    <message>
        <source>Ungültige Version</source>
        <comment>_SUngultigeVersion</comment>
        <translation>Invalid version</translation>
    </message>
    <message>
        <source>Ungültige Startadresse</source>
        <comment>_SUngultigeStartadresse</comment>
        <translation>Invalid start address</translation>
    </message>
    <message>
        <source>Ungültige Checksumme</source>
        <comment>_SUngultigeChecksumme</comment>
        <translation>Invalid checksum</translation>
    </message>
    <message>
        <source>Fehlerhafte Netzwerkeinstellungen</source>
        <comment>_SFehlerhafteNetzwerkeinstellungen</comment>
        <translation>Faulty network settings</translation>
    </message>
    <message>
        <source>Keine Antwort vom Ziel</source>
        <comment>_SKeineAntwortVomZiel</comment>
        <translation>No answer from the target</translation>
    </message>
    <message>
        <source>Falsches Format der Antwort</source>
        <comment>_SFalschesFormatDerAntwort</comment>
        <translation>Wrong format of the answer</translation>
    </message>
    <message>
        <source>File prüfen ..........</source>
        <comment>_SFilePrufen</comment>
        <translation>Checking file ........</translation>
    </message>
    <message>
        <source>Ziel prüfen ..........</source>
        <comment>_SZielPrufen</comment>
        <translation>Checking target ......</translation>
    </message>
    <message>
        <source>File passt nicht zu Ziel</source>
        <comment>_SFilePasstNichtZuZiel</comment>
        <translation>File does not fit the target</translation>
    </message>
    <message>
        <source>Applikation beenden ..</source>
        <comment>_SApplikationBeenden</comment>
        <translation>Ending application ...</translation>
    </message>
    <message>
        <source>... </source>
        <comment>_SPunkte</comment>
        <translation>... </translation>
    </message>
    <message>
        <source>... Keine Antwort</source>
        <comment>_SKeineAntwort</comment>
        <translation>... No answer</translation>
    </message>
    <message>
        <source>... Falsches Passwort</source>
        <comment>_SFalschesPasswort</comment>
        <translation>... Wrong password</translation>
    </message>
    <message>
        <source>... Keine Endebestätigung</source>
        <comment>_SKeineEndebestatigung</comment>
        <translation>... No end confirmation</translation>
    </message>
    <message>
        <source>... Unerwartete Antwort</source>
        <comment>_SUnerwarteteAntwort</comment>
        <translation>... Unexpected answer</translation>
    </message>
    <message>
        <source>... Fehler: </source>
        <comment>_SFehlerNummer</comment>
        <translation>... Error: </translation>
    </message>
    <message>
        <source>... Fehler beim Öffnen</source>
        <comment>_SPunkteFehlerBeimOffnen</comment>
        <translation>... Error opening</translation>
    </message>
    <message>
        <source>Fehler: Adr=0x%1 Erg=%2</source>
        <comment>_SFehlerAdrErg</comment>
        <translation>Error: Adr=0x%1 Res=%2</translation>
    </message>
    <message>
        <source>... Checksummenfehler</source>
        <comment>_SChecksummenfehler</comment>
        <translation>... Checksum error</translation>
    </message>
    <message>
        <source>... Nicht gesendet</source>
        <comment>_SNichtGesendet</comment>
        <translation>... Not sent</translation>
    </message>
    <message>
        <source>Warmwasserprogramm 1</source>
        <comment>_SWarmwasserprogramm1</comment>
        <translation>Hot water program 1</translation>
    </message>
    <message>
        <source>Warmwasserprogramm 2</source>
        <comment>_SWarmwasserprogramm2</comment>
        <translation>Hot water program 2</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 1 HK1</source>
        <comment>_SHeizzeitprogramm1HK1</comment>
        <translation>Heating program 1 HC1</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 2 HK1</source>
        <comment>_SHeizzeitprogramm2HK1</comment>
        <translation>Heating program 2 HC1</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 3 HK1</source>
        <comment>_SHeizzeitprogramm3HK1</comment>
        <translation>Heating program 3 HC1</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 1 HK2</source>
        <comment>_SHeizzeitprogramm1HK2</comment>
        <translation>Heating program 1 HC2</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 2 HK2</source>
        <comment>_SHeizzeitprogramm2HK2</comment>
        <translation>Heating program 2 HC2</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 3 HK2</source>
        <comment>_SHeizzeitprogramm3HK2</comment>
        <translation>Heating program 3 HC2</translation>
    </message>
    <message>
        <source>Zirkulationszeitprogramm 2</source>
        <comment>_SZirkulationszeitprogramm2</comment>
        <translation>Circulation program 2</translation>
    </message>
    <message>
        <source>Seriennummer setzen</source>
        <comment>_SSeriennummerSetzen</comment>
        <translation>Set serial number</translation>
    </message>
    <message>
        <source>Raumtemperatur Normal KK1</source>
        <comment>_SRaumtemperaturNormalKK1</comment>
        <translation>Room temperature normal CC1</translation>
    </message>
    <message>
        <source>Raumtemperatur Ökologie KK1</source>
        <comment>_SRaumtemperaturOkologieKK1</comment>
        <translation>Room temperature economy CC1</translation>
    </message>
    <message>
        <source>Raumtemperatur Komfort KK1</source>
        <comment>_SRaumtemperaturKomfortKK1</comment>
        <translation>Room temperature comfort CC1</translation>
    </message>
    <message>
        <source>Raumtemperatur Normal KK2</source>
        <comment>_SRaumtemperaturNormalKK2</comment>
        <translation>Room temperature normal CC2</translation>
    </message>
    <message>
        <source>Raumtemperatur Ökologie KK2</source>
        <comment>_SRaumtemperaturOkologieKK2</comment>
        <translation>Room temperature economy CC2</translation>
    </message>
    <message>
        <source>Raumtemperatur Komfort KK2</source>
        <comment>_SRaumtemperaturKomfortKK2</comment>
        <translation>Room temperature comfort CC2</translation>
    </message>
    <message>
        <source>Raumtemperatur Normal KK3</source>
        <comment>_SRaumtemperaturNormalKK3</comment>
        <translation>Room temperature normal CC3</translation>
    </message>
    <message>
        <source>Raumtemperatur Ökologie KK3</source>
        <comment>_SRaumtemperaturOkologieKK3</comment>
        <translation>Room temperature economy CC3</translation>
    </message>
    <message>
        <source>Raumtemperatur Komfort KK3</source>
        <comment>_SRaumtemperaturKomfortKK3</comment>
        <translation>Room temperature comfort CC3</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 1 KK1</source>
        <comment>_SKuhlzeitprogramm1KK1</comment>
        <translation>Cooling time program 1 CC1</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 2 KK1</source>
        <comment>_SKuhlzeitprogramm2KK1</comment>
        <translation>Cooling time program 2 CC1</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 3 KK1</source>
        <comment>_SKuhlzeitprogramm3KK1</comment>
        <translation>Cooling time program 3 CC1</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 1 KK2</source>
        <comment>_SKuhlzeitprogramm1KK2</comment>
        <translation>Cooling time program 1 CC2</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 2 KK2</source>
        <comment>_SKuhlzeitprogramm2KK2</comment>
        <translation>Cooling time program 2 CC2</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 3 KK2</source>
        <comment>_SKuhlzeitprogramm3KK2</comment>
        <translation>Cooling time program 3 CC2</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 1 KK3</source>
        <comment>_SKuhlzeitprogramm1KK3</comment>
        <translation>Cooling time program 1 CC3</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 2 KK3</source>
        <comment>_SKuhlzeitprogramm2KK3</comment>
        <translation>Cooling time program 2 CC3</translation>
    </message>
    <message>
        <source>Kühlzeitprogramm 3 KK3</source>
        <comment>_SKuhlzeitprogramm3KK3</comment>
        <translation>Cooling time program 3 CC3</translation>
    </message>
    <message>
        <source>Anlagendaten Kühlkreis</source>
        <comment>_SAnlagendatenKuhlkreis</comment>
        <translation>Plant data cooling circuit</translation>
    </message>
    <message>
        <source> Kelvo Comfort II</source>
        <comment>_SKelvoComfortII</comment>
        <translation> Kelvo Comfort II</translation>
    </message>
    <message>
        <source>Minimale Vorlauftemperatur</source>
        <comment>_SMinimaleVorlauftemperatur</comment>
        <translation>Minimum flow temperature</translation>
    </message>
    <message>
        <source>Kühlgrenze</source>
        <comment>_SKuhlgrenze</comment>
        <translation>Cooling limit</translation>
    </message>
    <message>
        <source>Kühlgrenze Ökologie</source>
        <comment>_SKuhlgrenzeOkologie</comment>
        <translation>Cooling limit economy</translation>
    </message>
    <message>
        <source>Normaltemperatur SB</source>
        <comment>_SNormaltemperaturSB</comment>
        <translation>Normal temperature pool</translation>
    </message>
    <message>
        <source>Komforttemperatur SB</source>
        <comment>_SKomforttemperaturSB</comment>
        <translation>Comfort temperature pool</translation>
    </message>
    <message>
        <source>Max.Vorlauf</source>
        <comment>_SMaxVorlauf</comment>
        <translation>Max. flow</translation>
    </message>
    <message>
        <source>Zeitprogramm Schwimmbad 1</source>
        <comment>_SZeitprogrammSchwimmbad1</comment>
        <translation>Time program pool 1</translation>
    </message>
    <message>
        <source>Zeitprogramm Schwimmbad 2</source>
        <comment>_SZeitprogrammSchwimmbad2</comment>
        <translation>Time program pool 2</translation>
    </message>
    <message>
        <source>Zeitprogramm Schwimmbad 3</source>
        <comment>_SZeitprogrammSchwimmbad3</comment>
        <translation>Time program pool 3</translation>
    </message>
    <message>
        <source>PIN</source>
        <comment>_SPIN</comment>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Warten auf Parameter ...........</source>
        <comment>_SWartenAufParameter</comment>
        <translation>Waiting for parameters ...........</translation>
    </message>
    <message>
        <source>Warten auf Fehlerdaten ...........</source>
        <comment>_SWartenAufFehlerdaten</comment>
        <translation>Waiting for error data ...........</translation>
    </message>
    <message>
        <source>Parameter setzen</source>
        <comment>_SParameterSetzen</comment>
        <translation>Set parameters</translation>
    </message>
    <message>
        <source>Parameter holen</source>
        <comment>_SParameterHolen</comment>
        <translation>Get parameters</translation>
    </message>
    <message>
        <source>Kalibrierung 0°C</source>
        <comment>_SKalibrierung0C</comment>
        <translation>Calibration 0°C</translation>
    </message>
    <message>
        <source>Kalibrierung 100°C</source>
        <comment>_SKalibrierung100C</comment>
        <translation>Calibration 100°C</translation>
    </message>
    <message>
        <source>Inbetriebnahme starten</source>
        <comment>_SInbetriebnahmeStarten</comment>
        <translation>Start commissioning</translation>
    </message>
    <message>
        <source>Kontrast setzen</source>
        <comment>_SKontrastSetzen</comment>
        <translation>Set contrast</translation>
    </message>
    <message>
        <source>Pumpenleistung setzen</source>
        <comment>_SPumpenleistungSetzen</comment>
        <translation>Set pump power</translation>
    </message>
    <message>
        <source>Fehlerspeicher lesen</source>
        <comment>_SFehlerspeicherLesen</comment>
        <translation>Read error memory</translation>
    </message>
    <message>
        <source>Fehlerspeicher löschen</source>
        <comment>_SFehlerspeicherLoschen</comment>
        <translation>Clear error memory</translation>
    </message>
    <message>
        <source>Hardwareversion setzen</source>
        <comment>_SHardwareversionSetzen</comment>
        <translation>Set hardware version</translation>
    </message>
    <message>
        <source>Version des Frescado ermitteln</source>
        <comment>_SVersionDesFrescadoErmitteln</comment>
        <translation>Find the Frescado&apos;s version</translation>
    </message>
    <message>
        <source>Version über Comfort II ermitteln</source>
        <comment>_SVersionUberComfortIIErmitteln</comment>
        <translation>Find the version through the Comfort II</translation>
    </message>
    <message>
        <source>Auslesen Einstellungen Solarregler</source>
        <comment>_SAuslesenEinstellungenSolarregler</comment>
        <translation>Reading the solar controller&apos;s settings</translation>
    </message>
    <message>
        <source>Einstellungen übertragen</source>
        <comment>_SEinstellungenUbertragen</comment>
        <translation>Transferring settings</translation>
    </message>
    <message>
        <source>Auslesen Frostschutz Variablen</source>
        <comment>_SAuslesenFrostschutzVariablen</comment>
        <translation>Reading the frost protection variables</translation>
    </message>
    <message>
        <source>Kalibrierung 0°C NTC</source>
        <comment>_SKalibrierung0CNTC</comment>
        <translation>Calibration 0°C NTC</translation>
    </message>
    <message>
        <source>Kalibrierung 100°C NTC</source>
        <comment>_SKalibrierung100CNTC</comment>
        <translation>Calibration 100°C NTC</translation>
    </message>
    <message>
        <source>Kalibrierung 0°C PT1000</source>
        <comment>_SKalibrierung0CPT1000</comment>
        <translation>Calibration 0°C PT1000</translation>
    </message>
    <message>
        <source>Kalibrierung 100°C PT1000</source>
        <comment>_SKalibrierung100CPT1000</comment>
        <translation>Calibration 100°C PT1000</translation>
    </message>
    <message>
        <source>Einstellung Kontrast</source>
        <comment>_SEinstellungKontrast</comment>
        <translation>Setting the contrast</translation>
    </message>
    <message>
        <source>Setzen von Uhrzeit und Datum</source>
        <comment>_SSetzenVonUhrzeitUndDatum</comment>
        <translation>Setting time and date</translation>
    </message>
    <message>
        <source>Ungültiger Wert für Kontrast</source>
        <comment>_SUngultigerWertFurKontrast</comment>
        <translation>Invalid value for contrast</translation>
    </message>
    <message>
        <source>Uhrzeit bitte im Format hh:mm</source>
        <comment>_SUhrzeitBitteImFormatHhmm</comment>
        <translation>Please enter the time as hh:mm</translation>
    </message>
    <message>
        <source>Bitte gültige Uhrzeit eingeben</source>
        <comment>_SBitteGultigeUhrzeitEingeben</comment>
        <translation>Please enter a valid time</translation>
    </message>
    <message>
        <source>Datum bitte im Format tt.mm.yy</source>
        <comment>_SDatumBitteImFormatTtmmyy</comment>
        <translation>Please enter the date as dd.mm.yy</translation>
    </message>
    <message>
        <source>Bitte gültiges Datum eingeben</source>
        <comment>_SBitteGultigesDatumEingeben</comment>
        <translation>Please enter a valid date</translation>
    </message>
    <message>
        <source>Störcode</source>
        <comment>_SStorcode</comment>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>WW Soll</source>
        <comment>_SWWSoll</comment>
        <translation>HW set-point</translation>
    </message>
    <message>
        <source>Laufzeit Pumpe</source>
        <comment>_SLaufzeitPumpe</comment>
        <translation>Pump run time</translation>
    </message>
    <message>
        <source>Zeit TSA &gt; Max</source>
        <comment>_SZeitTSAMax</comment>
        <translation>Time TSA &gt; max</translation>
    </message>
    <message>
        <source>kWh</source>
        <comment>_SKWh</comment>
        <translation>kWh</translation>
    </message>
    <message>
        <source>MWh</source>
        <comment>_SMWh</comment>
        <translation>MWh</translation>
    </message>
    <message>
        <source>Keine Solarreglerkonfiguration gefunden</source>
        <comment>_SKeineSolarreglerkonfiguration</comment>
        <translation>No solar controller configuration found</translation>
    </message>
    <message>
        <source>Fehler bei Öffnen des Fehlerfiles !</source>
        <comment>_SFehlerBeiOffnenDesFehlerfiles</comment>
        <translation>Error opening the error file !</translation>
    </message>
    <message>
        <source>Auslesen des Fehlerspeichers Nr.</source>
        <comment>_SAuslesenDesFehlerspeichersNr</comment>
        <translation>Reading error memory no.</translation>
    </message>
    <message>
        <source>Fehlerspeicher Nr.</source>
        <comment>_SFehlerspeicherNr</comment>
        <translation>Error memory no.</translation>
    </message>
    <message>
        <source>- leer -</source>
        <comment>_SLeer</comment>
        <translation>- empty -</translation>
    </message>
    <message>
        <source>Version = </source>
        <comment>_SVersionGleich</comment>
        <translation>Version = </translation>
    </message>
    <message>
        <source>Inbetriebnahme = </source>
        <comment>_SInbetriebnahmeGleich</comment>
        <translation>Commissioning = </translation>
    </message>
    <message>
        <source>Störung = </source>
        <comment>_SStorungGleich</comment>
        <translation>Fault = </translation>
    </message>
    <message>
        <source>Störung =</source>
        <comment>_SStorungKurz</comment>
        <translation>Fault =</translation>
    </message>
    <message>
        <source>Anzahl Störungen = </source>
        <comment>_SAnzahlStorungen</comment>
        <translation>Number of faults = </translation>
    </message>
    <message>
        <source>Betriebsart: </source>
        <comment>_SBetriebsartDp</comment>
        <translation>Operating mode: </translation>
    </message>
    <message>
        <source>Wärmeträger: </source>
        <comment>_SWarmetrager</comment>
        <translation>Heat transfer medium: </translation>
    </message>
    <message>
        <source>Wasser</source>
        <comment>_SWasser</comment>
        <translation>Water</translation>
    </message>
    <message>
        <source>Glykol</source>
        <comment>_SGlykol</comment>
        <translation>Glycol</translation>
    </message>
    <message>
        <source>Letzter Stromausfall = </source>
        <comment>_SLetzterStromausfall</comment>
        <translation>Last power failure = </translation>
    </message>
    <message>
        <source>Letzter Stromausfall =</source>
        <comment>_SLetzterStromausfallKurz</comment>
        <translation>Last power failure =</translation>
    </message>
    <message>
        <source>min</source>
        <comment>_SMinuten</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Gesamtzeit Stromausfall:</source>
        <comment>_SGesamtzeitStromausfall</comment>
        <translation>Total power failure time:</translation>
    </message>
    <message>
        <source>Letzter Wechsel Frostschutz:</source>
        <comment>_SLetzterWechselFrostschutz</comment>
        <translation>Last frost protection change:</translation>
    </message>
    <message>
        <source>Frostschutz aktiv:</source>
        <comment>_SFrostschutzAktivDp</comment>
        <translation>Frost protection active:</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>_SJaKlein</comment>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <comment>_SNeinKlein</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>Status Frostschutz =</source>
        <comment>_SStatusFrostschutz</comment>
        <translation>Frost protection status =</translation>
    </message>
    <message>
        <source>Solarpumpe =</source>
        <comment>_SSolarpumpe</comment>
        <translation>Solar pump =</translation>
    </message>
    <message>
        <source>Umschaltventil =</source>
        <comment>_SUmschaltventil</comment>
        <translation>Switch-over valve =</translation>
    </message>
    <message>
        <source>Solare Leistung =</source>
        <comment>_SSolareLeistung</comment>
        <translation>Solar power =</translation>
    </message>
    <message>
        <source>Tagesenergie =</source>
        <comment>_STagesenergieGleich</comment>
        <translation>Day energy =</translation>
    </message>
    <message>
        <source>Gesamtenergie =</source>
        <comment>_SGesamtenergieGleich</comment>
        <translation>Total energy =</translation>
    </message>
    <message>
        <source>Laufzeit Pumpe =</source>
        <comment>_SLaufzeitPumpeGleich</comment>
        <translation>Pump run time =</translation>
    </message>
    <message>
        <source>Laufzeit Frostschutz =</source>
        <comment>_SLaufzeitFrostschutzGleich</comment>
        <translation>Frost protection run time =</translation>
    </message>
    <message>
        <source>Zähler Schwerkraftzirk.=</source>
        <comment>_SZahlerSchwerkraftzirkGleich</comment>
        <translation>Gravity circulation counter=</translation>
    </message>
    <message>
        <source>Warmwassersollwert:</source>
        <comment>_SWarmwassersollwertDp</comment>
        <translation>Hot-water set-point:</translation>
    </message>
    <message>
        <source>Speicher 1:</source>
        <comment>_SSpeicher1Dp</comment>
        <translation>Storage 1:</translation>
    </message>
    <message>
        <source>Speicher Max.Temp:</source>
        <comment>_SSpeicherMaxTemp</comment>
        <translation>Storage max. temp:</translation>
    </message>
    <message>
        <source>Speicher 2 Max.Temp:</source>
        <comment>_SSpeicher2MaxTemp</comment>
        <translation>Storage 2 max. temp:</translation>
    </message>
    <message>
        <source>Schaltdifferenz:</source>
        <comment>_SSchaltdifferenzDp</comment>
        <translation>Switch-on difference:</translation>
    </message>
    <message>
        <source>Speicher VARELL:</source>
        <comment>_SSpeicherVarell</comment>
        <translation>VARELL storage:</translation>
    </message>
    <message>
        <source>Ja</source>
        <comment>_SJaGross</comment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <comment>_SNeinGross</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Min.Drehzahl Pumpe PSO:</source>
        <comment>_SMinDrehzahlPumpePSO</comment>
        <translation>Min. speed of pump PSO:</translation>
    </message>
    <message>
        <source>Volumenstrom:</source>
        <comment>_SVolumenstrom</comment>
        <translation>Flow:</translation>
    </message>
    <message>
        <source>l/min</source>
        <comment>_SLiterProMinute</comment>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Kollektortyp:</source>
        <comment>_SKollektortyp</comment>
        <translation>Collector type:</translation>
    </message>
    <message>
        <source>Flachkollektor</source>
        <comment>_SFlachkollektorTyp</comment>
        <translation>Flat collector</translation>
    </message>
    <message>
        <source>CPC-Kollektor</source>
        <comment>_SCPCKollektor</comment>
        <translation>CPC collector</translation>
    </message>
    <message>
        <source>Vorlauf aussen:</source>
        <comment>_SVorlaufAussen</comment>
        <translation>Outside flow pipe:</translation>
    </message>
    <message>
        <source>Zusatzfunktion:</source>
        <comment>_SZusatzfunktionDp</comment>
        <translation>Extra function:</translation>
    </message>
    <message>
        <source>Kollektorkaskade:</source>
        <comment>_SKollektorkaskade</comment>
        <translation>Collector cascade:</translation>
    </message>
    <message>
        <source>Diagnose Merkmale</source>
        <comment>_SDiagnoseMerkmaleSolar</comment>
        <translation>Diagnosis features</translation>
    </message>
    <message>
        <source>Diagnose Korrektur</source>
        <comment>_SDiagnoseKorrektur</comment>
        <translation>Diagnosis correction</translation>
    </message>
    <message>
        <source>Heißstart</source>
        <comment>_SHeissstart</comment>
        <translation>Hot start</translation>
    </message>
    <message>
        <source>Drehzahlregelung:</source>
        <comment>_SDrehzahlregelungDp</comment>
        <translation>Speed control:</translation>
    </message>
    <message>
        <source>Kollektor Maximum:</source>
        <comment>_SKollektorMaximum</comment>
        <translation>Collector maximum:</translation>
    </message>
    <message>
        <source>Historie Störungen:</source>
        <comment>_SHistorieStorungenDp</comment>
        <translation>Fault history:</translation>
    </message>
    <message>
        <source>Zeit über Tmax:</source>
        <comment>_SZeitUberTmax</comment>
        <translation>Time above Tmax:</translation>
    </message>
    <message>
        <source>Keine</source>
        <comment>_SKeineZusatzfunktion</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Zweispeicher</source>
        <comment>_SZweispeicher</comment>
        <translation>Two storages</translation>
    </message>
    <message>
        <source>Speicher Frostschutz</source>
        <comment>_SSpeicherFrostschutz</comment>
        <translation>Storage frost protection</translation>
    </message>
    <message>
        <source>LowFlow</source>
        <comment>_SLowFlow</comment>
        <translation>LowFlow</translation>
    </message>
    <message>
        <source>Umschaltung Solar VL</source>
        <comment>_SUmschaltungSolarVL</comment>
        <translation>Solar flow switch-over</translation>
    </message>
    <message>
        <source>T2 = Speicher oben</source>
        <comment>_ST2SpeicherOben</comment>
        <translation>T2 = storage top</translation>
    </message>
    <message>
        <source>VL Dampfsperre</source>
        <comment>_SVLDampfsperre</comment>
        <translation>Flow steam barrier</translation>
    </message>
    <message>
        <source>Raumtemperatur HK3</source>
        <comment>_SRaumtemperaturHK3</comment>
        <translation>Room temperature HC3</translation>
    </message>
    <message>
        <source>Komforttemperatur HK3</source>
        <comment>_SKomforttemperaturHK3</comment>
        <translation>Comfort temperature HC3</translation>
    </message>
    <message>
        <source>Absenktemperatur HK3</source>
        <comment>_SAbsenktemperaturHK3</comment>
        <translation>Setback temperature HC3</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 1 HK3</source>
        <comment>_SHeizzeitprogramm1HK3</comment>
        <translation>Heating time program 1 HC3</translation>
    </message>
    <message>
        <source>Heizzeitprogramm 2 HK3</source>
        <comment>_SHeizzeitprogramm2HK3</comment>
        <translation>Heating time program 2 HC3</translation>
    </message>
    <message>
        <source>Heizprogramm 3 HK3</source>
        <comment>_SHeizprogramm3HK3</comment>
        <translation>Heating program 3 HC3</translation>
    </message>
    <message>
        <source>Min. Drehzahl Pumpe PSL :</source>
        <comment>_SMinDrehzahlPumpePSL</comment>
        <translation>Min. speed pump PSL :</translation>
    </message>
    <message>
        <source>Einschaltverzögerung Kaskade :</source>
        <comment>_SEinschaltverzogerungKaskade</comment>
        <translation>Switch-on delay cascade :</translation>
    </message>
    <message>
        <source>Proportionalbereich :</source>
        <comment>_SProportionalbereichKas</comment>
        <translation>Proportional band :</translation>
    </message>
    <message>
        <source>Nachstellzeit :</source>
        <comment>_SNachstellzeitKas</comment>
        <translation>Reset time :</translation>
    </message>
    <message>
        <source>Zeit bis zur Folgeumkehr :</source>
        <comment>_SZeitBisZurFolgeumkehr</comment>
        <translation>Time until sequence reversal :</translation>
    </message>
    <message>
        <source>Zeit bis zur Folgeumkehr Spitzenlastgruppe :</source>
        <comment>_SFolgeumkehrSpitzenlast</comment>
        <translation>Time until sequence reversal peak-load group :</translation>
    </message>
    <message>
        <source>Zeit bis zur Folgeumkehr Grundlastgruppe :</source>
        <comment>_SFolgeumkehrGrundlast</comment>
        <translation>Time until sequence reversal base-load group :</translation>
    </message>
    <message>
        <source>Grundlastkessel Sperren über AT :</source>
        <comment>_SSperrenUeberAT</comment>
        <translation>Lock base-load boiler above OT :</translation>
    </message>
    <message>
        <source>Grundlastkessel Sperren unter AT :</source>
        <comment>_SSperrenUnterAT</comment>
        <translation>Lock base-load boiler below OT :</translation>
    </message>
    <message>
        <source>Maximale Leistung :</source>
        <comment>_SMaximaleLeistungKas</comment>
        <translation>Maximum power :</translation>
    </message>
    <message>
        <source>Mindestlaufzeit :</source>
        <comment>_SMindestlaufzeitKas</comment>
        <translation>Minimum run time :</translation>
    </message>
    <message>
        <source>Einschaltverzögerung :</source>
        <comment>_SEinschaltverzogerungKas</comment>
        <translation>Switch-on delay :</translation>
    </message>
    <message>
        <source>Abschalt TA 2. Stufe :</source>
        <comment>_SAbschaltTA2Stufe</comment>
        <translation>Cut-off OT 2nd stage :</translation>
    </message>
    <message>
        <source>Einschaltverzögerung 2. Stufe :</source>
        <comment>_SEinschaltverzogerung2Stufe</comment>
        <translation>Switch-on delay 2nd stage :</translation>
    </message>
    <message>
        <source>Einstufig</source>
        <comment>_SEinstufig</comment>
        <translation>Single-stage</translation>
    </message>
    <message>
        <source>Gasbrennwert</source>
        <comment>_SGasbrennwert</comment>
        <translation>Gas condensing</translation>
    </message>
    <message>
        <source>Pelletskessel</source>
        <comment>_SPelletskessel</comment>
        <translation>Pellet boiler</translation>
    </message>
    <message>
        <source>Kaskade aus 2 Kesseln</source>
        <comment>_SKaskadeAus2Kesseln</comment>
        <translation>Cascade of 2 boilers</translation>
    </message>
    <message>
        <source>Kaskade aus 3 Kesseln</source>
        <comment>_SKaskadeAus3Kesseln</comment>
        <translation>Cascade of 3 boilers</translation>
    </message>
    <message>
        <source>Kaskade aus 4 Kesseln</source>
        <comment>_SKaskadeAus4Kesseln</comment>
        <translation>Cascade of 4 boilers</translation>
    </message>
    <message>
        <source>Keine KelvoFrescado Konfiguration gefunden</source>
        <comment>_SKeineKelvoFrescadoKonfiguration</comment>
        <translation>No KelvoFrescado configuration found</translation>
    </message>
    <message>
        <source>Fehlerspeicher Kelvo Frescado</source>
        <comment>_SFehlerspeicherKelvoFrescado</comment>
        <translation>Error memory Kelvo Frescado</translation>
    </message>
    <message>
        <source>Nicht durchgeführt</source>
        <comment>_SNichtDurchgefuhrt</comment>
        <translation>Not done</translation>
    </message>
    <message>
        <source>Betriebsart =</source>
        <comment>_SFwrBetriebsartGleich</comment>
        <translation>Operating mode =</translation>
    </message>
    <message>
        <source>TWW =</source>
        <comment>_SFwrTWW</comment>
        <translation>TWW =</translation>
    </message>
    <message>
        <source>TKW =</source>
        <comment>_SFwrTKW</comment>
        <translation>TKW =</translation>
    </message>
    <message>
        <source>TSP =</source>
        <comment>_SFwrTSP</comment>
        <translation>TSP =</translation>
    </message>
    <message>
        <source>VKW =</source>
        <comment>_SFwrVKW</comment>
        <translation>VKW =</translation>
    </message>
    <message>
        <source>VSP =</source>
        <comment>_SFwrVSP</comment>
        <translation>VSP =</translation>
    </message>
    <message>
        <source>WW-Zirkulation =</source>
        <comment>_SFwrWWZirkulation</comment>
        <translation>DHW circulation =</translation>
    </message>
    <message>
        <source>Twwsoll =</source>
        <comment>_SFwrTwwsoll</comment>
        <translation>Tdhw set =</translation>
    </message>
    <message>
        <source>TSpsoll =</source>
        <comment>_SFwrTSpsoll</comment>
        <translation>Tstor set =</translation>
    </message>
    <message>
        <source>Vspkorr =</source>
        <comment>_SFwrVspkorr</comment>
        <translation>Vsp corr =</translation>
    </message>
    <message>
        <source>Delta =</source>
        <comment>_SFwrDelta</comment>
        <translation>Delta =</translation>
    </message>
    <message>
        <source>Vsp Inb =</source>
        <comment>_SFwrVspInb</comment>
        <translation>Vsp comm. =</translation>
    </message>
    <message>
        <source>Hist Tkw min =</source>
        <comment>_SFwrHistTkwMin</comment>
        <translation>Hist Tcw min =</translation>
    </message>
    <message>
        <source>Hist Tkw max =</source>
        <comment>_SFwrHistTkwMax</comment>
        <translation>Hist Tcw max =</translation>
    </message>
    <message>
        <source>Hist Vkorr min =</source>
        <comment>_SFwrHistVkorrMin</comment>
        <translation>Hist Vcorr min =</translation>
    </message>
    <message>
        <source>Hist Vkorr max =</source>
        <comment>_SFwrHistVkorrMax</comment>
        <translation>Hist Vcorr max =</translation>
    </message>
    <message>
        <source>Hist Vspsp =</source>
        <comment>_SFwrHistVspsp</comment>
        <translation>Hist Vspsp =</translation>
    </message>
    <message>
        <source>Vkw min =</source>
        <comment>_SFwrVkwMin</comment>
        <translation>Vcw min =</translation>
    </message>
    <message>
        <source>Tkühl =</source>
        <comment>_SFwrTkuehl</comment>
        <translation>Tcool =</translation>
    </message>
    <message>
        <source>Vkw Bereich =</source>
        <comment>_SFwrVkwBereich</comment>
        <translation>Vcw range =</translation>
    </message>
    <message>
        <source>VSp Bereich =</source>
        <comment>_SFwrVSpBereich</comment>
        <translation>Vst range =</translation>
    </message>
    <message>
        <source>Vsp max =</source>
        <comment>_SFwrVspMax</comment>
        <translation>Vsp max =</translation>
    </message>
    <message>
        <source>Vzi max =</source>
        <comment>_SFwrVziMax</comment>
        <translation>Vci max =</translation>
    </message>
    <message>
        <source>Vzapf max =</source>
        <comment>_SFwrVzapfMax</comment>
        <translation>Vtap max =</translation>
    </message>
    <message>
        <source>Warmwassertemperatur Normal</source>
        <comment>_SWarmwassertemperaturNormal</comment>
        <translation>Hot water temperature normal</translation>
    </message>
    <message>
        <source>Warmwassertemperatur Erhöht</source>
        <comment>_SWarmwassertemperaturErhoht</comment>
        <translation>Hot water temperature raised</translation>
    </message>
    <message>
        <source>Wärmemenge Warmwasser</source>
        <comment>_SWarmemengeWarmwasser</comment>
        <translation>Heat quantity hot water</translation>
    </message>
    <message>
        <source>Wärmemenge Zirkulation</source>
        <comment>_SWarmemengeZirkulation</comment>
        <translation>Heat quantity circulation</translation>
    </message>
    <message>
        <source>Solltemperatur Zirkulation</source>
        <comment>_SSolltemperaturZirkulation</comment>
        <translation>Circulation set temperature</translation>
    </message>
    <message>
        <source>Hardwareversion</source>
        <comment>_SHardwareversion</comment>
        <translation>Hardware version</translation>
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
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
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
    <message>
        <source>Datensätze :</source>
        <translation>Records :</translation>
    </message>
    <message>
        <source>Trigger bei Datensatz :</source>
        <translation>Trigger at record :</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Status &amp;?</source>
        <translation>Status &amp;?</translation>
    </message>
    <message>
        <source>Einstellung &amp;holen</source>
        <translation>&amp;Get settings</translation>
    </message>
    <message>
        <source>Einstellung setzen</source>
        <translation>Send settings</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sto&amp;ppen</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>&amp;Daten auslesen</source>
        <translation>Read &amp;data</translation>
    </message>
    <message>
        <source>Standardwerte Aufzeichnung</source>
        <translation>Recording presets</translation>
    </message>
    <message>
        <source>Kelvo Solar</source>
        <translation>Kelvo Solar</translation>
    </message>
    <message>
        <source>Kelvo Comfort</source>
        <translation>Kelvo Comfort</translation>
    </message>
    <message>
        <source>Kelvo Compact</source>
        <translation>Kelvo Compact</translation>
    </message>
    <message>
        <source>Kelvo Frescado</source>
        <translation>Kelvo Frescado</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Max.Datensätze :</source>
        <translation>Max. records :</translation>
    </message>
    <message>
        <source>&lt;&lt; Auswählen</source>
        <translation>&lt;&lt; Select</translation>
    </message>
    <message>
        <source>Abwählen &gt;&gt;</source>
        <translation>Deselect &gt;&gt;</translation>
    </message>
    <message>
        <source>Alle abwählen</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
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
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Speicherstrategie</source>
        <translation>Storage strategy</translation>
    </message>
    <message>
        <source>Vorrang</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>WW Soll</source>
        <translation>HW set-point</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Störcode</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>Tagesenergie</source>
        <translation>Day energy</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Gesamtenergie</source>
        <translation>Total energy</translation>
    </message>
    <message>
        <source>Laufzeit Pumpe</source>
        <translation>Pump run time</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zeit TSA &gt; Max</source>
        <translation>Time TSA &gt; max</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Data set</translation>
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
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Kal 0° NTC</source>
        <translation>Cal 0° NTC</translation>
    </message>
    <message>
        <source>Kal 100° NTC</source>
        <translation>Cal 100° NTC</translation>
    </message>
    <message>
        <source>Kal 0° PT</source>
        <translation>Cal 0° PT</translation>
    </message>
    <message>
        <source>Kal 100° PT</source>
        <translation>Cal 100° PT</translation>
    </message>
    <message>
        <source>Uhrzeit und Datum</source>
        <translation>Time and date</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>von PC</source>
        <translation>from PC</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Error memory</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>FrostPage</name>
    <message>
        <source>Frostschutz Variablen</source>
        <translation>Frost protection variables</translation>
    </message>
    <message>
        <source>Ctr</source>
        <translation>Ctr</translation>
    </message>
    <message>
        <source>tEin</source>
        <translation>tEin</translation>
    </message>
    <message>
        <source>tAus</source>
        <translation>tAus</translation>
    </message>
    <message>
        <source>TFMn</source>
        <translation>TFMn</translation>
    </message>
    <message>
        <source>TFMn1</source>
        <translation>TFMn1</translation>
    </message>
    <message>
        <source>tFrost</source>
        <translation>tFrost</translation>
    </message>
    <message>
        <source>CtrAvg</source>
        <translation>CtrAvg</translation>
    </message>
    <message>
        <source>CtrMin</source>
        <translation>CtrMin</translation>
    </message>
    <message>
        <source>kpV</source>
        <translation>kpV</translation>
    </message>
    <message>
        <source>TsaOff</source>
        <translation>TsaOff</translation>
    </message>
    <message>
        <source>StMor</source>
        <translation>StMor</translation>
    </message>
    <message>
        <source>StNeg</source>
        <translation>StNeg</translation>
    </message>
    <message>
        <source>StTSA</source>
        <translation>StTSA</translation>
    </message>
    <message>
        <source>TSALS</source>
        <translation>TSALS</translation>
    </message>
    <message>
        <source>TsaRed</source>
        <translation>TsaRed</translation>
    </message>
    <message>
        <source>TsaRedAvg</source>
        <translation>TsaRedAvg</translation>
    </message>
    <message>
        <source>ZAb</source>
        <translation>ZAb</translation>
    </message>
    <message>
        <source>ZMo</source>
        <translation>ZMo</translation>
    </message>
    <message>
        <source>StStill</source>
        <translation>StStill</translation>
    </message>
    <message>
        <source>MFBtm</source>
        <translation>MFBtm</translation>
    </message>
    <message>
        <source>MFTp</source>
        <translation>MFTp</translation>
    </message>
    <message>
        <source>MFS</source>
        <translation>MFS</translation>
    </message>
    <message>
        <source>Grenz</source>
        <translation>Grenz</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Rohr</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>S3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>Reg</source>
        <translation>Reg</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&amp;Auslesen</source>
        <translation>&amp;Read</translation>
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
    <name>TDownForm</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TEthernetForm</name>
    <message>
        <source>Ethernet-Verbindung</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <source>Verbindungsart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Lokales Netzwerk</source>
        <translation>Local network</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Direktverbindung</source>
        <translation>Direct connection</translation>
    </message>
    <message>
        <source>Liste der Regler im lokalen Netzwerk</source>
        <translation>Controllers in the local network</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC-Addr</source>
        <translation>MAC addr</translation>
    </message>
    <message>
        <source>Devicename</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Testplatzbetrieb</source>
        <translation>Test bench mode</translation>
    </message>
    <message>
        <source>Einstellungen für lokales Netzwerk</source>
        <translation>Settings for the local network</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>KelvoService LAN</source>
        <translation>KelvoService LAN</translation>
    </message>
    <message>
        <source>UDP-Port</source>
        <translation>UDP port</translation>
    </message>
    <message>
        <source>KelvoComfort II</source>
        <translation>KelvoComfort II</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>KelvoCompact II</source>
        <translation>KelvoCompact II</translation>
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
    <name>TEthernet_config</name>
    <message>
        <source>Ethernet-Einstellungen</source>
        <translation>Ethernet settings</translation>
    </message>
    <message>
        <source>Aktuell verbundenes Gerät</source>
        <translation>Currently connected device</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>DHCP Aktiv</source>
        <translation>DHCP active</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnetmaske</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Portal aktiv</source>
        <translation>Portal active</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Rate normal</source>
        <translation>Normal rate</translation>
    </message>
    <message>
        <source>Rate schnell</source>
        <translation>Fast rate</translation>
    </message>
    <message>
        <source>Portal-Zugang zurücksetzen</source>
        <translation>Reset portal access</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Authentifizierung</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>MAC-Adresse</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>POP3</source>
        <translation>POP3</translation>
    </message>
    <message>
        <source>SMTP</source>
        <translation>SMTP</translation>
    </message>
    <message>
        <source>Setze die komplette Konfiguration des Service-Interfaces</source>
        <translation>Set the complete configuration of the service interface</translation>
    </message>
</context>
<context>
    <name>TFWR_Anl_Form</name>
    <message>
        <source>Anlagedaten Kelvo Frescado</source>
        <translation>Plant data Kelvo Frescado</translation>
    </message>
    <message>
        <source>Zirkulation</source>
        <translation>Circulation</translation>
    </message>
    <message>
        <source>Zirkulation vorhanden</source>
        <translation>Circulation present</translation>
    </message>
    <message>
        <source>Schaltdifferenz PZI :</source>
        <translation>Switching difference PZI :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Nachlaufzeit PZI :</source>
        <translation>Run-on time PZI :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sperrzeit PZI :</source>
        <translation>Lock time PZI :</translation>
    </message>
    <message>
        <source>Akkust. Alarm einschalten</source>
        <translation>Acoustic alarm on</translation>
    </message>
    <message>
        <source>Wärmemengen löschen</source>
        <translation>Clear heat quantities</translation>
    </message>
    <message>
        <source>Vsp Inb :</source>
        <translation>Vsp comm. :</translation>
    </message>
    <message>
        <source>Vkw_min :</source>
        <translation>Vkw_min :</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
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
    <name>TForm_Historie</name>
    <message>
        <source>KelvoFrescado Historie</source>
        <translation>KelvoFrescado history</translation>
    </message>
    <message>
        <source>Vsp max</source>
        <translation>Vsp max</translation>
    </message>
    <message>
        <source>Vzi max</source>
        <translation>Vzi max</translation>
    </message>
    <message>
        <source>Hist Tkw min</source>
        <translation>Hist Tkw min</translation>
    </message>
    <message>
        <source>Hist Tkw max</source>
        <translation>Hist Tkw max</translation>
    </message>
    <message>
        <source>Hist Vkorr min</source>
        <translation>Hist Vcorr min</translation>
    </message>
    <message>
        <source>Hist Vkorr max</source>
        <translation>Hist Vcorr max</translation>
    </message>
    <message>
        <source>Hist Vspsp</source>
        <translation>Hist Vspsp</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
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
    <name>TMoniFWRForm</name>
    <message>
        <source>Monitoring Frischwasserregler</source>
        <translation>Monitoring fresh-water controller</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Tsp =</source>
        <translation>Tsp =</translation>
    </message>
    <message>
        <source>Tkw =</source>
        <translation>Tkw =</translation>
    </message>
    <message>
        <source>&lt;Tkw&gt; =</source>
        <translation>&lt;Tkw&gt; =</translation>
    </message>
    <message>
        <source>Tww =</source>
        <translation>Tww =</translation>
    </message>
    <message>
        <source>Vkw =</source>
        <translation>Vkw =</translation>
    </message>
    <message>
        <source>Vsp =</source>
        <translation>Vsp =</translation>
    </message>
    <message>
        <source>Vsp_max =</source>
        <translation>Vsp_max =</translation>
    </message>
    <message>
        <source>Vzapf_max =</source>
        <translation>Vtap_max =</translation>
    </message>
    <message>
        <source>Twwdt =</source>
        <translation>Twwdt =</translation>
    </message>
    <message>
        <source>dVkwdt =</source>
        <translation>dVkwdt =</translation>
    </message>
    <message>
        <source>Speicherpumpe =</source>
        <translation>Storage pump =</translation>
    </message>
    <message>
        <source>Zirkulationspumpe =</source>
        <translation>Circulation pump =</translation>
    </message>
    <message>
        <source>Störcode =</source>
        <translation>Fault code =</translation>
    </message>
    <message>
        <source>Rechenwerte</source>
        <translation>Computed values</translation>
    </message>
    <message>
        <source>Tww_soll =</source>
        <translation>Tww_set =</translation>
    </message>
    <message>
        <source>Vsp_soll =</source>
        <translation>Vsp_set =</translation>
    </message>
    <message>
        <source>Tsp_soll =</source>
        <translation>Tsp_set =</translation>
    </message>
    <message>
        <source>Vsp_korr =</source>
        <translation>Vsp_corr =</translation>
    </message>
    <message>
        <source>Delta =</source>
        <translation>Delta =</translation>
    </message>
    <message>
        <source>Korr St =</source>
        <translation>Corr st =</translation>
    </message>
    <message>
        <source>Tein =</source>
        <translation>T on =</translation>
    </message>
    <message>
        <source>T aus =</source>
        <translation>T off =</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Tkw_min =</source>
        <translation>Tkw_min =</translation>
    </message>
    <message>
        <source>Tkw_max =</source>
        <translation>Tkw_max =</translation>
    </message>
    <message>
        <source>Vkorr_min =</source>
        <translation>Vcorr_min =</translation>
    </message>
    <message>
        <source>Vsp_sp =</source>
        <translation>Vsp_sp =</translation>
    </message>
</context>
<context>
    <name>TParaFWRForm</name>
    <message>
        <source>Parameter Frischwasserregler</source>
        <translation>Parameters fresh-water controller</translation>
    </message>
    <message>
        <source>N :</source>
        <translation>N :</translation>
    </message>
    <message>
        <source>A :</source>
        <translation>A :</translation>
    </message>
    <message>
        <source>B :</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>C :</source>
        <translation>C :</translation>
    </message>
    <message>
        <source>E :</source>
        <translation>E :</translation>
    </message>
    <message>
        <source>F :</source>
        <translation>F :</translation>
    </message>
    <message>
        <source>t min :</source>
        <translation>t min :</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Vsp% :</source>
        <translation>Vsp% :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>dVsp max :</source>
        <translation>dVsp max :</translation>
    </message>
    <message>
        <source>Epsilon :</source>
        <translation>Epsilon :</translation>
    </message>
    <message>
        <source>Tau1 :</source>
        <translation>Tau1 :</translation>
    </message>
    <message>
        <source>Tau2 :</source>
        <translation>Tau2 :</translation>
    </message>
    <message>
        <source>Ttot :</source>
        <translation>Ttot :</translation>
    </message>
    <message>
        <source>wTau1 :</source>
        <translation>wTau1 :</translation>
    </message>
    <message>
        <source>Vz max start :</source>
        <translation>Vz max start :</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Vz max inc :</source>
        <translation>Vz max inc :</translation>
    </message>
    <message>
        <source>Tref :</source>
        <translation>Tref :</translation>
    </message>
    <message>
        <source>F1 :</source>
        <translation>F1 :</translation>
    </message>
    <message>
        <source>F2 :</source>
        <translation>F2 :</translation>
    </message>
    <message>
        <source>KorrStufe :</source>
        <translation>Corr. level :</translation>
    </message>
    <message>
        <source>T kühl :</source>
        <translation>T cool :</translation>
    </message>
    <message>
        <source>ZirkErw</source>
        <translation>CircExt</translation>
    </message>
    <message>
        <source>Vkw Bereich :</source>
        <translation>Vkw range :</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>Vsp Bereich :</source>
        <translation>Vsp range :</translation>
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
    <name>TSolarForm</name>
    <message>
        <source>Anlagendaten Solar</source>
        <translation>Plant data solar</translation>
    </message>
    <message>
        <source>Speicher Maximal Temp.:</source>
        <translation>Storage maximum temp.:</translation>
    </message>
    <message>
        <source>Speicher 2 Maximal Temp.:</source>
        <translation>Storage 2 maximum temp.:</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Schaltdifferenz :</source>
        <translation>Switching difference :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Volumenstrom Sollwert :</source>
        <translation>Set flow rate :</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Vorlauf aussen :</source>
        <translation>Flow pipe outside :</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>PSO Min :</source>
        <translation>PSO min :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Zähler Schwerkraftzirkulation :</source>
        <translation>Gravity circulation counter :</translation>
    </message>
    <message>
        <source>Laufzeit Frostschutz :</source>
        <translation>Frost protection run time :</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Betriebsdruck :</source>
        <translation>Operating pressure :</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>Statische Höhe :</source>
        <translation>Static height :</translation>
    </message>
    <message>
        <source>Historie Störungen</source>
        <translation>Fault history</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Glykol</source>
        <translation>Glycol</translation>
    </message>
    <message>
        <source>Varell</source>
        <translation>Varell</translation>
    </message>
    <message>
        <source>Kaskade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Flachkollektor</source>
        <translation>Flat collector</translation>
    </message>
    <message>
        <source>Frostschutz aktiv</source>
        <translation>Frost protection on</translation>
    </message>
    <message>
        <source>Heißstart</source>
        <translation>Hot start</translation>
    </message>
    <message>
        <source>Drehzahlregelung</source>
        <translation>Speed control</translation>
    </message>
    <message>
        <source>Zusatzfunktion</source>
        <translation>Extra function</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>2-Speicher</source>
        <translation>2 storages</translation>
    </message>
    <message>
        <source>Speicher Frostschutz</source>
        <translation>Storage frost protection</translation>
    </message>
    <message>
        <source>LowFlow</source>
        <translation>LowFlow</translation>
    </message>
    <message>
        <source>Umschaltung Solar-Vorlauf</source>
        <translation>Solar flow switch-over</translation>
    </message>
    <message>
        <source>T2 = Speicher oben</source>
        <translation>T2 = storage top</translation>
    </message>
    <message>
        <source>VL Dampfsperre</source>
        <translation>Flow steam barrier</translation>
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
<context>
    <name>TKommSolarForm</name>
    <message>
        <source>Zugriff auf Solarregler</source>
        <translation>Access to the solar controller</translation>
    </message>
</context>
<context>
    <name>TKommSolar2Form</name>
    <message>
        <source> Zugriff aud Solarregler II</source>
        <translation>Access to the solar controller II</translation>
    </message>
</context>
<context>
    <name>TKommFrischForm</name>
    <message>
        <source>Zugriff auf Frischwasserregler</source>
        <translation>Access to the fresh-water controller</translation>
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
    <name>TMoniComfortForm</name>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>TA</translation>
    </message>
    <message>
        <source>TWO</source>
        <translation>TWO</translation>
    </message>
    <message>
        <source>TWO soll</source>
        <translation>TWO set</translation>
    </message>
    <message>
        <source>TPO</source>
        <translation>TPO</translation>
    </message>
    <message>
        <source>TPO soll</source>
        <translation>TPO set</translation>
    </message>
    <message>
        <source>TPU</source>
        <translation>TPU</translation>
    </message>
    <message>
        <source>TZR</source>
        <translation>TZR</translation>
    </message>
    <message>
        <source>PK</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>FA TV</source>
        <translation>FA TV</translation>
    </message>
    <message>
        <source>FA TR</source>
        <translation>FA TR</translation>
    </message>
    <message>
        <source>Status Kessel = </source>
        <translation>Boiler state = </translation>
    </message>
    <message>
        <source>Status Zirkulation = </source>
        <translation>Circulation state = </translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>PZI</source>
        <translation>PZI</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>LON</source>
        <translation>LON</translation>
    </message>
    <message>
        <source>Betriebsstunden Kessel</source>
        <translation>Boiler operating hours</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Fühler</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>HK1</source>
        <translation>HC1</translation>
    </message>
    <message>
        <source>TI</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>TI soll</source>
        <translation>TI set</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>TV soll</source>
        <translation>TV set</translation>
    </message>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>PHK</source>
        <translation>PHK</translation>
    </message>
    <message>
        <source>Status = </source>
        <translation>State = </translation>
    </message>
    <message>
        <source>Anlagenbetriebsart =</source>
        <translation>Plant mode =</translation>
    </message>
    <message>
        <source>M1 auf</source>
        <translation>M1 open</translation>
    </message>
    <message>
        <source>M1 zu</source>
        <translation>M1 closed</translation>
    </message>
    <message>
        <source>ULV</source>
        <translation>ULV</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>Kessel</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Kesselstarts</source>
        <translation>Boiler starts</translation>
    </message>
    <message>
        <source>HK2</source>
        <translation>HC2</translation>
    </message>
    <message>
        <source>TI 2</source>
        <translation>TI 2</translation>
    </message>
    <message>
        <source>TI 2 soll</source>
        <translation>TI 2 set</translation>
    </message>
    <message>
        <source>TV 2</source>
        <translation>TV 2</translation>
    </message>
    <message>
        <source>TV 2 soll</source>
        <translation>TV 2 set</translation>
    </message>
    <message>
        <source>TR 2</source>
        <translation>TR 2</translation>
    </message>
    <message>
        <source>PHK2</source>
        <translation>PHK2</translation>
    </message>
    <message>
        <source>M2 auf</source>
        <translation>M2 open</translation>
    </message>
    <message>
        <source>M2 zu</source>
        <translation>M2 closed</translation>
    </message>
    <message>
        <source>HK3</source>
        <translation>HC3</translation>
    </message>
    <message>
        <source>TI 3 soll</source>
        <translation>TI 3 set</translation>
    </message>
    <message>
        <source>TV 3</source>
        <translation>TV 3</translation>
    </message>
    <message>
        <source>TV 3 soll</source>
        <translation>TV 3 set</translation>
    </message>
    <message>
        <source>TR 3</source>
        <translation>TR 3</translation>
    </message>
    <message>
        <source>PHK3</source>
        <translation>PHK3</translation>
    </message>
    <message>
        <source>M3 auf</source>
        <translation>M3 open</translation>
    </message>
    <message>
        <source>M3 zu</source>
        <translation>M3 closed</translation>
    </message>
    <message>
        <source>Schwimmbad</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>TSB</source>
        <translation>TSB</translation>
    </message>
    <message>
        <source>TSB soll</source>
        <translation>TSB set</translation>
    </message>
    <message>
        <source>TV SB</source>
        <translation>TV SB</translation>
    </message>
    <message>
        <source>TV SB soll</source>
        <translation>TV SB set</translation>
    </message>
    <message>
        <source>TR SB</source>
        <translation>TR SB</translation>
    </message>
    <message>
        <source>PHK SB</source>
        <translation>PHK SB</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>UP</translation>
    </message>
    <message>
        <source>MSB auf</source>
        <translation>MSB open</translation>
    </message>
    <message>
        <source>MSB zu</source>
        <translation>MSB closed</translation>
    </message>
    <message>
        <source>Pelletsofen</source>
        <translation>Pellet stove</translation>
    </message>
    <message>
        <source>Modus =</source>
        <translation>Mode =</translation>
    </message>
    <message>
        <source>Schnecke ein</source>
        <translation>Screw on</translation>
    </message>
    <message>
        <source>n Gebläse</source>
        <translation>n fan</translation>
    </message>
    <message>
        <source>V Luft</source>
        <translation>V air</translation>
    </message>
    <message>
        <source>T Rutsche</source>
        <translation>T chute</translation>
    </message>
    <message>
        <source>T Luft</source>
        <translation>T air</translation>
    </message>
    <message>
        <source>T Abgas</source>
        <translation>T flue gas</translation>
    </message>
    <message>
        <source>T WT</source>
        <translation>T HE</translation>
    </message>
    <message>
        <source>P Soll</source>
        <translation>P set</translation>
    </message>
    <message>
        <source>P Ofen</source>
        <translation>P stove</translation>
    </message>
    <message>
        <source>Schnecke</source>
        <translation>Screw</translation>
    </message>
    <message>
        <source>Zündung</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Gebläse</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Ofen</source>
        <translation>Stove</translation>
    </message>
    <message>
        <source> Störung Ofen =</source>
        <translation> Stove fault =</translation>
    </message>
    <message>
        <source>Meldung Ofen =</source>
        <translation>Stove message =</translation>
    </message>
    <message>
        <source>Holzkessel</source>
        <translation>Wood boiler</translation>
    </message>
    <message>
        <source>TVKH</source>
        <translation>TVKH</translation>
    </message>
    <message>
        <source>TRKH</source>
        <translation>TRKH</translation>
    </message>
    <message>
        <source>TPOKH</source>
        <translation>TPOKH</translation>
    </message>
    <message>
        <source>PKH</source>
        <translation>PKH</translation>
    </message>
    <message>
        <source>ULV KH</source>
        <translation>ULV KH</translation>
    </message>
    <message>
        <source>LED Boiler</source>
        <translation>LED boiler</translation>
    </message>
    <message>
        <source>KAS + SI</source>
        <translation>KAS + SI</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>TK</translation>
    </message>
    <message>
        <source>Psoll Kas.</source>
        <translation>Pset casc.</translation>
    </message>
    <message>
        <source>Psoll W1</source>
        <translation>Pset G1</translation>
    </message>
    <message>
        <source>Psoll W2</source>
        <translation>Pset G2</translation>
    </message>
    <message>
        <source>Psoll W3</source>
        <translation>Pset G3</translation>
    </message>
    <message>
        <source>Psoll W4</source>
        <translation>Pset G4</translation>
    </message>
    <message>
        <source>FA TV W1</source>
        <translation>FA TV G1</translation>
    </message>
    <message>
        <source>FA TV W2</source>
        <translation>FA TV G2</translation>
    </message>
    <message>
        <source>FA TV W3</source>
        <translation>FA TV G3</translation>
    </message>
    <message>
        <source>FA TV W4</source>
        <translation>FA TV G4</translation>
    </message>
    <message>
        <source>PSL</source>
        <translation>PSL</translation>
    </message>
    <message>
        <source>TWE</source>
        <translation>TWE</translation>
    </message>
    <message>
        <source>TWA</source>
        <translation>TWA</translation>
    </message>
    <message>
        <source>TWS</source>
        <translation>TWS</translation>
    </message>
    <message>
        <source>TVSI</source>
        <translation>TVSI</translation>
    </message>
    <message>
        <source>Status SI-Speicher =</source>
        <translation>SI store state =</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source> Störung Kessel 1 =</source>
        <translation> Boiler 1 fault =</translation>
    </message>
    <message>
        <source> Störung Kessel 2 =</source>
        <translation> Boiler 2 fault =</translation>
    </message>
    <message>
        <source> Störung Kessel 3 =</source>
        <translation> Boiler 3 fault =</translation>
    </message>
    <message>
        <source> Störung Kessel 4 =</source>
        <translation> Boiler 4 fault =</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TMoniCompactForm</name>
    <message>
        <source>Kelvo Compact Werte</source>
        <translation>Kelvo Compact values</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>TA</translation>
    </message>
    <message>
        <source>TWO</source>
        <translation>TWO</translation>
    </message>
    <message>
        <source>TWO soll</source>
        <translation>TWO set</translation>
    </message>
    <message>
        <source>FA TV</source>
        <translation>FA TV</translation>
    </message>
    <message>
        <source>FA TR</source>
        <translation>FA TR</translation>
    </message>
    <message>
        <source>TZR</source>
        <translation>TZR</translation>
    </message>
    <message>
        <source>Brenner</source>
        <translation>Burner</translation>
    </message>
    <message>
        <source>DHW</source>
        <translation>DHW</translation>
    </message>
    <message>
        <source>PZI</source>
        <translation>PZI</translation>
    </message>
    <message>
        <source>HK</source>
        <translation>HC</translation>
    </message>
    <message>
        <source>TI</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>TI soll</source>
        <translation>TI set</translation>
    </message>
    <message>
        <source>TV soll</source>
        <translation>TV set</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Kessel</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TMonitorSolar</name>
    <message>
        <source>Solarregler Werte</source>
        <translation>Solar controller values</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>TSA</source>
        <translation>TSA</translation>
    </message>
    <message>
        <source>TSE</source>
        <translation>TSE</translation>
    </message>
    <message>
        <source>TWU</source>
        <translation>TWU</translation>
    </message>
    <message>
        <source>TW2</source>
        <translation>TW2</translation>
    </message>
    <message>
        <source>PSO</source>
        <translation>PSO</translation>
    </message>
    <message>
        <source>ULV</source>
        <translation>ULV</translation>
    </message>
    <message>
        <source>Status Solar</source>
        <translation>Solar status</translation>
    </message>
    <message>
        <source>Störcode</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>Frostschutz</source>
        <translation>Frost protection</translation>
    </message>
    <message>
        <source>Ctr</source>
        <translation>Ctr</translation>
    </message>
    <message>
        <source>Zähler Schwerkraftzirk.</source>
        <translation>Gravity circ. counter</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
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
    <name>TSMS_Form</name>
    <message>
        <source>SMS_Form</source>
        <translation>SMS_Form</translation>
    </message>
    <message>
        <source>Auto 1</source>
        <translation>Auto 1</translation>
    </message>
    <message>
        <source>Auto 2</source>
        <translation>Auto 2</translation>
    </message>
    <message>
        <source>Auto 3</source>
        <translation>Auto 3</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Komfort</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Absenk</source>
        <translation>Set-back</translation>
    </message>
    <message>
        <source>Sommer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sonder</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Routinemeldung</source>
        <translation>Routine message</translation>
    </message>
    <message>
        <source>Systemstart</source>
        <translation>System start</translation>
    </message>
    <message>
        <source>Externer Alarm</source>
        <translation>External alarm</translation>
    </message>
    <message>
        <source>Kein Heizungsregler</source>
        <translation>No heating controller</translation>
    </message>
    <message>
        <source>BAStk ATRTWW</source>
        <translation>BAStk ATRTWW</translation>
    </message>
    <message>
        <source>Keine Daten empfangen</source>
        <translation>No data received</translation>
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
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>Get Version</translation>
    </message>
    <message>
        <source>Weitere Versionen</source>
        <translation>More versions</translation>
    </message>
</context>
<context>
    <name>TAnlageHolzForm</name>
    <message>
        <source>Anlagendaten Holzkessel</source>
        <translation>Plant data wood boiler</translation>
    </message>
    <message>
        <source>Min. Puffertemperatur :</source>
        <translation>Min. buffer temperature :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Min. Kesseltemperatur :</source>
        <translation>Min. boiler temperature :</translation>
    </message>
    <message>
        <source>Min. Spreizung Holzkessel :</source>
        <translation>Min. spread wood boiler :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Mindestdrehzahl Pumpe PKH :</source>
        <translation>Minimum speed pump PKH :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Heizen nur mit Holzkessel</source>
        <translation>Heat with the wood boiler only</translation>
    </message>
    <message>
        <source>Parallebetrieb</source>
        <translation>Parallel operation</translation>
    </message>
    <message>
        <source>1. Kessel heizt Puffer</source>
        <translation>Boiler 1 heats the buffer</translation>
    </message>
    <message>
        <source>Ansteuerung Pumpe PHK :</source>
        <translation>Control signal pump PHK :</translation>
    </message>
    <message>
        <source>Impulspaket</source>
        <translation>Pulse packet</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>PWM inv</source>
        <translation>PWM inv</translation>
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
    <name>TAnlagePelletForm</name>
    <message>
        <source>Anlagendaten Pelletsofen</source>
        <translation>Plant data pellet stove</translation>
    </message>
    <message>
        <source>Mindestlaufzeit Pelletsofen :</source>
        <translation>Minimum run time pellet stove :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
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
        <source>Verzögerung 1. Kessel :</source>
        <translation>Delay of boiler 1 :</translation>
    </message>
    <message>
        <source>Minimale Leistung Pelletsofen :</source>
        <translation>Minimum power pellet stove :</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Maximale Leistung Pelletsofen :</source>
        <translation>Maximum power pellet stove :</translation>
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
    <name>TPelletForm</name>
    <message>
        <source>Pelletsofen</source>
        <translation>Pellet stove</translation>
    </message>
    <message>
        <source>Betriebsart :</source>
        <translation>Operating mode :</translation>
    </message>
    <message>
        <source>Offset Raumtemperatur :</source>
        <translation>Room temperature offset :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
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
    <name>TZirkForm</name>
    <message>
        <source>Anlagendaten Zirkulation</source>
        <translation>Plant data circulation</translation>
    </message>
    <message>
        <source>Nachlauf Pumpe PZI :</source>
        <translation>Run-on pump PZI :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sperrzeit nach Taster :</source>
        <translation>Lock time after push-button :</translation>
    </message>
    <message>
        <source>Schaltdifferenz PZI :</source>
        <translation>Switching difference PZI :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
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
    <name>Solar2Page</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Beladestrategie</source>
        <translation>Loading strategy</translation>
    </message>
    <message>
        <source>Vorrang Speicher 1</source>
        <translation>Priority store 1</translation>
    </message>
    <message>
        <source>Max.Speicher 1</source>
        <translation>Max. store 1</translation>
    </message>
    <message>
        <source>Vorrang Speicher 2</source>
        <translation>Priority store 2</translation>
    </message>
    <message>
        <source>Max.Speicher 2</source>
        <translation>Max. store 2</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>WW-Soll :</source>
        <translation>DHW set :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Störung :</source>
        <translation>Fault :</translation>
    </message>
    <message>
        <source>Tagesenergie :</source>
        <translation>Daily energy :</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Gesamtenergie :</source>
        <translation>Total energy :</translation>
    </message>
    <message>
        <source>Laufzeit Pumpe :</source>
        <translation>Pump run time :</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Summe Stagnation :</source>
        <translation>Total stagnation :</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Data set</translation>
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
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
    </message>
    <message>
        <source>Uhrzeit und Datum</source>
        <translation>Time and date</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>01.01.00</source>
        <translation>01.01.00</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>von PC</source>
        <translation>from PC</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Sondereinträge setzen</source>
        <translation>Set special entries</translation>
    </message>
    <message>
        <source>Datum des Eintrags :</source>
        <translation>Date of the entry :</translation>
    </message>
    <message>
        <source>Index des Eintrags :</source>
        <translation>Index of the entry :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wert des Eintrags :</source>
        <translation>Value of the entry :</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>TAnlSol2Form</name>
    <message>
        <source>Anlagendaten KelvoSolar II</source>
        <translation>Plant data KelvoSolar II</translation>
    </message>
    <message>
        <source>Zusatzfunktion</source>
        <translation>Extra function</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Zweispeicher</source>
        <translation>Two stores</translation>
    </message>
    <message>
        <source>Heizungsunterstützung mit Tuning-Set</source>
        <translation>Heating support with tuning set</translation>
    </message>
    <message>
        <source>Speicher Maximal Temp.:</source>
        <translation>Storage maximum temp.:</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Speicher 2 Maximal Temp.:</source>
        <translation>Storage 2 maximum temp.:</translation>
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
    <name>TMonitorSolar2</name>
    <message>
        <source>KelvoSolar II Werte</source>
        <translation>KelvoSolar II values</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>TSA</source>
        <translation>TSA</translation>
    </message>
    <message>
        <source>TW</source>
        <translation>TW</translation>
    </message>
    <message>
        <source>TSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>TAM</source>
        <translation>TAM</translation>
    </message>
    <message>
        <source>TW2</source>
        <translation>TW2</translation>
    </message>
    <message>
        <source>TSE</source>
        <translation>TSE</translation>
    </message>
    <message>
        <source>FLOW</source>
        <translation>FLOW</translation>
    </message>
    <message>
        <source>PSO</source>
        <translation>PSO</translation>
    </message>
    <message>
        <source>ULV</source>
        <translation>ULV</translation>
    </message>
    <message>
        <source>Status Solar</source>
        <translation>Solar status</translation>
    </message>
    <message>
        <source>Störcode</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>Ctr</source>
        <translation>Ctr</translation>
    </message>
    <message>
        <source>Zähler Schwerkraftzirk.</source>
        <translation>Gravity circ. counter</translation>
    </message>
    <message>
        <source>Tagesenergie</source>
        <translation>Daily energy</translation>
    </message>
    <message>
        <source>Gesamtenergie</source>
        <translation>Total energy</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TKKForm</name>
    <message>
        <source>Kühlkreise</source>
        <translation>Cooling circuits</translation>
    </message>
    <message>
        <source>Kühlkreis 1</source>
        <translation>Cooling circuit 1</translation>
    </message>
    <message>
        <source>Betriebsart :</source>
        <translation>Operating mode :</translation>
    </message>
    <message>
        <source>Raumtemperatur Normal :</source>
        <translation>Room temperature normal :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Raumtemperatur Ökologie :</source>
        <translation>Room temperature ecology :</translation>
    </message>
    <message>
        <source>Raumtemperatur Komfort :</source>
        <translation>Room temperature comfort :</translation>
    </message>
    <message>
        <source>Ferienbeginn:</source>
        <translation>Holiday start:</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>Ferienende :</source>
        <translation>Holiday end :</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Anlagendaten KK1</source>
        <translation>Plant data CC1</translation>
    </message>
    <message>
        <source>Kühlkreis 2</source>
        <translation>Cooling circuit 2</translation>
    </message>
    <message>
        <source>Anlagendaten KK2</source>
        <translation>Plant data CC2</translation>
    </message>
    <message>
        <source>Kühlkreis 3</source>
        <translation>Cooling circuit 3</translation>
    </message>
    <message>
        <source>Anlagendaten KK3</source>
        <translation>Plant data CC3</translation>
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
    <name>TAnlageKKForm</name>
    <message>
        <source>Anlagendaten Kühlkreis</source>
        <translation>Plant data cooling circuit</translation>
    </message>
    <message>
        <source>Regelung KK nach :</source>
        <translation>Control CC by :</translation>
    </message>
    <message>
        <source>Aussentemperatur</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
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
        <source>Nachstellzeit :</source>
        <translation>Reset time :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Funktion TR Kurzschluss :</source>
        <translation>Function TR short circuit :</translation>
    </message>
    <message>
        <source>extern Ökologie</source>
        <translation>external ecology</translation>
    </message>
    <message>
        <source>Kühlung extern Aus</source>
        <translation>Cooling external off</translation>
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
        <source>Vorhaltezeit :</source>
        <translation>Lead time :</translation>
    </message>
    <message>
        <source>Fußpunkt :</source>
        <translation>Base point :</translation>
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
        <source>Minimale Vorlauftemperatur :</source>
        <translation>Minimum flow temperature :</translation>
    </message>
    <message>
        <source>Kühlgrenze :</source>
        <translation>Cooling limit :</translation>
    </message>
    <message>
        <source>Kühlgrenze Ökologie :</source>
        <translation>Cooling limit ecology :</translation>
    </message>
    <message>
        <source>Frostschutztemperatur :</source>
        <translation>Frost protection temperature :</translation>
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
    <name>TSBForm</name>
    <message>
        <source>Schwimmbadheizkreis</source>
        <translation>Pool heating circuit</translation>
    </message>
    <message>
        <source>Betriebsart :</source>
        <translation>Operating mode :</translation>
    </message>
    <message>
        <source>Normal :</source>
        <translation>Normal :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Erhöht :</source>
        <translation>Raised :</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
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
    <name>TAnlageSBForm</name>
    <message>
        <source>Anlagendaten Schwimmbad</source>
        <translation>Plant data pool</translation>
    </message>
    <message>
        <source>Max.Vorlauf :</source>
        <translation>Max. flow :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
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
        <source>Kesselüberhöhung :</source>
        <translation>Boiler raise :</translation>
    </message>
    <message>
        <source>Spreizung :</source>
        <translation>Spread :</translation>
    </message>
    <message>
        <source>Mindestdrehzahl PHK :</source>
        <translation>Minimum speed PHK :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Laufzeit Mischer :</source>
        <translation>Mixer run time :</translation>
    </message>
    <message>
        <source>Warmwasservorrang</source>
        <translation>Hot-water priority</translation>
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
    <name>THK3Form</name>
    <message>
        <source>Heizkreis 3</source>
        <translation>Heating circuit 3</translation>
    </message>
    <message>
        <source>Betriebsart :</source>
        <translation>Operating mode :</translation>
    </message>
    <message>
        <source>Raumtemperatur :</source>
        <translation>Room temperature :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Komforttemperatur :</source>
        <translation>Comfort temperature :</translation>
    </message>
    <message>
        <source>Absenktemperatur :</source>
        <translation>Setback temperature :</translation>
    </message>
    <message>
        <source>Ferienbeginn:</source>
        <translation>Holiday start:</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>Ferienende :</source>
        <translation>Holiday end :</translation>
    </message>
    <message>
        <source>Überschusswärme abführen</source>
        <translation>Dissipate surplus heat</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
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
    <name>TAnlageSiKasForm</name>
    <message>
        <source>Anlagendaten</source>
        <translation>Plant data</translation>
    </message>
    <message>
        <source>Schichtenspeicher</source>
        <translation>Stratified store</translation>
    </message>
    <message>
        <source>Min. Drehzahl Pumpe PSL :</source>
        <translation>Min. speed pump PSL :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Kaskade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Anzahl Wärmeerzeuger :</source>
        <translation>Number of heat generators :</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Ansteuerung Pumpe PK :</source>
        <translation>Control signal pump PK :</translation>
    </message>
    <message>
        <source>Impulspaket</source>
        <translation>Pulse packet</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>PWM inv.</source>
        <translation>PWM inv.</translation>
    </message>
    <message>
        <source>Einschaltverzögerung Kaskade :</source>
        <translation>Switch-on delay cascade :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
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
        <source>Zeit bis zur Folgeumkehr :</source>
        <translation>Time until sequence reversal :</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zeit bis zur Folgeumkehr Spitzenlastgruppe :</source>
        <translation>Time until sequence reversal peak-load group :</translation>
    </message>
    <message>
        <source>Grundlastkessel Sperren unter AT :</source>
        <translation>Lock base-load boiler below OT :</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Grundlastkessel Sperren über AT :</source>
        <translation>Lock base-load boiler above OT :</translation>
    </message>
    <message>
        <source>2-Stufiger Kessel</source>
        <translation>Two-stage boiler</translation>
    </message>
    <message>
        <source>Abschalt TA 2. Stufe :</source>
        <translation>Cut-off OT 2nd stage :</translation>
    </message>
    <message>
        <source>Einschaltverzögerung 2. Stufe :</source>
        <translation>Switch-on delay 2nd stage :</translation>
    </message>
    <message>
        <source>2. Stufe ein für WW-Erwärmung</source>
        <translation>2nd stage on for HW heating</translation>
    </message>
    <message>
        <source>Kaskade aus mehreren Kesseln</source>
        <translation>Cascade of several boilers</translation>
    </message>
    <message>
        <source>Grundlastgruppe :</source>
        <translation>Base-load group :</translation>
    </message>
    <message>
        <source>Kessel 1</source>
        <translation>Boiler 1</translation>
    </message>
    <message>
        <source>Kessel 2</source>
        <translation>Boiler 2</translation>
    </message>
    <message>
        <source>Spitzenlastgruppe :</source>
        <translation>Peak-load group :</translation>
    </message>
    <message>
        <source>Wärmeerzeuger 1</source>
        <translation>Heat generator 1</translation>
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
        <source>Pelletskessel</source>
        <translation>Pellet boiler</translation>
    </message>
    <message>
        <source>Pelletskessel Modbus</source>
        <translation>Pellet boiler Modbus</translation>
    </message>
    <message>
        <source>Maximale Leistung :</source>
        <translation>Maximum power :</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Mindestlaufzeit :</source>
        <translation>Minimum run time :</translation>
    </message>
    <message>
        <source>Einschaltverzögerung :</source>
        <translation>Switch-on delay :</translation>
    </message>
    <message>
        <source>WEZ ein für WW Erwärmung</source>
        <translation>HG on for HW heating</translation>
    </message>
    <message>
        <source>Wärmeerzeuger 2</source>
        <translation>Heat generator 2</translation>
    </message>
    <message>
        <source>Wärmeerzeuger 3</source>
        <translation>Heat generator 3</translation>
    </message>
    <message>
        <source>Wärmeerzeuger 4</source>
        <translation>Heat generator 4</translation>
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
