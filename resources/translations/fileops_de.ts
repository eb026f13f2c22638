<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 kam nach der Prüfung in das Objekt</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 kann nicht geändert werden (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 ist ein Einhängepunkt</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 ist ein anderes Volume</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 ist unveränderlich oder nur erweiterbar</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 ist zu tief verschachtelt, um durchsucht zu werden</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 ist weder Datei noch Ordner</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 ist nicht der eigene Ordner dieses Benutzers</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 schützt, was anderen gehört</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 steht dort, wo sein Alias hingehört</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>%1 wurde inzwischen ersetzt</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1; sein Name wurde inzwischen vergeben, daher heißt es jetzt %2 im selben Ordner</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1; ein Teil des Objekts ist fort, sein Archiv bleibt erhalten</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>ein Ordner über dem Objekt ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>ein Ordner über dem Objekt fehlt</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>ein Name auf dem Datenträger ist in der Kodierung des Dateisystems ungültig</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>eine symbolische Verknüpfung steht im Weg</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>es ist ein Alias auf eine andere Datei</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>es wird gerade verwendet</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>es ist weder Datei noch Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>es ist der Ordner "/"</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>es ist der Stammordner oder ein Ordner darüber</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>es liegt auf einem anderen Volume</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>es wurde inzwischen ersetzt</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>es wurde angehalten, bevor alles davon entfernt war</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>es wurde angehalten, bevor das Verschieben fertig war</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>in %1 kann kein Archiv angelegt werden</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>andere können entfernen oder ersetzen, was im Zielordner liegt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>dort, wo der Alias hingehört, steht etwas anderes</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>dort ist etwas eingehängt</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>während der Archivierung hat sich etwas am Objekt geändert und wurde so belassen</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>während der Archivierung wurde etwas in das Objekt gelegt und dort belassen</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>das Archiv kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>das Archiv kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>das Archiv enthält nicht, was geschrieben wurde</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>das Archiv wurde inzwischen ersetzt</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>die Kopie ist die behaltene Datei selbst</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>die Dateien unterscheiden sich</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>das Objekt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>das Objekt ist unveränderlich oder nur erweiterbar</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>das Objekt wurde durch ein anderes ersetzt</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>das Objekt wurde inzwischen ersetzt</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>das Objekt wurde inzwischen ersetzt; sein Archiv bleibt unter %1</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>der Ordner des Objekts</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>die behaltene Kopie ist keine normale Datei</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>der Alias %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>das Verschieben kann nicht festgehalten werden</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>das Verschieben kann nicht festgehalten werden (%1)</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>der Name ist schon vergeben</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>der Name ist zu lang für einen Alias auf sein Archiv</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>der Name ist zu lang für sein Archiv</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>der Vorgang ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>der Pfad lässt sich in der Kodierung des Dateisystems nicht schreiben</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>der Pfad enthält einen Bestandteil "%1"</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>der Pfad enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>der Pfad ist leer</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>der Pfad ist nicht absolut</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>der Pfad liegt außerhalb des Stammordners</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>die Anforderung ist hier nicht gültig</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>der Zielordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>der Zielordner kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>im Zielordner ist kein Name dafür frei</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>der Zielordner ist nicht mehr der für diese Bereinigung vorbereitete</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>der Zielordner ist kein Ordner</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>der Zielordner oder ein Ordner darüber ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>das Volume ist schreibgeschützt</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>es gibt keine behaltene Kopie</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>es gibt keinen Zielordner</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>ein Ordner über der behaltenen Kopie ist kein Ordner</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>ein Ordner über der behaltenen Kopie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>andere können die behaltene Kopie umbenennen oder entfernen</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>die behaltene Kopie hat keinen absoluten Pfad</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>der Pfad der behaltenen Kopie ist nicht eindeutig</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>die behaltene Kopie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>andere können die behaltene Kopie ändern</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>ein Ordner über der behaltenen Kopie ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>die behaltene Kopie wurde inzwischen ersetzt</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>es wurde während der Bereinigung geändert</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>die behaltene Kopie wurde während der Bereinigung geändert</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>es wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>die behaltene Kopie wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>es ist die eigene Aufzeichnung des Programms</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>die behaltene Kopie ist die eigene Aufzeichnung des Programms</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>es liegt im Speicher eines Containers</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>die behaltene Kopie liegt im Speicher eines Containers</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>die Liste der eingehängten Volumes kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>mit den Rechten hier lässt sich nicht feststellen, ob ein Programm hineinschreibt</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>mit den Rechten hier lässt sich nicht feststellen, ob ein Programm in die behaltene Kopie schreibt</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>sein Volume oder dieses System kann nicht feststellen, ob ein Programm hineinschreibt</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>sein Volume kann nicht feststellen, ob ein Programm hineinschreibt</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>das Volume der behaltenen Kopie oder dieses System kann nicht feststellen, ob ein Programm hineinschreibt</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>die behaltene Kopie wurde während der Bereinigung verschoben</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>die behaltene Kopie ist nicht mehr da</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>es wurde während der Bereinigung verschoben oder entfernt</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>sein Volume kann es nicht in einem Schritt gegen einen Link tauschen</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>andere können darin schreiben und so QuarnelDir wegbewegen oder ihren eigenen an seine Stelle setzen</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>er gehört einem anderen Benutzer, der QuarnelDir wegbewegen könnte</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>andere können in den Ordner %1 darüber schreiben und ihn so samt QuarnelDir wegbewegen und ihren eigenen an seine Stelle setzen</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>der Ordner %1 darüber gehört einem anderen Benutzer, der ihn samt QuarnelDir wegbewegen und seinen eigenen an seine Stelle setzen könnte</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>der Ordner des Links gehört nicht dem Benutzer</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>im Ordner des Links darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>der Link wurde seit seiner Erstellung verändert</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>der Link liegt auf einem anderen Volume</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 wurde nach %2 zurückgelegt, wo eine Bereinigung einen Link darauf angelegt hatte.</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 bleibt, da der von einer Bereinigung angelegte Link %2 darauf verweist und es nicht dorthin zurückgelegt werden kann: %3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>die Liste der angelegten Verknüpfungen konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>der eigene Ordner des Benutzers ist nicht bekannt</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>an ihrer Stelle steht etwas anderes</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>der Ordner %1 gehört nicht dem Benutzer selbst, oder andere dürfen darin schreiben</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>die Liste der angelegten Verknüpfungen in %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>sie ist größer, als eine Liste der angelegten Verknüpfungen sein kann</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>sie enthält bereits so viele Verknüpfungen, wie sie fassen kann</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>der Pfad ist zu lang für die Liste der angelegten Verknüpfungen</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>sie hat die Nummer einer Datei, auf die ein angelegter Link verweist, kann aber eine andere Datei sein</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>ein angelegter Link kann darauf verweisen</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>der Link ist nicht mehr an seinem Ort und wurde vielleicht verschoben</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>sie trägt den Namen der Datei, auf die ein angelegter Link verweist und die nicht mehr dort ist, und könnte diese Datei sein, neu gespeichert</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>ein von einer Bereinigung angelegter Link verweist darauf</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 bleibt: %2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>der Benutzer hat keinen Benutzerordner</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n Datei ging an den Ort des Links zurück, den eine Bereinigung auf sie angelegt hatte:</numerusform>
            <numerusform>%n Dateien gingen an die Orte der Links zurück, die eine Bereinigung auf sie angelegt hatte:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>%n Datei bleibt, da ein von einer Bereinigung angelegter Link auf sie verweist und sie nicht dorthin zurück kann: %1</numerusform>
            <numerusform>%n Dateien bleiben, da von einer Bereinigung angelegte Links auf sie verweisen und sie nicht dorthin zurück können: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n Datei bleibt: %1</numerusform>
            <numerusform>%n Dateien bleiben: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (Link: %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n Objekt wurde nicht entfernt: %1</numerusform>
            <numerusform>%n Objekte wurden nicht entfernt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n Objekt wurde nicht verschoben: %1</numerusform>
            <numerusform>%n Objekte wurden nicht verschoben: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n Objekt wurde nicht durch eine Verknüpfung ersetzt: %1</numerusform>
            <numerusform>%n Objekte wurden nicht durch eine Verknüpfung ersetzt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>sie sind nicht vorhanden</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>sie sind Ordner</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>sie liegen auf einem anderen Volume</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>sie werden gerade verwendet</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>sie wurden inzwischen ersetzt</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>ihre Namen sind schon vergeben</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>ihre Namen sind zu lang</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>die Dateien sind zu groß</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>jedes ist der Stammordner oder ein Ordner darüber</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>die Pfade sind leer</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>die Pfade sind nicht absolut</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>die Pfade enthalten ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>die Pfade lassen sich in der Kodierung des Dateisystems nicht schreiben</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>die Pfade liegen außerhalb des Stammordners</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>die Pfade enthalten einen Bestandteil "%1"</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>ein Ordner über jedem Objekt ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>sie wurden angehalten, bevor alles davon entfernt war</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>die Objekte wurden durch andere ersetzt</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>die Objekte können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>die Objekte sind unveränderlich oder nur erweiterbar</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>sie sind Aliasse auf andere Dateien</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>sie sind keine normalen Dateien</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>die Kopien sind die behaltenen Dateien selbst</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>die Objekte wurden inzwischen ersetzt</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>dort, wo die Aliasse hingehören, steht etwas anderes</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>ein Ordner über jedem Objekt fehlt</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>die Namen sind zu lang für Aliasse auf ihre Archive</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>sie sind weder Dateien noch Ordner</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>die Namen sind zu lang für ihre Archive</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>im Zielordner sind keine Namen dafür frei</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>sie wurden angehalten, bevor das Verschieben fertig war</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>während der Archivierung hat sich an jedem Objekt etwas geändert und wurde so belassen</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>während der Archivierung wurde in jedes Objekt etwas gelegt und dort belassen</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>von einer Bereinigung angelegte Links verweisen darauf</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>sie tragen die Namen von Dateien, auf die angelegte Links verweisen und die nicht mehr dort sind, und könnten diese Dateien sein, neu gespeichert</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>sie haben die Nummern von Dateien, auf die angelegte Links verweisen, können aber andere Dateien sein</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>angelegte Links können darauf verweisen</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>die Links sind nicht mehr an ihrem Ort und wurden vielleicht verschoben</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>die Links liegen auf einem anderen Volume</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>die Links wurden seit ihrer Erstellung verändert</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>die Ordner der Links gehören nicht dem Benutzer</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>in den Ordnern der Links darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>die Archive können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>die Archive können nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>die Archive enthalten nicht, was geschrieben wurde</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>die Archive wurden inzwischen ersetzt</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1; ein Teil jedes Objekts ist fort, sein Archiv bleibt erhalten</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>ein anderes Programm verwendet es gerade</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>der Benutzer %1 ist auf diesem Rechner nicht bekannt</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>die Rechte des Benutzers %1 konnten nicht angenommen werden</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>es nahm den Platz eines Links ein, den eine abgebrochene Bereinigung angelegt hatte</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>ein Programm hat hineingeschrieben, während eine abgebrochene Bereinigung es durch einen Link ersetzte: es steht wieder unter seinem Namen, anstelle des Links</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>ein Programm hat hineingeschrieben, während eine abgebrochene Bereinigung es durch einen Link ersetzte: es steht wieder unter seinem Namen</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>ein Programm hat hineingeschrieben, und auch in die Datei, zu der sein Link führt, während eine abgebrochene Bereinigung es durch einen Link ersetzte: es bleibt daneben</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>ein Programm hat hineingeschrieben, während eine abgebrochene Bereinigung es durch einen Link ersetzte, und unter seinem Namen steht nun etwas anderes: es bleibt daneben</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>eine abgebrochene Bereinigung hat es von seinem Namen genommen, um es durch einen Link zu ersetzen: es steht wieder unter seinem Namen</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>eine abgebrochene Bereinigung hat es von seinem Namen genommen, um es durch einen Link zu ersetzen, und dort steht nun etwas anderes: es bleibt daneben</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>ein abgebrochener Link-Schritt daran ist noch nicht abgeschlossen</translation>
    </message>
</context>
</TS>
