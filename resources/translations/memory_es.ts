<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>MemoryCleanupAnalyse</name>
    <message>
        <source>Memory Optimizer</source>
        <translation>Optimizador de memoria</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Current Status&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Estado actual&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Total Memory&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Memoria total&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Disponible&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Used&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Usada&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Detalles de la memoria&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Click 'Cleanup Now' to optimize system memory&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;This action will refresh the system memory and remove memory pages that are no more needed.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Haga clic en 'Limpiar ahora' para optimizar la memoria&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;Se refresca la memoria del sistema y se liberan las páginas que ya no se necesitan.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cleanup Now</source>
        <translation>Limpiar ahora</translation>
    </message>
</context>
<context>
    <name>QMemoryCleanUpAnalyseWidget</name>
    <message>
        <source>Memory Cleanup</source>
        <translation>Limpieza de memoria</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Optimize Memory</source>
        <translation>      Optimizar memoria</translation>
    </message>
    <message>
        <source>Scanning System Memory</source>
        <translation>Analizando la memoria</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Espere mientras se analiza la memoria...</translation>
    </message>
    <message>
        <source>Cleaning System Memory</source>
        <translation>Limpiando la memoria</translation>
    </message>
    <message>
        <source>Wait while the system memory is cleaned...</source>
        <translation>Espere mientras se limpia la memoria...</translation>
    </message>
<message><source>Memory</source><translation>Memoria</translation></message><message><source>Uninstall</source><translation>Desinstalar</translation></message><message><source>Login Items</source><translation>Inicio</translation></message><message><source>Preferences</source><translation>Preferencias</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>Ayuda</translation></message><message><source>Back</source><translation>Atrás</translation></message><message><source>Next</source><translation>Siguiente</translation></message><message><source> GB</source><translation> GB</translation></message><message><source> MB</source><translation> MB</translation></message><message><source> KB</source><translation> KB</translation></message></context>
</TS>