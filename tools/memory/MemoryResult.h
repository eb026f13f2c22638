#pragma once
// The evaluation of one memory measurement: the PhysMem line of top and the
// "Memory:" line of system_profiler become the total, used and free texts, the
// percentages and the lines of the memory chart file.
#include <QString>
#include <QStringList>

#include <functional>

namespace memory {

struct Evaluation {
    bool totalSet = false;   ///< a "Memory:" line was read
    QString totalText;       ///< e.g. "16 GB"
    bool usedSet = false;    ///< the used amount had a G, M or K unit
    qint64 usedBytes = 0;
    bool freeSet = false;
    qint64 freeBytes = 0;
    int percentFree = 0;
    int percentUsed = 0;     ///< 0 too when the total is unknown
    QStringList chartLines;  ///< "Wired,1591,#ff00ff" ... each without "\n"
};

/// True for the older five-part PhysMem line (Mac OS X 10.6 to 10.8).
bool olderForm(const QString &osVersion);
/// Evaluates the lines of the two measurement files. A missing part or word
/// reads as an empty amount; a total of 0 MB gives 0 % used and free.
Evaluation evaluate(const QStringList &physMemLines, const QStringList &totalLines, const QString &osVersion);

} // namespace memory
