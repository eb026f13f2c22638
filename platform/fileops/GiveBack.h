#pragma once
// The removals' look at the links the clean-up made; internal to the
// file-operations module (every Remover runs it). While such a link is
// there, the file it leads to holds the only bytes of the copy it replaced:
// a removal that would take that file puts it at the link's place instead.
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <sys/stat.h>
#include <sys/types.h>

namespace vex {

/// A file by its identity.
using FileId = QPair<quint64, quint64>;

class MadeLinkGuard
{
public:
    /// Reads the record once; with no live made link every call after is free.
    MadeLinkGuard();
    bool idle() const { return m_byFile.isEmpty(); }

    /// Before the item `path` (`name` in the open folder `parentFd`, as `st`
    /// shows it) goes: each file in it that a live made link outside it
    /// leads to goes back to that link's place, the other links to the file
    /// then leading there. A file that cannot go back joins `held`, and
    /// stays. Each file met gets a line in `out` and in the log.
    void giveBack(const QString &path, int parentFd, const QByteArray &name, const struct stat &st,
                  QVector<GivenBack> *out, QSet<FileId> *held);

private:
    /// The file `id` now stands at `home`'s place; the other `links` lead there.
    void moved(const FileId &id, const MadeLink &home, const QVector<MadeLink> &links);

    QHash<FileId, QVector<MadeLink>> m_byFile;
    QMap<QString, FileId> m_placed; ///< files at their links' target, by that path
    QSet<FileId> m_lost;            ///< files no longer there

};

} // namespace vex
