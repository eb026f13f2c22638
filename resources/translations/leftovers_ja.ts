<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>ウィジェットの残骸</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>壊れた環境設定</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>壊れた起動項目</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>アプリケーションの残骸</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>ファイルパス: </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>すべてのウィジェット</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>Spotlight プラグイン</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>辞書</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>起動項目</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>QuickLook プラグイン</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Finder プラグイン</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>QuickTime Player プラグイン</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>アドレスブック プラグイン</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>iTunes プラグイン</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>インターネット プラグイン</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>スクリーンセーバー プラグイン</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>入力マネージャ プラグイン</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>ファイルパス: </translation>
    </message>
</context>
</TS>
