<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QScan</name>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source> items removed creating </source>
        <translation> items removed creating </translation>
    </message>
    <message>
        <source> free space.</source>
        <translation> free space.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Removing '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' files from '</translation>
    </message>
</context>
</TS>
