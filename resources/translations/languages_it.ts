<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>File di lingua</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>File di lingua</translation>
    </message>
</context>
</TS>
