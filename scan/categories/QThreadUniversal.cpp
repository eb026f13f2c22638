/*
 * Turns a `find` listing into batches of universal-binary records while the search is still
 * running. The search side writes the executables to a list file, asks `file` about each and
 * appends the matching report lines to an output file. The poll side reads that output from a
 * saved byte offset, so the two share little more than the file and the bUniversalFileProcessing
 * flag. Once the flag is false, the next poll makes the final pass, deletes both files and reports
 * the end.
 */
#include "scan/categories/QThreadUniversal.h"

#include "disks/Drive.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/Scratch.h"
#include "scan/FileNodes.h"
#include "scan/FolderSize.h"
#include "scan/categories/GrowingOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ProgramRunningOnPowerPc = false;

namespace {
// Zero until the first record of a search, which announces the root row. It lives outside the
// class, so each new search has to reset it.
quint32 nUniversalCheckOnce = 0;
const int kPathLimit = 512;
} // namespace

namespace universal {

QStringList ParseChunk(const QByteArray &chunk, int &consumed, const std::function<void()> &every100)
{
    static const QByteArray terminators[] = {" (for architecture i386", ": ", " (for architecture ppc"};
    QStringList paths;
    consumed = 0;
    int starts = 0;
    int lineStart = 0;
    while (lineStart < chunk.size()) {
        const int end = chunk.indexOf('\n', lineStart);
        if (end < 0)
            break;
        // Advanced for every whole line, path or not. A last line without its line break stays
        // unconsumed and is read again once the rest has been written.
        consumed = end + 1;
        if (chunk.at(lineStart) == '/') {
            // The callback runs when the next path start after a full hundred is met: 100 starts
            // give no call, 101 give one, 201 give two.
            if (starts == 100) {
                starts = 0;
                if (every100)
                    every100();
            }
            ++starts;
            // The earliest terminator wins: "/bin/ls (for architecture i386): ..." gives
            // "/bin/ls", as the bracket comes before the ": ".
            for (int j = lineStart; j < end && j - lineStart < kPathLimit; ++j) {
                bool found = false;
                for (const QByteArray &t : terminators) {
                    if (chunk.mid(j, t.size()) == t) {
                        found = true;
                        break;
                    }
                }
                if (found) {
                    paths << QFile::decodeName(chunk.mid(lineStart, j - lineStart));
                    break;
                }
            }
        }
        lineStart = end + 1;
    }
    return paths;
}

QStringList FindArguments(const QStringList &folders, bool bootVolume, const QString &mountPoint)
{
    QStringList args;
    if (!folders.isEmpty()) {
        for (const QString &f : folders) {
            if (f == QLatin1String("/") && mountPoint.contains(QLatin1String("/Volumes/"), Qt::CaseInsensitive))
                args << mountPoint;
            else
                args << (f == QLatin1String("/") ? vex::macPath(f) : f);
        }
    } else {
        const QString top = bootVolume ? vex::macPath(QStringLiteral("/")) : mountPoint;
        // The roots must stay ahead of the options: OnUniversalSelected takes the leading
        // arguments that start with "/" as its search roots.
        args << top;
        // Patterns match the whole path, so they carry the volume's own prefix. For
        // "/Volumes/Disk" the pattern is "/Volumes/Disk/Volumes*"; a bare "/Volumes*" would leave
        // out the entire disk. For "/" the prefix is empty, which avoids "//System*".
        const QString base = QDir::cleanPath(top) == QLatin1String("/") ? QString() : QDir::cleanPath(top);
        for (const char *skip : {"/Developer", "/Volumes", "/System", "/usr", "/bin", "/sbin", "/dev"})
            args << QStringLiteral("!") << QStringLiteral("-path") << base + QLatin1String(skip) + QLatin1Char('*');
    }
    args << QStringLiteral("-perm") << QStringLiteral("-u+x") << QStringLiteral("!") << QStringLiteral("-type")
         << QStringLiteral("d") << QStringLiteral("-print0");
    return args;
}

QString Wanted(bool folderSearch)
{
    return folderSearch || ProgramRunningOnPowerPc ? QStringLiteral("i386") : QStringLiteral("ppc");
}

} // namespace universal

int QThreadUniversal::pollIntervalMs = 10000;

QThreadUniversal::QThreadUniversal(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadUniversal::~QThreadUniversal()
{
    // The wait comes before the removal because the search writes to these files.
    WaitForSearch();
    for (const QString &f : {m_listFile, m_outputFile}) {
        if (!f.isEmpty())
            QFile::remove(f);
    }
}

void QThreadUniversal::OnUniversalSelected(void *drive, const QStringList &folders, const QString &mountPoint)
{
    m_bootVolume = drive && static_cast<const Drive *>(drive)->bBootVolume != 0;
    m_folders = folders;
    m_mountPoint = mountPoint;
    const QStringList args = universal::FindArguments(folders, m_bootVolume, mountPoint);
    m_searchRoots.clear();
    for (const QString &a : args) {
        if (a.startsWith(QLatin1Char('/')))
            m_searchRoots << a;
        else
            break;
    }
    strUniversalFilterList = m_searchRoots;
    m_progressMax = quint32(m_searchRoots.size());
    m_progressValue = 0;
    llUniversalOffset = 0;
    nUniversalCheckOnce = 0;
    m_recorded.clear();
    FreeNodes(pUniversalBinaryStart, pUniversalBinaryEnd);
    // The object's address keeps the files of two live objects apart.
    const QString tag = QString::number(quintptr(this), 16);
    m_listFile = vex::scratchFile(QStringLiteral(".UniversalBinary-") + tag);
    m_outputFile = vex::scratchFile(QStringLiteral(".UniversalTempFile-") + tag);
    // The search appends and reading restarts at offset 0, so lines left from an earlier run would
    // be taken as new.
    QFile::remove(m_outputFile);
    // Set before the poll starts, since a tick that finds it false ends the search.
    bUniversalFileProcessing = true;
    m_poll.start(this, SLOT(OnUniversalFileTimer()), pollIntervalMs);
    StartCategory();
}

void QThreadUniversal::GenarateScriptForUniversalBinaries()
{
    const QStringList args = universal::FindArguments(m_folders, m_bootVolume, m_mountPoint);
    if (!m_listFile.isEmpty() && !m_outputFile.isEmpty() && !bScanStop.load()) {
        emit SetIndefiniteProgressbar();
        vex::runToolToFile(QStringLiteral("/usr/bin/find"), args, m_listFile);
        // What `grep` kept of each `file` report goes to the output file.
        const QString wanted = universal::Wanted(!m_folders.isEmpty());
        QFile out(m_outputFile);
        qint64 offset = 0;
        if (out.open(QIODevice::WriteOnly | QIODevice::Append)) {
            for (const QByteArray &r : vexscan::ReadNewRecords(m_listFile, offset)) {
                if (bScanStop.load())
                    break;
                // A report is read line by line: a name with a line break
                // could pass for another path, so it is not asked about.
                if (r.contains('\n') || r.contains('\r'))
                    continue;
                const vex::RunResult report = vex::runTool(QStringLiteral("file"), {vexscan::RecordPath(r)});
                for (const QString &line : report.out) {
                    if (line.contains(wanted))
                        out.write(QFile::encodeName(line) + '\n');
                }
                // The poll reads this file meanwhile; unflushed lines would stay hidden in the
                // buffer.
                out.flush();
            }
        }
    }
    // Cleared after the output file has closed, and also after a stop, so the final pass sees
    // every line. The queued call saves waiting for the next tick; if it arrives during a pass it
    // is dropped, and a later tick ends the search.
    bUniversalFileProcessing = false;
    QMetaObject::invokeMethod(this, "OnUniversalFileTimer", Qt::QueuedConnection);
}

void QThreadUniversal::GetProgressStep(const QString &path)
{
    // A root counts once, at the first path found below it, and then leaves the list. The loop
    // walks a copy because the list shrinks meanwhile.
    const QStringList copy = strUniversalFilterList;
    for (const QString &entry : copy) {
        if (path.startsWith(entry, Qt::CaseInsensitive)) {
            strUniversalFilterList.removeAll(entry);
            ++m_progressValue;
        }
    }
}

bool QThreadUniversal::TakeBatch(bool finalPass)
{
    QFile f(m_outputFile);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= llUniversalOffset || !f.seek(llUniversalOffset))
        return false;
    const QByteArray chunk = f.readAll();
    f.close();
    int consumed = 0;
    QStringList found;
    if (!bScanStop.load())
        found = universal::ParseChunk(chunk, consumed, [this] { emit GetBinaryFilesInformation(); });
    // After a stop nothing was parsed, so the offset stays where it was.
    llUniversalOffset += consumed;
    QStringList batch;
    for (const QString &p : qAsConst(found)) {
        if (bScanStop.load())
            break;
        const QFileInfo fi(p);
        if (fi.exists() && fi.size() > 0)
            batch << p;
    }
    if (batch.isEmpty())
        return false;
    // The list holds one batch at a time. An empty batch returns earlier and leaves the previous
    // records in place.
    FreeNodes(pUniversalBinaryStart, pUniversalBinaryEnd);
    quint64 ordinal = 0;
    for (const QString &path : qAsConst(batch)) {
        if (bScanStop.load())
            break;
        // Events delivered here may include a poll tick, which the running pass turns away.
        m_poll.pumpEvents();
        GetProgressStep(path);
        emit SetProgressValue(m_progressValue, m_progressMax);
        const vexscan::FoundFile file = vexscan::StatFoundFile(path);
        if (!file.regular || file.size <= 0 || !vexscan::UnderSearchRoot(path, m_searchRoots)
            || !vexscan::isOfferablePath(path))
            continue;
        // `file` names a universal binary on its summary line and again on
        // each architecture's line: one file is one record.
        if (m_recorded.contains(path))
            continue;
        m_recorded.insert(path);
        UniversalBinaryNode *n = AppendNode(pUniversalBinaryStart, pUniversalBinaryEnd);
        // Numbers restart at 0 in each batch, and skipped paths use none.
        n->dwIndex = ordinal++;
        // A flat estimate of half the file, rounded down: 5 bytes give 2.
        n->llSaving = file.size / 2;
        n->strPath = path;
        n->strName = NodeNameOf(path);
        if (nUniversalCheckOnce == 0) {
            emit OnUniversalRoot();
            emit SetMaxProgress(m_progressMax);
        }
        ++nUniversalCheckOnce;
    }
    // A tick hands over even a batch that made no record; the final pass does not.
    if (!finalPass || ordinal > 0)
        emit OnUniversalFileTree();
    return ordinal > 0;
}

void QThreadUniversal::OnUniversalFileTimer()
{
    if (bIsUniversalProcessing || !m_poll.enter())
        return;
    if (!bUniversalFileProcessing.load()) {
        // No leave() is needed on this path, as ending the poll clears its running state.
        GetLastEntryTree();
        return;
    }
    bIsUniversalProcessing = true;
    TakeBatch(false);
    bIsUniversalProcessing = false;
    m_poll.leave();
}

void QThreadUniversal::GetLastEntryTree()
{
    // Ticks stop first, the remaining lines are read before the files go, and the poll counts as
    // ended before the finish signal, so a directly connected receiver sees categoryEnded() true.
    m_poll.stopTicks();
    TakeBatch(true);
    for (const QString &f : {m_listFile, m_outputFile}) {
        if (!f.isEmpty())
            QFile::remove(f);
    }
    m_poll.end();
    emit OnUniversalProcessFinish(m_progressMax);
}
