<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP">
<context>
    <name>LoginItems</name>
    <message>
        <source>Name                                                                                        </source>
        <translation>名前                                                                                        </translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Manage Login Items</source>
        <translation>      ログイン項目の管理</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
<message><source>Memory</source><translation>メモリ</translation></message><message><source>Uninstall</source><translation>アンインストール</translation></message><message><source>Preferences</source><translation>環境設定</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>ヘルプ</translation></message><message><source>Back</source><translation>戻る</translation></message><message><source>Next</source><translation>次へ</translation></message><message><source>Application</source><translation>アプリケーション</translation></message></context>
<context>
    <name>LoginItemsDlg</name>
    <message>
        <source>Login Items</source>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;All Login Items&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;すべてのログイン項目&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;All the apps listed below start automatically, every time you boot your Mac and hence increase the booting time. Remove unwanted ‘Login Items’ to Vexilon the booting process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;以下のアプリは Mac の起動時に自動的に開き、起動時間を長くします。不要な「ログイン項目」を削除して起動を速くしましょう。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>