<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QScan</name>
    <message>
        <source>Universal Binary Files</source>
        <translation>Universal Binary Files</translation>
    </message>
</context>
</TS>
