<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>Software Update</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>Downloading Files</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>Downloading under progress...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>The server did not answer in time.</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>The update address is not a secure (https) address.</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>The download is larger than allowed.</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>The server answered with status %1.</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>The server %1 was not found. Check the connection to the internet.</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>The server %1 did not accept the connection.</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>No secure connection to the server %1 could be made.</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>There is no connection to the internet.</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>The server %1 could not be reached.</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>The check for updates failed. Please try again later.</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>Software Update</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>The version text cannot be kept.</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>The update service sent no version number.</translation>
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
      <translation>Major Update</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>Minor Update</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>Please wait as this process will take several </translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>seconds to few minutes </translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>Time Elapsed: </translation>
    </message>
    <message>
      <source> sec </source>
      <translation> sec </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> MB of  </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> MB copied) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>Transfer Rate: </translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> KB/sec </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>The signature of the update cannot be fetched: </translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>No key to check updates with is set up.</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>The downloaded update is not signed by the publisher.</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>The downloaded version is not newer than the installed one.</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>No private folder for the update can be made.</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>The update cannot be stored: </translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>The update cannot be unpacked: </translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>The update cannot be put in place: </translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>Update failed</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>The update was not installed; Vexilon Mac is unchanged. </translation>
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
      <translation>New version details: 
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
      <translation>Software Update</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>What's new in this version ?</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>The application in the update has folders nested more than %1 deep.</translation>
    </message>
  </context>
</TS>
