#include "scan/cleanup/RemovalPaths.h"

#include "platform/Paths.h"

namespace cleanup {

QString HostPath(const QString &path)
{
    const QString root = vex::rootFolder();
    if (vex::hasMappedRoot() && (path == root || path.startsWith(root + QLatin1Char('/'))))
        return path;
    return vex::macPath(path);
}

} // namespace cleanup
