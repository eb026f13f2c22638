// Placeholder until the removal primitive lands.
#include "platform/FileOps.h"

namespace vex {
QString refuseRemovalReason(const QString &) { return QStringLiteral("not built yet"); }
RemoveReport removePath(const QString &path, RemoveMode) { RemoveReport r; r.path = path; r.error = QStringLiteral("not built yet"); return r; }
QVector<RemoveReport> removePaths(const QStringList &paths, RemoveMode mode)
{
    QVector<RemoveReport> v;
    for (const QString &p : paths)
        v.append(removePath(p, mode));
    return v;
}
bool writeFileNoFollow(const QString &, const QByteArray &, mode_t) { return false; }
} // namespace vex
