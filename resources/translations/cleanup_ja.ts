<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>合計 %n 個の項目を削除し、%1 の空き容量を作成しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1: %2 を削除しました。%3 は残っています。</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 は移動されませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 は削除されませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 はリンクに置き換えられませんでした: %2。</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>残すコピーがアプリケーション内にあり、アプリケーションがいつでも置き換えたり削除したりする可能性があります</translation>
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
