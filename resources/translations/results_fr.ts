<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>Analyse de la mémoire système</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>Patientez pendant l'analyse de la mémoire système...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Ouverture session</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>Taille    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>Nombre    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>Fichiers journaux</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Gérer les extensions</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>Fichiers cache</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>Fichiers en double</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Fichiers de langue</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Binaires universels</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>Corbeilles &amp;&amp; restes</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Choisir une catégorie</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Caches utilisateur</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>Caches système</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>Cache iOS</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>Journaux utilisateur</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Journaux système</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Fichiers inutiles du système</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>Fichiers inutiles d'iTunes</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>Fichiers inutiles de Photos</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>Chemin du fichier : </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>This is the copy of its duplicate set that stays; it cannot be checked.</source>
        <translation>Ceci est la copie de son groupe de doublons qui est conservée ; elle ne peut pas être cochée.</translation>
    </message>
</context>
</TS>
