<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 came into the item after it was looked at</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 cannot be changed (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 cannot be made</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 is a mount point</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 is another volume</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 is immutable or append-only</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 is nested too deep to be looked through</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 is not a file or folder</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 is not this user's own folder</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 keeps what others own</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 stands where its link goes</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>%1 was replaced meanwhile</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1; its name was taken meanwhile, so it is now named %2 in the same folder</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1; part of the item went, its archive stays</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>a folder above the item is a symbolic link</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>a folder above the item is missing</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>a name on disk is not valid in the file-system encoding</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>a symbolic link is in the way</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>it is a link to another file</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>it is not a file or folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>it is the folder "/"</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>it is the root folder or a folder above it</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>it lies on another volume</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>it was replaced meanwhile</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>it was stopped before all of it was removed</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>it was stopped before the move was finished</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>no archive can be made in %1</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>others may remove or replace what is in the target folder</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>something else stands where the link goes</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>something is mounted there</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>something of the item changed while it was archived and was left as it is</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>something was put into the item while it was archived and was left in it</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>the archive cannot be read back</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>the archive cannot be written</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>the archive does not hold what was written</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>the archive was replaced meanwhile</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>the copy is the kept file itself</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>the files differ</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>the item cannot be read</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>the item is immutable or append-only</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>the item was replaced by another</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>the item was replaced meanwhile</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>the item was replaced meanwhile; its archive stays at %1</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>the item's folder</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>the kept copy is not a regular file</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>the link %1 cannot be read</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>the move cannot be recorded</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>the move cannot be recorded (%1)</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>the name is taken</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>the name is too long for a link to its archive</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>the name is too long for its archive</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>the path cannot be spelled in the file-system encoding</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>the path has a "%1" component</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>the path holds a NUL character</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>the path is empty</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>the path is not absolute</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>the path is outside the root folder</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>the request is not valid here</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>the target folder belongs to another user</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>the target folder cannot be opened (%1)</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>the target folder has no free name for it</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>the target folder is no longer the one prepared for this clean-up</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>the target folder is not a folder</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>the target folder or a folder above it is a symbolic link</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>the volume is read-only</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>there is no kept copy</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>there is no target folder</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>a folder above the kept copy is not a folder</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>a folder above the kept copy belongs to another user</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>others may rename or remove the kept copy</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>the kept copy has no absolute path</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>the kept copy has no clean path</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>the kept copy belongs to another user</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>others may change the kept copy</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>a folder above the kept copy is a symbolic link</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>the kept copy was replaced meanwhile</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>it changed during the clean-up</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>the kept copy changed during the clean-up</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>it is in use by another program</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>the kept copy is in use by another program</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>it is the program's own record</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>the kept copy is the program's own record</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>it lies in a container's storage</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>the kept copy lies in a container's storage</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>the list of mounted volumes cannot be read</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>the rights here cannot tell whether a program is writing it</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>the rights here cannot tell whether a program is writing the kept copy</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>its volume or this system cannot tell whether a program is writing it</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>its volume cannot tell whether a program is writing it</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>the kept copy's volume or this system cannot tell whether a program is writing it</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>the kept copy moved during the clean-up</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>the kept copy is gone</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>it was moved or removed during the clean-up</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>its volume cannot swap it for a link in one step</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>others may write in it, so they could move QuarnelDir away or put theirs in its place</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>it belongs to another user, who could move QuarnelDir away</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>the link's folder is not the user's own</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>there is no right to write in the link's folder</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>the link has changed since it was made</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>the link is on another volume</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 went back to %2, where a clean-up had made a link to it.</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>the record of links made could not be written: %1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>the user's own folder is not known</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>something else stands in its place</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>the folder %1 is not the user's own, or others may write in it</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>the record of links made in %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 is damaged</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>it is larger than a record of links made can be</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>it holds as many links as it can</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>the path is too long to be on record</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>it has the number of a file a made link leads to, but may be another file</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>a made link may lead to it</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>the link is no longer in its place and may have been moved</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>a link a clean-up made leads to it</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 stays: %2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>the user has no home folder</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n file went back to the place of the link a clean-up had made to it:</numerusform>
            <numerusform>%n files went back to the places of the links a clean-up had made to them:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>%n file stays, as the link a clean-up made leads to it and it cannot go back there: %1</numerusform>
            <numerusform>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n file stays: %1</numerusform>
            <numerusform>%n files stay: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (link: %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n item was not removed: %1</numerusform>
            <numerusform>%n items were not removed: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n item was not moved: %1</numerusform>
            <numerusform>%n items were not moved: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n item was not replaced by a link: %1</numerusform>
            <numerusform>%n items were not replaced by a link: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>they do not exist</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>they are folders</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>they lie on another volume</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>they are in use</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>they were replaced meanwhile</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>their names are taken</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>their names are too long</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>the files are too large</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>each is the root folder or a folder above it</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>the paths are empty</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>the paths are not absolute</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>the paths hold a NUL character</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>the paths cannot be spelled in the file-system encoding</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>the paths are outside the root folder</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>the paths have a "%1" component</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>a folder above each item is a symbolic link</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>they were stopped before all of them were removed</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>the items were replaced by others</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>the items cannot be read</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>the items are immutable or append-only</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>they are links to other files</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>they are not regular files</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>the copies are the kept files themselves</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>the items were replaced meanwhile</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>something else stands where the links go</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>a folder above each item is missing</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>the names are too long for links to their archives</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>they are not files or folders</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>the names are too long for their archives</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>the target folder has no free names for them</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>they were stopped before the move was finished</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>something of each item changed while it was archived and was left as it is</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>something was put into each item while it was archived and was left in it</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>links a clean-up made lead to them</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>they have the numbers of files made links lead to, but may be other files</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>made links may lead to them</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>the links are no longer in their places and may have been moved</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>the links are on another volume</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>the links have changed since they were made</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>the links' folders are not the user's own</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>there is no right to write in the links' folders</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>the archives cannot be written</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>the archives cannot be read back</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>the archives do not hold what was written</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>the archives were replaced meanwhile</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1; part of each item went, its archive stays</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>another program keeps it in use</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>the user %1 is not known to this machine</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>the rights of the user %1 could not be taken</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>it took the place of a link a clean-up made, which was cut short</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>a link step on it that was cut short is not settled yet</translation>
    </message>
</context>
</TS>
