<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>MemoryCleanupAnalyse</name>
    <message>
        <source>Memory Optimizer</source>
        <translation>Speicheroptimierung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Current Status&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Aktueller Status&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Total Memory&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Gesamtspeicher&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Verfügbar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Used&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Belegt&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;System Memory Details&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Details zum Systemspeicher&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Click 'Cleanup Now' to optimize system memory&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;This action will refresh the system memory and remove memory pages that are no more needed.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Klicken Sie auf 'Jetzt bereinigen', um den Systemspeicher zu optimieren&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;Dabei wird der Systemspeicher aufgefrischt und nicht mehr benötigte Speicherseiten werden freigegeben.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cleanup Now</source>
        <translation>Jetzt bereinigen</translation>
    </message>
</context>
<context>
    <name>QMemoryCleanUpAnalyseWidget</name>
    <message>
        <source>Memory Cleanup</source>
        <translation>Speicherbereinigung</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Optimize Memory</source>
        <translation>      Speicher optimieren</translation>
    </message>
    <message>
        <source>Scanning System Memory</source>
        <translation>Systemspeicher wird geprüft</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Bitte warten, der Systemspeicher wird geprüft...</translation>
    </message>
    <message>
        <source>Cleaning System Memory</source>
        <translation>Systemspeicher wird bereinigt</translation>
    </message>
    <message>
        <source>Wait while the system memory is cleaned...</source>
        <translation>Bitte warten, der Systemspeicher wird bereinigt...</translation>
    </message>
<message><source>Memory</source><translation>Speicher</translation></message><message><source>Uninstall</source><translation>Deinstallieren</translation></message><message><source>Login Items</source><translation>Anmeldeobjekte</translation></message><message><source>Preferences</source><translation>Einstellungen</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>Hilfe</translation></message><message><source>Back</source><translation>Zurück</translation></message><message><source>Next</source><translation>Weiter</translation></message><message><source> GB</source><translation> GB</translation></message><message><source> MB</source><translation> MB</translation></message><message><source> KB</source><translation> KB</translation></message></context>
</TS>