<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>小部件残留</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>损坏的偏好设置</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>损坏的启动项</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>应用程序残留</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>文件名: </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>文件路径: </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>所有小部件</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>Spotlight 插件</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>词典</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>启动项</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>QuickLook 插件</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Finder 插件</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>QuickTime Player 插件</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>通讯录插件</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>iTunes 插件</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>互联网插件</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>屏幕保护程序插件</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>输入法管理器插件</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>文件名: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>文件路径: </translation>
    </message>
</context>
</TS>
