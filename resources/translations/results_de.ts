<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>Jetzt bereinigen</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Datenmüll</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>Arbeitsspeicher wird überprüft</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Bitte warten, der Arbeitsspeicher wird überprüft...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>Größe    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>Anzahl    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>Protokolldateien</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Erweiterungen verwalten</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>Cache-Dateien</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>Doppelte Dateien</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Sprachdateien</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Datenmüll</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Universal-Binärdateien</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>Papierkorb &amp;&amp; Reste</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Kategorie wählen</translation>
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
        <translation>Benutzer-Caches</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>System-Caches</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>iOS-Cache</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>Benutzerprotokolle</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systemprotokolle</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>System-Datenmüll</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>iTunes-Datenmüll</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>Foto-Datenmüll</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Dateipfad: </translation>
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
        <translation>Dies ist die Kopie ihrer Gruppe doppelter Dateien, die erhalten bleibt; sie kann nicht markiert werden.</translation>
    </message>
</context>
</TS>
