<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VexilonMacScanWdgt</name>
    <message>
        <source>Vexilon Mac</source>
        <translation>Vexilon Mac</translation>
    </message>
    <message>
        <source>CleanUp Now</source>
        <translation>立即清理</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>垃圾文件</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Scan Complete</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>QScan</name>
    <message>
        <source>Scanning System Memory</source>
        <translation>正在扫描系统内存</translation>
    </message>
    <message>
        <source>Wait while scanning system memory...</source>
        <translation>正在扫描系统内存，请稍候...</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>登录项</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Vexilon</source>
        <translation>Vexilon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size    </source>
        <translation>大小    </translation>
    </message>
    <message>
        <source>Count    </source>
        <translation>数量    </translation>
    </message>
    <message>
        <source>Log Files</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>管理扩展</translation>
    </message>
    <message>
        <source>Cache Files</source>
        <translation>缓存文件</translation>
    </message>
    <message>
        <source>Duplicate Files</source>
        <translation>重复文件</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>语言文件</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>垃圾文件</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>通用二进制文件</translation>
    </message>
    <message>
        <source>Trashes &amp;&amp; Leftovers</source>
        <translation>废纸篓与残留文件</translation>
    </message>
    <message>
        <source> Vexilon Mac</source>
        <translation> Vexilon Mac</translation>
    </message>
    <message>
        <source>      Select Category</source>
        <translation>      选择类别</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>用户缓存</translation>
    </message>
    <message>
        <source>System Caches</source>
        <translation>系统缓存</translation>
    </message>
    <message>
        <source>iOS Cache</source>
        <translation>iOS 缓存</translation>
    </message>
    <message>
        <source>User Logs</source>
        <translation>用户日志</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>系统垃圾</translation>
    </message>
    <message>
        <source>iTunes Junk</source>
        <translation>iTunes 垃圾</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Photo Junk</source>
        <translation>照片垃圾</translation>
    </message>
    <message>
        <source>FileName: </source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>FilePath: </source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>This is the copy of its duplicate set that stays; it cannot be checked.</source>
        <translation>这是其重复文件组中保留的副本；无法勾选。</translation>
    </message>
</context>
</TS>
