<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Recherche de mises à jour ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Mise à jour installée&lt;/span&gt;&lt;br/&gt;La mise à jour de Vexilon Mac a été téléchargée et installée.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Cliquez sur OK et redémarrez Vexilon Mac pour utiliser la nouvelle version.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>Téléchargement en cours...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fermer</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>Le serveur n'a pas répondu à temps.</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>L'adresse de mise à jour n'est pas une adresse sécurisée (https).</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>Le téléchargement dépasse la taille permise.</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>Le serveur a répondu avec le statut %1.</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>Le serveur %1 est introuvable. Vérifiez la connexion à Internet.</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>Aucune connexion sécurisée au serveur %1 n&apos;a pu être établie.</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>Il n&apos;y a pas de connexion à Internet.</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>Le serveur %1 est injoignable.</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>La recherche de mises à jour a échoué. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>Le texte de version ne peut pas être conservé.</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>Le service de mise à jour n'a envoyé aucun numéro de version.</translation>
    </message>
    <message>
      <source>Major</source>
      <translation>Majeure</translation>
    </message>
    <message>
      <source>Minor</source>
      <translation>Mineure</translation>
    </message>
    <message>
      <source>Major Update</source>
      <translation>Mise à jour majeure</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>Mise à jour mineure</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>Veuillez patienter, cette opération prendra de quelques </translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>secondes à quelques minutes.</translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>Temps écoulé : </translation>
    </message>
    <message>
      <source> sec </source>
      <translation> s </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> Mo sur  </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> Mo copiés) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>Débit : </translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> Ko/s </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>La signature de la mise à jour ne peut pas être téléchargée : </translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>Aucune clé de vérification des mises à jour n'est configurée.</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>La mise à jour téléchargée n'est pas signée par l'éditeur.</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>La version téléchargée n'est pas plus récente que celle qui est installée.</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>Impossible de créer un dossier privé pour la mise à jour.</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>La mise à jour ne peut pas être enregistrée : </translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>La mise à jour ne peut pas être décompressée : </translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>La mise à jour ne peut pas être mise en place : </translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>Échec de la mise à jour</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>La mise à jour n'a pas été installée ; Vexilon Mac est inchangé. </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Mise à jour</translation>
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
      <translation>Détails de la nouvelle version : 
</translation>
    </message>
    <message>
      <source>Update: Vexilon Mac </source>
      <translation>Mise à jour : Vexilon Mac </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Mise à jour</translation>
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
      <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>Mise à jour</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>Quoi de neuf dans cette version ?</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>L'application de la mise à jour contient des dossiers imbriqués sur plus de %1 niveaux.</translation>
    </message>
  </context>
</TS>
