<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>言語ファイル</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>言語ファイル</translation>
    </message>
</context>
</TS>
