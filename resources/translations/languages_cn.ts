<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>Langauges Files</source>
        <translation>语言文件</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>语言文件</translation>
    </message>
</context>
</TS>
