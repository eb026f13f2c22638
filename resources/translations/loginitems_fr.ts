<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>LoginItems</name>
    <message>
        <source>Name                                                                                        </source>
        <translation>Nom                                                                                        </translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Manage Login Items</source>
        <translation>      Gérer l'ouverture</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
<message><source>Memory</source><translation>Mémoire</translation></message><message><source>Uninstall</source><translation>Désinstaller</translation></message><message><source>Preferences</source><translation>Préférences</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>Aide</translation></message><message><source>Back</source><translation>Retour</translation></message><message><source>Next</source><translation>Suivant</translation></message><message><source>Application</source><translation>Application</translation></message></context>
<context>
    <name>LoginItemsDlg</name>
    <message>
        <source>Login Items</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;All Login Items&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tous les éléments d'ouverture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;All the apps listed below start automatically, every time you boot your Mac and hence increase the booting time. Remove unwanted ‘Login Items’ to Vexilon the booting process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;Toutes les applications ci-dessous démarrent automatiquement à chaque démarrage de votre Mac et allongent ainsi le démarrage. Supprimez les ‘éléments d'ouverture’ inutiles pour l'accélérer.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>