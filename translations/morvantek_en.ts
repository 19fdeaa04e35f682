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
