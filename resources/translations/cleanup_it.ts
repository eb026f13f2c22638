<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>Totale %n elemento rimosso, liberati %1 di spazio.</numerusform>
            <numerusform>Totale %n elementi rimossi, liberati %1 di spazio.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1: %2 rimosso/i; %3 ancora presente/i.</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 non è stato spostato: %2.</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 non è stato rimosso: %2.</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 non è stato sostituito da un collegamento: %2.</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>la copia conservata si trova all&apos;interno di un&apos;applicazione, che può sostituirla o rimuoverla in qualsiasi momento</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Rimozione di '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' da '</translation>
    </message>
</context>
</TS>
