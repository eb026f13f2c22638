<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
  <context>
    <name>QWaitClass</name>
    <message>
      <source>Trash Used </source>
      <translation>废纸篓已用 </translation>
    </message>
    <message>
      <source>Go to Vexilon Mac</source>
      <translation>转到 Vexilon Mac</translation>
    </message>
    <message>
      <source>Empty Trash</source>
      <translation>清倒废纸篓</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>退出</translation>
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
