<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QScan</name>
    <message>
        <source>Universal Binary Files</source>
        <translation>Fichiers binaires universels</translation>
    </message>
</context>
</TS>
