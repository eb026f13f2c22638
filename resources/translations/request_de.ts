<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QScan</name>
    <message>
        <source>This operation will free up </source>
        <translation>Dieser Vorgang gibt </translation>
    </message>
    <message>
        <source> of drive space by removing the selected files.</source>
        <translation> Speicherplatz frei, indem die ausgewählten Dateien entfernt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove.You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Prüfen Sie die Dateien, die entfernt werden sollen. Heben Sie die Markierung der Dateien auf, die Sie behalten möchten.</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove. You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Prüfen Sie die Dateien, die entfernt werden sollen. Heben Sie die Markierung der Dateien auf, die Sie auf Ihrem Computer behalten möchten.</translation>
    </message>
    <message>
        <source>Delete selected files from source location.</source>
        <translation>Ausgewählte Dateien an ihrem Ort löschen.</translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Entferne </translation>
    </message>
    <message>
        <source> file </source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed; they stay checked.</source>
        <translation>
            <numerusform>%n Objekt konnte nicht entfernt werden; es bleibt markiert.</numerusform>
            <numerusform>%n Objekte konnten nicht entfernt werden; sie bleiben markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed only in part; they stay checked.</source>
        <translation>
            <numerusform>%n Objekt wurde nur zum Teil entfernt; es bleibt markiert.</numerusform>
            <numerusform>%n Objekte wurden nur zum Teil entfernt; sie bleiben markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as each holds the last copy of a duplicate group.</source>
        <translation>
            <numerusform>%n Objekt wurde behalten, da es die letzte Kopie einer Gruppe doppelter Dateien enthält.</numerusform>
            <numerusform>%n Objekte wurden behalten, da jedes die letzte Kopie einer Gruppe doppelter Dateien enthält.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate copies were not linked, as the copy they would link to was chosen for removal or a move; they stay as they are.</source>
        <translation>
            <numerusform>%n doppelte Kopie wurde nicht verknüpft, da die Kopie, auf die sie verweisen würde, zum Entfernen oder Verschieben gewählt wurde; sie bleibt unverändert.</numerusform>
            <numerusform>%n doppelte Kopien wurden nicht verknüpft, da die Kopie, auf die sie verweisen würden, zum Entfernen oder Verschieben gewählt wurde; sie bleiben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Helvetica Neue&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;This operation will free up </source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Helvetica Neue&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Dieser Vorgang gibt </translation>
    </message>
    <message>
        <source> of drive space by removing &lt;/span&gt;&lt;/p&gt;</source>
        <translation> Speicherplatz frei, indem &lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;the selected files.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Are you sure you want to proceed?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;die ausgewählten Dateien entfernt werden.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Möchten Sie wirklich fortfahren?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as links made by an earlier clean-up lead to them.</source>
        <translation>
            <numerusform>%n Element wurde behalten, da ein Link einer früheren Bereinigung darauf verweist.</numerusform>
            <numerusform>%n Elemente wurden behalten, da Links einer früheren Bereinigung darauf verweisen.</numerusform>
        </translation>
    </message>
    <message>
        <source>This stays: a link made by an earlier clean-up leads to it, in place of a duplicate copy.</source>
        <translation>Dies bleibt: Ein Link, den eine frühere Bereinigung anstelle einer doppelten Kopie angelegt hat, verweist darauf.</translation>
    </message>
    <message>
        <source>This file stays as it is: its duplicate set can keep only a copy inside an application, and the application may replace or remove that copy at any time.</source>
        <translation>Diese Datei bleibt, wie sie ist: Ihre Gruppe doppelter Dateien kann nur eine Kopie in einem Programm behalten, und das Programm kann diese Kopie jederzeit ersetzen oder entfernen.</translation>
    </message>
</context>
</TS>
