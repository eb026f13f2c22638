<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QScan</name>
    <message numerus="yes">
        <source>Total %n items removed creating %1 free space.</source>
        <translation>
            <numerusform>Total %n elemento eliminado, liberando %1 de espacio.</numerusform>
            <numerusform>Total %n elementos eliminados, liberando %1 de espacio.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 removed; %3 still there.</source>
        <translation>%1: %2 eliminado(s); %3 sigue(n) ahí.</translation>
    </message>
    <message>
        <source>%1 was not moved: %2.</source>
        <translation>%1 no se ha movido: %2.</translation>
    </message>
    <message>
        <source>%1 was not removed: %2.</source>
        <translation>%1 no se ha eliminado: %2.</translation>
    </message>
    <message>
        <source>%1 was not replaced by a link: %2.</source>
        <translation>%1 no se ha sustituido por un enlace: %2.</translation>
    </message>
    <message>
        <source>the copy that stays lies inside an application, which may replace or remove it at any time</source>
        <translation>la copia que se conserva está dentro de una aplicación, que puede reemplazarla o eliminarla en cualquier momento</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Removing '</source>
        <translation>Eliminando '</translation>
    </message>
    <message>
        <source>' files from '</source>
        <translation>' de '</translation>
    </message>
</context>
</TS>
