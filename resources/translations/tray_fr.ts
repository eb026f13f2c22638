<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
  <context>
    <name>QWaitClass</name>
    <message>
      <source>Trash Used </source>
      <translation>Corbeille utilisée </translation>
    </message>
    <message>
      <source>Go to Vexilon Mac</source>
      <translation>Aller à Vexilon Mac</translation>
    </message>
    <message>
      <source>Empty Trash</source>
      <translation>Vider la corbeille</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Quitter</translation>
    </message>
    <message>
      <source> GB</source>
      <translation> Go</translation>
    </message>
    <message>
      <source> MB</source>
      <translation> Mo</translation>
    </message>
    <message>
      <source> KB</source>
      <translation> Ko</translation>
    </message>
  </context>
</TS>
