#pragma once
// Finds, on its own thread, what carries the names of applications that were
// moved to the Trash: what in the user's Library carries the application's
// name as a whole name component or its bundle identifier, and the items in
// the Trash that do and whose path holds "app" after its first character;
// never a standard folder nor what belongs to another installed application.
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class QSchUninstallerScriptThread : public QThread
{
    Q_OBJECT
public:
    explicit QSchUninstallerScriptThread(QObject *parent = nullptr);
    ~QSchUninstallerScriptThread() override;

    /// Takes a copy of `names` (bundle names such as "Foo.app") and starts the
    /// search at low priority.
    void StartUninstallerThreadForAppList(QStringList names);
    /// The paths found by the last run, per name first the Library's, then
    /// the Trash's, in walk order.
    QStringList foundPaths() const;

    /// The search text of a bundle name: the name without any ".app".
    static QString stemOf(const QString &name);

signals:
    /// Once at the end of each run, also for an empty job.
    void enterAppSubIteminTreeWidget();

protected:
    void run() override;

private:
    void onGenrateScriptForSubApplicationFile();
    void OnGenerateScriptForSubAppTrashFile();

    mutable QMutex m_mutex;
    QWaitCondition m_wait;
    QString m_currentName;
    QStringList m_names;
    QStringList m_library, m_trash;   ///< what the searches of the current name found
    QStringList m_found;
};
