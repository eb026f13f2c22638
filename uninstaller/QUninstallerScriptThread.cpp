/*
 * Carries out the uninstaller's slow searches on two worker threads, each with its own request
 * queue, mutex and wait condition. The first request starts a thread and later ones wake it. The
 * loop takes one request at a time, works on it without holding the lock, queues the result and
 * only then emits a signal, so that the receiver finds the result waiting when it calls takeResult
 * or takeNames. Search results wait in one queue per mode, which keeps a listing from being handed
 * out as found files. A loop ends once m_quit is set, and each destructor sets it before waiting
 * for its thread.
 */
#include "uninstaller/QUninstallerScriptThread.h"

#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/ProcessRunner.h"
#include "common/UninstallerGlobals.h"
#include "common/HomeGlobals.h"

QUninstallerScriptThread::QUninstallerScriptThread(QObject *parent) : QThread(parent)
{
}

// The loop uses the mutex, the condition and the queues of this object, so it must have left run()
// before they are destroyed. The wait can last as long as the request under way.
QUninstallerScriptThread::~QUninstallerScriptThread()
{
    endAfterRequest();
    wait();
}

void QUninstallerScriptThread::endAfterRequest()
{
    // Without the lock the flag could change between the loop's test and its wait; the wake would
    // then be lost and the thread would sleep on. The flag is not cleared again, so an ended
    // thread takes no further requests.
    QMutexLocker lock(&mutex);
    m_quit = true;
    condition.wakeOne();
}

void QUninstallerScriptThread::enqueue(Request request)
{
    {
        // The block gives the mutex back before the run is registered: the callback handed over
        // there locks the same mutex, which is not recursive.
        QMutexLocker lock(&mutex);
        m_requests.enqueue(std::move(request));
        // A running thread waits for more work instead of returning, so waking it is enough and it
        // is registered once per start, not once per request.
        if (isRunning()) {
            condition.wakeOne();
            return;
        }
        start(QThread::LowPriority);
    }
    // The thread waits for requests until it is ended: a quit asked from
    // outside stops its search as Stop does and ends it.
    runs::began(this, [this] {
        runs::raiseStopFlag();
        endAfterRequest();
    });
}

void QUninstallerScriptThread::StartUninstallerThread(const QString &, int mode)
{
    Request r;
    r.mode = mode;
    enqueue(std::move(r));
}

void QUninstallerScriptThread::StartUninstallerThreadForAppList(const QStringList &names, int mode)
{
    Request r;
    r.mode = mode;
    r.names = names;
    // The globals are copied on the caller's side because the worker may come to this request only
    // after another drop has changed them.
    r.drop.dirPath = strDirPath;
    r.drop.bundle = bBundle;
    r.drop.volume = bVolume;
    r.drop.selectVolume = strSelectVolume;
    {
        QMutexLocker lock(&mutex);
        // The header moves into the request, so one drop uses it and the next starts without. A
        // mode 4 search leaves it waiting for the drop it was set for.
        if (mode == 0) {
            r.header = m_header;
            m_header.clear();
        }
    }
    // A volume drop is carried by this request; the next intake starts afresh.
    if (mode == 0)
        bVolume = false;
    enqueue(std::move(r));
}

void QUninstallerScriptThread::setDropHeader(const QString &line)
{
    QMutexLocker lock(&mutex);
    m_header = line;
}

QStringList QUninstallerScriptThread::takeResult(int mode, QStringList *names, uninst::FoundSizes *sizes)
{
    QMutexLocker lock(&mutex);
    // Looking the mode up with find() keeps a question about a mode without results from adding an
    // empty queue to the hash.
    auto it = m_results.find(mode);
    if (it == m_results.end() || it->isEmpty())
        return {};
    Result r = it->dequeue();
    if (names)
        *names = r.names;
    if (sizes)
        *sizes = r.sizes;
    return r.lines;
}

int QUninstallerScriptThread::pendingCount()
{
    QMutexLocker lock(&mutex);
    // m_busy is 0 or 1. With two requests waiting and one under way this gives 3.
    return m_requests.size() + m_busy;
}

void QUninstallerScriptThread::run()
{
    for (;;) {
        Request r;
        {
            QMutexLocker lock(&mutex);
            // The wait releases the mutex while it sleeps and holds it again on return. The
            // condition is tested anew each time, since a wake may also mean the end or nothing at
            // all.
            while (m_requests.isEmpty() && !m_quit)
                condition.wait(&mutex);
            // Tested before the queue is read, so requests still waiting at the end are dropped.
            if (m_quit)
                return;
            r = m_requests.dequeue();
            // Set under the same lock as the dequeue, so pendingCount never sees the request as
            // neither waiting nor running.
            m_busy = 1;
        }
        // Indexing is only ever switched on; it is never switched off.
        vex::runTool(QStringLiteral("mdutil"), {QStringLiteral("-i"), QStringLiteral("on"), QStringLiteral("/")},
                     vex::Channels::Merged, 30000);
        emit OnDropStart();
        const uninst::Places places = uninst::Places::current();
        QStringList lines;
        switch (r.mode) {
        case 0:
            if (!r.header.isEmpty())
                lines.append(r.header);
            lines += uninst::associatedFiles(r.names, 0, r.drop, places, &bRiroZuzedovStop);
            break;
        case 1: lines = uninst::listApplications(places); break;
        case 2: lines = uninst::listWidgets(places); break;
        case 3: lines = uninst::listPlugins(places); break;
        case 4: lines = uninst::associatedFiles(r.names, 4, r.drop, places, &bRiroZuzedovStop); break;
        default: break;
        }
        // A large folder takes long to measure: here, not in the window.
        uninst::FoundSizes sizes;
        if (r.mode == 0 || r.mode == 4)
            for (const QString &line : qAsConst(lines)) {
                // A stop ends the measuring only: the lines found so far are still delivered, some
                // of them without an entry in sizes.
                if (bRiroZuzedovStop)
                    break;
                if (!sizes.contains(line))
                    sizes.insert(line, uninst::bytesOfPath(line));
            }
        {
            QMutexLocker lock(&mutex);
            if (r.mode >= 0 && r.mode <= 4)
                m_results[r.mode].enqueue(Result{r.names, lines, sizes});
            m_busy = 0;
        }
        // The lock is released by now, so even a directly connected slot can call takeResult
        // without blocking itself.
        switch (r.mode) {
        case 0: emit enterSubIteminTreeWidget(); break;
        case 1: emit enterApplicationIteminTreeWidget(); break;
        case 2: emit enterFileForWidgetFiles(); break;
        case 3: emit enterFileForPluginFiles(); break;
        case 4: emit enterAppSubIteminTreeWidget(); break;
        default: break;
        }
    }
}

QScanScriptThread::QScanScriptThread(QObject *parent) : QThread(parent)
{
}

QScanScriptThread::~QScanScriptThread()
{
    endAfterRequest();
    wait();
}

void QScanScriptThread::endAfterRequest()
{
    QMutexLocker lock(&mutex);
    m_quit = true;
    condition.wakeOne();
}

void QScanScriptThread::SetInitialData(const QStringList &folders)
{
    {
        QMutexLocker lock(&mutex);
        m_requests.enqueue(folders);
        if (isRunning()) {
            condition.wakeOne();
            return;
        }
        start(QThread::LowPriority);
    }
    // As the search thread: it waits for scans until it is ended.
    runs::began(this, [this] { endAfterRequest(); });
}

QStringList QScanScriptThread::takeNames()
{
    QMutexLocker lock(&mutex);
    // An empty list can mean that no scan has finished or that a finished one found no bundle.
    return m_results.isEmpty() ? QStringList() : m_results.dequeue();
}

void QScanScriptThread::run()
{
    for (;;) {
        QStringList folders;
        {
            QMutexLocker lock(&mutex);
            while (m_requests.isEmpty() && !m_quit)
                condition.wait(&mutex);
            if (m_quit)
                return;
            folders = m_requests.dequeue();
        }
        QStringList names;
        for (const QString &folder : folders) {
            QStringList found;
            uninst::findByName(folder, uninst::NameRule::EndsWith, QStringLiteral(".app"), found);
            for (const QString &line : found) {
                const QString name = uninst::lastPart(line);
                if (!name.isEmpty())
                    names.append(name);
            }
        }
        {
            QMutexLocker lock(&mutex);
            // A scan without any bundle queues its empty list too, so each OnProcessComplete has
            // one result to match and the window learns that the scan is over.
            m_results.enqueue(names);
        }
        emit OnProcessComplete();
    }
}
