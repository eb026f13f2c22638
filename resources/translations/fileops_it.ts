<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 è entrato nell'elemento dopo l'esame</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 non può essere modificato (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 non può essere creato</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 non può essere letto</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 non può essere letto (%2)</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 è un punto di montaggio</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 è un altro volume</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 è immutabile o di sola aggiunta</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 è annidato troppo in profondità per essere esaminato</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 non è né un file né una cartella</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 non è una cartella propria di questo utente</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 protegge ciò che appartiene ad altri</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 si trova dove va il suo alias</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>nel frattempo %1 è stato sostituito</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1; il suo nome è stato occupato nel frattempo, quindi ora si chiama %2 nella stessa cartella</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1; una parte dell'elemento è stata rimossa, il suo archivio viene conservato</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>una cartella sopra l'elemento è un collegamento simbolico</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>manca una cartella sopra l'elemento</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>un nome sul disco non è valido nella codifica del file system</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>un collegamento simbolico è d'intralcio</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>è un alias di un altro file</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>è in uso</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>non è né un file né una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>è la cartella "/"</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>è la cartella radice o una cartella superiore</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>si trova su un altro volume</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>nel frattempo è stato sostituito</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>è stato interrotto prima che tutto fosse rimosso</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>è stato interrotto prima che lo spostamento fosse finito</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>non è possibile creare un archivio in %1</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>altri possono rimuovere o sostituire il contenuto della cartella di destinazione</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>qualcos'altro si trova dove va l'alias</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>lì è montato qualcosa</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>durante l'archiviazione qualcosa dell'elemento è cambiato ed è stato lasciato com'è</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>durante l'archiviazione è stato messo qualcosa nell'elemento ed è stato lasciato lì</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>l'archivio non può essere riletto</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>l'archivio non può essere scritto</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>l'archivio non contiene ciò che è stato scritto</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>nel frattempo l'archivio è stato sostituito</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>la copia è il file conservato stesso</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>non è stato possibile leggere o scrivere il disco</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>i file sono diversi</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la cartella non è vuota</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>l'elemento non può essere letto</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>l'elemento è immutabile o di sola aggiunta</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>l'elemento è stato sostituito da un altro</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>nel frattempo l'elemento è stato sostituito</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>nel frattempo l'elemento è stato sostituito; il suo archivio resta in %1</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>la cartella dell'elemento</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>la copia conservata non è un file normale</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>l'alias %1 non può essere letto</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>lo spostamento non può essere registrato</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>lo spostamento non può essere registrato (%1)</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>il nome è già in uso</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>il nome è troppo lungo per un alias del suo archivio</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>il nome è troppo lungo per il suo archivio</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>l'operazione non è consentita</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>il percorso non può essere scritto nella codifica del file system</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>il percorso contiene un componente "%1"</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>il percorso contiene un carattere NUL</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>il percorso è vuoto</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>il percorso non è assoluto</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>il percorso è fuori dalla cartella radice</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>la richiesta qui non è valida</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>la cartella di destinazione appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>la cartella di destinazione non può essere aperta (%1)</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>nella cartella di destinazione non c'è un nome libero</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>la cartella di destinazione non è più quella preparata per questa pulizia</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>la cartella di destinazione non è una cartella</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>la cartella di destinazione o una cartella superiore è un collegamento simbolico</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>il volume è di sola lettura</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>non c'è una copia conservata</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>non c'è una cartella di destinazione</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>troppi file sono aperti</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>una cartella sopra la copia conservata non è una cartella</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>una cartella sopra la copia conservata appartiene a un altro utente</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>altri possono rinominare o rimuovere la copia conservata</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>la copia conservata non ha un percorso assoluto</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>il percorso della copia conservata non è pulito</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>la copia conservata appartiene a un altro utente</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>altri possono modificare la copia conservata</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>una cartella sopra la copia conservata è un collegamento simbolico</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>la copia conservata è stata sostituita nel frattempo</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>è stato modificato durante la pulizia</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>la copia conservata è stata modificata durante la pulizia</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>la copia conservata è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>è il registro del programma stesso</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>la copia conservata è il registro del programma stesso</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>si trova nello spazio di archiviazione di un container</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>la copia conservata si trova nello spazio di archiviazione di un container</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>l&apos;elenco dei volumi montati non può essere letto</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>con i diritti qui non si può sapere se un programma ci sta scrivendo</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>con i diritti qui non si può sapere se un programma sta scrivendo nella copia conservata</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>il suo volume o questo sistema non può dire se un programma ci sta scrivendo</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>il suo volume non può dire se un programma ci sta scrivendo</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>il volume della copia conservata o questo sistema non può dire se un programma ci sta scrivendo</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>la copia conservata è stata spostata durante la pulizia</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>la copia conservata non c'è più</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>è stato spostato o rimosso durante la pulizia</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>il suo volume non può scambiarlo con un collegamento in un solo passaggio</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>altri possono scriverci e potrebbero così spostare QuarnelDir altrove o mettere la propria al suo posto</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>appartiene a un altro utente, che potrebbe spostare QuarnelDir altrove</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>altri possono scrivere nella cartella %1 che la contiene e potrebbero così spostarla altrove insieme a QuarnelDir e mettere la propria al suo posto</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>la cartella %1 che la contiene appartiene a un altro utente, che potrebbe spostarla altrove insieme a QuarnelDir e mettere la propria al suo posto</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>la cartella del collegamento non è dell'utente</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>non si ha il permesso di scrivere nella cartella del collegamento</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>il collegamento è cambiato da quando è stato creato</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>il collegamento si trova su un altro volume</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 è stato riportato in %2, dove una pulizia aveva creato un collegamento a esso.</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 resta, perché il collegamento %2 creato da una pulizia vi conduce e non può esservi riportato: %3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>non è stato possibile scrivere l'elenco dei collegamenti creati: %1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>la cartella propria dell'utente non è nota</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>al suo posto c'è qualcos'altro</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>la cartella %1 non è propria dell'utente, oppure altri possono scriverci</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>l'elenco dei collegamenti creati in %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 è danneggiato</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>è più grande di quanto possa essere un elenco dei collegamenti creati</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>contiene già tutti i collegamenti che può contenere</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>il percorso è troppo lungo per figurare nell'elenco dei collegamenti creati</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>ha il numero di un file a cui conduce un collegamento creato, ma può essere un altro file</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>un collegamento creato può condurvi</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>il collegamento non è più al suo posto e potrebbe essere stato spostato</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>porta il nome del file a cui porta un collegamento creato, che non è più lì, e può essere quel file salvato di nuovo</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>un collegamento creato da una pulizia vi conduce</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 resta: %2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>l'utente non ha una cartella Inizio</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n file è tornato al posto del collegamento che una pulizia aveva creato verso di esso:</numerusform>
            <numerusform>%n file sono tornati ai posti dei collegamenti che una pulizia aveva creato verso di essi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>%n file resta, perché il collegamento creato da una pulizia vi conduce e non può tornare lì: %1</numerusform>
            <numerusform>%n file restano, perché i collegamenti creati da una pulizia vi conducono e non possono tornare lì: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n file resta: %1</numerusform>
            <numerusform>%n file restano: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (collegamento: %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n elemento non è stato rimosso: %1</numerusform>
            <numerusform>%n elementi non sono stati rimossi: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n elemento non è stato spostato: %1</numerusform>
            <numerusform>%n elementi non sono stati spostati: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n elemento non è stato sostituito da un collegamento: %1</numerusform>
            <numerusform>%n elementi non sono stati sostituiti da un collegamento: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>non esistono</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>sono cartelle</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>si trovano su un altro volume</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>sono in uso</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>nel frattempo sono stati sostituiti</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>i loro nomi sono già in uso</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>i loro nomi sono troppo lunghi</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>i file sono troppo grandi</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>ciascuno è la cartella radice o una cartella superiore</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>i percorsi sono vuoti</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>i percorsi non sono assoluti</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>i percorsi contengono un carattere NUL</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>i percorsi non possono essere scritti nella codifica del file system</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>i percorsi sono fuori dalla cartella radice</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>i percorsi contengono un componente "%1"</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>una cartella sopra ciascun elemento è un collegamento simbolico</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>sono stati interrotti prima che tutto fosse rimosso</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>gli elementi sono stati sostituiti da altri</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>gli elementi non possono essere letti</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>gli elementi sono immutabili o di sola aggiunta</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>sono alias di altri file</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>non sono file normali</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>le copie sono i file conservati stessi</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>nel frattempo gli elementi sono stati sostituiti</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>qualcos'altro si trova dove vanno gli alias</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>manca una cartella sopra ciascun elemento</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>i nomi sono troppo lunghi per alias dei loro archivi</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>non sono né file né cartelle</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>i nomi sono troppo lunghi per i loro archivi</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>nella cartella di destinazione non ci sono nomi liberi</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>sono stati interrotti prima che lo spostamento fosse finito</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>durante l'archiviazione qualcosa di ciascun elemento è cambiato ed è stato lasciato com'è</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>durante l'archiviazione è stato messo qualcosa in ciascun elemento ed è stato lasciato lì</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>collegamenti creati da una pulizia vi conducono</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>portano i nomi di file a cui portano collegamenti creati, che non sono più lì, e possono essere quei file salvati di nuovo</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>hanno i numeri di file a cui conducono collegamenti creati, ma possono essere altri file</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>collegamenti creati possono condurvi</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>i collegamenti non sono più al loro posto e potrebbero essere stati spostati</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>i collegamenti si trovano su un altro volume</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>i collegamenti sono cambiati da quando sono stati creati</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>le cartelle dei collegamenti non sono dell'utente</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>non si ha il permesso di scrivere nelle cartelle dei collegamenti</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>gli archivi non possono essere scritti</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>gli archivi non possono essere riletti</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>gli archivi non contengono ciò che è stato scritto</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>nel frattempo gli archivi sono stati sostituiti</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1; una parte di ciascun elemento è stata rimossa, il suo archivio viene conservato</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>un altro programma lo sta usando</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>l'utente %1 non è noto a questo computer</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>non è stato possibile assumere i diritti dell'utente %1</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>ha preso il posto di un collegamento creato da una pulizia interrotta</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>un programma vi ha scritto mentre una pulizia interrotta lo sostituiva con un collegamento: è di nuovo al suo nome, al posto del collegamento</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>un programma vi ha scritto mentre una pulizia interrotta lo sostituiva con un collegamento: è di nuovo al suo nome</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>un programma vi ha scritto, e anche nel file a cui porta il suo collegamento, mentre una pulizia interrotta lo sostituiva con un collegamento: resta accanto</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>un programma vi ha scritto mentre una pulizia interrotta lo sostituiva con un collegamento, e ora c’è altro al suo nome: resta accanto</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>una pulizia interrotta lo ha tolto dal suo nome per sostituirlo con un collegamento: è di nuovo al suo nome</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>una pulizia interrotta lo ha tolto dal suo nome per sostituirlo con un collegamento, e ora lì c’è altro: resta accanto</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>un passo di collegamento interrotto su di esso non è ancora risolto</translation>
    </message>
</context>
</TS>
