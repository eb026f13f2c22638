<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>Papierkörbe</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>Widget-Reste</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>Defekte Einstellungen</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>Defekte Startobjekte</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>Programmreste</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>Dateipfad: </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>Alle Widgets</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>Spotlight-Plug-Ins</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>Startobjekte</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>QuickLook-Plug-Ins</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Finder-Plug-Ins</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>QuickTime Player-Plug-Ins</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>Adressbuch-Plug-Ins</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>iTunes-Plug-Ins</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>Internet-Plug-Ins</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>Bildschirmschoner-Plug-Ins</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>Eingabemanager-Plug-Ins</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Dateipfad: </translation>
    </message>
</context>
</TS>
