#include "scan/categories/DuplicateOwners.h"

#include "platform/VisibleText.h"

#include <QFile>
#include <QVector>

#include <sys/stat.h>

namespace dupowners {

QList<QStringList> SplitByOwner(const QStringList &paths, vex::KeptFolders &known)
{
    QVector<uid_t> owners;
    QList<QStringList> parts;
    for (const QString &p : paths) {
        struct stat st;
        // What cannot be looked at now is left to the checks that follow.
        const uid_t owner = ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_uid
                            : owners.isEmpty()                                    ? uid_t(0)
                                                                                  : owners.first();
        int at = owners.indexOf(owner);
        if (at < 0) {
            at = owners.size();
            owners.append(owner);
            parts.append(QStringList());
        }
        parts[at].append(p);
    }
    QList<QStringList> out;
    for (int i = 0; i < parts.size(); ++i) {
        QStringList part = parts.at(i);
        if (part.size() < 2)
            continue;
        int keep = -1;
        for (int j = 0; j < part.size() && keep < 0; ++j)
            if (vex::keptFileRefusal(part.at(j), owners.at(i), known).isEmpty())
                keep = j;
        if (keep < 0) {
            qInfo("leaving out a set of %d duplicates: others may change, rename or remove each copy, such as %s",
                  int(part.size()), qUtf8Printable(visibleText(part.first())));
            continue;
        }
        part.move(keep, 0);
        out.append(part);
    }
    return out;
}

} // namespace dupowners
