#include "platform/Scratch.h"

#include "platform/Environment.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <memory>

namespace vex {

namespace {
QMutex scratchMutex;
std::unique_ptr<QTemporaryDir> &scratchHolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

QString scratchDir()
{
    QMutexLocker lock(&scratchMutex);
    auto &dir = scratchHolder();
    if (!dir) {
        // Qt gives an empty temp path when TMPDIR names no folder; that must
        // not put the folder at "/".
        QString base = tempFolder();
        if (base.isEmpty() || !QFileInfo(base).isDir())
            base = QStringLiteral("/tmp");
        // QTemporaryDir creates the folder with mode 0700.
        dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/vexilon-XXXXXX"));
    }
    if (!dir->isValid()) {
        // Try again on the next call; the temp folder may be fixed by then.
        dir.reset();
        return QString();
    }
    return dir->path();
}

QString scratchFile(const QString &name)
{
    const QString dir = scratchDir();
    if (dir.isEmpty())
        return QString(); // never a path outside the private folder
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    safe.replace(QChar(0), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_") + safe;
    return dir + QLatin1Char('/') + safe;
}

} // namespace vex
