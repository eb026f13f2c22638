<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QDialog</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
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
        <translation>Document Files(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</source>
        <translation>Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)</translation>
    </message>
    <message>
        <source>Movie Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Movie Files(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</source>
        <translation>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</source>
        <translation>Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</source>
        <translation>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)</translation>
    </message>
    <message>
        <source>Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</source>
        <translation>Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)</translation>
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
        <translation>6 Month</translation>
    </message>
    <message>
        <source>9 Month</source>
        <translation>9 Month</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Year</translation>
    </message>
    <message>
        <source>1.5 Year</source>
        <translation>1.5 Year</translation>
    </message>
    <message>
        <source>2 Year</source>
        <translation>2 Year</translation>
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
        <translation>Folder Search</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Cleanup</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>Ignore List</translation>
    </message>
    <message>
        <source>   Language Resources</source>
        <translation>   Language Resources</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Login Items</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Your software has all latest updates installed.</source>
        <translation>Your software has all latest updates installed.</translation>
    </message>
    <message>
        <source>There are no updates available.</source>
        <translation>There are no updates available.</translation>
    </message>
    <message>
        <source>The launch agent for all users was not written: %1 can be changed by users other than root. Move Vexilon Mac to a folder that only root can change.</source>
        <translation>The launch agent for all users was not written: %1 can be changed by users other than root. Move Vexilon Mac to a folder that only root can change.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Do you want to exit Vexilon Mac?</source>
        <translation>Do you want to exit Vexilon Mac?</translation>
    </message>
    <message>
        <source>File Preferences</source>
        <translation>File Preferences</translation>
    </message>
    <message>
        <source>  Include iOS device backup in the search.</source>
        <translation>  Include iOS device backup in the search.</translation>
    </message>
    <message>
        <source>Cleanup Preferences</source>
        <translation>Cleanup Preferences</translation>
    </message>
    <message>
        <source>Folder Search Preferences</source>
        <translation>Folder Search Preferences</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>General Preferences</translation>
    </message>
    <message>
        <source>Scheduler Preferences</source>
        <translation>Scheduler Preferences</translation>
    </message>
    <message>
        <source>Language Preferences</source>
        <translation>Language Preferences</translation>
    </message>
    <message>
        <source>Ignore List Preferences</source>
        <translation>Ignore List Preferences</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      Select Category</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Folder Path</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Select sound file</translation>
    </message>
    <message>
        <source>WAV(*.wav)</source>
        <translation>WAV(*.wav)</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Save Password</translation>
    </message>
    <message>
        <source>Save your system password so that scheduled maintenance runs without asking for it?</source>
        <translation>Save your system password so that scheduled maintenance runs without asking for it?</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>Save Now</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Preferences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Select Language files to scan for</source>
        <translation>Select Language files to scan for</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Set Style to show scan result</source>
        <translation>Set Style to show scan result</translation>
    </message>
    <message>
        <source>Group by language</source>
        <translation>Group by language</translation>
    </message>
    <message>
        <source>Group by software</source>
        <translation>Group by software</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Check for updates:</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Check for updates now</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>  Caches (User, System &amp;&amp; iOS Cache)</source>
        <translation>  Caches (User, System &amp;&amp; iOS Cache)</translation>
    </message>
    <message>
        <source>  Logs (User &amp;&amp; System Logs)</source>
        <translation>  Logs (User &amp;&amp; System Logs)</translation>
    </message>
    <message>
        <source>  System Junk</source>
        <translation>  System Junk</translation>
    </message>
    <message>
        <source>  Manage Extensions</source>
        <translation>  Manage Extensions</translation>
    </message>
    <message>
        <source>  Trashes and Leftovers</source>
        <translation>  Trashes and Leftovers</translation>
    </message>
    <message>
        <source>  Language Files</source>
        <translation>  Language Files</translation>
    </message>
    <message>
        <source>  Large Files</source>
        <translation>  Large Files</translation>
    </message>
    <message>
        <source>  Duplicate Files</source>
        <translation>  Duplicate Files</translation>
    </message>
    <message>
        <source>Caches &amp; Logs :</source>
        <translation>Caches &amp; Logs :</translation>
    </message>
    <message>
        <source>Files :</source>
        <translation>Files :</translation>
    </message>
    <message>
        <source>Scan Boot Partition</source>
        <translation>Scan Boot Partition</translation>
    </message>
    <message>
        <source>Scan non Boot Partition</source>
        <translation>Scan non Boot Partition</translation>
    </message>
    <message>
        <source>  Mail Attachments</source>
        <translation>  Mail Attachments</translation>
    </message>
    <message>
        <source>  iTunes Junk</source>
        <translation>  iTunes Junk</translation>
    </message>
    <message>
        <source>  Downloads</source>
        <translation>  Downloads</translation>
    </message>
    <message>
        <source>  Photo Junk</source>
        <translation>  Photo Junk</translation>
    </message>
    <message>
        <source>Junk Files :</source>
        <translation>Junk Files :</translation>
    </message>
    <message>
        <source>Others </source>
        <translation>Others </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items to Scan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Items to Scan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Languages Resources</source>
        <translation>     Languages Resources</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Select the languages you want to scan for removing resources&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Select the languages you want to scan for removing resources&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Enable automatic Mac OS service junk Cleanup</source>
        <translation>  Enable automatic Mac OS service junk Cleanup</translation>
    </message>
    <message>
        <source>  Enable automatic Windows Service junk Cleanup</source>
        <translation>  Enable automatic Windows Service junk Cleanup</translation>
    </message>
    <message>
        <source>  Enable automatic trash cleanup from the external device.</source>
        <translation>  Enable automatic trash cleanup from the external device.</translation>
    </message>
    <message>
        <source>  Enable automatic uninstaller (When you drag an application to trash) </source>
        <translation>  Enable automatic uninstaller (When you drag an application to trash) </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>  Do not ask before emptying trash</source>
        <translation>  Do not ask before emptying trash</translation>
    </message>
    <message>
        <source>  Enable trash status monitor size</source>
        <translation>  Enable trash status monitor size</translation>
    </message>
    <message>
        <source>1 </source>
        <translation>1 </translation>
    </message>
    <message>
        <source>  Play Sound after completion</source>
        <translation>  Play Sound after completion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preferences for cleanup tasks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set preferences for cleanup tasks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file types for scanning large and duplicate files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file types for scanning large and duplicate files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Large Files    </source>
        <translation>    Large Files    </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Directly key in the file types (e.g. *.gif, *.png, *.jpeg) or select from drop down list&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Directly key in the file types (e.g. *.gif, *.png, *.jpeg) or select from drop down list&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Consider files as large with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Consider files as large with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Not Accessed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Not Accessed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Remember these values for all sessions</source>
        <translation>Remember these values for all sessions</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Scan for specified files only</source>
        <translation> Scan for specified files only</translation>
    </message>
    <message>
        <source> Scan excluding specified files</source>
        <translation> Scan excluding specified files</translation>
    </message>
    <message>
        <source>  Duplicate Files  </source>
        <translation>  Duplicate Files  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scan for Duplicate files with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scan for Duplicate files with&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Duplicate files scan option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Duplicate files scan option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning Option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Scanning Option&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px; color:#ffffff;"&gt;Size greater than&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Do not scan Applications folder</source>
        <translation>  Do not scan Applications folder</translation>
    </message>
    <message>
        <source> Quick scan</source>
        <translation> Quick scan</translation>
    </message>
    <message>
        <source> Strict scan</source>
        <translation> Strict scan</translation>
    </message>
    <message>
        <source>Scanning based on content matching and attributes like file name, size and creation date. </source>
        <translation>Scanning based on content matching and attributes like file name, size and creation date. </translation>
    </message>
    <message>
        <source>Scanning based on attributes matching like file name, size and creation date. </source>
        <translation>Scanning based on attributes matching like file name, size and creation date. </translation>
    </message>
    <message>
        <source>Remove File Filter</source>
        <translation>Remove File Filter</translation>
    </message>
    <message>
        <source>h:mmAP</source>
        <translation>h:mmAP</translation>
    </message>
    <message>
        <source>  Launch Vexilon Mac automatically</source>
        <translation>  Launch Vexilon Mac automatically</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the settings specified in&lt;/p&gt;&lt;p style="margin:0px;"&gt;'General' tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the settings specified in&lt;/p&gt;&lt;p style="margin:0px;"&gt;'General' tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save password for Scheduler :</source>
        <translation>Save password for Scheduler :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;You can save your system password in the software to let Vexilon Mac Scheduler run automatically. This will allow the &lt;/p&gt;&lt;p style="margin:0px;"&gt;scheduler to run without waiting for you to enter your system password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;You can save your system password in the software to let Vexilon Mac Scheduler run automatically. This will allow the &lt;/p&gt;&lt;p style="margin:0px;"&gt;scheduler to run without waiting for you to enter your system password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the specified settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac will start automatically at scheduled time. Optimization will be done as per the specified settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Schedule Vexilon Mac activities&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Schedule Vexilon Mac activities&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Following large files, duplicate files, manage extension, junk files and apps will  be excluded while scanning the volume for optimization&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;Following large files, duplicate files, manage extension, junk files and apps will  be excluded while scanning the volume for optimization&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Exclusion List</source>
        <translation>    Exclusion List</translation>
    </message>
    <message>
        <source>List of Files and Apps</source>
        <translation>List of Files and Apps</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify folders to search for language resources of Apps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify folders to search for language resources of Apps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Boot Partition    </source>
        <translation>    Boot Partition    </translation>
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
        <translation>Leave binaries that are required by current system.</translation>
    </message>
    <message>
        <source>Remove selected language resources</source>
        <translation>Remove selected language resources</translation>
    </message>
    <message>
        <source>   Folder Path</source>
        <translation>   Folder Path</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the Applications folder for language resources. If no other folder is specified,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;only the default folder is scanned.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the Applications folder for language resources. If no other folder is specified,&lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;only the default folder is scanned.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Non Boot Partition  </source>
        <translation>  Non Boot Partition  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the complete drive for language resources. If no folder is specified, complete &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;drive will be scan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;By default, app searches the complete drive for language resources. If no folder is specified, complete &lt;/span&gt;&lt;/p&gt;&lt;p style="margin:0px; font-size:3px;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:11px; color:#e4e4e4;"&gt;drive will be scan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
