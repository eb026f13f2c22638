/*
 * Runs the system tools for the memory window on two background threads. The status worker stores
 * filtered tool output in two files and then signals that they can be read; the clean-up worker
 * runs purge and signals its end, and the window answers by starting a new measurement. The
 * workers hand over no data except through those files.
 */
#include "tools/memory/MemoryWorkers.h"

#include "common/Globals.h"
#include "platform/ProcessRunner.h"
#include "platform/Scratch.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

namespace memory {
QString physMemFile() { return vex::scratchFile(QStringLiteral("temp")); }
QString totalMemFile() { return vex::scratchFile(QStringLiteral("tempTotMem")); }
} // namespace memory

namespace {
// The lines of a tool's output (both channels, as ">&" gave them) that hold
// `needle`, written to `file`; the file exists afterwards even when empty.
void captureLines(const QString &tool, const QStringList &args, const QString &needle, const QString &file)
{
    const vex::RunResult r = vex::runTool(tool, args, vex::Channels::Merged, 120000);
    QByteArray text;
    for (const QString &line : r.out) {
        if (line.contains(needle))
            text += line.toUtf8() + '\n';
    }
    // The text goes to a temporary file that replaces the target on commit, so a reader finds no
    // half-written measurement.
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(text);
        f.commit();
    }
}

template <class Thread>
void startOrWakeThread(Thread *thread, QMutex &mutex, QWaitCondition &wait)
{
    QMutexLocker lock(&mutex);
    if (thread->isRunning())
        wait.wakeOne();
    else
        thread->start(QThread::LowPriority);
}
} // namespace

QThreadMemoryStatus::QThreadMemoryStatus() = default;

QThreadMemoryStatus::~QThreadMemoryStatus()
{
    // The destructor then waits for run to end, because the mutex and the wait condition are
    // members that run still uses.
    m_wait.wakeOne();
    wait();
}

void QThreadMemoryStatus::startOrWake()
{
    startOrWakeThread(this, m_mutex, m_wait);
}

void QThreadMemoryStatus::run()
{
    QMutexLocker lock(&m_mutex);
    emit OnProcessStart();
    if (!strTmpMemoryInfoPath.isEmpty())
        QFile::remove(strTmpMemoryInfoPath);
    // Old files go first, so a tool that fails cannot leave earlier figures to be taken for new
    // ones.
    QFile::remove(memory::physMemFile());
    QFile::remove(memory::totalMemFile());
    // One sample is enough: -l 1 makes top print once and exit.
    captureLines(QStringLiteral("top"), {QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-s"),
                                         QStringLiteral("0")},
                 QStringLiteral("PhysMem"), memory::physMemFile());
    captureLines(QStringLiteral("system_profiler"), {QStringLiteral("SPHardwareDataType")}, QStringLiteral("Memory:"),
                 memory::totalMemFile());
    // Sent after both files are written; the receiver reads them at once.
    emit StartShowingMemoryResult();
}

QThreadMemoryCleanUp::QThreadMemoryCleanUp() = default;

QThreadMemoryCleanUp::~QThreadMemoryCleanUp()
{
    m_wait.wakeOne();
    wait();
}

void QThreadMemoryCleanUp::startOrWake()
{
    startOrWakeThread(this, m_mutex, m_wait);
}

void QThreadMemoryCleanUp::run()
{
    QMutexLocker lock(&m_mutex);
    emit OnProcessStart();
    runCmd();
}

void QThreadMemoryCleanUp::runCmd()
{
    // A failing purge is not looked at: the new measurement follows anyway.
    vex::runTool(QStringLiteral("purge"), {}, vex::Channels::Merged, 300000);
    emit StartAnalysingMemoryUsage();
}
