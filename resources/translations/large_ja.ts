<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QScan</name>
    <message>
        <source>Universal Binary Files</source>
        <translation>ユニバーサルバイナリファイル</translation>
    </message>
</context>
</TS>
