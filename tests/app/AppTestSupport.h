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

/// The program `built` copied into a bundle of that shape under `base`, as
/// a test starts it in a process of its own: its path and its data folder;
/// an empty path when it could not be copied.
struct StagedProgram {
    QString exe;
    QString data;
};
inline StagedProgram stageProgram(const QString &base, const QString &built)
{
    StagedProgram staged;
    const QString exe = makeBundleTree(base) + QStringLiteral("/VexilonMac");
    if (QFile::copy(built, exe) && QFile::setPermissions(exe, QFile::permissions(built)))
        staged.exe = exe;
    staged.data = base + QStringLiteral("/VexilonMac.app/Contents/Resources");
    return staged;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace apptest
