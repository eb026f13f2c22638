<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QDialog</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Images (*)</source>
        <translation>画像 (*)</translation>
    </message>
</context>
<context>
    <name>QVexilonMacSettings</name>
    <message>
        <source>Document Files(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>書類ファイル(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</source>
        <translation>画像ファイル(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</translation>
    </message>
    <message>
        <source>Movie Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>動画ファイル(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</source>
        <translation>圧縮ファイル(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</source>
        <translation>サウンドファイル(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</source>
        <translation>アプリケーションファイル(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</translation>
    </message>
    <message>
        <source>Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</source>
        <translation>仮想マシンファイル(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</translation>
    </message>
    <message>
        <source>100 MB</source>
        <translation>100 MB</translation>
    </message>
    <message>
        <source>250 MB</source>
        <translation>250 MB</translation>
    </message>
    <message>
        <source>500 MB</source>
        <translation>500 MB</translation>
    </message>
    <message>
        <source>1 GB</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>5 GB</source>
        <translation>5 GB</translation>
    </message>
    <message>
        <source>10 GB</source>
        <translation>10 GB</translation>
    </message>
    <message>
        <source>25 GB</source>
        <translation>25 GB</translation>
    </message>
    <message>
        <source>50 GB</source>
        <translation>50 GB</translation>
    </message>
    <message>
        <source>6 Month</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>9 Month</source>
        <translation>9 か月</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>1.5 Year</source>
        <translation>1.5 年</translation>
    </message>
    <message>
        <source>2 Year</source>
        <translation>2 年</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Folder Search</source>
        <translation>フォルダ検索</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>除外リスト</translation>
    </message>
    <message>
        <source>   Language Resources</source>
        <translation>   言語リソース</translation>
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
        <source>Your software has all latest updates installed.</source>
        <translation>ソフトウェアは最新の状態です。</translation>
    </message>
    <message>
        <source>There are no updates available.</source>
        <translation>利用可能なアップデートはありません。</translation>
    </message>
    <message>
        <source>The launch agent for all users was not written: %1 can be changed by users other than root. Move Vexilon Mac to a folder that only root can change.</source>
        <translation>すべてのユーザー用の起動エージェントは書き込まれませんでした: %1 は root 以外のユーザーが変更できます。Vexilon Mac を root だけが変更できるフォルダに移動してください。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Do you want to exit Vexilon Mac?</source>
        <translation>Vexilon Mac を終了しますか?</translation>
    </message>
    <message>
        <source>File Preferences</source>
        <translation>ファイルの設定</translation>
    </message>
    <message>
        <source>  Include iOS device backup in the search.</source>
        <translation>  iOS デバイスのバックアップも検索する。</translation>
    </message>
    <message>
        <source>Cleanup Preferences</source>
        <translation>クリーンアップの設定</translation>
    </message>
    <message>
        <source>Folder Search Preferences</source>
        <translation>フォルダ検索の設定</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Scheduler Preferences</source>
        <translation>スケジューラの設定</translation>
    </message>
    <message>
        <source>Language Preferences</source>
        <translation>言語の設定</translation>
    </message>
    <message>
        <source>Ignore List Preferences</source>
        <translation>除外リストの設定</translation>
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
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   フォルダのパス</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>WAV(*.wav)</source>
        <translation>WAV(*.wav)</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Save your system password so that scheduled maintenance runs without asking for it?</source>
        <translation>スケジュールされたメンテナンスを確認なしで実行できるよう、システムパスワードを保存しますか?</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>今すぐ保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> Go</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> Mo</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>VexilonMacSettings</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Select Language files to scan for</source>
        <translation>検索する言語ファイルを選択</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Set Style to show scan result</source>
        <translation>結果の表示方法</translation>
    </message>
    <message>
        <source>Group by language</source>
        <translation>言語別にまとめる</translation>
    </message>
    <message>
        <source>Group by software</source>
        <translation>ソフトウェア別にまとめる</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>アップデートを確認:</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>  Caches (User, System &amp;&amp; iOS Cache)</source>
        <translation>  キャッシュ (ユーザ、システム &amp;&amp; iOS)</translation>
    </message>
    <message>
        <source>  Logs (User &amp;&amp; System Logs)</source>
        <translation>  ログ (ユーザ &amp;&amp; システム)</translation>
    </message>
    <message>
        <source>  System Junk</source>
        <translation>  システムのゴミ</translation>
    </message>
    <message>
        <source>  Manage Extensions</source>
        <translation>  機能拡張の管理</translation>
    </message>
    <message>
        <source>  Trashes and Leftovers</source>
        <translation>  ゴミ箱と残骸</translation>
    </message>
    <message>
        <source>  Language Files</source>
        <translation>  言語ファイル</translation>
    </message>
    <message>
        <source>  Large Files</source>
        <translation>  大きなファイル</translation>
    </message>
    <message>
        <source>  Duplicate Files</source>
        <translation>  重複ファイル</translation>
    </message>
    <message>
        <source>Caches &amp; Logs :</source>
        <translation>キャッシュとログ :</translation>
    </message>
    <message>
        <source>Files :</source>
        <translation>ファイル :</translation>
    </message>
    <message>
        <source>Scan Boot Partition</source>
        <translation>起動パーティションを検索</translation>
    </message>
    <message>
        <source>Scan non Boot Partition</source>
        <translation>その他のパーティションを検索</translation>
    </message>
    <message>
        <source>  Mail Attachments</source>
        <translation>  メールの添付ファイル</translation>
    </message>
    <message>
        <source>  iTunes Junk</source>
        <translation>  iTunes のゴミ</translation>
    </message>
    <message>
        <source>  Downloads</source>
        <translation>  ダウンロード</translation>
    </message>
    <message>
        <source>  Photo Junk</source>
        <translation>  写真のゴミ</translation>
    </message>
    <message>
        <source>Junk Files :</source>
        <translation>不要ファイル :</translation>
    </message>
    <message>
        <source>Others </source>
        <translation>その他 </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items to Scan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;検索する項目&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Languages Resources</source>
        <translation>     言語リソース</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Select the languages you want to scan for removing resources&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;削除するリソースを検索する言語を選択してください&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Enable automatic Mac OS service junk Cleanup</source>
        <translation>  Mac OS サービスのゴミを自動でクリーンアップ</translation>
    </message>
    <message>
        <source>  Enable automatic Windows Service junk Cleanup</source>
        <translation>  Windows サービスのゴミを自動でクリーンアップ</translation>
    </message>
    <message>
        <source>  Enable automatic trash cleanup from the external device.</source>
        <translation>  外部デバイスのゴミ箱を自動で空にする。</translation>
    </message>
    <message>
        <source>  Enable automatic uninstaller (When you drag an application to trash) </source>
        <translation>  自動アンインストール (アプリをゴミ箱に入れたとき) </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>  Do not ask before emptying trash</source>
        <translation>  ゴミ箱を空にする前に確認しない</translation>
    </message>
    <message>
        <source>  Enable trash status monitor size</source>
        <translation>  ゴミ箱のサイズを監視</translation>
    </message>
    <message>
        <source>1 </source>
        <translation>1 </translation>
    </message>
    <message>
        <source>  Play Sound after completion</source>
        <translation>  完了時にサウンドを鳴らす</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preferences for cleanup tasks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;クリーンアップ作業の設定&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file types for scanning large and duplicate files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;大きなファイルと重複ファイルの検索対象の種類&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Large Files    </source>
        <translation>    大きなファイル    </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Directly key in the file types (e.g. *.gif, *.png, *.jpeg) or select from drop down list&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;ファイルの種類を直接入力するか (例: *.gif, *.png, *.jpeg)、リストから選択します&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Consider files as large with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;大きなファイルとみなす条件&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Not Accessed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;未使用期間&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Remember these values for all sessions</source>
        <translation>これらの値をすべてのセッションで保持</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;サイズが次より大きい&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;検索オプション&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Scan for specified files only</source>
        <translation> 指定したファイルのみ検索</translation>
    </message>
    <message>
        <source> Scan excluding specified files</source>
        <translation> 指定したファイルを除いて検索</translation>
    </message>
    <message>
        <source>  Duplicate Files  </source>
        <translation>  重複ファイル  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scan for Duplicate files with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;重複ファイルの検索条件&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Duplicate files scan option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;重複ファイルの検索方法&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning Option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;検索オプション&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;サイズが次より大きい&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Do not scan Applications folder</source>
        <translation>  アプリケーションフォルダは検索しない</translation>
    </message>
    <message>
        <source> Quick scan</source>
        <translation> クイック検索</translation>
    </message>
    <message>
        <source> Strict scan</source>
        <translation> 厳密な検索</translation>
    </message>
    <message>
        <source>Scanning based on content matching and attributes like file name, size and creation date. </source>
        <translation>内容と、ファイル名・サイズ・作成日などの属性で比較します。 </translation>
    </message>
    <message>
        <source>Scanning based on attributes matching like file name, size and creation date. </source>
        <translation>ファイル名・サイズ・作成日などの属性で比較します。 </translation>
    </message>
    <message>
        <source>Remove File Filter</source>
        <translation>ファイルフィルタを削除</translation>
    </message>
    <message>
        <source>h:mmAP</source>
        <translation>h:mmAP</translation>
    </message>
    <message>
        <source>  Launch Vexilon Mac automatically</source>
        <translation>  Vexilon Mac を自動で起動</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the settings specified in&lt;/p&gt;&lt;p style="margin:0px;"&gt;'General' tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac は予定の時刻に自動で起動し、次の設定に従って最適化します:&lt;/p&gt;&lt;p style="margin:0px;"&gt;「一般」タブ。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save password for Scheduler :</source>
        <translation>スケジューラ用のパスワードを保存 :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;You can save your system password in the software to let Vexilon Mac Scheduler run automatically. This will allow the &lt;/p&gt;&lt;p style="margin:0px;"&gt;scheduler to run without waiting for you to enter your system password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;システムパスワードを保存すると、Vexilon Mac スケジューラが自動で実行され、 &lt;/p&gt;&lt;p style="margin:0px;"&gt;パスワードの入力を待たずに動作します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the specified settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac は予定の時刻に起動し、設定に従って最適化します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Schedule Vexilon Mac activities&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Vexilon Mac の作業をスケジュール&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Following large files, duplicate files, manage extension, junk files and apps will  be excluded while scanning the volume for optimization&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;次の大きなファイル、重複ファイル、機能拡張、不要ファイル、アプリは検索から除外されます&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Exclusion List</source>
        <translation>    除外リスト</translation>
    </message>
    <message>
        <source>List of Files and Apps</source>
        <translation>ファイルとアプリの一覧</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify folders to search for language resources of Apps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アプリの言語リソースを検索するフォルダ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Boot Partition    </source>
        <translation>    起動パーティション    </translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Leave binaries that are required by current system.</source>
        <translation>システムに必要なバイナリは残す。</translation>
    </message>
    <message>
        <source>Remove selected language resources</source>
        <translation>選択した言語リソースを削除</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   フォルダのパス</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the Applications folder for language resources. If no other folder is specified,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;only the default folder is scanned.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;初期設定ではアプリケーションフォルダを検索します。ほかのフォルダを指定しない場合は&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;このフォルダだけを検索します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Non Boot Partition  </source>
        <translation>  その他のパーティション  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the complete drive for language resources. If no folder is specified, complete &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;drive will be scan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;初期設定ではドライブ全体を検索します。フォルダを指定しない場合は &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;ドライブ全体を検索します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
