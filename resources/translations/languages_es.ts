<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>Archivos de idioma</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Archivos de idioma</translation>
    </message>
</context>
</TS>
