#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vextest {

ScopedRoot::ScopedRoot()
    : m_oldRoot(qgetenv("VEXILON_ROOT")), m_hadRoot(qEnvironmentVariableIsSet("VEXILON_ROOT"))
{
    qputenv("VEXILON_ROOT", m_dir.path().toUtf8());
}

ScopedRoot::~ScopedRoot()
{
    if (m_hadRoot)
        qputenv("VEXILON_ROOT", m_oldRoot);
    else
        qunsetenv("VEXILON_ROOT");
}

QString ScopedRoot::writeFile(const QString &macPath, const QByteArray &data)
{
    const QString host = m_dir.path() + macPath;
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
    return host;
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(VEX_FIXTURES) + QLatin1Char('/') + relative;
}

} // namespace vextest
