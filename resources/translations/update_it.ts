<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Ricerca aggiornamenti ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>Aggiornamento software</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>Download dei file</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Aggiornamento installato&lt;/span&gt;&lt;br/&gt;L'aggiornamento di Vexilon Mac è stato scaricato e installato.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Fare clic su OK e riavviare Vexilon Mac per usare la nuova versione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>Download in corso...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Chiudi</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>L'indirizzo di aggiornamento non è sicuro (https).</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>Il download supera la dimensione consentita.</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>Il server %1 non è stato trovato. Controllare la connessione a Internet.</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>Il server %1 non ha accettato la connessione.</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>Impossibile stabilire una connessione sicura con il server %1.</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>Non c&apos;è connessione a Internet.</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>Il server %1 non è raggiungibile.</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>La ricerca di aggiornamenti non è riuscita. Riprovare più tardi.</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>Aggiornamento software</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>Il testo della versione non può essere salvato.</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>Il servizio di aggiornamento non ha inviato un numero di versione.</translation>
    </message>
    <message>
      <source>Major</source>
      <translation>Principale</translation>
    </message>
    <message>
      <source>Minor</source>
      <translation>Secondario</translation>
    </message>
    <message>
      <source>Major Update</source>
      <translation>Aggiornamento principale</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>Aggiornamento secondario</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>Attendere, l'operazione richiederà da alcuni </translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>secondi a pochi minuti.</translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>Tempo trascorso: </translation>
    </message>
    <message>
      <source> sec </source>
      <translation> s </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> MB di  </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> MB copiati) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>Velocità: </translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> KB/s </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>La firma dell'aggiornamento non può essere scaricata: </translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>Non è configurata alcuna chiave per verificare gli aggiornamenti.</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>L'aggiornamento scaricato non è firmato dall'editore.</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>La versione scaricata non è più recente di quella installata.</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>Impossibile creare una cartella privata per l'aggiornamento.</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>L'aggiornamento non può essere salvato: </translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>L'aggiornamento non può essere estratto: </translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>L'aggiornamento non può essere installato: </translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>L'aggiornamento non è stato installato; Vexilon Mac non è cambiato. </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Aggiorna</translation>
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
      <translation>Dettagli della nuova versione: 
</translation>
    </message>
    <message>
      <source>Update: Vexilon Mac </source>
      <translation>Aggiornamento: Vexilon Mac </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Aggiorna</translation>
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
      <translation>Aggiornamento software</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Aggiorna</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>Novità di questa versione?</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>L'applicazione nell'aggiornamento contiene cartelle annidate per più di %1 livelli.</translation>
    </message>
  </context>
</TS>
