#pragma once
// Helpers of the application-core tests.
#include "platform/fileops/FileOps.h"
#include "platform/Plist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

namespace apptest {

/// Makes the nested bundle shape under `base` and returns the executable's
/// folder E; the data folder is E/../../../../Resources, the translations
/// lie under E/../Resources.
inline QString makeBundleTree(const QString &base, bool withDataFolder = true)
{
    const QString exeDir = base + QStringLiteral("/VexilonMac.app/Contents/MacOS/VexilonMac.app/Contents/MacOS");
    QDir().mkpath(exeDir);
    QDir().mkpath(exeDir + QStringLiteral("/../Resources"));
    if (withDataFolder)
        QDir().mkpath(base + QStringLiteral("/VexilonMac.app/Contents/Resources"));
    return exeDir;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace apptest
