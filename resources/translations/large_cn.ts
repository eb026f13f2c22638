<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QScan</name>
    <message>
        <source>Universal Binary Files</source>
        <translation>通用二进制文件</translation>
    </message>
</context>
</TS>
