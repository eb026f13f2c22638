<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Buscando actualizaciones ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>Actualización de software</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>Descargando archivos</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Actualización instalada&lt;/span&gt;&lt;br/&gt;La actualización de Vexilon Mac se ha descargado e instalado.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Haga clic en OK y reinicie Vexilon Mac para usar la nueva versión.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>Descarga en curso...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cerrar</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>La dirección de actualización no es segura (https).</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>La descarga es mayor de lo permitido.</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>El servidor respondió con el estado %1.</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>No se encontró el servidor %1. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>El servidor %1 no aceptó la conexión.</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>No se pudo establecer una conexión segura con el servidor %1.</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>No hay conexión a Internet.</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>No se puede acceder al servidor %1.</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>La búsqueda de actualizaciones ha fallado. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>Actualización de software</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>No se puede guardar el texto de la versión.</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>El servicio de actualización no envió ningún número de versión.</translation>
    </message>
    <message>
      <source>Major</source>
      <translation>Principal</translation>
    </message>
    <message>
      <source>Minor</source>
      <translation>Menor</translation>
    </message>
    <message>
      <source>Major Update</source>
      <translation>Actualización principal</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>Actualización menor</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>Espere, este proceso tardará de varios </translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>segundos a unos minutos.</translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
      <source> sec </source>
      <translation> s </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> MB de  </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> MB copiados) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>Velocidad: </translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> KB/s </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>No se puede descargar la firma de la actualización: </translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>No hay ninguna clave configurada para comprobar las actualizaciones.</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>La actualización descargada no está firmada por el editor.</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>La versión descargada no es más reciente que la instalada.</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>No se puede crear una carpeta privada para la actualización.</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>No se puede guardar la actualización: </translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>No se puede descomprimir la actualización: </translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>No se puede instalar la actualización: </translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>Error en la actualización</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>La actualización no se instaló; Vexilon Mac no ha cambiado. </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Actualizar</translation>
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
      <translation>Detalles de la nueva versión: 
</translation>
    </message>
    <message>
      <source>Update: Vexilon Mac </source>
      <translation>Actualización: Vexilon Mac </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Actualizar</translation>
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
      <translation>Actualización de software</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Actualizar</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>¿Qué hay de nuevo en esta versión?</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>La aplicación de la actualización tiene carpetas anidadas en más de %1 niveles.</translation>
    </message>
  </context>
</TS>
