<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Localizer</name>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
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
</TS>
