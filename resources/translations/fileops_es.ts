<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 entró en el elemento después de revisarlo</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 no se puede modificar (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 no se puede crear</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 es un punto de montaje</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 es otro volumen</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 es inmutable o de solo anexado</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 está anidado a demasiada profundidad para revisarlo</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 no es un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 no es una carpeta propia de este usuario</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 protege lo que pertenece a otros</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 está donde va su alias</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>%1 se ha sustituido mientras tanto</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1; su nombre fue ocupado mientras tanto, así que ahora se llama %2 en la misma carpeta</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1; parte del elemento se ha eliminado, su archivo se conserva</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>una carpeta por encima del elemento es un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>falta una carpeta por encima del elemento</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>un nombre del disco no es válido en la codificación del sistema de archivos</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>un enlace simbólico se interpone</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>es un alias de otro archivo</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está en uso</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>no es un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>es la carpeta «/»</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>es la carpeta raíz o una carpeta superior</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>está en otro volumen</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>se ha sustituido mientras tanto</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>se detuvo antes de que se eliminara todo</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>se detuvo antes de que terminara el traslado</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>no se puede crear ningún archivo comprimido en %1</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>otros pueden eliminar o sustituir el contenido de la carpeta de destino</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>hay otra cosa donde va el alias</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>hay algo montado ahí</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>algo del elemento cambió mientras se archivaba y se dejó tal como está</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>se puso algo en el elemento mientras se archivaba y se dejó ahí</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>el archivo comprimido no se puede volver a leer</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>el archivo comprimido no se puede escribir</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>el archivo comprimido no contiene lo que se escribió</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>el archivo comprimido se ha sustituido mientras tanto</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>la copia es el propio archivo conservado</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer ni escribir en el disco</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>los archivos son distintos</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la carpeta no está vacía</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>el elemento no se puede leer</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>el elemento es inmutable o de solo anexado</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>el elemento se ha sustituido por otro</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>el elemento se ha sustituido mientras tanto</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>el elemento se ha sustituido mientras tanto; su archivo se conserva en %1</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>la carpeta del elemento</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>la copia conservada no es un archivo normal</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>el alias %1 no se puede leer</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>el traslado no se puede registrar</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>el traslado no se puede registrar (%1)</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>el nombre ya está en uso</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>el nombre es demasiado largo para un alias de su archivo comprimido</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>el nombre es demasiado largo para su archivo comprimido</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>la operación no está permitida</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>la ruta no se puede escribir en la codificación del sistema de archivos</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>la ruta contiene un componente «%1»</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>la ruta contiene un carácter NUL</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>la ruta está vacía</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>la ruta no es absoluta</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>la ruta está fuera de la carpeta raíz</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>la solicitud no es válida aquí</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>la carpeta de destino pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>la carpeta de destino no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>la carpeta de destino no tiene ningún nombre libre para él</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>la carpeta de destino ya no es la preparada para esta limpieza</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>la carpeta de destino no es una carpeta</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>la carpeta de destino o una carpeta superior es un enlace simbólico</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>el volumen es de solo lectura</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>no hay ninguna copia conservada</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>no hay carpeta de destino</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>una carpeta por encima de la copia conservada no es una carpeta</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>una carpeta por encima de la copia conservada pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>otros pueden renombrar o eliminar la copia conservada</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>la copia conservada no tiene una ruta absoluta</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>la ruta de la copia conservada no es limpia</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>la copia conservada pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>otros pueden modificar la copia conservada</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>una carpeta por encima de la copia conservada es un enlace simbólico</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>la copia conservada fue reemplazada mientras tanto</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>cambió durante la limpieza</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>la copia conservada cambió durante la limpieza</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>está en uso por otro programa</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>la copia conservada está en uso por otro programa</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>es el propio registro del programa</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>la copia conservada es el propio registro del programa</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>está en el almacenamiento de un contenedor</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>la copia conservada está en el almacenamiento de un contenedor</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>no se puede leer la lista de volúmenes montados</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>con los derechos de aquí no se puede saber si un programa lo está escribiendo</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>con los derechos de aquí no se puede saber si un programa está escribiendo la copia conservada</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>su volumen o este sistema no puede saber si un programa lo está escribiendo</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>su volumen no puede saber si un programa lo está escribiendo</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>el volumen de la copia conservada o este sistema no puede saber si un programa la está escribiendo</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>la copia conservada se movió durante la limpieza</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>la copia conservada ya no está</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>se movió o se eliminó durante la limpieza</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>su volumen no puede cambiarlo por un enlace en un solo paso</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>otros pueden escribir en ella, así que podrían mover QuarnelDir a otro lugar o poner la suya en su sitio</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>pertenece a otro usuario, que podría mover QuarnelDir a otro lugar</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>otros pueden escribir en la carpeta %1 que la contiene, así que podrían moverla a otro lugar junto con QuarnelDir y poner la suya en su sitio</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>la carpeta %1 que la contiene pertenece a otro usuario, que podría moverla a otro lugar junto con QuarnelDir y poner la suya en su sitio</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>la carpeta del enlace no es del usuario</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>no hay permiso para escribir en la carpeta del enlace</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>el enlace ha cambiado desde que se creó</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>el enlace está en otro volumen</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 volvió a %2, donde una limpieza había creado un enlace a él.</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 se queda, porque el enlace %2 creado por una limpieza lleva a él y no puede volver allí: %3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>no se pudo escribir la lista de enlaces creados: %1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>no se conoce la carpeta propia del usuario</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>otra cosa ocupa su lugar</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>la carpeta %1 no es propia del usuario, u otros pueden escribir en ella</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>no se puede leer la lista de enlaces creados en %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 está dañado</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>es más grande de lo que puede ser una lista de enlaces creados</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>ya contiene tantos enlaces como puede</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>la ruta es demasiado larga para constar en la lista de enlaces creados</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>tiene el número de un archivo al que lleva un enlace creado, pero puede ser otro archivo</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>un enlace creado puede llevar a él</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>el enlace ya no está en su lugar y puede haberse movido</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>lleva el nombre del archivo al que lleva un enlace creado, que ya no está allí, y puede ser ese archivo guardado de nuevo</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>un enlace creado por una limpieza lleva a él</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 se queda: %2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>el usuario no tiene carpeta de inicio</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n archivo volvió al lugar del enlace que una limpieza había creado hacia él:</numerusform>
            <numerusform>%n archivos volvieron a los lugares de los enlaces que una limpieza había creado hacia ellos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>%n archivo se queda, ya que el enlace creado por una limpieza lleva a él y no puede volver allí: %1</numerusform>
            <numerusform>%n archivos se quedan, ya que los enlaces creados por una limpieza llevan a ellos y no pueden volver allí: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n archivo se queda: %1</numerusform>
            <numerusform>%n archivos se quedan: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (enlace: %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n elemento no se ha eliminado: %1</numerusform>
            <numerusform>%n elementos no se han eliminado: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n elemento no se ha movido: %1</numerusform>
            <numerusform>%n elementos no se han movido: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n elemento no se ha sustituido por un enlace: %1</numerusform>
            <numerusform>%n elementos no se han sustituido por un enlace: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>no existen</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>son carpetas</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>están en otro volumen</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>están en uso</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>se han sustituido mientras tanto</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>sus nombres ya están en uso</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>sus nombres son demasiado largos</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>los archivos son demasiado grandes</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>cada uno es la carpeta raíz o una carpeta superior</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>las rutas están vacías</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>las rutas no son absolutas</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>las rutas contienen un carácter NUL</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>las rutas no se pueden escribir en la codificación del sistema de archivos</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>las rutas están fuera de la carpeta raíz</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>las rutas contienen un componente «%1»</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>una carpeta por encima de cada elemento es un enlace simbólico</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>se detuvieron antes de que se eliminara todo</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>los elementos se han sustituido por otros</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>los elementos no se pueden leer</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>los elementos son inmutables o de solo anexado</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>son alias de otros archivos</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>no son archivos normales</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>las copias son los propios archivos conservados</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>los elementos se han sustituido mientras tanto</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>hay otra cosa donde van los alias</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>falta una carpeta por encima de cada elemento</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>los nombres son demasiado largos para alias de sus archivos comprimidos</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>no son archivos ni carpetas</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>los nombres son demasiado largos para sus archivos comprimidos</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>la carpeta de destino no tiene nombres libres para ellos</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>se detuvieron antes de que terminara el traslado</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>algo de cada elemento cambió mientras se archivaba y se dejó tal como está</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>se puso algo en cada elemento mientras se archivaba y se dejó ahí</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>enlaces creados por una limpieza llevan a ellos</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>llevan los nombres de archivos a los que llevan enlaces creados, que ya no están allí, y pueden ser esos archivos guardados de nuevo</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>tienen los números de archivos a los que llevan enlaces creados, pero pueden ser otros archivos</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>enlaces creados pueden llevar a ellos</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>los enlaces ya no están en su lugar y pueden haberse movido</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>los enlaces están en otro volumen</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>los enlaces han cambiado desde que se crearon</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>las carpetas de los enlaces no son del usuario</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>no hay permiso para escribir en las carpetas de los enlaces</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>los archivos comprimidos no se pueden escribir</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>los archivos comprimidos no se pueden volver a leer</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>los archivos comprimidos no contienen lo que se escribió</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>los archivos comprimidos se han sustituido mientras tanto</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1; parte de cada elemento se ha eliminado, su archivo se conserva</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>otro programa lo está usando</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>el usuario %1 no es conocido en este equipo</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>no se pudieron tomar los derechos del usuario %1</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>ocupó el lugar de un enlace creado por una limpieza interrumpida</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>un programa escribió en él mientras una limpieza interrumpida lo sustituía por un enlace: vuelve a estar con su nombre, en lugar del enlace</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>un programa escribió en él mientras una limpieza interrumpida lo sustituía por un enlace: vuelve a estar con su nombre</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>un programa escribió en él, y en el archivo al que lleva su enlace, mientras una limpieza interrumpida lo sustituía por un enlace: se queda a su lado</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>un programa escribió en él mientras una limpieza interrumpida lo sustituía por un enlace, y ahora hay otra cosa con su nombre: se queda a su lado</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>una limpieza interrumpida lo quitó de su nombre para sustituirlo por un enlace: vuelve a estar con su nombre</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>una limpieza interrumpida lo quitó de su nombre para sustituirlo por un enlace, y ahora hay otra cosa allí: se queda a su lado</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>un paso de enlace interrumpido sobre él aún no está resuelto</translation>
    </message>
</context>
</TS>
