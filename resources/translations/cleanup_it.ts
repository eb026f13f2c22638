<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QScan</name>
    <message>
        <source>Total </source>
        <translation>Totale </translation>
    </message>
    <message>
        <source> items removed creating </source>
        <translation> elementi rimossi, liberati </translation>
    </message>
    <message>
        <source> free space.</source>
        <translation> di spazio.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Rimozione di '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' da '</translation>
    </message>
</context>
</TS>
