<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
  <context>
    <name>QWaitClass</name>
    <message>
      <source>Trash Used </source>
      <translation>Cestino occupato </translation>
    </message>
    <message>
      <source>Go to Vexilon Mac</source>
      <translation>Vai a Vexilon Mac</translation>
    </message>
    <message>
      <source>Empty Trash</source>
      <translation>Svuota il Cestino</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Esci</translation>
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
