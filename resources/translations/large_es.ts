<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QScan</name>
    <message>
        <source>Universal Binary Files</source>
        <translation>Archivos binarios universales</translation>
    </message>
</context>
</TS>
