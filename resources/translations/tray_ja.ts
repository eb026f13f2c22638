<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
  <context>
    <name>QWaitClass</name>
    <message>
      <source>Trash Used </source>
      <translation>ゴミ箱の使用量 </translation>
    </message>
    <message>
      <source>Go to Vexilon Mac</source>
      <translation>Vexilon Mac を開く</translation>
    </message>
    <message>
      <source>Empty Trash</source>
      <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>終了</translation>
    </message>
    <message>
      <source> GB</source>
      <translation> GB</translation>
    </message>
    <message>
      <source> MB</source>
      <translation> MB</translation>
    </message>
    <message>
      <source> KB</source>
      <translation> KB</translation>
    </message>
  </context>
</TS>
