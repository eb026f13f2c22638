<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>LoginItems</name>
    <message>
        <source>Name                                                                                        </source>
        <translation>Name                                                                                        </translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Manage Login Items</source>
        <translation>      Anmeldeobjekte verwalten</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
<message><source>Memory</source><translation>Speicher</translation></message><message><source>Uninstall</source><translation>Deinstallieren</translation></message><message><source>Preferences</source><translation>Einstellungen</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>Hilfe</translation></message><message><source>Back</source><translation>Zurück</translation></message><message><source>Next</source><translation>Weiter</translation></message><message><source>Application</source><translation>Programm</translation></message></context>
<context>
    <name>LoginItemsDlg</name>
    <message>
        <source>Login Items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;All Login Items&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alle Anmeldeobjekte&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;All the apps listed below start automatically, every time you boot your Mac and hence increase the booting time. Remove unwanted ‘Login Items’ to Vexilon the booting process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;Alle unten aufgeführten Apps starten bei jedem Hochfahren Ihres Mac automatisch und verlängern so die Startzeit. Entfernen Sie unerwünschte ‘Anmeldeobjekte’, um den Start zu beschleunigen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>