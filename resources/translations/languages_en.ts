<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>Langauges Files</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Language Files</translation>
    </message>
</context>
</TS>
