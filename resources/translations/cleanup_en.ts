<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>Total %n item removed creating %1 free space.</numerusform>
            <numerusform>Total %n items removed creating %1 free space.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1: %2 removed; %3 still there.</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 was not moved: %2.</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 was not removed: %2.</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 was not replaced by a link: %2.</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>the copy that stays lies inside an application, which may replace or remove it at any time</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Removing '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' files from '</translation>
    </message>
</context>
</TS>
