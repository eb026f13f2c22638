<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>Insgesamt %n Objekt entfernt, %1 Speicherplatz freigegeben.</numerusform>
            <numerusform>Insgesamt %n Objekte entfernt, %1 Speicherplatz freigegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1: %2 entfernt; %3 noch vorhanden.</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 wurde nicht verschoben: %2.</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 wurde nicht entfernt: %2.</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 wurde nicht durch eine Verknüpfung ersetzt: %2.</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>die verbleibende Kopie liegt in einem Programm, das sie jederzeit ersetzen oder entfernen kann</translation>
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
