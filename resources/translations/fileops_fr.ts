<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 est arrivé dans l'élément après son examen</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 ne peut pas être modifié (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 est un point de montage</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 est un autre volume</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 est immuable ou en ajout seul</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 est trop imbriqué pour être parcouru</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 n'est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 n'est pas un dossier propre à cet utilisateur</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 protège ce qui appartient à d'autres</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 se trouve à l'emplacement de son alias</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>%1 a été remplacé entre-temps</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1 ; son nom a été pris entre-temps, il s'appelle donc maintenant %2 dans le même dossier</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1 ; une partie de l'élément a disparu, son archive est conservée</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>un dossier au-dessus de l'élément est un lien symbolique</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>un dossier au-dessus de l'élément est absent</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>un nom sur le disque n'est pas valide dans l'encodage du système de fichiers</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n'est pas un dossier</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>un lien symbolique fait obstacle</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n'existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c'est un dossier</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>c'est un alias vers un autre fichier</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>il est en cours d'utilisation</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>ce n'est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>c'est le dossier « / »</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>c'est le dossier racine ou un dossier au-dessus</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>il se trouve sur un autre volume</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>il a été remplacé entre-temps</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>l'opération a été arrêtée avant que tout soit supprimé</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>l'opération a été arrêtée avant la fin du déplacement</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>aucune archive ne peut être créée dans %1</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>d'autres peuvent supprimer ou remplacer le contenu du dossier cible</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>autre chose se trouve à l'emplacement de l'alias</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>quelque chose y est monté</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>une partie de l'élément a changé pendant son archivage et a été laissée telle quelle</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>quelque chose a été placé dans l'élément pendant son archivage et y a été laissé</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>l'archive ne peut pas être relue</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>l'archive ne peut pas être écrite</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>l'archive ne contient pas ce qui a été écrit</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>l'archive a été remplacée entre-temps</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>la copie est le fichier conservé lui-même</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>le disque n'a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>les fichiers diffèrent</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>le dossier n'est pas vide</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>l'élément ne peut pas être lu</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>l'élément est immuable ou en ajout seul</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>l'élément a été remplacé par un autre</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>l'élément a été remplacé entre-temps</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>l'élément a été remplacé entre-temps ; son archive reste à %1</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>le dossier de l'élément</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>la copie conservée n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>l'alias %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>le déplacement ne peut pas être consigné</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>le déplacement ne peut pas être consigné (%1)</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>le nom est déjà pris</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>le nom est trop long pour un alias vers son archive</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>le nom est trop long pour son archive</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>l'opération n'est pas autorisée</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>le chemin ne peut pas s'écrire dans l'encodage du système de fichiers</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>le chemin contient un élément « %1 »</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>le chemin contient un caractère NUL</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>le chemin est vide</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>le chemin n'est pas absolu</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>le chemin est en dehors du dossier racine</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>la demande n'est pas valable ici</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>le dossier cible appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>le dossier cible ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>le dossier cible n'a plus de nom libre pour lui</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>le dossier cible n'est plus celui préparé pour ce nettoyage</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>le dossier cible n'est pas un dossier</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>le dossier cible ou un dossier au-dessus est un lien symbolique</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>le volume est en lecture seule</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>il n'y a pas de copie conservée</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>il n'y a pas de dossier cible</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>un dossier au-dessus de la copie conservée n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>un dossier au-dessus de la copie conservée appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>d&apos;autres peuvent renommer ou supprimer la copie conservée</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>la copie conservée n&apos;a pas de chemin absolu</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>le chemin de la copie conservée n&apos;est pas propre</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>la copie conservée appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>d&apos;autres peuvent modifier la copie conservée</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>un dossier au-dessus de la copie conservée est un lien symbolique</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>la copie conservée a été remplacée entre-temps</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>il a été modifié pendant le nettoyage</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>la copie conservée a été modifiée pendant le nettoyage</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>il est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>la copie conservée est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>c&apos;est le propre registre du programme</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>la copie conservée est le propre registre du programme</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>il se trouve dans le stockage d&apos;un conteneur</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>la copie conservée se trouve dans le stockage d&apos;un conteneur</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>la liste des volumes montés ne peut pas être lue</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>les droits ici ne permettent pas de savoir si un programme y écrit</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>les droits ici ne permettent pas de savoir si un programme écrit dans la copie conservée</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>son volume ou ce système ne permet pas de savoir si un programme y écrit</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>son volume ne permet pas de savoir si un programme y écrit</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>le volume de la copie conservée ou ce système ne permet pas de savoir si un programme y écrit</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>la copie conservée a été déplacée pendant le nettoyage</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>la copie conservée a disparu</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>il a été déplacé ou supprimé pendant le nettoyage</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>son volume ne permet pas de l'échanger contre un lien en une seule étape</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>d'autres peuvent y écrire et pourraient ainsi déplacer QuarnelDir ou mettre le leur à sa place</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>il appartient à un autre utilisateur, qui pourrait déplacer QuarnelDir</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>d'autres peuvent écrire dans le dossier %1 qui le contient et pourraient ainsi le déplacer avec QuarnelDir et mettre le leur à sa place</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>le dossier %1 qui le contient appartient à un autre utilisateur, qui pourrait le déplacer avec QuarnelDir et mettre le sien à sa place</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>le dossier du lien n'appartient pas à l'utilisateur</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>il n'y a pas le droit d'écrire dans le dossier du lien</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>le lien a changé depuis sa création</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>le lien se trouve sur un autre volume</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 a été remis à %2, où un nettoyage avait créé un lien vers lui.</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 reste, car le lien %2 créé par un nettoyage y mène et il ne peut pas y être remis : %3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>la liste des liens créés n'a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>le dossier propre de l'utilisateur n'est pas connu</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>autre chose se trouve à sa place</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>le dossier %1 n'appartient pas à l'utilisateur lui-même, ou d'autres peuvent y écrire</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>la liste des liens créés dans %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 est endommagé</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>elle est plus grande que ne peut l'être une liste des liens créés</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>elle contient déjà autant de liens qu'elle le peut</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>le chemin est trop long pour figurer dans la liste des liens créés</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>il porte le numéro d'un fichier vers lequel mène un lien créé, mais peut être un autre fichier</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>un lien créé peut y mener</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>le lien n'est plus à sa place et a peut-être été déplacé</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>il porte le nom du fichier vers lequel mène un lien créé, qui n&apos;est plus là, et peut être ce fichier enregistré à nouveau</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>un lien créé par un nettoyage y mène</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 reste : %2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>l'utilisateur n'a pas de dossier de départ</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n fichier est revenu à la place du lien qu'un nettoyage avait créé vers lui :</numerusform>
            <numerusform>%n fichiers sont revenus aux places des liens qu'un nettoyage avait créés vers eux :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>%n fichier reste, car le lien créé par un nettoyage y mène et il ne peut pas y revenir : %1</numerusform>
            <numerusform>%n fichiers restent, car les liens créés par un nettoyage y mènent et ils ne peuvent pas y revenir : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n fichier reste : %1</numerusform>
            <numerusform>%n fichiers restent : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (lien : %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n élément n&apos;a pas été supprimé : %1</numerusform>
            <numerusform>%n éléments n&apos;ont pas été supprimés : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n élément n&apos;a pas été déplacé : %1</numerusform>
            <numerusform>%n éléments n&apos;ont pas été déplacés : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n élément n&apos;a pas été remplacé par un lien : %1</numerusform>
            <numerusform>%n éléments n&apos;ont pas été remplacés par un lien : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>ils n'existent pas</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>ce sont des dossiers</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>ils se trouvent sur un autre volume</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>ils sont en cours d'utilisation</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>ils ont été remplacés entre-temps</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>leurs noms sont déjà pris</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>leurs noms sont trop longs</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>les fichiers sont trop volumineux</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>chacun est le dossier racine ou un dossier au-dessus</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>les chemins sont vides</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>les chemins ne sont pas absolus</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>les chemins contiennent un caractère NUL</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>les chemins ne peuvent pas s'écrire dans l'encodage du système de fichiers</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>les chemins sont en dehors du dossier racine</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>les chemins contiennent un élément « %1 »</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>un dossier au-dessus de chaque élément est un lien symbolique</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>l'opération a été arrêtée avant que tout soit supprimé</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>les éléments ont été remplacés par d'autres</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>les éléments ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>les éléments sont immuables ou en ajout seul</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>ce sont des alias vers d'autres fichiers</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>ce ne sont pas des fichiers ordinaires</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>les copies sont les fichiers conservés eux-mêmes</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>les éléments ont été remplacés entre-temps</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>autre chose se trouve à l'emplacement des alias</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>un dossier au-dessus de chaque élément est absent</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>les noms sont trop longs pour des alias vers leurs archives</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>ce ne sont ni des fichiers ni des dossiers</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>les noms sont trop longs pour leurs archives</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>le dossier cible n'a plus de noms libres pour eux</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>l'opération a été arrêtée avant la fin du déplacement</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>une partie de chaque élément a changé pendant son archivage et a été laissée telle quelle</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>quelque chose a été placé dans chaque élément pendant son archivage et y a été laissé</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>des liens créés par un nettoyage y mènent</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>ils portent les noms de fichiers vers lesquels mènent des liens créés, qui ne sont plus là, et peuvent être ces fichiers enregistrés à nouveau</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>ils portent les numéros de fichiers vers lesquels mènent des liens créés, mais peuvent être d'autres fichiers</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>des liens créés peuvent y mener</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>les liens ne sont plus à leur place et ont peut-être été déplacés</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>les liens se trouvent sur un autre volume</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>les liens ont changé depuis leur création</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>les dossiers des liens n'appartiennent pas à l'utilisateur</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>il n'y a pas le droit d'écrire dans les dossiers des liens</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>les archives ne peuvent pas être écrites</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>les archives ne peuvent pas être relues</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>les archives ne contiennent pas ce qui a été écrit</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>les archives ont été remplacées entre-temps</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1 ; une partie de chaque élément a disparu, son archive est conservée</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>un autre programme l&apos;utilise en ce moment</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>l&apos;utilisateur %1 n&apos;est pas connu sur cette machine</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>les droits de l&apos;utilisateur %1 n&apos;ont pas pu être pris</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>il a pris la place d’un lien créé par un nettoyage interrompu</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>un programme y a écrit pendant qu’un nettoyage interrompu le remplaçait par un lien : il a retrouvé son nom, à la place du lien</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>un programme y a écrit pendant qu’un nettoyage interrompu le remplaçait par un lien : il a retrouvé son nom</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>un programme y a écrit, ainsi que dans le fichier où mène son lien, pendant qu’un nettoyage interrompu le remplaçait par un lien : il reste à côté</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>un programme y a écrit pendant qu’un nettoyage interrompu le remplaçait par un lien, et autre chose porte maintenant son nom : il reste à côté</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>un nettoyage interrompu l’a retiré de son nom pour le remplacer par un lien : il a retrouvé son nom</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>un nettoyage interrompu l’a retiré de son nom pour le remplacer par un lien, et autre chose s’y trouve maintenant : il reste à côté</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>une étape de lien interrompue le concernant n’est pas encore réglée</translation>
    </message>
</context>
</TS>
