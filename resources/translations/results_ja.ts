<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>今すぐクリーンアップ</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>不要ファイル</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>システムメモリをスキャン中</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>システムメモリをスキャンしています。お待ちください...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>サイズ    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>数    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>機能拡張の管理</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>キャッシュファイル</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>重複ファイル</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>言語ファイル</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>不要ファイル</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>ユニバーサルバイナリ</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>ゴミ箱と残存ファイル</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      カテゴリを選択</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>ユーザキャッシュ</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>システムキャッシュ</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>iOSキャッシュ</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>ユーザログ</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>システムログ</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>システムのジャンク</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>iTunesのジャンク</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>写真のジャンク</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>ファイルパス: </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>This is the copy of its duplicate set that stays; it cannot be checked.</source>
        <translation>これは重複グループのうち残されるコピーです。チェックすることはできません。</translation>
    </message>
</context>
</TS>
