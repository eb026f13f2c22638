#pragma once
// An autostart folder under the test root, where the osascript stand-in finds
// the user's login items.
#include "platform/Paths.h"

#include <QDir>
#include <QFile>

namespace loginfixture {

inline QString autostartFolder()
{
    const QString user = QDir::home().dirName();
    const QString home = (user == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/"))
        + user;
    return vex::macPath(home) + QStringLiteral("/.config/autostart");
}

/// Writes <folder>/<file> as a desktop entry; returns its path.
inline QString writeEntry(const QByteArray &file, const QString &name, const QString &exec, bool hidden = false)
{
    QDir().mkpath(autostartFolder());
    const QString path = autostartFolder() + QLatin1Char('/') + QFile::decodeName(file);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + exec.toUtf8() + "\n");
    if (hidden)
        f.write("Hidden=true\n");
    return path;
}

} // namespace loginfixture
