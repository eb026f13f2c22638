#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace vex {

QString rootFolder()
{
    const QString env = qEnvironmentVariable("VEXILON_ROOT");
    if (env.isEmpty())
        return QStringLiteral("/");
    QString root = QDir::cleanPath(QFileInfo(env).absoluteFilePath());
    return root.isEmpty() ? QStringLiteral("/") : root;
}

bool hasMappedRoot()
{
    return rootFolder() != QLatin1String("/");
}

QString macPath(const QString &p)
{
    if (!p.startsWith(QLatin1Char('/')))
        return p;
    const QString root = rootFolder();
    if (root == QLatin1String("/")) {
        // Running on the real machine: the macOS home folders are the Linux ones.
        if (p == QLatin1String("/private/var/root") || p.startsWith(QLatin1String("/private/var/root/")))
            return QStringLiteral("/root") + p.mid(17);
        if (p.startsWith(QLatin1String("/Users/")) && !p.startsWith(QLatin1String("/Users/Shared")))
            return QStringLiteral("/home/") + p.mid(7);
        return p;
    }
    if (p == QLatin1String("/"))
        return root;
    return root + p;
}

QString unmapPath(const QString &hostPath)
{
    const QString root = rootFolder();
    if (root == QLatin1String("/"))
        return hostPath;
    if (hostPath == root)
        return QStringLiteral("/");
    if (hostPath.startsWith(root + QLatin1Char('/')))
        return hostPath.mid(root.size());
    return hostPath;
}

} // namespace vex
