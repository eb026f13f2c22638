<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>Limpiar ahora</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Hallado</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>Escaneando la memoria del sistema</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Espere mientras se escanea la memoria del sistema...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Elementos inicio</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>Tamaño    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>Cantidad    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>Archivos de registro</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Gestionar extensiones</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>Archivos de caché</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>Archivos duplicados</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Archivos de idioma</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Binarios universales</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>Papeleras &amp;&amp; restos</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Seleccionar categoría</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Cachés de usuario</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>Cachés del sistema</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>Caché de iOS</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>Registros de usuario</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Basura del sistema</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>Basura de iTunes</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>Basura de Fotos</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Ruta del archivo: </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>This is the copy of its duplicate set that stays; it cannot be checked.</source>
        <translation>Esta es la copia de su grupo de duplicados que se conserva; no se puede marcar.</translation>
    </message>
</context>
</TS>
