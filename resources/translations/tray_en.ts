<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
  <context>
    <name>QWaitClass</name>
    <message>
      <source>Trash Used </source>
      <translation>Trash Used </translation>
    </message>
    <message>
      <source>Go to Vexilon Mac</source>
      <translation>Go to Vexilon Mac</translation>
    </message>
    <message>
      <source>Empty Trash</source>
      <translation>Empty Trash</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Exit</translation>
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
