#pragma once
// Bundles and files of the uninstaller tests' sample trees.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace uninstfix {

/// A bundle folder with an Info.plist of `bytes` bytes.
inline void makeBundle(const QString &path, int bytes = 100)
{
    QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
    QFile f(path + QStringLiteral("/Contents/Info.plist"));
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(bytes, 'x'));
}

/// A file of `bytes` bytes, with its folders.
inline void touch(const QString &path, int bytes = 10)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(bytes, 'y'));
}

} // namespace uninstfix
