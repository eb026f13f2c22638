<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>Cestini</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>Residui di widget</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>Preferenze danneggiate</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>Elementi di avvio danneggiati</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>Residui di applicazioni</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>Percorso file: </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>Tutti i widget</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>Plug-in Spotlight</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dizionari</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>Elementi di avvio</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>Plug-in QuickLook</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Plug-in Finder</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>Plug-in QuickTime Player</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>Plug-in Rubrica</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>Plug-in iTunes</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>Plug-in Internet</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>Plug-in Salvaschermo</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>Plug-in Gestore input</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Percorso file: </translation>
    </message>
</context>
</TS>
