<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>Fichiers de langue</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Fichiers de langue</translation>
    </message>
</context>
</TS>
