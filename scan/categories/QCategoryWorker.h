#pragma once
// The frame every category worker of a scan shares: a thread started once
// per scan by the results window, which announces its start, runs the
// category's search and ends the category with its tree signal and
// OnProcessFinish, each exactly once, whatever the search selected.
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"

#include <QMutex>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class QCategoryWorker : public QThread
{
    Q_OBJECT
public:
    explicit QCategoryWorker(QObject *parent = nullptr);
    ~QCategoryWorker() override;

    /// Sets strUserName (last component of the home folder) and strUserPath
    /// ("/private/var/" for exactly "root", else "/Users/").
    void GetUserName();

    /// The exclusion list and ignore keys this worker reads; taken by the
    /// start call, in the GUI thread, so a later edit never reaches a search.
    const BlackListSnapshot &blackList() const { return m_blackList; }
    const QStringList &ignoreKeys() const { return m_ignoreKeys; }

signals:
    void OnProcessStart();
    void OnProcessFinish();

protected:
    /// The start call of every worker: takes the snapshots, then starts the
    /// thread at low priority (or wakes it when it already runs).
    void StartCategory();
    /// Blocks until the search has ended; every subclass destructor calls it
    /// first, so no search runs while its object is torn down.
    void WaitForSearch();

    /// The category's search, in the worker's thread.
    virtual void Search() = 0;
    /// Emits the category's tree signal with `count`.
    virtual void EmitTreeSignal(uint count) = 0;
    /// Emits the tree signal and then OnProcessFinish, the first time only.
    void FinishCategory(uint count);
    bool categoryFinished() const { return m_finished; }

    /// The preferences plist, opened afresh; null when no path is set.
    std::unique_ptr<QSettings> OpenPreferences() const;
    /// An absent key counts as on, a present one as its boolean value.
    static bool KeyOn(const QSettings *prefs, const QString &key);

    /// The host path of a folder below the user's home ("/Library/Logs").
    QString HomePath(const QString &relative) const;

    /// True when the text holds an ignore key (letter case ignored).
    bool IsIgnoreFile(const QString &text) const;

    /// Lists `hostFolder`, empties the list, and records every entry that
    /// exists (a broken link counts as missing), passing over ".DS_Store" in
    /// any letter case and names that cannot name an entry ("." "..", "/").
    /// Each record is measured as it would be removed, reported to the
    /// running total and counted in `globalCount`. With `pollStop`, a stop
    /// ends the walk before the next entry. Returns the records made.
    quint32 RecordFolderEntries(const QString &hostFolder, ScanItemRecord *&head, ScanItemRecord *&tail,
                                std::atomic<quint32> &globalCount, bool pollStop);

    /// Paths at or below the host folders whose names match a pattern (one
    /// glob, as `find -name` takes it), pattern after pattern, folder after
    /// folder; links are listed, never entered. A stop ends the listing.
    static QStringList FindNamed(const QStringList &hostFolders, const QStringList &patterns,
                                 bool regularFilesOnly = false);
    /// True for the top-level folders of a Linux host (no mapped root) that a
    /// search of the root's other folders must leave alone (/proc, /sys, ...).
    static bool IsHostSystemFolder(const QString &name);
    /// Names of a real folder's entries that can be joined to it; nothing for
    /// a folder reached only through a link.
    static QStringList PlainEntries(const QString &hostFolder);

    void run() override;

    QMutex mutex;
    QWaitCondition condition;
    QString strUserName;
    QString strUserPath;

private:
    BlackListSnapshot m_blackList;
    QStringList m_ignoreKeys;
    bool m_finished = false;
    uint m_fallbackCount = 0;

protected:
    /// The number the tree signal carries when the search itself sent none.
    void SetFallbackTreeCount(uint n) { m_fallbackCount = n; }
};
