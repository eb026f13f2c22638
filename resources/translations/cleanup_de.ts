<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QScan</name>
    <message>
        <source>Total </source>
        <translation>Insgesamt </translation>
    </message>
    <message>
        <source> items removed creating </source>
        <translation> Objekte entfernt, </translation>
    </message>
    <message>
        <source> free space.</source>
        <translation> Speicherplatz freigegeben.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Entferne '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>'-Dateien aus '</translation>
    </message>
</context>
</TS>
