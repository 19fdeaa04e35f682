<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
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
</TS>
