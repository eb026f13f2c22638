<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QDialog</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Images (*)</source>
        <translation>Immagini (*)</translation>
    </message>
</context>
<context>
    <name>QVexilonMacSettings</name>
    <message>
        <source>Document Files(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>File di documento(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</source>
        <translation>File grafici(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</translation>
    </message>
    <message>
        <source>Movie Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>File video(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</source>
        <translation>File compressi(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</source>
        <translation>File audio(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</source>
        <translation>File di applicazione(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</translation>
    </message>
    <message>
        <source>Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</source>
        <translation>File di macchina virtuale(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</translation>
    </message>
    <message>
        <source>100 MB</source>
        <translation>100 MB</translation>
    </message>
    <message>
        <source>250 MB</source>
        <translation>250 MB</translation>
    </message>
    <message>
        <source>500 MB</source>
        <translation>500 MB</translation>
    </message>
    <message>
        <source>1 GB</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>5 GB</source>
        <translation>5 GB</translation>
    </message>
    <message>
        <source>10 GB</source>
        <translation>10 GB</translation>
    </message>
    <message>
        <source>25 GB</source>
        <translation>25 GB</translation>
    </message>
    <message>
        <source>50 GB</source>
        <translation>50 GB</translation>
    </message>
    <message>
        <source>6 Month</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>9 Month</source>
        <translation>9 mesi</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>1.5 Year</source>
        <translation>1,5 anni</translation>
    </message>
    <message>
        <source>2 Year</source>
        <translation>2 anni</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Folder Search</source>
        <translation>Ricerca cartelle</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>Elenco esclusioni</translation>
    </message>
    <message>
        <source>   Language Resources</source>
        <translation>   Risorse linguistiche</translation>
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
        <source>Your software has all latest updates installed.</source>
        <translation>Il software ha già tutti gli aggiornamenti più recenti.</translation>
    </message>
    <message>
        <source>There are no updates available.</source>
        <translation>Non sono disponibili aggiornamenti.</translation>
    </message>
    <message>
        <source>The launch agent for all users was not written: %1 can be changed by users other than root. Move Vexilon Mac to a folder that only root can change.</source>
        <translation>L'agente di avvio per tutti gli utenti non è stato scritto: %1 può essere modificato da utenti diversi da root. Sposta Vexilon Mac in una cartella che solo root può modificare.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do you want to exit Vexilon Mac?</source>
        <translation>Vuoi uscire da Vexilon Mac?</translation>
    </message>
    <message>
        <source>File Preferences</source>
        <translation>Preferenze file</translation>
    </message>
    <message>
        <source>  Include iOS device backup in the search.</source>
        <translation>  Includi i backup dei dispositivi iOS nella ricerca.</translation>
    </message>
    <message>
        <source>Cleanup Preferences</source>
        <translation>Preferenze pulizia</translation>
    </message>
    <message>
        <source>Folder Search Preferences</source>
        <translation>Preferenze ricerca cartelle</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>Preferenze generali</translation>
    </message>
    <message>
        <source>Scheduler Preferences</source>
        <translation>Preferenze pianificatore</translation>
    </message>
    <message>
        <source>Language Preferences</source>
        <translation>Preferenze lingue</translation>
    </message>
    <message>
        <source>Ignore List Preferences</source>
        <translation>Preferenze elenco esclusioni</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Scegli categoria</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidiano</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Percorso cartella</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Scegli file audio</translation>
    </message>
    <message>
        <source>WAV(*.wav)</source>
        <translation>WAV(*.wav)</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Save your system password so that scheduled maintenance runs without asking for it?</source>
        <translation>Salvare la password di sistema perché la manutenzione pianificata venga eseguita senza richiederla?</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Salva ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Select Language files to scan for</source>
        <translation>Scegli i file di lingua da cercare</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Set Style to show scan result</source>
        <translation>Stile di visualizzazione dei risultati</translation>
    </message>
    <message>
        <source>Group by language</source>
        <translation>Raggruppa per lingua</translation>
    </message>
    <message>
        <source>Group by software</source>
        <translation>Raggruppa per software</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Cerca aggiornamenti:</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Cerca aggiornamenti ora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>  Caches (User, System &amp;&amp; iOS Cache)</source>
        <translation>  Cache (utente, sistema &amp;&amp; iOS)</translation>
    </message>
    <message>
        <source>  Logs (User &amp;&amp; System Logs)</source>
        <translation>  Log (utente &amp;&amp; sistema)</translation>
    </message>
    <message>
        <source>  System Junk</source>
        <translation>  File di sistema inutili</translation>
    </message>
    <message>
        <source>  Manage Extensions</source>
        <translation>  Gestisci estensioni</translation>
    </message>
    <message>
        <source>  Trashes and Leftovers</source>
        <translation>  Cestini e residui</translation>
    </message>
    <message>
        <source>  Language Files</source>
        <translation>  File di lingua</translation>
    </message>
    <message>
        <source>  Large Files</source>
        <translation>  File grandi</translation>
    </message>
    <message>
        <source>  Duplicate Files</source>
        <translation>  File duplicati</translation>
    </message>
    <message>
        <source>Caches &amp; Logs :</source>
        <translation>Cache e log :</translation>
    </message>
    <message>
        <source>Files :</source>
        <translation>File :</translation>
    </message>
    <message>
        <source>Scan Boot Partition</source>
        <translation>Analizza la partizione di avvio</translation>
    </message>
    <message>
        <source>Scan non Boot Partition</source>
        <translation>Analizza le altre partizioni</translation>
    </message>
    <message>
        <source>  Mail Attachments</source>
        <translation>  Allegati di Mail</translation>
    </message>
    <message>
        <source>  iTunes Junk</source>
        <translation>  Residui di iTunes</translation>
    </message>
    <message>
        <source>  Downloads</source>
        <translation>  Download</translation>
    </message>
    <message>
        <source>  Photo Junk</source>
        <translation>  Residui di foto</translation>
    </message>
    <message>
        <source>Junk Files :</source>
        <translation>File inutili :</translation>
    </message>
    <message>
        <source>Others </source>
        <translation>Altro </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items to Scan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elementi da analizzare&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Languages Resources</source>
        <translation>     Risorse linguistiche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Select the languages you want to scan for removing resources&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scegli le lingue le cui risorse cercare per rimuoverle&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Enable automatic Mac OS service junk Cleanup</source>
        <translation>  Pulisci automaticamente i file di servizio Mac OS</translation>
    </message>
    <message>
        <source>  Enable automatic Windows Service junk Cleanup</source>
        <translation>  Pulisci automaticamente i file di servizio Windows</translation>
    </message>
    <message>
        <source>  Enable automatic trash cleanup from the external device.</source>
        <translation>  Svuota automaticamente il cestino dei dispositivi esterni.</translation>
    </message>
    <message>
        <source>  Enable automatic uninstaller (When you drag an application to trash) </source>
        <translation>  Disinstallazione automatica (quando trascini un'app nel cestino) </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>  Do not ask before emptying trash</source>
        <translation>  Non chiedere prima di svuotare il cestino</translation>
    </message>
    <message>
        <source>  Enable trash status monitor size</source>
        <translation>  Controlla la dimensione del cestino</translation>
    </message>
    <message>
        <source>1 </source>
        <translation>1 </translation>
    </message>
    <message>
        <source>  Play Sound after completion</source>
        <translation>  Riproduci un suono al termine</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preferences for cleanup tasks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Impostazioni delle attività di pulizia&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file types for scanning large and duplicate files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tipi di file per la ricerca di file grandi e duplicati&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Large Files    </source>
        <translation>    File grandi    </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Directly key in the file types (e.g. *.gif, *.png, *.jpeg) or select from drop down list&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Digita i tipi di file (es. *.gif, *.png, *.jpeg) o sceglili dall'elenco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Consider files as large with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Considera grandi i file con&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Not Accessed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Non aperti da&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Remember these values for all sessions</source>
        <translation>Ricorda questi valori per tutte le sessioni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Dimensione oltre&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Opzione di analisi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Scan for specified files only</source>
        <translation> Analizza solo i file indicati</translation>
    </message>
    <message>
        <source> Scan excluding specified files</source>
        <translation> Analizza escludendo i file indicati</translation>
    </message>
    <message>
        <source>  Duplicate Files  </source>
        <translation>  File duplicati  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scan for Duplicate files with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Cerca file duplicati con&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Duplicate files scan option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Opzione di analisi dei duplicati&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning Option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Opzione di analisi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Dimensione oltre&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Do not scan Applications folder</source>
        <translation>  Non analizzare la cartella Applicazioni</translation>
    </message>
    <message>
        <source> Quick scan</source>
        <translation> Rapida</translation>
    </message>
    <message>
        <source> Strict scan</source>
        <translation> Rigorosa</translation>
    </message>
    <message>
        <source>Scanning based on content matching and attributes like file name, size and creation date. </source>
        <translation>Analisi per contenuto e attributi come nome, dimensione e data di creazione. </translation>
    </message>
    <message>
        <source>Scanning based on attributes matching like file name, size and creation date. </source>
        <translation>Analisi per attributi come nome, dimensione e data di creazione. </translation>
    </message>
    <message>
        <source>Remove File Filter</source>
        <translation>Rimuovi filtro file</translation>
    </message>
    <message>
        <source>h:mmAP</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>  Launch Vexilon Mac automatically</source>
        <translation>  Avvia Vexilon Mac automaticamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the settings specified in&lt;/p&gt;&lt;p style="margin:0px;"&gt;'General' tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac si avvierà all'ora pianificata. L'ottimizzazione seguirà le impostazioni della scheda&lt;/p&gt;&lt;p style="margin:0px;"&gt;«Generale».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save password for Scheduler :</source>
        <translation>Password per il pianificatore :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;You can save your system password in the software to let Vexilon Mac Scheduler run automatically. This will allow the &lt;/p&gt;&lt;p style="margin:0px;"&gt;scheduler to run without waiting for you to enter your system password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Salva la password di sistema perché il pianificatore di Vexilon Mac funzioni da solo. Così il &lt;/p&gt;&lt;p style="margin:0px;"&gt;pianificatore funzionerà senza attendere la password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the specified settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac si avvierà all'ora pianificata e ottimizzerà secondo le impostazioni.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Schedule Vexilon Mac activities&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Pianifica le attività di Vexilon Mac&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Following large files, duplicate files, manage extension, junk files and apps will  be excluded while scanning the volume for optimization&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;I seguenti file grandi, duplicati, estensioni, file inutili e app saranno esclusi dall'analisi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Exclusion List</source>
        <translation>    Elenco esclusioni</translation>
    </message>
    <message>
        <source>List of Files and Apps</source>
        <translation>File e app</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify folders to search for language resources of Apps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cartelle in cui cercare le risorse linguistiche delle app&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Boot Partition    </source>
        <translation>    Partizione di avvio    </translation>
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
        <translation>Mantieni i binari richiesti dal sistema.</translation>
    </message>
    <message>
        <source>Remove selected language resources</source>
        <translation>Rimuovi le risorse scelte</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Percorso cartella</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the Applications folder for language resources. If no other folder is specified,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;only the default folder is scanned.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;Per impostazione predefinita si cerca nella cartella Applicazioni. Se non indichi altre cartelle,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;viene analizzata solo questa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Non Boot Partition  </source>
        <translation>  Altra partizione  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the complete drive for language resources. If no folder is specified, complete &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;drive will be scan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;Per impostazione predefinita si cerca in tutta l'unità. Se non indichi cartelle, &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;viene analizzata l'intera unità.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
