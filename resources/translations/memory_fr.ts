<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>MemoryCleanupAnalyse</name>
    <message>
        <source>Memory Optimizer</source>
        <translation>Optimiseur de mémoire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Current Status&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;État actuel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Total Memory&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Mémoire totale&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 Go&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Disponible&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Used&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Utilisée&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 Go&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;System Memory Details&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Détails de la mémoire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Click 'Cleanup Now' to optimize system memory&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;This action will refresh the system memory and remove memory pages that are no more needed.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Cliquez sur 'Nettoyer' pour optimiser la mémoire&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;La mémoire système est rafraîchie et les pages devenues inutiles sont libérées.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cleanup Now</source>
        <translation>Nettoyer</translation>
    </message>
</context>
<context>
    <name>QMemoryCleanUpAnalyseWidget</name>
    <message>
        <source>Memory Cleanup</source>
        <translation>Nettoyage mémoire</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Optimize Memory</source>
        <translation>      Optimiser la mémoire</translation>
    </message>
    <message>
        <source>Scanning System Memory</source>
        <translation>Analyse de la mémoire</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Patientez pendant l'analyse de la mémoire...</translation>
    </message>
    <message>
        <source>Cleaning System Memory</source>
        <translation>Nettoyage de la mémoire</translation>
    </message>
    <message>
        <source>Wait while the system memory is cleaned...</source>
        <translation>Patientez pendant le nettoyage de la mémoire...</translation>
    </message>
<message><source>Memory</source><translation>Mémoire</translation></message><message><source>Uninstall</source><translation>Désinstaller</translation></message><message><source>Login Items</source><translation>Ouverture</translation></message><message><source>Preferences</source><translation>Préférences</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>Aide</translation></message><message><source>Back</source><translation>Retour</translation></message><message><source>Next</source><translation>Suivant</translation></message><message><source> GB</source><translation> Go</translation></message><message><source> MB</source><translation> Mo</translation></message><message><source> KB</source><translation> Ko</translation></message></context>
</TS>