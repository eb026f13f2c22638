<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QScan</name>
    <message>
        <source>Universal Binary Files</source>
        <translation>Universal-Binärdateien</translation>
    </message>
</context>
</TS>
