<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QDialog</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Images (*)</source>
        <translation>Imágenes (*)</translation>
    </message>
</context>
<context>
    <name>QVexilonMacSettings</name>
    <message>
        <source>Document Files(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Archivos de documento(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</source>
        <translation>Archivos gráficos(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</translation>
    </message>
    <message>
        <source>Movie Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Archivos de vídeo(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</source>
        <translation>Archivos comprimidos(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</source>
        <translation>Archivos de sonido(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</source>
        <translation>Archivos de aplicación(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</translation>
    </message>
    <message>
        <source>Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</source>
        <translation>Archivos de máquina virtual(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</translation>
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
        <translation>6 meses</translation>
    </message>
    <message>
        <source>9 Month</source>
        <translation>9 meses</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>1.5 Year</source>
        <translation>1,5 años</translation>
    </message>
    <message>
        <source>2 Year</source>
        <translation>2 años</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Folder Search</source>
        <translation>Búsqueda de carpetas</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>Lista de exclusión</translation>
    </message>
    <message>
        <source>   Language Resources</source>
        <translation>   Recursos de idioma</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Inicio sesión</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Your software has all latest updates installed.</source>
        <translation>Su software tiene instaladas todas las actualizaciones.</translation>
    </message>
    <message>
        <source>There are no updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>The launch agent for all users was not written: %1 can be changed by users other than root. Move Vexilon Mac to a folder that only root can change.</source>
        <translation>No se ha escrito el agente de inicio para todos los usuarios: %1 puede ser modificado por usuarios distintos de root. Mueva Vexilon Mac a una carpeta que solo root pueda modificar.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you want to exit Vexilon Mac?</source>
        <translation>¿Desea salir de Vexilon Mac?</translation>
    </message>
    <message>
        <source>File Preferences</source>
        <translation>Preferencias de archivos</translation>
    </message>
    <message>
        <source>  Include iOS device backup in the search.</source>
        <translation>  Incluir copias de seguridad de dispositivos iOS en la búsqueda.</translation>
    </message>
    <message>
        <source>Cleanup Preferences</source>
        <translation>Preferencias de limpieza</translation>
    </message>
    <message>
        <source>Folder Search Preferences</source>
        <translation>Preferencias de búsqueda</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>Preferencias generales</translation>
    </message>
    <message>
        <source>Scheduler Preferences</source>
        <translation>Preferencias del programador</translation>
    </message>
    <message>
        <source>Language Preferences</source>
        <translation>Preferencias de idiomas</translation>
    </message>
    <message>
        <source>Ignore List Preferences</source>
        <translation>Preferencias de la lista de exclusión</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Seleccionar categoría</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Seleccionar archivo de sonido</translation>
    </message>
    <message>
        <source>WAV(*.wav)</source>
        <translation>WAV(*.wav)</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Save your system password so that scheduled maintenance runs without asking for it?</source>
        <translation>¿Guardar la contraseña del sistema para que el mantenimiento programado se ejecute sin pedirla?</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Select Language files to scan for</source>
        <translation>Seleccione los archivos de idioma que buscar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Set Style to show scan result</source>
        <translation>Estilo para mostrar los resultados</translation>
    </message>
    <message>
        <source>Group by language</source>
        <translation>Agrupar por idioma</translation>
    </message>
    <message>
        <source>Group by software</source>
        <translation>Agrupar por software</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Buscar actualizaciones:</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>  Caches (User, System &amp;&amp; iOS Cache)</source>
        <translation>  Cachés (usuario, sistema &amp;&amp; iOS)</translation>
    </message>
    <message>
        <source>  Logs (User &amp;&amp; System Logs)</source>
        <translation>  Registros (usuario &amp;&amp; sistema)</translation>
    </message>
    <message>
        <source>  System Junk</source>
        <translation>  Basura del sistema</translation>
    </message>
    <message>
        <source>  Manage Extensions</source>
        <translation>  Gestionar extensiones</translation>
    </message>
    <message>
        <source>  Trashes and Leftovers</source>
        <translation>  Papeleras y restos</translation>
    </message>
    <message>
        <source>  Language Files</source>
        <translation>  Archivos de idioma</translation>
    </message>
    <message>
        <source>  Large Files</source>
        <translation>  Archivos grandes</translation>
    </message>
    <message>
        <source>  Duplicate Files</source>
        <translation>  Archivos duplicados</translation>
    </message>
    <message>
        <source>Caches &amp; Logs :</source>
        <translation>Cachés y registros :</translation>
    </message>
    <message>
        <source>Files :</source>
        <translation>Archivos :</translation>
    </message>
    <message>
        <source>Scan Boot Partition</source>
        <translation>Analizar la partición de arranque</translation>
    </message>
    <message>
        <source>Scan non Boot Partition</source>
        <translation>Analizzar otras particiones</translation>
    </message>
    <message>
        <source>  Mail Attachments</source>
        <translation>  Adjuntos de correo</translation>
    </message>
    <message>
        <source>  iTunes Junk</source>
        <translation>  Basura de iTunes</translation>
    </message>
    <message>
        <source>  Downloads</source>
        <translation>  Descargas</translation>
    </message>
    <message>
        <source>  Photo Junk</source>
        <translation>  Basura de fotos</translation>
    </message>
    <message>
        <source>Junk Files :</source>
        <translation>Archivos basura :</translation>
    </message>
    <message>
        <source>Others </source>
        <translation>Otros </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items to Scan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elementos que analizar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Languages Resources</source>
        <translation>     Recursos de idiomas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Select the languages you want to scan for removing resources&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Seleccione los idiomas cuyos recursos desea buscar para eliminarlos&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Enable automatic Mac OS service junk Cleanup</source>
        <translation>  Limpiar automáticamente la basura de servicio de Mac OS</translation>
    </message>
    <message>
        <source>  Enable automatic Windows Service junk Cleanup</source>
        <translation>  Limpiar automáticamente la basura de servicio de Windows</translation>
    </message>
    <message>
        <source>  Enable automatic trash cleanup from the external device.</source>
        <translation>  Vaciar automáticamente la papelera de los dispositivos externos.</translation>
    </message>
    <message>
        <source>  Enable automatic uninstaller (When you drag an application to trash) </source>
        <translation>  Desinstalador automático (al arrastrar una aplicación a la papelera) </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>  Do not ask before emptying trash</source>
        <translation>  No preguntar antes de vaciar la papelera</translation>
    </message>
    <message>
        <source>  Enable trash status monitor size</source>
        <translation>  Vigilar el tamaño de la papelera</translation>
    </message>
    <message>
        <source>1 </source>
        <translation>1 </translation>
    </message>
    <message>
        <source>  Play Sound after completion</source>
        <translation>  Reproducir un sonido al terminar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preferences for cleanup tasks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajustes de las tareas de limpieza&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file types for scanning large and duplicate files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tipos de archivo para buscar archivos grandes y duplicados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Large Files    </source>
        <translation>    Archivos grandes    </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Directly key in the file types (e.g. *.gif, *.png, *.jpeg) or select from drop down list&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Escriba los tipos de archivo (p. ej. *.gif, *.png, *.jpeg) o elíjalos de la lista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Consider files as large with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Considerar grandes los archivos con&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Not Accessed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Sin abrir desde&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Remember these values for all sessions</source>
        <translation>Recordar estos valores para todas las sesiones</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Tamaño mayor de&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Opción de análisis&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Scan for specified files only</source>
        <translation> Analizar solo estos archivos</translation>
    </message>
    <message>
        <source> Scan excluding specified files</source>
        <translation> Analizar excepto estos archivos</translation>
    </message>
    <message>
        <source>  Duplicate Files  </source>
        <translation>  Archivos duplicados  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scan for Duplicate files with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Buscar duplicados con&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Duplicate files scan option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Opción de análisis de duplicados&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning Option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Opción de análisis&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Tamaño mayor de&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Do not scan Applications folder</source>
        <translation>  No analizar la carpeta Aplicaciones</translation>
    </message>
    <message>
        <source> Quick scan</source>
        <translation> Rápido</translation>
    </message>
    <message>
        <source> Strict scan</source>
        <translation> Estricto</translation>
    </message>
    <message>
        <source>Scanning based on content matching and attributes like file name, size and creation date. </source>
        <translation>Análisis por contenido y atributos como nombre, tamaño y fecha de creación. </translation>
    </message>
    <message>
        <source>Scanning based on attributes matching like file name, size and creation date. </source>
        <translation>Análisis por atributos como nombre, tamaño y fecha de creación. </translation>
    </message>
    <message>
        <source>Remove File Filter</source>
        <translation>Quitar filtro de archivos</translation>
    </message>
    <message>
        <source>h:mmAP</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>  Launch Vexilon Mac automatically</source>
        <translation>  Iniciar Vexilon Mac automáticamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the settings specified in&lt;/p&gt;&lt;p style="margin:0px;"&gt;'General' tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac se iniciará a la hora programada. La optimización seguirá los ajustes de la pestaña&lt;/p&gt;&lt;p style="margin:0px;"&gt;«General».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save password for Scheduler :</source>
        <translation>Contraseña para el programador :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;You can save your system password in the software to let Vexilon Mac Scheduler run automatically. This will allow the &lt;/p&gt;&lt;p style="margin:0px;"&gt;scheduler to run without waiting for you to enter your system password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Guarde la contraseña del sistema para que el programador de Vexilon Mac funcione solo. Así el &lt;/p&gt;&lt;p style="margin:0px;"&gt;programador se ejecutará sin esperar su contraseña.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the specified settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac se iniciará a la hora programada y optimizará según sus ajustes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Schedule Vexilon Mac activities&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Programar las tareas de Vexilon Mac&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Following large files, duplicate files, manage extension, junk files and apps will  be excluded while scanning the volume for optimization&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Los siguientes archivos grandes, duplicados, extensiones, basura y aplicaciones se excluirán del análisis&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Exclusion List</source>
        <translation>    Lista de exclusión</translation>
    </message>
    <message>
        <source>List of Files and Apps</source>
        <translation>Archivos y aplicaciones</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify folders to search for language resources of Apps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Carpetas donde buscar recursos de idioma de las aplicaciones&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Boot Partition    </source>
        <translation>    Partición de arranque    </translation>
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
        <translation>Conservar los binarios que necesita el sistema.</translation>
    </message>
    <message>
        <source>Remove selected language resources</source>
        <translation>Quitar los recursos elegidos</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Ruta de la carpeta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the Applications folder for language resources. If no other folder is specified,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;only the default folder is scanned.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;De forma predeterminada se busca en Aplicaciones. Si no se indica otra carpeta,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;solo se analiza esa carpeta.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Non Boot Partition  </source>
        <translation>  Otra partición  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the complete drive for language resources. If no folder is specified, complete &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;drive will be scan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;De forma predeterminada se busca en toda la unidad. Si no se indica carpeta, &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;se analiza toda la unidad.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
