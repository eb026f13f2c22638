<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QScan</name>
    <message>
        <source>Total </source>
        <translation>Total : </translation>
    </message>
    <message>
        <source> items removed creating </source>
        <translation> éléments supprimés, libérant </translation>
    </message>
    <message>
        <source> free space.</source>
        <translation> d'espace.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Suppression de '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' de '</translation>
    </message>
</context>
</TS>
