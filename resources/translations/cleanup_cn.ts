<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>共删除 %n 个项目，释放 %1 空间。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1：已删除 %2；%3 仍然存在。</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 未被移动：%2。</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 未被删除：%2。</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 未被替换为链接：%2。</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>保留的副本位于应用程序内，该应用程序随时可能替换或删除它</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>正在删除 '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' 文件，来自 '</translation>
    </message>
</context>
</TS>
