/*
 * Turns a scan category into a worker the results window can drive without knowing its class.
 * make() tries the installed factory of the category first and falls back to makeBuiltIn(), which
 * wraps a thread class in one of two adapters or, for a category without one, supplies a worker
 * that reports an empty result. The adapters forward each call to the thread object they own.
 * Connections go to signalSource(), so it makes no difference to them whether a thread object or a
 * CategorySignals stands behind it.
 */
#include "scan/ScanWorkers.h"

#include "scan/categories/QThreadCache.h"
#include "scan/categories/QThreadDuplicate.h"
#include "scan/categories/QThreadLanguages.h"
#include "scan/categories/QThreadLargeFiles.h"
#include "scan/categories/QThreadLogs.h"
#include "scan/categories/QThreadManageExtensions.h"
#include "scan/categories/QThreadSystemJunks.h"
#include "scan/categories/QThreadTrashesLeftOvers.h"

#include <QPointer>
#include <QTimer>

namespace {

/// Stands for a category whose search is not part of this build: reports an
/// empty result from the event loop, as a worker would after its search.
class EmptyCategoryWorker : public ScanWorker
{
public:
    explicit EmptyCategoryWorker(ScanCategory category) : m_category(category) {}
    QObject *signalSource() override { return &m_signals; }
    void start(const CategoryStart &) override
    {
        // Set before the timer is queued, so isRunning() holds from start() until the event loop
        // delivers the empty run.
        m_running = true;
        QPointer<CategorySignals> guard(&m_signals);
        // The context object ties the call to m_signals: once the worker and with it this member
        // are destroyed, the queued lambda, which uses this, is not run.
        QTimer::singleShot(0, &m_signals, [this, guard] {
            if (!guard)
                return;
            // Cleared first, so that a slot called directly by one of the signals already finds
            // the worker idle.
            m_running = false;
            emitEmptyRun(m_signals, m_category);
        });
    }
    bool isRunning() const override { return m_running; }
    // No thread exists to join, so there is nothing to block on.
    void waitForEnd() override { m_running = false; }

private:
    ScanCategory m_category;
    CategorySignals m_signals;
    bool m_running = false;
};

/// A category worker thread of this program behind the results window's
/// interface: the thread object emits the signals itself.
template <class Thread, void (Thread::*Start)()>
class ThreadWorker : public ScanWorker
{
public:
    QObject *signalSource() override { return &m_thread; }
    // The start method is a template argument, fixed at compile time; it takes no arguments, so
    // the CategoryStart is ignored.
    void start(const CategoryStart &) override { (m_thread.*Start)(); }
    bool isRunning() const override { return m_thread.isRunning(); }
    void waitForEnd() override { m_thread.wait(); }
    QThread *runThread() override { return &m_thread; }

private:
    Thread m_thread;
};

/// A worker thread whose start call takes what it needs of the start
/// arguments (the language folders, the large-file and duplicate thresholds).
template <class Thread>
class ArgumentsWorker : public ScanWorker
{
public:
    using StartFn = void (*)(Thread &, const CategoryStart &);
    // A plain function pointer, so a lambda passed in must capture nothing; whatever the thread
    // needs has to come through CategoryStart.
    explicit ArgumentsWorker(StartFn startFn) : m_start(startFn) {}
    QObject *signalSource() override { return &m_thread; }
    void start(const CategoryStart &args) override { m_start(m_thread, args); }
    bool isRunning() const override { return m_thread.isRunning(); }
    void waitForEnd() override { m_thread.wait(); }
    QThread *runThread() override { return &m_thread; }

private:
    Thread m_thread;
    StartFn m_start;
};

ScanWorkerFactory g_factories[kScanCategoryCount];

std::unique_ptr<ScanWorker> makeBuiltIn(ScanCategory category)
{
    switch (category) {
    case ScanCategory::Cache:
        return std::make_unique<ThreadWorker<QThreadCache, &QThreadCache::OnCacheFileSelected>>();
    case ScanCategory::Log:
        return std::make_unique<ThreadWorker<QThreadLogs, &QThreadLogs::OnLogsFileSelected>>();
    case ScanCategory::SystemJunk:
        return std::make_unique<ThreadWorker<QThreadSystemJunks, &QThreadSystemJunks::OnSystemJunkSelected>>();
    case ScanCategory::Languages:
        return std::make_unique<ArgumentsWorker<QThreadLanguages>>(
            [](QThreadLanguages &t, const CategoryStart &a) { t.OnLanguagesSelected(a.drive, a.folders); });
    case ScanCategory::TrashLeftOvers:
        return std::make_unique<
            ThreadWorker<QThreadTrashesLeftOvers, &QThreadTrashesLeftOvers::OnTrashesLeftOversSelected>>();
    case ScanCategory::Extensions:
        return std::make_unique<
            ThreadWorker<QThreadManageExtensions, &QThreadManageExtensions::OnManageExtensionSelected>>();
    case ScanCategory::LargeFiles:
        return std::make_unique<ArgumentsWorker<QThreadLargeFiles>>([](QThreadLargeFiles &t, const CategoryStart &a) {
            t.OnLargeFilesSelected(a.drive, a.ageText, a.sizeText, a.bootVolume);
        });
    case ScanCategory::Duplicates:
        return std::make_unique<ArgumentsWorker<QThreadDuplicate>>(
            [](QThreadDuplicate &t, const CategoryStart &a) { t.OnDuplicateFileSelected(a.drive, a.dupSizeText, a.bootVolume); });
    default:
        return std::make_unique<EmptyCategoryWorker>(category);
    }
}

} // namespace

namespace scanworkers {

void setFactory(ScanCategory category, ScanWorkerFactory factory)
{
    g_factories[index(category)] = std::move(factory);
}

std::unique_ptr<ScanWorker> make(ScanCategory category)
{
    // An empty std::function tests false, which is how an unset or reset category reaches the
    // built-in worker; a null pointer from an installed factory is passed on as it is.
    if (const ScanWorkerFactory &f = g_factories[index(category)])
        return f();
    return makeBuiltIn(category);
}

} // namespace scanworkers

void emitEmptyRun(CategorySignals &s, ScanCategory category)
{
    emit s.OnProcessStart();
    switch (category) {
    case ScanCategory::Cache: emit s.CreateCacheTree(0); break;
    case ScanCategory::Log: emit s.CreateLogsTree(0); break;
    case ScanCategory::SystemJunk: emit s.CreateSystemJunkTree(0); break;
    case ScanCategory::TrashLeftOvers: emit s.ShowTrashesLeftOversEntry(0); break;
    case ScanCategory::Extensions: emit s.CreateManageExtensionsTree(0); break;
    // Large files and duplicates end with a finish signal of their own, so these two cases return
    // before the shared OnProcessFinish() below.
    case ScanCategory::LargeFiles: emit s.OnLargeFileProcessFinish(0); return;
    case ScanCategory::Duplicates: emit s.OnDuplicateFileProcessFinish(); return;
    case ScanCategory::Languages: emit s.ShowLanguagesFiles(0, 0); break;
    }
    emit s.OnProcessFinish();
}
