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
</TS>
