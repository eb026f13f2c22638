<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QScan</name>
    <message>
        <source>Total </source>
        <translation>合計 </translation>
    </message>
    <message>
        <source> items removed creating </source>
        <translation> 個の項目を削除し、</translation>
    </message>
    <message>
        <source> free space.</source>
        <translation> の空き容量を作成しました。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダを開く</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>'</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' を削除中: '</translation>
    </message>
</context>
</TS>
