<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QWidget</name>
    <message>
        <source>Trashes</source>
        <translation>Corbeilles</translation>
    </message>
    <message>
        <source>Widget Leftovers</source>
        <translation>Restes de widgets</translation>
    </message>
    <message>
        <source>Broken Preferences</source>
        <translation>Préférences endommagées</translation>
    </message>
    <message>
        <source>Broken Startup Items</source>
        <translation>Éléments de démarrage endommagés</translation>
    </message>
    <message>
        <source>Application Leftovers</source>
        <translation>Restes d'applications</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>File Path: </source>
        <translation>Chemin du fichier : </translation>
    </message>
    <message>
        <source>All Widgets</source>
        <translation>Tous les widgets</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>SpotLight Plug-Ins</source>
        <translation>Modules Spotlight</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionnaires</translation>
    </message>
    <message>
        <source>StartUp Items</source>
        <translation>Éléments de démarrage</translation>
    </message>
    <message>
        <source>QuickLook Plug-Ins</source>
        <translation>Modules QuickLook</translation>
    </message>
    <message>
        <source>Finder Plug-Ins</source>
        <translation>Modules Finder</translation>
    </message>
    <message>
        <source>QuickTime Player Plug-Ins</source>
        <translation>Modules QuickTime Player</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Address Book Plug-Ins</source>
        <translation>Modules Carnet d'adresses</translation>
    </message>
    <message>
        <source>iTunes Plug-Ins</source>
        <translation>Modules iTunes</translation>
    </message>
    <message>
        <source>Internet Plug-Ins</source>
        <translation>Modules Internet</translation>
    </message>
    <message>
        <source>Screen Savers Plug-Ins</source>
        <translation>Modules Économiseurs d'écran</translation>
    </message>
    <message>
        <source>Input Manager Plug-Ins</source>
        <translation>Modules Gestionnaire de saisie</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Chemin du fichier : </translation>
    </message>
</context>
</TS>
