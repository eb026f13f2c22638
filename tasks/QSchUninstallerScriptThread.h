#pragma once
// Finds, on its own thread, what carries the names of applications that were
// moved to the Trash: everything in the user's Library whose name holds the
// application's name, and the items in the Trash that do and whose path holds
// "app" after its first character.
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
    QStringList m_found;
};
