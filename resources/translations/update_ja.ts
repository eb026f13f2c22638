<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;アップデートを確認中 ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>ファイルをダウンロード中</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;アップデートをインストールしました&lt;/span&gt;&lt;br/&gt;Vexilon Mac のアップデートをダウンロードしてインストールしました。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;OK をクリックして Vexilon Mac を再起動すると新しいバージョンが使えます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>ダウンロード中...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>閉じる</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>アップデートのアドレスが安全な (https) アドレスではありません。</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>ダウンロードが許可されたサイズを超えています。</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>サーバーの応答はステータス %1 でした。</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>サーバー %1 が見つかりませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>サーバー %1 が接続を受け付けませんでした。</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>サーバー %1 に安全に接続できませんでした。</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>インターネットに接続されていません。</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>サーバー %1 に接続できませんでした。</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>アップデートの確認に失敗しました。後でもう一度お試しください。</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>バージョン情報を保存できません。</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>アップデートサービスからバージョン番号が届きませんでした。</translation>
    </message>
    <message>
      <source>Major</source>
      <translation>メジャー</translation>
    </message>
    <message>
      <source>Minor</source>
      <translation>マイナー</translation>
    </message>
    <message>
      <source>Major Update</source>
      <translation>メジャーアップデート</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>マイナーアップデート</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>この処理には数</translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>秒から数分かかります。</translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>経過時間: </translation>
    </message>
    <message>
      <source> sec </source>
      <translation> 秒 </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> MB / </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> MB コピー済み) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>転送速度: </translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> KB/秒 </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>アップデートの署名を取得できません: </translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>アップデートを検証する鍵が設定されていません。</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>ダウンロードしたアップデートは発行元の署名がありません。</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>ダウンロードしたバージョンはインストール済みのバージョンより新しくありません。</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>アップデート用の専用フォルダを作成できません。</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>アップデートを保存できません: </translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>アップデートを展開できません: </translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>アップデートを配置できません: </translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>アップデートに失敗しました</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>アップデートはインストールされませんでした。Vexilon Mac は変更されていません。</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>アップデート</translation>
    </message>
    <message>
      <source>Vexilon Mac</source>
      <translation>Vexilon Mac</translation>
    </message>
  </context>
  <context>
    <name>QMinorUpdate</name>
    <message>
      <source>New version details: 
</source>
      <translation>新しいバージョンの詳細: 
</translation>
    </message>
    <message>
      <source>Update: Vexilon Mac </source>
      <translation>アップデート: Vexilon Mac </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>アップデート</translation>
    </message>
    <message>
      <source>Vexilon Mac</source>
      <translation>Vexilon Mac</translation>
    </message>
  </context>
  <context>
    <name>ShowUpdateAvail</name>
    <message>
      <source>Software Update</source>
      <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>キャンセル</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>アップデート</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>このバージョンの新機能</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>アップデート内のアプリケーションに、%1 階層を超えて入れ子になったフォルダーがあります。</translation>
    </message>
  </context>
</TS>
