<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>MemoryCleanupAnalyse</name>
    <message>
        <source>Memory Optimizer</source>
        <translation>内存优化</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Current Status&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;当前状态&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;100%&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Total Memory&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;总内存&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;16 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;可用&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Used&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;已用&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;8 GB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;System Memory Details&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;系统内存详情&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;Click 'Cleanup Now' to optimize system memory&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;This action will refresh the system memory and remove memory pages that are no more needed.&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:13pt; font-weight:400;"&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:15pt; color:#ffffff;"&gt;点击“立即清理”优化系统内存&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:8pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px;"&gt;&lt;span style=" font-size:12pt; color:#ffffff;"&gt;此操作会刷新系统内存并释放不再需要的内存页。&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="margin:0px; font-size:1pt;"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cleanup Now</source>
        <translation>立即清理</translation>
    </message>
</context>
<context>
    <name>QMemoryCleanUpAnalyseWidget</name>
    <message>
        <source>Memory Cleanup</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Optimize Memory</source>
        <translation>      优化内存</translation>
    </message>
    <message>
        <source>Scanning System Memory</source>
        <translation>正在扫描系统内存</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>正在扫描系统内存，请稍候...</translation>
    </message>
    <message>
        <source>Cleaning System Memory</source>
        <translation>正在清理系统内存</translation>
    </message>
    <message>
        <source>Wait while the system memory is cleaned...</source>
        <translation>正在清理系统内存，请稍候...</translation>
    </message>
<message><source>Memory</source><translation>内存</translation></message><message><source>Uninstall</source><translation>卸载</translation></message><message><source>Login Items</source><translation>登录项</translation></message><message><source>Preferences</source><translation>偏好设置</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>帮助</translation></message><message><source>Back</source><translation>返回</translation></message><message><source>Next</source><translation>下一步</translation></message><message><source> GB</source><translation> GB</translation></message><message><source> MB</source><translation> MB</translation></message><message><source> KB</source><translation> KB</translation></message></context>
</TS>