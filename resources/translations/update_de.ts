<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Suche nach Updates ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>Softwareaktualisierung</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>Dateien werden geladen</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update erfolgreich installiert&lt;/span&gt;&lt;br/&gt;Das Update von Vexilon Mac wurde heruntergeladen und installiert.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie auf OK und starten Sie Vexilon Mac neu, um die neue Version zu verwenden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>Download läuft ...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>Die Update-Adresse ist keine sichere (https-)Adresse.</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>Der Download ist größer als erlaubt.</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>Der Server antwortete mit Status %1.</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>Der Server %1 wurde nicht gefunden. Prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>Der Server %1 hat die Verbindung nicht angenommen.</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>Zum Server %1 konnte keine sichere Verbindung hergestellt werden.</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>Es besteht keine Verbindung zum Internet.</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>Der Server %1 ist nicht erreichbar.</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>Die Suche nach Updates ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>Softwareaktualisierung</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>Der Versionstext kann nicht gespeichert werden.</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>Der Update-Dienst hat keine Versionsnummer gesendet.</translation>
    </message>
    <message>
      <source>Major</source>
      <translation>Major</translation>
    </message>
    <message>
      <source>Minor</source>
      <translation>Minor</translation>
    </message>
    <message>
      <source>Major Update</source>
      <translation>Major-Update</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>Minor-Update</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>Bitte warten Sie, dieser Vorgang dauert einige </translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>Sekunden bis wenige Minuten.</translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
      <source> sec </source>
      <translation> s </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> MB von  </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> MB kopiert) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>Übertragungsrate: </translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> KB/s </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>Die Signatur des Updates kann nicht geladen werden: </translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>Es ist kein Schlüssel zur Prüfung von Updates eingerichtet.</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>Das geladene Update ist nicht vom Hersteller signiert.</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>Die geladene Version ist nicht neuer als die installierte.</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>Für das Update kann kein privater Ordner angelegt werden.</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>Das Update kann nicht gespeichert werden: </translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>Das Update kann nicht entpackt werden: </translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>Das Update kann nicht eingesetzt werden: </translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>Das Update wurde nicht installiert; Vexilon Mac ist unverändert. </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>Vexilon Mac</source>
      <translation>Vexilon Mac</translation>
    </message>
  </context>
  <context>
    <name>QMinorUpdate</name>
    <message>
      <source>New version details: 
</source>
      <translation>Details der neuen Version: 
</translation>
    </message>
    <message>
      <source>Update: Vexilon Mac </source>
      <translation>Update: Vexilon Mac </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>Vexilon Mac</source>
      <translation>Vexilon Mac</translation>
    </message>
  </context>
  <context>
    <name>ShowUpdateAvail</name>
    <message>
      <source>Software Update</source>
      <translation>Softwareaktualisierung</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>Was ist neu in dieser Version?</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>Das Programm im Update hat Ordner, die mehr als %1 Ebenen tief verschachtelt sind.</translation>
    </message>
  </context>
</TS>
