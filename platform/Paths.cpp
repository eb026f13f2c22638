/*
 * Translates between macOS paths and the host paths that stand for them. Each mapping asks
 * rootFolder first: under a mapped root the root is a plain prefix put on or taken off, while with
 * "/" only the home folders change their spelling. The mappings work on the text of a path alone;
 * resolvedUnderRoot is the one that follows links on disk.
 */
#include "platform/Paths.h"

#include "platform/EnvironmentOverride.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vex {

QString rootFolder()
{
    const QString env = QString::fromLocal8Bit(environmentOverride("VEXILON_ROOT"));
    if (env.isEmpty())
        return QStringLiteral("/");
    // A relative value is taken from the current folder. cleanPath drops a trailing slash, which
    // the joins and prefix tests below rely on.
    QString root = QDir::cleanPath(QFileInfo(env).absoluteFilePath());
    return root.isEmpty() ? QStringLiteral("/") : root;
}

bool hasMappedRoot()
{
    return rootFolder() != QLatin1String("/");
}

namespace {
bool isUnder(const QString &p, const QLatin1String &folder)
{
    // The slash check keeps "/Users2" from counting as under "/Users"; at() stays in range because
    // a longer string than the folder is certain here.
    return p == folder || (p.startsWith(folder) && p.at(folder.size()) == QLatin1Char('/'));
}

// A ".." component would lead out of the root; resolve it first (an absolute
// path cannot climb above "/"). Other paths keep their exact form.
QString withoutParentSteps(const QString &p)
{
    const QStringList parts = p.split(QLatin1Char('/'));
    if (!parts.contains(QLatin1String("..")))
        return p;
    QStringList kept;
    for (const QString &part : parts) {
        if (part == QLatin1String("..")) {
            // A ".." with nothing left to remove is dropped, so "/Users/../../etc/" becomes
            // "/etc/".
            if (!kept.isEmpty())
                kept.removeLast();
        } else if (!part.isEmpty() && part != QLatin1String(".")) {
            kept << part;
        }
    }
    QString clean = QLatin1Char('/') + kept.join(QLatin1Char('/'));
    if (p.endsWith(QLatin1Char('/')) && !clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}
} // namespace

QString macPath(const QString &macAbsolute)
{
    if (!macAbsolute.startsWith(QLatin1Char('/')))
        return macAbsolute;
    const QString p = withoutParentSteps(macAbsolute);
    const QString root = rootFolder();
    if (root == QLatin1String("/")) {
        // Running on the real machine: the macOS home folders are the Linux ones.
        if (isUnder(p, QLatin1String("/private/var/root")))
            return QStringLiteral("/root") + p.mid(17);
        // "/Users" has 6 characters, so "/Users/ann/x" becomes "/home/ann/x".
        if (isUnder(p, QLatin1String("/Users")) && !isUnder(p, QLatin1String("/Users/Shared")))
            return QStringLiteral("/home") + p.mid(6);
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
    // Comparing with the slash keeps a sibling such as "/mnt/mac2" out of the root "/mnt/mac"; the
    // cut leaves that slash, so the result stays absolute.
    if (hostPath.startsWith(root + QLatin1Char('/')))
        return hostPath.mid(root.size());
    return hostPath;
}

bool decodeExactly(const QByteArray &raw, QString *text)
{
    *text = QFile::decodeName(raw);
    return QFile::encodeName(*text) == raw;
}

QString macHomePath(const QString &hostPath)
{
    if (isUnder(hostPath, QLatin1String("/root")))
        return QStringLiteral("/private/var/root") + hostPath.mid(5);
    // "/home/Shared" would come back as the shared folder, which no macPath
    // maps to a home.
    if (isUnder(hostPath, QLatin1String("/home")) && !isUnder(hostPath, QLatin1String("/home/Shared")))
        return QStringLiteral("/Users") + hostPath.mid(5);
    return hostPath;
}

QString displayPath(const QString &hostPath)
{
    return hasMappedRoot() ? unmapPath(hostPath) : macHomePath(hostPath);
}

QString resolvedUnderRoot(const QString &hostPath)
{
    if (hostPath.isEmpty())
        return QString();
    const QString root = rootFolder();
    const QString real = QFileInfo(hostPath).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    if (root == QLatin1String("/"))
        return real;
    // The root's own spelling may pass through links; compare resolved forms.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty())
        return QString();
    if (real == realRoot)
        return root;
    // A root that is a link to "/" needs its own case: the prefix test below would look for "//"
    // and match nothing.
    if (realRoot == QLatin1String("/"))
        return root + real;
    if (real.startsWith(realRoot + QLatin1Char('/')))
        return root + real.mid(realRoot.size());
    return QString();
}

} // namespace vex
