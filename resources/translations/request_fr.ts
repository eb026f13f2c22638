<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QScan</name>
    <message>
        <source>This operation will free up </source>
        <translation>Cette opération libérera </translation>
    </message>
    <message>
        <source> of drive space by removing the selected files.</source>
        <translation> d&apos;espace disque en supprimant les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove.You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Vérifiez les fichiers que vous allez supprimer. Vous pouvez décocher ceux que vous souhaitez conserver.</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove. You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Vérifiez les fichiers que vous allez supprimer. Vous pouvez décocher ceux que vous souhaitez garder sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Delete selected files from source location.</source>
        <translation>Supprimer les fichiers sélectionnés de leur emplacement.</translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Suppression de </translation>
    </message>
    <message>
        <source> file </source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed; they stay checked.</source>
        <translation>
            <numerusform>%n élément n&apos;a pas pu être supprimé ; il reste coché.</numerusform>
            <numerusform>%n éléments n&apos;ont pas pu être supprimés ; ils restent cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed only in part; they stay checked.</source>
        <translation>
            <numerusform>%n élément n&apos;a été supprimé qu&apos;en partie ; il reste coché.</numerusform>
            <numerusform>%n éléments n&apos;ont été supprimés qu&apos;en partie ; ils restent cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as each holds the last copy of a duplicate group.</source>
        <translation>
            <numerusform>%n élément a été conservé, car il contient la dernière copie d&apos;un groupe de doublons.</numerusform>
            <numerusform>%n éléments ont été conservés, car chacun contient la dernière copie d&apos;un groupe de doublons.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate copies were not linked, as the copy they would link to was chosen for removal or a move; they stay as they are.</source>
        <translation>
            <numerusform>%n copie en double n&apos;a pas été liée, car la copie vers laquelle elle pointerait a été choisie pour être supprimée ou déplacée ; elle reste telle quelle.</numerusform>
            <numerusform>%n copies en double n&apos;ont pas été liées, car la copie vers laquelle elles pointeraient a été choisie pour être supprimée ou déplacée ; elles restent telles quelles.</numerusform>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Cette opération libérera </translation>
    </message>
    <message>
        <source> of drive space by removing &lt;/span&gt;&lt;/p&gt;</source>
        <translation> d&apos;espace disque en supprimant &lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;the selected files.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Are you sure you want to proceed?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;les fichiers sélectionnés.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Voulez-vous vraiment continuer ?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as links made by an earlier clean-up lead to them.</source>
        <translation>
            <numerusform>%n élément a été conservé, car un lien créé par un nettoyage précédent y mène.</numerusform>
            <numerusform>%n éléments ont été conservés, car des liens créés par un nettoyage précédent y mènent.</numerusform>
        </translation>
    </message>
    <message>
        <source>This stays: a link made by an earlier clean-up leads to it, in place of a duplicate copy.</source>
        <translation>Ceci reste : un lien créé par un nettoyage précédent, à la place d&apos;une copie en double, y mène.</translation>
    </message>
    <message>
        <source>This file stays as it is: its duplicate set can keep only a copy inside an application, and the application may replace or remove that copy at any time.</source>
        <translation>Ce fichier reste tel quel : son groupe de doublons ne peut garder qu&apos;une copie située dans une application, et l&apos;application peut remplacer ou supprimer cette copie à tout moment.</translation>
    </message>
</context>
</TS>
