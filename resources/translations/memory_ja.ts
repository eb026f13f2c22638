<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP">
<context>
    <name>MemoryCleanupAnalyse</name>
    <message>
        <source>Memory Optimizer</source>
        <translation>メモリ最適化</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Current Status&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;現在の状態&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Total Memory&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;合計メモリ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;空き&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Used&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;使用中&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;System Memory Details&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;システムメモリの詳細&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Click 'Cleanup Now' to optimize system memory&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;This action will refresh the system memory and remove memory pages that are no more needed.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;「今すぐクリーンアップ」をクリックしてメモリを最適化します&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;システムメモリを更新し、不要になったメモリページを解放します。&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cleanup Now</source>
        <translation>今すぐクリーンアップ</translation>
    </message>
</context>
<context>
    <name>QMemoryCleanUpAnalyseWidget</name>
    <message>
        <source>Memory Cleanup</source>
        <translation>メモリのクリーンアップ</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Optimize Memory</source>
        <translation>      メモリの最適化</translation>
    </message>
    <message>
        <source>Scanning System Memory</source>
        <translation>システムメモリを確認中</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>システムメモリを確認しています...</translation>
    </message>
    <message>
        <source>Cleaning System Memory</source>
        <translation>システムメモリをクリーンアップ中</translation>
    </message>
    <message>
        <source>Wait while the system memory is cleaned...</source>
        <translation>システムメモリをクリーンアップしています...</translation>
    </message>
<message><source>Memory</source><translation>メモリ</translation></message><message><source>Uninstall</source><translation>アンインストール</translation></message><message><source>Login Items</source><translation>ログイン項目</translation></message><message><source>Preferences</source><translation>環境設定</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>ヘルプ</translation></message><message><source>Back</source><translation>戻る</translation></message><message><source>Next</source><translation>次へ</translation></message><message><source> GB</source><translation> GB</translation></message><message><source> MB</source><translation> MB</translation></message><message><source> KB</source><translation> KB</translation></message></context>
</TS>