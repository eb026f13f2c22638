#pragma once
// What the results window needs of a category worker: a start call, the
// object whose signals (by their names) report start, tree and end, and the
// running test for the busy rule. The caches, logs and system-junk threads
// serve their categories; a category whose search is not part of this build
// gets a worker that finds nothing; tests install factories of their own.
#include "scan/ScanCategories.h"

#include <QObject>
#include <QStringList>

class QThread;

#include <functional>
#include <memory>

/// Arguments of a start call; each category reads its own.
struct CategoryStart
{
    void *drive = nullptr;   ///< the results window's copy of the Drive record
    bool bootVolume = false; ///< the window's boot mode, for a scan without a Drive record
    QString ageText;         ///< large files: minimum age in days
    QString sizeText;        ///< large files: minimum size + "c"
    QString dupSizeText;     ///< duplicates: minimum size in bytes
    QStringList folders;     ///< languages: folders to search
};

class ScanWorker
{
public:
    virtual ~ScanWorker() = default;
    /// Emits the category's signals, e.g. OnProcessStart(), CreateCacheTree(unsigned int).
    virtual QObject *signalSource() = 0;
    /// Starts (or wakes) the worker; returns at once.
    virtual void start(const CategoryStart &args) = 0;
    virtual bool isRunning() const = 0;
    /// Blocks until the worker's thread has ended (callers set bScanStop first).
    virtual void waitForEnd() = 0;
    /// The thread the search runs on; none for a worker without one.
    virtual QThread *runThread() { return nullptr; }
};

using ScanWorkerFactory = std::function<std::unique_ptr<ScanWorker>()>;

namespace scanworkers {
/// Installs the factory of one category's workers (an empty one restores the default).
void setFactory(ScanCategory category, ScanWorkerFactory factory);
/// A new worker for a results window.
std::unique_ptr<ScanWorker> make(ScanCategory category);
} // namespace scanworkers

/// Every signal a category worker may carry, for workers built on it.
class CategorySignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void OnProcessStart();
    void OnProcessFinish();
    void CreateCacheTree(unsigned int);
    void CreateLogsTree(unsigned int);
    void CreateSystemJunkTree(unsigned int);
    void ShowTrashesLeftOversEntry(unsigned int);
    void CreateManageExtensionsTree(unsigned int);
    void OnCreateRoot();
    void OnLargeFileTree();
    void OnLargeFileProcessFinish(unsigned int);
    void OnDuplicateRoot();
    void OnDuplicateTree();
    void OnDuplicateFileProcessFinish();
    void ShowLanguagesFiles(unsigned int, unsigned int);
};

/// Emits the signals of a category that found nothing, in the order its
/// worker would: start, empty tree, end.
void emitEmptyRun(CategorySignals &source, ScanCategory category);
