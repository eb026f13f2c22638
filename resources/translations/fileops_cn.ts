<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileOps</name>
    <message>
        <source>%1 came into the item after it was looked at</source>
        <translation>%1 是在检查之后放入该项目的</translation>
    </message>
    <message>
        <source>%1 cannot be changed (%2)</source>
        <translation>%1 无法更改（%2）</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>无法读取 %1（%2）</translation>
    </message>
    <message>
        <source>%1 is a mount point</source>
        <translation>%1 是挂载点</translation>
    </message>
    <message>
        <source>%1 is another volume</source>
        <translation>%1 是另一个卷</translation>
    </message>
    <message>
        <source>%1 is immutable or append-only</source>
        <translation>%1 不可更改或仅可追加</translation>
    </message>
    <message>
        <source>%1 is nested too deep to be looked through</source>
        <translation>%1 嵌套过深，无法检查</translation>
    </message>
    <message>
        <source>%1 is not a file or folder</source>
        <translation>%1 既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>%1 is not this user's own folder</source>
        <translation>%1 不是此用户自己的文件夹</translation>
    </message>
    <message>
        <source>%1 keeps what others own</source>
        <translation>%1 保护着其他用户拥有的内容</translation>
    </message>
    <message>
        <source>%1 stands where its link goes</source>
        <translation>%1 位于其替身应放置的位置</translation>
    </message>
    <message>
        <source>%1 was replaced meanwhile</source>
        <translation>%1 期间已被替换</translation>
    </message>
    <message>
        <source>%1; its name was taken meanwhile, so it is now named %2 in the same folder</source>
        <translation>%1；其名称在此期间已被占用，因此它现在在同一文件夹中名为 %2</translation>
    </message>
    <message>
        <source>%1; part of the item went, its archive stays</source>
        <translation>%1；项目的一部分已删除，其归档保留</translation>
    </message>
    <message>
        <source>a folder above the item is a symbolic link</source>
        <translation>项目的上级文件夹是符号链接</translation>
    </message>
    <message>
        <source>a folder above the item is missing</source>
        <translation>项目的上级文件夹缺失</translation>
    </message>
    <message>
        <source>a name on disk is not valid in the file-system encoding</source>
        <translation>磁盘上的名称在文件系统编码中无效</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径的一部分不是文件夹</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>有符号链接阻挡</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is a link to another file</source>
        <translation>这是指向另一个文件的替身</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>正在使用中</translation>
    </message>
    <message>
        <source>it is not a file or folder</source>
        <translation>既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>it is the folder "/"</source>
        <translation>这是文件夹“/”</translation>
    </message>
    <message>
        <source>it is the root folder or a folder above it</source>
        <translation>这是根文件夹或其上级文件夹</translation>
    </message>
    <message>
        <source>it lies on another volume</source>
        <translation>它位于另一个卷上</translation>
    </message>
    <message>
        <source>it was replaced meanwhile</source>
        <translation>期间已被替换</translation>
    </message>
    <message>
        <source>it was stopped before all of it was removed</source>
        <translation>在全部删除之前已停止</translation>
    </message>
    <message>
        <source>it was stopped before the move was finished</source>
        <translation>在移动完成之前已停止</translation>
    </message>
    <message>
        <source>no archive can be made in %1</source>
        <translation>无法在 %1 中创建归档</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>others may remove or replace what is in the target folder</source>
        <translation>其他用户可以删除或替换目标文件夹中的内容</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>something else stands where the link goes</source>
        <translation>替身应放置的位置已有其他内容</translation>
    </message>
    <message>
        <source>something is mounted there</source>
        <translation>该处挂载了其他内容</translation>
    </message>
    <message>
        <source>something of the item changed while it was archived and was left as it is</source>
        <translation>归档期间项目的部分内容发生了变化，已按原样保留</translation>
    </message>
    <message>
        <source>something was put into the item while it was archived and was left in it</source>
        <translation>归档期间有内容被放入该项目，已将其保留在原处</translation>
    </message>
    <message>
        <source>the archive cannot be read back</source>
        <translation>无法回读归档</translation>
    </message>
    <message>
        <source>the archive cannot be written</source>
        <translation>无法写入归档</translation>
    </message>
    <message>
        <source>the archive does not hold what was written</source>
        <translation>归档不包含已写入的内容</translation>
    </message>
    <message>
        <source>the archive was replaced meanwhile</source>
        <translation>归档期间已被替换</translation>
    </message>
    <message>
        <source>the copy is the kept file itself</source>
        <translation>该副本就是保留的文件本身</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>无法读取或写入磁盘</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>the files differ</source>
        <translation>文件内容不同</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>文件夹不为空</translation>
    </message>
    <message>
        <source>the item cannot be read</source>
        <translation>无法读取该项目</translation>
    </message>
    <message>
        <source>the item is immutable or append-only</source>
        <translation>该项目不可更改或仅可追加</translation>
    </message>
    <message>
        <source>the item was replaced by another</source>
        <translation>该项目已被另一个替换</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile</source>
        <translation>该项目期间已被替换</translation>
    </message>
    <message>
        <source>the item was replaced meanwhile; its archive stays at %1</source>
        <translation>该项目期间已被替换；其归档保留在 %1</translation>
    </message>
    <message>
        <source>the item's folder</source>
        <translation>项目所在的文件夹</translation>
    </message>
    <message>
        <source>the kept copy is not a regular file</source>
        <translation>保留的副本不是普通文件</translation>
    </message>
    <message>
        <source>the link %1 cannot be read</source>
        <translation>无法读取替身 %1</translation>
    </message>
    <message>
        <source>the move cannot be recorded</source>
        <translation>无法记录此次移动</translation>
    </message>
    <message>
        <source>the move cannot be recorded (%1)</source>
        <translation>无法记录此次移动（%1）</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>该名称已被占用</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the name is too long for a link to its archive</source>
        <translation>名称过长，无法创建指向其归档的替身</translation>
    </message>
    <message>
        <source>the name is too long for its archive</source>
        <translation>名称过长，无法创建其归档</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>不允许此操作</translation>
    </message>
    <message>
        <source>the path cannot be spelled in the file-system encoding</source>
        <translation>路径无法用文件系统编码表示</translation>
    </message>
    <message>
        <source>the path has a "%1" component</source>
        <translation>路径包含“%1”部分</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>路径包含 NUL 字符</translation>
    </message>
    <message>
        <source>the path is empty</source>
        <translation>路径为空</translation>
    </message>
    <message>
        <source>the path is not absolute</source>
        <translation>路径不是绝对路径</translation>
    </message>
    <message>
        <source>the path is outside the root folder</source>
        <translation>路径位于根文件夹之外</translation>
    </message>
    <message>
        <source>the request is not valid here</source>
        <translation>此请求在此处无效</translation>
    </message>
    <message>
        <source>the target folder belongs to another user</source>
        <translation>目标文件夹属于其他用户</translation>
    </message>
    <message>
        <source>the target folder cannot be opened (%1)</source>
        <translation>无法打开目标文件夹（%1）</translation>
    </message>
    <message>
        <source>the target folder has no free name for it</source>
        <translation>目标文件夹中没有可用的名称</translation>
    </message>
    <message>
        <source>the target folder is no longer the one prepared for this clean-up</source>
        <translation>目标文件夹已不是为此次清理准备的文件夹</translation>
    </message>
    <message>
        <source>the target folder is not a folder</source>
        <translation>目标文件夹不是文件夹</translation>
    </message>
    <message>
        <source>the target folder or a folder above it is a symbolic link</source>
        <translation>目标文件夹或其上级文件夹是符号链接</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>该卷为只读</translation>
    </message>
    <message>
        <source>there is no kept copy</source>
        <translation>没有保留的副本</translation>
    </message>
    <message>
        <source>there is no target folder</source>
        <translation>没有目标文件夹</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>a folder above the kept copy is not a folder</source>
        <translation>保留副本的上级文件夹不是文件夹</translation>
    </message>
    <message>
        <source>a folder above the kept copy belongs to another user</source>
        <translation>保留副本的上级文件夹属于其他用户</translation>
    </message>
    <message>
        <source>others may rename or remove the kept copy</source>
        <translation>其他人可以重命名或删除保留的副本</translation>
    </message>
    <message>
        <source>the kept copy has no absolute path</source>
        <translation>保留的副本没有绝对路径</translation>
    </message>
    <message>
        <source>the kept copy has no clean path</source>
        <translation>保留副本的路径不规范</translation>
    </message>
    <message>
        <source>the kept copy belongs to another user</source>
        <translation>保留的副本属于其他用户</translation>
    </message>
    <message>
        <source>others may change the kept copy</source>
        <translation>其他人可以更改保留的副本</translation>
    </message>
    <message>
        <source>a folder above the kept copy is a symbolic link</source>
        <translation>保留副本的上级文件夹是符号链接</translation>
    </message>
    <message>
        <source>the kept copy was replaced meanwhile</source>
        <translation>保留的副本在此期间已被替换</translation>
    </message>
    <message>
        <source>it changed during the clean-up</source>
        <translation>它在清理过程中被更改</translation>
    </message>
    <message>
        <source>the kept copy changed during the clean-up</source>
        <translation>保留的副本在清理过程中被更改</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>它正被另一个程序使用</translation>
    </message>
    <message>
        <source>the kept copy is in use by another program</source>
        <translation>保留的副本正被另一个程序使用</translation>
    </message>
    <message>
        <source>it is the program's own record</source>
        <translation>它是本程序自己的记录</translation>
    </message>
    <message>
        <source>the kept copy is the program's own record</source>
        <translation>保留的副本是本程序自己的记录</translation>
    </message>
    <message>
        <source>it lies in a container's storage</source>
        <translation>它位于容器的存储中</translation>
    </message>
    <message>
        <source>the kept copy lies in a container's storage</source>
        <translation>保留的副本位于容器的存储中</translation>
    </message>
    <message>
        <source>the list of mounted volumes cannot be read</source>
        <translation>无法读取已挂载卷的列表</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing it</source>
        <translation>此处的权限无法判断是否有程序正在写入它</translation>
    </message>
    <message>
        <source>the rights here cannot tell whether a program is writing the kept copy</source>
        <translation>此处的权限无法判断是否有程序正在写入保留的副本</translation>
    </message>
    <message>
        <source>its volume or this system cannot tell whether a program is writing it</source>
        <translation>它所在的卷或此系统无法判断是否有程序正在写入它</translation>
    </message>
    <message>
        <source>its volume cannot tell whether a program is writing it</source>
        <translation>它所在的卷无法判断是否有程序正在写入它</translation>
    </message>
    <message>
        <source>the kept copy's volume or this system cannot tell whether a program is writing it</source>
        <translation>保留的副本所在的卷或此系统无法判断是否有程序正在写入它</translation>
    </message>
    <message>
        <source>the kept copy moved during the clean-up</source>
        <translation>保留的副本在清理过程中被移动</translation>
    </message>
    <message>
        <source>the kept copy is gone</source>
        <translation>保留的副本已不存在</translation>
    </message>
    <message>
        <source>it was moved or removed during the clean-up</source>
        <translation>它在清理过程中被移动或删除</translation>
    </message>
    <message>
        <source>its volume cannot swap it for a link in one step</source>
        <translation>它所在的卷无法一步将它换成链接</translation>
    </message>
    <message>
        <source>others may write in it, so they could move QuarnelDir away or put theirs in its place</source>
        <translation>其他用户可以写入该文件夹，因此可能将 QuarnelDir 移走或用他们自己的文件夹替换它</translation>
    </message>
    <message>
        <source>it belongs to another user, who could move QuarnelDir away</source>
        <translation>该文件夹属于其他用户，该用户可能将 QuarnelDir 移走</translation>
    </message>
    <message>
        <source>others may write in the folder %1 above it, so they could move it away with QuarnelDir and put theirs in its place</source>
        <translation>其他用户可以写入其上层文件夹 %1，因此可能将它连同 QuarnelDir 一起移走，并用他们自己的文件夹替换它</translation>
    </message>
    <message>
        <source>the folder %1 above it belongs to another user, who could move it away with QuarnelDir and put theirs in its place</source>
        <translation>其上层文件夹 %1 属于其他用户，该用户可能将它连同 QuarnelDir 一起移走，并用自己的文件夹替换它</translation>
    </message>
    <message>
        <source>the link's folder is not the user's own</source>
        <translation>链接所在的文件夹不属于该用户</translation>
    </message>
    <message>
        <source>there is no right to write in the link's folder</source>
        <translation>没有在链接所在文件夹中写入的权限</translation>
    </message>
    <message>
        <source>the link has changed since it was made</source>
        <translation>该链接在创建后已被更改</translation>
    </message>
    <message>
        <source>the link is on another volume</source>
        <translation>该链接位于另一个宗卷上</translation>
    </message>
    <message>
        <source>%1 went back to %2, where a clean-up had made a link to it.</source>
        <translation>%1 已放回 %2，清理曾在那里创建了指向它的链接。</translation>
    </message>
    <message>
        <source>%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3</source>
        <translation>%1 保留，因为清理创建的链接 %2 指向它，且无法放回该处：%3</translation>
    </message>
    <message>
        <source>the record of links made could not be written: %1</source>
        <translation>无法写入已创建链接的记录：%1</translation>
    </message>
    <message>
        <source>the user's own folder is not known</source>
        <translation>用户自己的文件夹未知</translation>
    </message>
    <message>
        <source>something else stands in its place</source>
        <translation>其位置上有其他内容</translation>
    </message>
    <message>
        <source>the folder %1 is not the user's own, or others may write in it</source>
        <translation>文件夹 %1 不属于该用户本人，或其他人可以写入</translation>
    </message>
    <message>
        <source>the record of links made in %1 cannot be read: %2</source>
        <translation>无法读取 %1 中已创建链接的记录：%2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 已损坏</translation>
    </message>
    <message>
        <source>it is larger than a record of links made can be</source>
        <translation>它超出了已创建链接的记录所能达到的大小</translation>
    </message>
    <message>
        <source>it holds as many links as it can</source>
        <translation>它已容纳了所能容纳的全部链接</translation>
    </message>
    <message>
        <source>the path is too long to be on record</source>
        <translation>路径太长，无法记入已创建链接的记录</translation>
    </message>
    <message>
        <source>it has the number of a file a made link leads to, but may be another file</source>
        <translation>它与某个已创建链接所指向的文件编号相同，但可能是另一个文件</translation>
    </message>
    <message>
        <source>a made link may lead to it</source>
        <translation>可能有已创建的链接指向它</translation>
    </message>
    <message>
        <source>the link is no longer in its place and may have been moved</source>
        <translation>该链接已不在原处，可能已被移动</translation>
    </message>
    <message>
        <source>it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew</source>
        <translation>它与已创建链接指向的文件同名，而该文件已不在原处，它可能是重新保存后的该文件</translation>
    </message>
    <message>
        <source>a link a clean-up made leads to it</source>
        <translation>清理创建的链接指向它</translation>
    </message>
    <message>
        <source>%1 stays: %2</source>
        <translation>%1 保留：%2</translation>
    </message>
    <message>
        <source>the user has no home folder</source>
        <translation>该用户没有个人文件夹</translation>
    </message>
    <message numerus="yes">
        <source>%n files went back to the places of the links a clean-up had made to them:</source>
        <translation>
            <numerusform>%n 个文件已回到清理为其创建的链接所在的位置:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay, as the links a clean-up made lead to them and they cannot go back there: %1</source>
        <translation>
            <numerusform>%n 个文件保留，因为清理创建的链接指向它们，且无法回到那里: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files stay: %1</source>
        <translation>
            <numerusform>%n 个文件保留: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (link: %2)</source>
        <translation>%1 (链接: %2)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not removed: %1</source>
        <translation>
            <numerusform>%n 个项目未被删除：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not moved: %1</source>
        <translation>
            <numerusform>%n 个项目未被移动：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were not replaced by a link: %1</source>
        <translation>
            <numerusform>%n 个项目未被替换为链接：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>they do not exist</source>
        <translation>它们不存在</translation>
    </message>
    <message>
        <source>they are folders</source>
        <translation>它们是文件夹</translation>
    </message>
    <message>
        <source>they lie on another volume</source>
        <translation>它们位于另一个卷上</translation>
    </message>
    <message>
        <source>they are in use</source>
        <translation>它们正在使用中</translation>
    </message>
    <message>
        <source>they were replaced meanwhile</source>
        <translation>它们期间已被替换</translation>
    </message>
    <message>
        <source>their names are taken</source>
        <translation>它们的名称已被占用</translation>
    </message>
    <message>
        <source>their names are too long</source>
        <translation>它们的名称过长</translation>
    </message>
    <message>
        <source>the files are too large</source>
        <translation>这些文件过大</translation>
    </message>
    <message>
        <source>each is the root folder or a folder above it</source>
        <translation>每一个都是根文件夹或其上级文件夹</translation>
    </message>
    <message>
        <source>the paths are empty</source>
        <translation>这些路径为空</translation>
    </message>
    <message>
        <source>the paths are not absolute</source>
        <translation>这些路径不是绝对路径</translation>
    </message>
    <message>
        <source>the paths hold a NUL character</source>
        <translation>这些路径包含 NUL 字符</translation>
    </message>
    <message>
        <source>the paths cannot be spelled in the file-system encoding</source>
        <translation>这些路径无法用文件系统编码表示</translation>
    </message>
    <message>
        <source>the paths are outside the root folder</source>
        <translation>这些路径位于根文件夹之外</translation>
    </message>
    <message>
        <source>the paths have a "%1" component</source>
        <translation>这些路径包含“%1”部分</translation>
    </message>
    <message>
        <source>a folder above each item is a symbolic link</source>
        <translation>每个项目的上级文件夹都是符号链接</translation>
    </message>
    <message>
        <source>they were stopped before all of them were removed</source>
        <translation>它们在全部删除之前已停止</translation>
    </message>
    <message>
        <source>the items were replaced by others</source>
        <translation>这些项目已被其他项目替换</translation>
    </message>
    <message>
        <source>the items cannot be read</source>
        <translation>无法读取这些项目</translation>
    </message>
    <message>
        <source>the items are immutable or append-only</source>
        <translation>这些项目不可更改或仅可追加</translation>
    </message>
    <message>
        <source>they are links to other files</source>
        <translation>它们是指向其他文件的替身</translation>
    </message>
    <message>
        <source>they are not regular files</source>
        <translation>它们不是普通文件</translation>
    </message>
    <message>
        <source>the copies are the kept files themselves</source>
        <translation>这些副本就是保留的文件本身</translation>
    </message>
    <message>
        <source>the items were replaced meanwhile</source>
        <translation>这些项目期间已被替换</translation>
    </message>
    <message>
        <source>something else stands where the links go</source>
        <translation>替身应放置的位置已有其他内容</translation>
    </message>
    <message>
        <source>a folder above each item is missing</source>
        <translation>每个项目的上级文件夹都缺失</translation>
    </message>
    <message>
        <source>the names are too long for links to their archives</source>
        <translation>名称过长，无法创建指向其归档的替身</translation>
    </message>
    <message>
        <source>they are not files or folders</source>
        <translation>它们既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>the names are too long for their archives</source>
        <translation>名称过长，无法创建它们的归档</translation>
    </message>
    <message>
        <source>the target folder has no free names for them</source>
        <translation>目标文件夹中没有可供它们使用的名称</translation>
    </message>
    <message>
        <source>they were stopped before the move was finished</source>
        <translation>它们在移动完成之前已停止</translation>
    </message>
    <message>
        <source>something of each item changed while it was archived and was left as it is</source>
        <translation>归档期间每个项目的部分内容都发生了变化，已按原样保留</translation>
    </message>
    <message>
        <source>something was put into each item while it was archived and was left in it</source>
        <translation>归档期间有内容被放入每个项目，已将其保留在原处</translation>
    </message>
    <message>
        <source>links a clean-up made lead to them</source>
        <translation>清理创建的链接指向它们</translation>
    </message>
    <message>
        <source>they bear the names of files made links lead to, which are no longer there, and may be those files saved anew</source>
        <translation>它们与已创建链接指向的文件同名，而这些文件已不在原处，它们可能是重新保存后的这些文件</translation>
    </message>
    <message>
        <source>they have the numbers of files made links lead to, but may be other files</source>
        <translation>它们与已创建链接所指向的文件编号相同，但可能是其他文件</translation>
    </message>
    <message>
        <source>made links may lead to them</source>
        <translation>可能有已创建的链接指向它们</translation>
    </message>
    <message>
        <source>the links are no longer in their places and may have been moved</source>
        <translation>这些链接已不在原处，可能已被移动</translation>
    </message>
    <message>
        <source>the links are on another volume</source>
        <translation>这些链接位于另一个宗卷上</translation>
    </message>
    <message>
        <source>the links have changed since they were made</source>
        <translation>这些链接在创建后已被更改</translation>
    </message>
    <message>
        <source>the links' folders are not the user's own</source>
        <translation>这些链接所在的文件夹不属于该用户</translation>
    </message>
    <message>
        <source>there is no right to write in the links' folders</source>
        <translation>没有在这些链接所在文件夹中写入的权限</translation>
    </message>
    <message>
        <source>the archives cannot be written</source>
        <translation>无法写入这些归档</translation>
    </message>
    <message>
        <source>the archives cannot be read back</source>
        <translation>无法回读这些归档</translation>
    </message>
    <message>
        <source>the archives do not hold what was written</source>
        <translation>这些归档不包含已写入的内容</translation>
    </message>
    <message>
        <source>the archives were replaced meanwhile</source>
        <translation>这些归档期间已被替换</translation>
    </message>
    <message>
        <source>%1; part of each item went, its archive stays</source>
        <translation>%1；每个项目的一部分已删除，其归档保留</translation>
    </message>
    <message>
        <source>another program keeps it in use</source>
        <translation>另一个程序正在使用它</translation>
    </message>
    <message>
        <source>the user %1 is not known to this machine</source>
        <translation>此计算机不认识用户 %1</translation>
    </message>
    <message>
        <source>the rights of the user %1 could not be taken</source>
        <translation>无法取得用户 %1 的权限</translation>
    </message>
    <message>
        <source>it took the place of a link a clean-up made, which was cut short</source>
        <translation>它占用了一次中断的清理所创建的链接的位置</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name, in place of the link</source>
        <translation>一次中断的清理将其替换为链接时，有程序写入了它：它已回到原名称，取代了该链接</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link: it is back at its name</source>
        <translation>一次中断的清理将其替换为链接时，有程序写入了它：它已回到原名称</translation>
    </message>
    <message>
        <source>a program wrote into it, and into the file its link leads to, while a clean-up that was cut short replaced it by a link: it stays beside it</source>
        <translation>一次中断的清理将其替换为链接时，有程序写入了它以及其链接指向的文件：它留在旁边</translation>
    </message>
    <message>
        <source>a program wrote into it while a clean-up that was cut short replaced it by a link, and something else stands at its name now: it stays beside it</source>
        <translation>一次中断的清理将其替换为链接时，有程序写入了它，而其名称处现在是别的东西：它留在旁边</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link: it is back at its name</source>
        <translation>一次中断的清理为将其替换为链接而将它移离原名称：它已回到原名称</translation>
    </message>
    <message>
        <source>a clean-up that was cut short took it from its name to replace it by a link, and something else stands there now: it stays beside it</source>
        <translation>一次中断的清理为将其替换为链接而将它移离原名称，而该处现在是别的东西：它留在旁边</translation>
    </message>
    <message>
        <source>a link step on it that was cut short is not settled yet</source>
        <translation>针对它的一次中断的链接步骤尚未处理完毕</translation>
    </message>
</context>
</TS>
