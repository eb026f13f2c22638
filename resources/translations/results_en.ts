<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>CleanUp Now</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk Files</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>Scan Complete</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>Scanning System Memory</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Wait while scanning system memory...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Login Items</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>Size    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>Count    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>Log Files</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Manage Extensions</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>Cache Files</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>Duplicate Files</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Language Files</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk Files</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Large Files</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Universal Binaries</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>Trashes &amp;&amp; Leftovers</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Select Category</translation>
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
        <translation>User Caches</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>System Caches</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>iOS Cache</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>User Logs</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>System Logs</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>System Junk</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>iTunes Junk</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>Photo Junk</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>FileName: </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>FilePath: </translation>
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
        <translation>This is the copy of its duplicate set that stays; it cannot be checked.</translation>
    </message>
</context>
</TS>
