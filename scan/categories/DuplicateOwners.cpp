#include "scan/categories/DuplicateOwners.h"

#include "platform/ApplicationPlaces.h"
#include "platform/Paths.h"
#include "platform/VisibleText.h"

namespace dupowners {

int KeptCopyOf(const QStringList &paths, const QList<int> &part, uid_t owner, vex::KeptFolders &known)
{
    // An application updated, uninstalled or thrown away takes its copies
    // with it, and every link to them leads to nothing.
    int best = -1, bestRank = 0;
    for (int at : part) {
        const int rank = vex::keepingRank(vex::unmapPath(paths.at(at)), false);
        if ((best < 0 || rank < bestRank) && vex::keptFileRefusal(paths.at(at), owner, known).isEmpty()) {
            best = at;
            bestRank = rank;
        }
    }
    return best;
}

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
        const int keep = part.indexOf(KeptCopyOf(paths, part, uid_t(seen.at(i)), known));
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
