<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QScan</name>
    <message>
        <source>This operation will free up </source>
        <translation>Questa operazione libererà </translation>
    </message>
    <message>
        <source> of drive space by removing the selected files.</source>
        <translation> di spazio su disco rimuovendo i file selezionati.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Procedere?</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove.You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Verificare i file da rimuovere. È possibile deselezionare i file che si desidera conservare.</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove. You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Verificare i file da rimuovere. È possibile deselezionare i file che si desidera conservare sul computer.</translation>
    </message>
    <message>
        <source>Delete selected files from source location.</source>
        <translation>Eliminare i file selezionati dalla loro posizione.</translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Rimozione di </translation>
    </message>
    <message>
        <source> file </source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed; they stay checked.</source>
        <translation>
            <numerusform>Impossibile rimuovere %n elemento; resta selezionato.</numerusform>
            <numerusform>Impossibile rimuovere %n elementi; restano selezionati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed only in part; they stay checked.</source>
        <translation>
            <numerusform>%n elemento è stato rimosso solo in parte; resta selezionato.</numerusform>
            <numerusform>%n elementi sono stati rimossi solo in parte; restano selezionati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as each holds the last copy of a duplicate group.</source>
        <translation>
            <numerusform>%n elemento è stato conservato, perché contiene l&apos;ultima copia di un gruppo di duplicati.</numerusform>
            <numerusform>%n elementi sono stati conservati, perché ciascuno contiene l&apos;ultima copia di un gruppo di duplicati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate copies were not linked, as the copy they would link to was chosen for removal or a move; they stay as they are.</source>
        <translation>
            <numerusform>%n copia duplicata non è stata collegata, perché la copia a cui rimanderebbe è stata scelta per la rimozione o lo spostamento; resta com&apos;è.</numerusform>
            <numerusform>%n copie duplicate non sono state collegate, perché la copia a cui rimanderebbero è stata scelta per la rimozione o lo spostamento; restano come sono.</numerusform>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Questa operazione libererà </translation>
    </message>
    <message>
        <source> of drive space by removing &lt;/span&gt;&lt;/p&gt;</source>
        <translation> di spazio su disco rimuovendo &lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;the selected files.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Are you sure you want to proceed?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;i file selezionati.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Procedere?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as links made by an earlier clean-up lead to them.</source>
        <translation>
            <numerusform>%n elemento è stato conservato, perché un collegamento creato da una pulizia precedente vi conduce.</numerusform>
            <numerusform>%n elementi sono stati conservati, perché collegamenti creati da una pulizia precedente vi conducono.</numerusform>
        </translation>
    </message>
    <message>
        <source>This stays: a link made by an earlier clean-up leads to it, in place of a duplicate copy.</source>
        <translation>Questo resta: un collegamento creato da una pulizia precedente al posto di una copia duplicata vi conduce.</translation>
    </message>
    <message>
        <source>This file stays as it is: its duplicate set can keep only a copy inside an application, and the application may replace or remove that copy at any time.</source>
        <translation>Questo file resta così com&apos;è: il suo gruppo di duplicati può conservare solo una copia all&apos;interno di un&apos;applicazione, e l&apos;applicazione può sostituire o rimuovere quella copia in qualsiasi momento.</translation>
    </message>
</context>
</TS>
