<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>Sprachdateien</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Sprachdateien</translation>
    </message>
</context>
</TS>
