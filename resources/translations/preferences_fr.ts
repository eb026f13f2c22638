<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QDialog</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Images (*)</source>
        <translation>Images (*)</translation>
    </message>
</context>
<context>
    <name>QVexilonMacSettings</name>
    <message>
        <source>Document Files(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Fichiers document(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</source>
        <translation>Fichiers graphiques(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</translation>
    </message>
    <message>
        <source>Movie Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Fichiers vidéo(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</source>
        <translation>Fichiers compressés(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</source>
        <translation>Fichiers audio(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</source>
        <translation>Fichiers d'application(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</translation>
    </message>
    <message>
        <source>Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</source>
        <translation>Fichiers de machine virtuelle(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</translation>
    </message>
    <message>
        <source>100 MB</source>
        <translation>100 Mo</translation>
    </message>
    <message>
        <source>250 MB</source>
        <translation>250 Mo</translation>
    </message>
    <message>
        <source>500 MB</source>
        <translation>500 Mo</translation>
    </message>
    <message>
        <source>1 GB</source>
        <translation>1 Go</translation>
    </message>
    <message>
        <source>5 GB</source>
        <translation>5 Go</translation>
    </message>
    <message>
        <source>10 GB</source>
        <translation>10 Go</translation>
    </message>
    <message>
        <source>25 GB</source>
        <translation>25 Go</translation>
    </message>
    <message>
        <source>50 GB</source>
        <translation>50 Go</translation>
    </message>
    <message>
        <source>6 Month</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>9 Month</source>
        <translation>9 mois</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>1.5 Year</source>
        <translation>1,5 an</translation>
    </message>
    <message>
        <source>2 Year</source>
        <translation>2 ans</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Folder Search</source>
        <translation>Recherche de dossiers</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>Liste d'exclusion</translation>
    </message>
    <message>
        <source>   Language Resources</source>
        <translation>   Ressources linguistiques</translation>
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
        <translation>Ouverture</translation>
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
        <source>Your software has all latest updates installed.</source>
        <translation>Votre logiciel dispose de toutes les dernières mises à jour.</translation>
    </message>
    <message>
        <source>There are no updates available.</source>
        <translation>Aucune mise à jour n'est disponible.</translation>
    </message>
    <message>
        <source>The launch agent for all users was not written: %1 can be changed by users other than root. Move Vexilon Mac to a folder that only root can change.</source>
        <translation>L'agent de lancement pour tous les utilisateurs n'a pas été écrit : %1 peut être modifié par d'autres utilisateurs que root. Déplacez Vexilon Mac dans un dossier que seul root peut modifier.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do you want to exit Vexilon Mac?</source>
        <translation>Voulez-vous quitter Vexilon Mac ?</translation>
    </message>
    <message>
        <source>File Preferences</source>
        <translation>Préférences des fichiers</translation>
    </message>
    <message>
        <source>  Include iOS device backup in the search.</source>
        <translation>  Inclure les sauvegardes d'appareils iOS dans la recherche.</translation>
    </message>
    <message>
        <source>Cleanup Preferences</source>
        <translation>Préférences de nettoyage</translation>
    </message>
    <message>
        <source>Folder Search Preferences</source>
        <translation>Préférences de recherche</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>Préférences générales</translation>
    </message>
    <message>
        <source>Scheduler Preferences</source>
        <translation>Préférences du planificateur</translation>
    </message>
    <message>
        <source>Language Preferences</source>
        <translation>Préférences des langues</translation>
    </message>
    <message>
        <source>Ignore List Preferences</source>
        <translation>Préférences de la liste d'exclusion</translation>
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
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Chemin du dossier</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>WAV(*.wav)</source>
        <translation>WAV(*.wav)</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Save your system password so that scheduled maintenance runs without asking for it?</source>
        <translation>Enregistrer votre mot de passe système pour que la maintenance planifiée s'exécute sans le demander ?</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Go</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> Mo</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>VexilonMacSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Select Language files to scan for</source>
        <translation>Choisir les fichiers de langue à rechercher</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Set Style to show scan result</source>
        <translation>Style d'affichage des résultats</translation>
    </message>
    <message>
        <source>Group by language</source>
        <translation>Grouper par langue</translation>
    </message>
    <message>
        <source>Group by software</source>
        <translation>Grouper par logiciel</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Rechercher des mises à jour :</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>  Caches (User, System &amp;&amp; iOS Cache)</source>
        <translation>  Caches (utilisateur, système &amp;&amp; iOS)</translation>
    </message>
    <message>
        <source>  Logs (User &amp;&amp; System Logs)</source>
        <translation>  Journaux (utilisateur &amp;&amp; système)</translation>
    </message>
    <message>
        <source>  System Junk</source>
        <translation>  Fichiers système inutiles</translation>
    </message>
    <message>
        <source>  Manage Extensions</source>
        <translation>  Gérer les extensions</translation>
    </message>
    <message>
        <source>  Trashes and Leftovers</source>
        <translation>  Corbeilles et restes</translation>
    </message>
    <message>
        <source>  Language Files</source>
        <translation>  Fichiers de langue</translation>
    </message>
    <message>
        <source>  Large Files</source>
        <translation>  Gros fichiers</translation>
    </message>
    <message>
        <source>  Duplicate Files</source>
        <translation>  Fichiers en double</translation>
    </message>
    <message>
        <source>Caches &amp; Logs :</source>
        <translation>Caches et journaux :</translation>
    </message>
    <message>
        <source>Files :</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Scan Boot Partition</source>
        <translation>Analyser la partition de démarrage</translation>
    </message>
    <message>
        <source>Scan non Boot Partition</source>
        <translation>Analyser les autres partitions</translation>
    </message>
    <message>
        <source>  Mail Attachments</source>
        <translation>  Pièces jointes</translation>
    </message>
    <message>
        <source>  iTunes Junk</source>
        <translation>  Restes d'iTunes</translation>
    </message>
    <message>
        <source>  Downloads</source>
        <translation>  Téléchargements</translation>
    </message>
    <message>
        <source>  Photo Junk</source>
        <translation>  Restes de photos</translation>
    </message>
    <message>
        <source>Junk Files :</source>
        <translation>Fichiers inutiles :</translation>
    </message>
    <message>
        <source>Others </source>
        <translation>Autres </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items to Scan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Éléments à analyser&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Languages Resources</source>
        <translation>     Ressources linguistiques</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Select the languages you want to scan for removing resources&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Choisissez les langues dont les ressources seront recherchées pour suppression&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Enable automatic Mac OS service junk Cleanup</source>
        <translation>  Nettoyer automatiquement les fichiers de service Mac OS</translation>
    </message>
    <message>
        <source>  Enable automatic Windows Service junk Cleanup</source>
        <translation>  Nettoyer automatiquement les fichiers de service Windows</translation>
    </message>
    <message>
        <source>  Enable automatic trash cleanup from the external device.</source>
        <translation>  Vider automatiquement la corbeille des appareils externes.</translation>
    </message>
    <message>
        <source>  Enable automatic uninstaller (When you drag an application to trash) </source>
        <translation>  Désinstallation automatique (quand une application va à la corbeille) </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>  Do not ask before emptying trash</source>
        <translation>  Vider la corbeille sans demander</translation>
    </message>
    <message>
        <source>  Enable trash status monitor size</source>
        <translation>  Surveiller la taille de la corbeille</translation>
    </message>
    <message>
        <source>1 </source>
        <translation>1 </translation>
    </message>
    <message>
        <source>  Play Sound after completion</source>
        <translation>  Jouer un son à la fin</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preferences for cleanup tasks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Réglages des tâches de nettoyage&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file types for scanning large and duplicate files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Types de fichiers pour la recherche de gros fichiers et de doublons&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Large Files    </source>
        <translation>    Gros fichiers    </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Directly key in the file types (e.g. *.gif, *.png, *.jpeg) or select from drop down list&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Saisissez les types de fichiers (ex. *.gif, *.png, *.jpeg) ou choisissez-les dans la liste&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Consider files as large with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Considérer comme gros les fichiers&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Not Accessed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Non ouverts depuis&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Remember these values for all sessions</source>
        <translation>Retenir ces valeurs pour toutes les sessions</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Taille supérieure à&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Option d'analyse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Scan for specified files only</source>
        <translation> Analyser seulement ces fichiers</translation>
    </message>
    <message>
        <source> Scan excluding specified files</source>
        <translation> Analyser sauf ces fichiers</translation>
    </message>
    <message>
        <source>  Duplicate Files  </source>
        <translation>  Fichiers en double  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scan for Duplicate files with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Rechercher les doublons avec&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Duplicate files scan option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Option d'analyse des doublons&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning Option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Option d'analyse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Taille supérieure à&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Do not scan Applications folder</source>
        <translation>  Ne pas analyser le dossier Applications</translation>
    </message>
    <message>
        <source> Quick scan</source>
        <translation> Rapide</translation>
    </message>
    <message>
        <source> Strict scan</source>
        <translation> Stricte</translation>
    </message>
    <message>
        <source>Scanning based on content matching and attributes like file name, size and creation date. </source>
        <translation>Analyse par contenu et par attributs : nom, taille et date de création. </translation>
    </message>
    <message>
        <source>Scanning based on attributes matching like file name, size and creation date. </source>
        <translation>Analyse par attributs : nom, taille et date de création. </translation>
    </message>
    <message>
        <source>Remove File Filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message>
        <source>h:mmAP</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>  Launch Vexilon Mac automatically</source>
        <translation>  Lancer Vexilon Mac automatiquement</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the settings specified in&lt;/p&gt;&lt;p style="margin:0px;"&gt;'General' tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac démarrera à l'heure prévue. L'optimisation suivra les réglages de l'onglet&lt;/p&gt;&lt;p style="margin:0px;"&gt;« Général ».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save password for Scheduler :</source>
        <translation>Mot de passe du planificateur :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;You can save your system password in the software to let Vexilon Mac Scheduler run automatically. This will allow the &lt;/p&gt;&lt;p style="margin:0px;"&gt;scheduler to run without waiting for you to enter your system password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Enregistrez votre mot de passe système pour que le planificateur de Vexilon Mac fonctionne seul. Le &lt;/p&gt;&lt;p style="margin:0px;"&gt;planificateur s'exécutera sans attendre votre mot de passe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the specified settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac démarrera à l'heure prévue et optimisera selon vos réglages.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Schedule Vexilon Mac activities&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Planifier les tâches de Vexilon Mac&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Following large files, duplicate files, manage extension, junk files and apps will  be excluded while scanning the volume for optimization&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Les gros fichiers, doublons, extensions, fichiers inutiles et applications suivants seront exclus de l'analyse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Exclusion List</source>
        <translation>    Liste d'exclusion</translation>
    </message>
    <message>
        <source>List of Files and Apps</source>
        <translation>Fichiers et applications</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify folders to search for language resources of Apps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dossiers où chercher les ressources linguistiques des applications&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Boot Partition    </source>
        <translation>    Partition de démarrage    </translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Leave binaries that are required by current system.</source>
        <translation>Garder les binaires requis par le système.</translation>
    </message>
    <message>
        <source>Remove selected language resources</source>
        <translation>Supprimer les ressources choisies</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Chemin du dossier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the Applications folder for language resources. If no other folder is specified,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;only the default folder is scanned.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;Par défaut, le dossier Applications est analysé. Si aucun autre dossier n'est indiqué,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;seul ce dossier est analysé.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Non Boot Partition  </source>
        <translation>  Autre partition  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the complete drive for language resources. If no folder is specified, complete &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;drive will be scan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;Par défaut, tout le disque est analysé. Si aucun dossier n'est indiqué, &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;tout le disque est analysé.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
