<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>Total : %n élément supprimé, libérant %1 d&apos;espace.</numerusform>
            <numerusform>Total : %n éléments supprimés, libérant %1 d&apos;espace.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1 : %2 supprimé(s) ; %3 toujours présent(s).</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 n'a pas été déplacé : %2.</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 n&apos;a pas été supprimé : %2.</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 n&apos;a pas été remplacé par un lien : %2.</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>la copie conservée se trouve dans une application, qui peut la remplacer ou la supprimer à tout moment</translation>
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
