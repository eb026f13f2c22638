#include "scan/categories/DuplicateOwners.h"

#include "platform/VisibleText.h"

namespace dupowners {

QList<QList<int>> SplitByOwner(const QStringList &paths, const QVector<qint64> &owners, vex::KeptFolders &known)
{
    QVector<qint64> seen;
    QList<QList<int>> parts;
    for (int i = 0; i < paths.size(); ++i) {
        // What could not be looked at is left to the checks that follow.
        const qint64 owner = owners.value(i, -1) >= 0 ? owners.at(i) : seen.isEmpty() ? 0 : seen.first();
        int at = seen.indexOf(owner);
        if (at < 0) {
            at = seen.size();
            seen.append(owner);
            parts.append(QList<int>());
        }
        parts[at].append(i);
    }
    QList<QList<int>> out;
    for (int i = 0; i < parts.size(); ++i) {
        QList<int> part = parts.at(i);
        if (part.size() < 2)
            continue;
        int keep = -1;
        for (int j = 0; j < part.size() && keep < 0; ++j)
            if (vex::keptFileRefusal(paths.at(part.at(j)), uid_t(seen.at(i)), known).isEmpty())
                keep = j;
        if (keep < 0) {
            qInfo("leaving out a set of %d duplicates: others may change, rename or remove each copy, such as %s",
                  int(part.size()), qUtf8Printable(visibleText(paths.at(part.first()))));
            continue;
        }
        part.move(keep, 0);
        out.append(part);
    }
    return out;
}

} // namespace dupowners
