<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>Papeleras</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>Restos de widgets</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>Preferencias dañadas</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>Ítems de arranque dañados</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>Restos de aplicaciones</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>Ruta de archivo: </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>Todos los widgets</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>Plug-ins de Spotlight</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Diccionarios</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>Ítems de arranque</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>Plug-ins de QuickLook</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Plug-ins del Finder</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>Plug-ins de QuickTime Player</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>Plug-ins de Agenda</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>Plug-ins de iTunes</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>Plug-ins de Internet</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>Plug-ins de salvapantallas</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>Plug-ins de gestor de entrada</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Ruta de archivo: </translation>
    </message>
</context>
</TS>
