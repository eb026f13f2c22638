<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>LoginItems</name>
    <message>
        <source>Name                                                                                        </source>
        <translation>名称                                                                                        </translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>登录项</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Manage Login Items</source>
        <translation>      管理登录项</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
    </message>
<message><source>Memory</source><translation>内存</translation></message><message><source>Uninstall</source><translation>卸载</translation></message><message><source>Preferences</source><translation>偏好设置</translation></message><message><source>Vexilon</source><translation>Vexilon</translation></message><message><source>Help</source><translation>帮助</translation></message><message><source>Back</source><translation>返回</translation></message><message><source>Next</source><translation>下一步</translation></message><message><source>Application</source><translation>应用程序</translation></message></context>
<context>
    <name>LoginItemsDlg</name>
    <message>
        <source>Login Items</source>
        <translation>登录项</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;All Login Items&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所有登录项&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;All the apps listed below start automatically, every time you boot your Mac and hence increase the booting time. Remove unwanted ‘Login Items’ to Vexilon the booting process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;&lt;p&gt;&lt;span style=" font-weight:400; color:#ffffff;"&gt;下列应用会在每次启动 Mac 时自动打开，从而延长启动时间。删除不需要的“登录项”以加快启动。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>