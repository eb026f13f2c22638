<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QScan</name>
    <message>
        <source>This operation will free up </source>
        <translation>Esta operación liberará </translation>
    </message>
    <message>
        <source> of drive space by removing the selected files.</source>
        <translation> de espacio en disco eliminando los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove.You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Compruebe los archivos que va a eliminar. Puede desmarcar los que desee conservar.</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove. You can unmark files that you do not wish to remove from your computer.</source>
        <translation>Compruebe los archivos que va a eliminar. Puede desmarcar los que desee conservar en su ordenador.</translation>
    </message>
    <message>
        <source>Delete selected files from source location.</source>
        <translation>Eliminar los archivos seleccionados de su ubicación.</translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Eliminando </translation>
    </message>
    <message>
        <source> file </source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed; they stay checked.</source>
        <translation>
            <numerusform>No se pudo eliminar %n elemento; sigue marcado.</numerusform>
            <numerusform>No se pudieron eliminar %n elementos; siguen marcados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed only in part; they stay checked.</source>
        <translation>
            <numerusform>%n elemento se eliminó solo en parte; sigue marcado.</numerusform>
            <numerusform>%n elementos se eliminaron solo en parte; siguen marcados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as each holds the last copy of a duplicate group.</source>
        <translation>
            <numerusform>%n elemento se conservó, porque contiene la última copia de un grupo de duplicados.</numerusform>
            <numerusform>%n elementos se conservaron, porque cada uno contiene la última copia de un grupo de duplicados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate copies were not linked, as the copy they would link to was chosen for removal or a move; they stay as they are.</source>
        <translation>
            <numerusform>%n copia duplicada no se enlazó, porque la copia a la que enlazaría se eligió para eliminarla o moverla; queda como está.</numerusform>
            <numerusform>%n copias duplicadas no se enlazaron, porque la copia a la que enlazarían se eligió para eliminarla o moverla; quedan como están.</numerusform>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Esta operación liberará </translation>
    </message>
    <message>
        <source> of drive space by removing &lt;/span&gt;&lt;/p&gt;</source>
        <translation> de espacio en disco eliminando &lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;the selected files.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Are you sure you want to proceed?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;los archivos seleccionados.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;¿Seguro que desea continuar?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as links made by an earlier clean-up lead to them.</source>
        <translation>
            <numerusform>Se conservó %n elemento, porque un enlace creado por una limpieza anterior lleva a él.</numerusform>
            <numerusform>Se conservaron %n elementos, porque enlaces creados por una limpieza anterior llevan a ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>This stays: a link made by an earlier clean-up leads to it, in place of a duplicate copy.</source>
        <translation>Esto se queda: un enlace creado por una limpieza anterior, en lugar de una copia duplicada, lleva a ello.</translation>
    </message>
    <message>
        <source>This file stays as it is: its duplicate set can keep only a copy inside an application, and the application may replace or remove that copy at any time.</source>
        <translation>Este archivo se queda como está: su grupo de duplicados solo puede conservar una copia dentro de una aplicación, y la aplicación puede reemplazar o eliminar esa copia en cualquier momento.</translation>
    </message>
</context>
</TS>
