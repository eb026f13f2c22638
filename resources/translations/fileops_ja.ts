<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 は確認後に項目に入れられました</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 を変更できません (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 を読み取れません (%2)</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 はマウントポイントです</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 は別のボリュームです</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 は変更不可または追加専用です</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 は階層が深すぎて調べられません</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 はファイルでもフォルダでもありません</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 はこのユーザー自身のフォルダではありません</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 は他のユーザーの所有物を保護しています</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 がエイリアスの置き場所にあります</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>%1 が途中で置き換えられました</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1。その間に名前が使われたため、同じフォルダ内で %2 という名前になっています</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1。項目の一部は削除され、そのアーカイブは残ります</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>項目の上位フォルダがシンボリックリンクです</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>項目の上位フォルダが見つかりません</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>ディスク上の名前がファイルシステムのエンコーディングで無効です</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダではありません</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>シンボリックリンクが妨げています</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>別のファイルへのエイリアスです</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>使用中です</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>ファイルでもフォルダでもありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>フォルダ「/」です</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>ルートフォルダまたはその上位フォルダです</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>別のボリューム上にあります</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>途中で置き換えられました</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>すべてを削除する前に停止されました</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>移動が完了する前に停止されました</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>%1 にアーカイブを作成できません</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>他のユーザーが移動先フォルダの中身を削除または置き換えできます</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>エイリアスの置き場所に別のものがあります</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>そこに何かがマウントされています</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>アーカイブ中に項目の一部が変更されたため、そのまま残しました</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>アーカイブ中に項目へ何かが入れられたため、そのまま残しました</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>アーカイブを読み戻せません</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>アーカイブを書き込めません</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>アーカイブに書き込んだ内容が入っていません</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>アーカイブが途中で置き換えられました</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>コピーは残すファイルそのものです</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>ディスクの読み書きができませんでした</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>ファイルの内容が異なります</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>フォルダが空ではありません</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>項目を読み取れません</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>項目は変更不可または追加専用です</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>項目が別のものに置き換えられました</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>項目が途中で置き換えられました</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>項目が途中で置き換えられました。そのアーカイブは %1 に残ります</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>項目のフォルダ</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>残すコピーが通常のファイルではありません</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>エイリアス %1 を読み取れません</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>移動を記録できません</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>移動を記録できません (%1)</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>その名前は使用済みです</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>名前が長すぎてアーカイブへのエイリアスを作れません</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>名前が長すぎてアーカイブを作れません</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>この操作は許可されていません</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>パスをファイルシステムのエンコーディングで表せません</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>パスに「%1」が含まれています</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>パスに NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>パスが空です</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>パスが絶対パスではありません</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>パスがルートフォルダの外にあります</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>この要求はここでは無効です</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>移動先フォルダは別のユーザーのものです</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>移動先フォルダを開けません (%1)</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>移動先フォルダに空いている名前がありません</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>移動先フォルダがこのクリーンアップ用に準備したものではなくなりました</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>移動先フォルダがフォルダではありません</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>移動先フォルダまたはその上位フォルダがシンボリックリンクです</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>ボリュームは読み出し専用です</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>残すコピーがありません</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>移動先フォルダがありません</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>保持するコピーの上位フォルダがフォルダではありません</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>保持するコピーの上位フォルダが別のユーザーのものです</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>他のユーザーが保持するコピーの名前を変更または削除できます</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>保持するコピーに絶対パスがありません</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>保持するコピーのパスが正規化されていません</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>保持するコピーは別のユーザーのものです</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>他のユーザーが保持するコピーを変更できます</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>保持するコピーの上位フォルダがシンボリックリンクです</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>保持するコピーがその間に置き換えられました</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>クリーンアップ中に変更されました</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>残すコピーがクリーンアップ中に変更されました</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>残すコピーは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>これはプログラム自身の記録です</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>残すコピーはプログラム自身の記録です</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>コンテナのストレージ内にあります</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>残すコピーはコンテナのストレージ内にあります</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>マウントされたボリュームの一覧を読み取れません</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>ここでの権限では、プログラムが書き込み中かどうかを確認できません</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>ここでの権限では、プログラムが残すコピーに書き込み中かどうかを確認できません</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>そのボリュームまたはこのシステムでは、プログラムが書き込み中かどうかを確認できません</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>そのボリュームでは、プログラムが書き込み中かどうかを確認できません</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>残すコピーのボリュームまたはこのシステムでは、プログラムが書き込み中かどうかを確認できません</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>残すコピーがクリーンアップ中に移動されました</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>残すコピーがなくなっています</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>クリーンアップ中に移動または削除されました</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>そのボリュームでは、一度の操作でリンクと入れ替えることができません</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>他のユーザーもこのフォルダに書き込めるため、QuarnelDir を移動されたり、別のフォルダに置き換えられたりするおそれがあります</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>このフォルダは他のユーザーのもので、そのユーザーが QuarnelDir を移動できます</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>上位のフォルダ %1 には他のユーザーも書き込めるため、QuarnelDir ごとこのフォルダを移動され、別のフォルダに置き換えられるおそれがあります</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>上位のフォルダ %1 は他のユーザーのもので、そのユーザーが QuarnelDir ごとこのフォルダを移動し、別のフォルダに置き換えられます</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>リンクのフォルダはユーザー自身のものではありません</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>リンクのフォルダに書き込む権限がありません</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>リンクは作成後に変更されています</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>リンクは別のボリュームにあります</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 を %2 に戻しました。そこにはクリーンアップが作成したそのファイルへのリンクがありました。</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 は残ります。クリーンアップが作成したリンク %2 がこれを指しており、そこへ戻せません: %3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>作成したリンクの記録を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>ユーザー自身のフォルダが不明です</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>その場所に別のものがあります</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>フォルダ %1 はユーザー自身のものではないか、他のユーザーが書き込めます</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>%1 にある作成したリンクの記録を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 は破損しています</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>作成したリンクの記録として可能な大きさを超えています</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>記録できるリンクの数が上限に達しています</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>パスが長すぎて、作成したリンクの記録に載せられません</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>作成したリンクが指すファイルと同じ番号を持っていますが、別のファイルの可能性があります</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>作成したリンクがこれを指している可能性があります</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>リンクが元の場所になく、移動された可能性があります</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>作成したリンクが指すファイルと同じ名前で、そのファイルはもう元の場所になく、新しく保存されたそのファイルである可能性があります</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>クリーンアップが作成したリンクがこれを指しています</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 は残ります: %2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>ユーザーにホームフォルダがありません</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n 個のファイルが、クリーンアップで作成されたリンクの場所に戻りました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>クリーンアップが作成したリンクが指しており、そこへ戻せないため、%n 個のファイルが残ります: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n 個のファイルが残ります: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (リンク: %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n 個の項目は削除されませんでした: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n 個の項目は移動されませんでした: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n 個の項目はリンクに置き換えられませんでした: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>別のボリューム上にあります</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>使用中です</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>途中で置き換えられました</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>それらの名前は使用済みです</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>いずれもルートフォルダまたはその上位フォルダです</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>パスが空です</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>パスが絶対パスではありません</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>パスに NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>パスをファイルシステムのエンコーディングで表せません</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>パスがルートフォルダの外にあります</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>パスに「%1」が含まれています</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>各項目の上位フォルダがシンボリックリンクです</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>すべてを削除する前に停止されました</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>項目が別のものに置き換えられました</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>項目を読み取れません</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>項目は変更不可または追加専用です</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>別のファイルへのエイリアスです</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>コピーは残すファイルそのものです</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>項目が途中で置き換えられました</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>エイリアスの置き場所に別のものがあります</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>各項目の上位フォルダが見つかりません</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>名前が長すぎてアーカイブへのエイリアスを作れません</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>ファイルでもフォルダでもありません</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>名前が長すぎてアーカイブを作れません</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>移動先フォルダに空いている名前がありません</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>移動が完了する前に停止されました</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>アーカイブ中に各項目の一部が変更されたため、そのまま残しました</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>アーカイブ中に各項目へ何かが入れられたため、そのまま残しました</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>クリーンアップが作成したリンクがこれらを指しています</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>作成したリンクが指すファイルと同じ名前で、それらのファイルはもう元の場所になく、新しく保存されたそれらのファイルである可能性があります</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>作成したリンクが指すファイルと同じ番号を持っていますが、別のファイルの可能性があります</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>作成したリンクがこれらを指している可能性があります</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>リンクが元の場所になく、移動された可能性があります</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>リンクは別のボリュームにあります</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>リンクは作成後に変更されています</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>リンクのフォルダはユーザー自身のものではありません</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>リンクのフォルダに書き込む権限がありません</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>アーカイブを書き込めません</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>アーカイブを読み戻せません</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>アーカイブに書き込んだ内容が入っていません</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>アーカイブが途中で置き換えられました</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1。各項目の一部は削除され、そのアーカイブは残ります</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>ユーザー %1 はこのコンピュータで認識されていません</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>ユーザー %1 の権限を取得できませんでした</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>中断されたクリーンアップが作成したリンクの場所を占めていました</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>中断されたクリーンアップがリンクに置き換える間にプログラムが書き込みました: リンクの代わりに元の名前に戻しました</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>中断されたクリーンアップがリンクに置き換える間にプログラムが書き込みました: 元の名前に戻しました</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>中断されたクリーンアップがリンクに置き換える間に、プログラムがこれとリンク先のファイルの両方に書き込みました: その隣に残します</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>中断されたクリーンアップがリンクに置き換える間にプログラムが書き込み、今はその名前に別のものがあります: その隣に残します</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>中断されたクリーンアップがリンクに置き換えるために名前から外しました: 元の名前に戻しました</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>中断されたクリーンアップがリンクに置き換えるために名前から外し、今は別のものがそこにあります: その隣に残します</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>中断されたリンク処理がまだ片付いていません</translation>
    </message>
</context>
</TS>
