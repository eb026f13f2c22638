<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>Pulisci ora</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>File inutili</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trovati</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionati</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>Scansione completata</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>Scansione della memoria di sistema</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Attendi durante la scansione della memoria di sistema...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Elementi login</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>Dimensione    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>Numero    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Gestisci estensioni</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>File di cache</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>File duplicati</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>File di lingua</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>File inutili</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>File grandi</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Binari universali</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>Cestini &amp;&amp; residui</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Seleziona categoria</translation>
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
        <translation>Cache utente</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>Cache di sistema</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>Cache iOS</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>Log utente</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Log di sistema</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>File inutili di sistema</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>File inutili di iTunes</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>File inutili di Foto</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Percorso file: </translation>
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
        <translation>Questa è la copia del suo gruppo di duplicati che viene conservata; non può essere selezionata.</translation>
    </message>
</context>
</TS>
