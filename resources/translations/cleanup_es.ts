<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QScan</name>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source> items removed creating </source>
        <translation> elementos eliminados, liberando </translation>
    </message>
    <message>
        <source> free space.</source>
        <translation> de espacio.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Eliminando '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' de '</translation>
    </message>
</context>
</TS>
