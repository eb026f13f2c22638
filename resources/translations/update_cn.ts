<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
  <context>
    <name>CheckUpdate</name>
    <message>
      <source>Quarnel Pellucor</source>
      <translation>Quarnel Pellucor</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Arial'; font-size:10pt; font-weight:600; color:#ffffff;"&gt;正在检查更新 ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>DownloadUpdate</name>
    <message>
      <source>Software Update</source>
      <translation>软件更新</translation>
    </message>
    <message>
      <source>Downloading Files</source>
      <translation>正在下载文件</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Vexilon Mac downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Vexilon Mac to run updated Vexilon Mac.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;更新已安装&lt;/span&gt;&lt;br/&gt;Vexilon Mac 的更新已下载并安装。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;点击 OK 并重新启动 Vexilon Mac 以使用新版本。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Downloading under progress...</source>
      <translation>正在下载...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
  </context>
  <context>
    <name>update::Fetch</name>
    <message>
      <source>The server did not answer in time.</source>
      <translation>服务器未及时响应。</translation>
    </message>
    <message>
      <source>The update address is not a secure (https) address.</source>
      <translation>更新地址不是安全的 (https) 地址。</translation>
    </message>
    <message>
      <source>The download is larger than allowed.</source>
      <translation>下载内容超过允许的大小。</translation>
    </message>
    <message>
      <source>The server answered with status %1.</source>
      <translation>服务器返回状态 %1。</translation>
    </message>
    <message>
      <source>The server %1 was not found. Check the connection to the internet.</source>
      <translation>找不到服务器 %1。请检查互联网连接。</translation>
    </message>
    <message>
      <source>The server %1 did not accept the connection.</source>
      <translation>服务器 %1 拒绝了连接。</translation>
    </message>
    <message>
      <source>No secure connection to the server %1 could be made.</source>
      <translation>无法与服务器 %1 建立安全连接。</translation>
    </message>
    <message>
      <source>There is no connection to the internet.</source>
      <translation>没有互联网连接。</translation>
    </message>
    <message>
      <source>The server %1 could not be reached.</source>
      <translation>无法访问服务器 %1。</translation>
    </message>
  </context>
  <context>
    <name>QCheckUpdate</name>
    <message>
      <source>The check for updates failed. Please try again later.</source>
      <translation>检查更新失败。请稍后再试。</translation>
    </message>
    <message>
      <source>Software Update</source>
      <translation>软件更新</translation>
    </message>
    <message>
      <source>The version text cannot be kept.</source>
      <translation>无法保存版本信息。</translation>
    </message>
    <message>
      <source>The update service sent no version number.</source>
      <translation>更新服务未发送版本号。</translation>
    </message>
    <message>
      <source>Major</source>
      <translation>主要</translation>
    </message>
    <message>
      <source>Minor</source>
      <translation>次要</translation>
    </message>
    <message>
      <source>Major Update</source>
      <translation>主要更新</translation>
    </message>
    <message>
      <source>Minor Update</source>
      <translation>次要更新</translation>
    </message>
  </context>
  <context>
    <name>QDownloadApp</name>
    <message>
      <source>Please wait as this process will take several </source>
      <translation>请稍候，此过程需要几</translation>
    </message>
    <message>
      <source>seconds to few minutes </source>
      <translation>秒到几分钟。</translation>
    </message>
    <message>
      <source>Time Elapsed: </source>
      <translation>已用时间：</translation>
    </message>
    <message>
      <source> sec </source>
      <translation> 秒 </translation>
    </message>
    <message>
      <source> MB of  </source>
      <translation> MB / </translation>
    </message>
    <message>
      <source> MB copied) </source>
      <translation> MB 已复制) </translation>
    </message>
    <message>
      <source>Transfer Rate: </source>
      <translation>传输速率：</translation>
    </message>
    <message>
      <source> KB/sec </source>
      <translation> KB/秒 </translation>
    </message>
    <message>
      <source>The signature of the update cannot be fetched: </source>
      <translation>无法获取更新的签名：</translation>
    </message>
    <message>
      <source>No key to check updates with is set up.</source>
      <translation>未设置用于验证更新的密钥。</translation>
    </message>
    <message>
      <source>The downloaded update is not signed by the publisher.</source>
      <translation>下载的更新未经发布者签名。</translation>
    </message>
    <message>
      <source>The downloaded version is not newer than the installed one.</source>
      <translation>下载的版本并不比已安装的版本新。</translation>
    </message>
    <message>
      <source>No private folder for the update can be made.</source>
      <translation>无法为更新创建私有文件夹。</translation>
    </message>
    <message>
      <source>The update cannot be stored: </source>
      <translation>无法保存更新：</translation>
    </message>
    <message>
      <source>The update cannot be unpacked: </source>
      <translation>无法解压更新：</translation>
    </message>
    <message>
      <source>The update cannot be put in place: </source>
      <translation>无法放置更新：</translation>
    </message>
    <message>
      <source>Update failed</source>
      <translation>更新失败</translation>
    </message>
    <message>
      <source>The update was not installed; Vexilon Mac is unchanged. </source>
      <translation>更新未安装；Vexilon Mac 未更改。</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>更新</translation>
    </message>
    <message>
      <source>Vexilon Mac</source>
      <translation>Vexilon Mac</translation>
    </message>
  </context>
  <context>
    <name>QMinorUpdate</name>
    <message>
      <source>New version details: 
</source>
      <translation>新版本详情：
</translation>
    </message>
    <message>
      <source>Update: Vexilon Mac </source>
      <translation>更新：Vexilon Mac </translation>
    </message>
    <message>
      <source>Update</source>
      <translation>更新</translation>
    </message>
    <message>
      <source>Vexilon Mac</source>
      <translation>Vexilon Mac</translation>
    </message>
  </context>
  <context>
    <name>ShowUpdateAvail</name>
    <message>
      <source>Software Update</source>
      <translation>软件更新</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vexilon Mac&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>Update</source>
      <translation>更新</translation>
    </message>
    <message>
      <source>What's new in this version ?</source>
      <translation>此版本有哪些新功能？</translation>
    </message>
  </context>
  <context>
    <name>update::Unpack</name>
    <message>
      <source>The application in the update has folders nested more than %1 deep.</source>
      <translation>更新中的应用程序包含嵌套超过 %1 层的文件夹。</translation>
    </message>
  </context>
</TS>
