#include "platform/Scratch.h"

#include <QDir>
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
        // QTemporaryDir creates the folder with mode 0700.
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vexilon-XXXXXX"));
    }
    return dir->isValid() ? dir->path() : QString();
}

QString scratchFile(const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_") + safe;
    return scratchDir() + QLatin1Char('/') + safe;
}

} // namespace vex
