<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>Trashes</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>Widget Leftovers</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>Broken Preferences</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>Broken Startup Items</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>Application Leftovers</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>File Name: </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>File Path: </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>All Widgets</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>SpotLight Plug-Ins</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionaries</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>StartUp Items</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>QuickLook Plug-Ins</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Finder Plug-Ins</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>QuickTime Player Plug-Ins</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>Address Book Plug-Ins</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>iTunes Plug-Ins</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>Internet Plug-Ins</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>Screen Savers Plug-Ins</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>Input Manager Plug-Ins</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>FileName: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>FilePath: </translation>
    </message>
</context>
</TS>
