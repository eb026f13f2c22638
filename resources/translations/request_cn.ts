<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QScan</name>
    <message>
        <source>This operation will free up </source>
        <translation>此操作将释放 </translation>
    </message>
    <message>
        <source> of drive space by removing the selected files.</source>
        <translation> 的磁盘空间，方法是删除所选文件。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove.You can unmark files that you do not wish to remove from your computer.</source>
        <translation>请检查将要删除的文件。可以取消勾选想保留的文件。</translation>
    </message>
    <message>
        <source>It is advisable to verify files that you are about to remove. You can unmark files that you do not wish to remove from your computer.</source>
        <translation>请检查将要删除的文件。可以取消勾选想保留在电脑上的文件。</translation>
    </message>
    <message>
        <source>Delete selected files from source location.</source>
        <translation>从原位置删除所选文件。</translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>正在删除 </translation>
    </message>
    <message>
        <source> file </source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed; they stay checked.</source>
        <translation>
            <numerusform>有 %n 个项目无法删除，它们仍保持勾选。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were removed only in part; they stay checked.</source>
        <translation>
            <numerusform>有 %n 个项目仅被部分删除，它们仍保持勾选。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as each holds the last copy of a duplicate group.</source>
        <translation>
            <numerusform>已保留 %n 个项目，因为每个项目都含有某个重复组的最后一个副本。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate copies were not linked, as the copy they would link to was chosen for removal or a move; they stay as they are.</source>
        <translation>
            <numerusform>有 %n 个重复副本未被链接，因为它们要链接到的副本已被选为删除或移动；这些副本保持原样。</numerusform>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;此操作将释放 </translation>
    </message>
    <message>
        <source> of drive space by removing &lt;/span&gt;&lt;/p&gt;</source>
        <translation> 的磁盘空间，方法是删除&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;the selected files.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;Are you sure you want to proceed?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;所选文件。&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;确定要继续吗？&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n items were kept, as links made by an earlier clean-up lead to them.</source>
        <translation>
            <numerusform>保留了 %n 个项目，因为之前的清理所创建的链接指向它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>This stays: a link made by an earlier clean-up leads to it, in place of a duplicate copy.</source>
        <translation>此项将保留：之前的清理在重复副本处创建的链接指向它。</translation>
    </message>
    <message>
        <source>This file stays as it is: its duplicate set can keep only a copy inside an application, and the application may replace or remove that copy at any time.</source>
        <translation>此文件保持原样：其重复文件组只能保留应用程序内的副本，而该应用程序随时可能替换或删除该副本。</translation>
    </message>
</context>
</TS>
