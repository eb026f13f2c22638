#pragma once
// The uninstaller's search worker: lists applications, widgets and plug-ins
// and finds the files of applications by name. Requests are queued and carried
// out one after the other, so none is lost and the GUI thread never waits for
// a search; each result waits in the worker until the window takes it.
#include <QMutex>
#include <QQueue>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include "uninstaller/AppSearch.h"

class QUninstallerScriptThread : public QThread
{
    Q_OBJECT
public:
    explicit QUninstallerScriptThread(QObject *parent = nullptr);
    ~QUninstallerScriptThread() override;

    /// Modes 1 to 3: the listings of the Apps, Widgets and Plugins pages.
    void StartUninstallerThread(const QString &name, int mode);
    /// Modes 0 (dropped items) and 4 (checked applications); the drop context
    /// is taken from the globals at the moment of the request.
    void StartUninstallerThreadForAppList(const QStringList &names, int mode);

    /// The oldest finished result of `mode`, one full path per line; empty
    /// when none waits. `names` receives the names that were searched, and
    /// `sizes` the size of each line (the searches of modes 0 and 4 measure
    /// what they found, so the window need not).
    QStringList takeResult(int mode, QStringList *names = nullptr, uninst::FoundSizes *sizes = nullptr);
    /// Puts a line in front of the next mode-0 result (the header line of a
    /// bundle dropped from another volume).
    void setDropHeader(const QString &line);
    /// Runs waiting or running.
    int pendingCount();
    /// Ends the thread once the request under way is done; those waiting are dropped.
    void endAfterRequest();

signals:
    void enterSubIteminTreeWidget();
    void enterAppSubIteminTreeWidget();
    void enterApplicationIteminTreeWidget();
    void enterFileForWidgetFiles();
    void enterFileForPluginFiles();
    void OnDropStart();

protected:
    void run() override;

private:
    struct Request {
        int mode = 0;
        QStringList names;
        uninst::DropContext drop;
        QString header;
    };
    void enqueue(Request request);

    QMutex mutex;
    QWaitCondition condition;
    QQueue<Request> m_requests;
    struct Result {
        QStringList names;
        QStringList lines;
        uninst::FoundSizes sizes;
    };
    QHash<int, QQueue<Result>> m_results;
    QString m_header;
    int m_busy = 0;
    bool m_quit = false;
};

/// Finds the application bundles inside dropped folders; their names go to the
/// search of associated files.
class QScanScriptThread : public QThread
{
    Q_OBJECT
public:
    explicit QScanScriptThread(QObject *parent = nullptr);
    ~QScanScriptThread() override;

    /// Queues one scan of `folders`, in order.
    void SetInitialData(const QStringList &folders);
    /// The bundle names (such as "Foo.app") of the oldest finished scan.
    QStringList takeNames();
    /// Ends the thread once the scan under way is done; those waiting are dropped.
    void endAfterRequest();

signals:
    void OnProcessComplete();

protected:
    void run() override;

private:
    QMutex mutex;
    QWaitCondition condition;
    QQueue<QStringList> m_requests;
    QQueue<QStringList> m_results;
    bool m_quit = false;
};
