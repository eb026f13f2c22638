<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ExtendedSmallMessageDlg</name>
    <message>
        <source>Quarnel Pellucor</source>
        <translation>Quarnel Pellucor</translation>
    </message>
</context>
<context>
    <name>ExtendedSmallMsg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QLicenseAgreement</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
</context>
<context>
    <name>ULADialog</name>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Rifiuto</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Accetto</translation>
    </message>
</context>
<context>
    <name>WaitDlg</name>
    <message>
        <source>Quarnel Pellucor</source>
        <translation>Quarnel Pellucor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Initializing...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Inizializzazione...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
