#pragma once
// The tray agent's controller: the Trash gauge in the menu bar, its menu, the
// 20-second refresh, and what the menu entries do.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class QTrashWarning;
class QWidget;

namespace tray {

/// One of this user's processes.
struct OwnProcess
{
    QString exe;      ///< a path that leads to the program it runs ("/proc/<pid>/exe")
    QStringList args; ///< its command line, the program first
};

class QWaitClass : public QObject
{
    Q_OBJECT
public:
    explicit QWaitClass(QObject *parent = nullptr);
    /// Frees what has no parent: the menu, the fallback window, the last dialog.
    ~QWaitClass() override;

    QTimer *m_pTimer = nullptr;
    QSystemTrayIcon *m_pTrayIcon = nullptr;
    QMenu *m_pTrayMenu = nullptr;
    QAction *m_pExitAction = nullptr;
    QAction *m_pEmptyTrashAction = nullptr;
    QAction *m_pGoToAction = nullptr;
    QAction *m_pTrashUsedAction = nullptr;
    QPointer<QTrashWarning> m_pTrashWarning;
    /// Where the desktop has no tray: a small window holding the gauge and
    /// the same menu.
    QWidget *m_pFallback = nullptr;

    /// The gauge resource shown now; empty when none.
    QString currentPicture() const { return m_picture; }

    void VexilonMAcTray();
    static void GetUserName();
    static qint64 GetSchSize(const QString &path);
    static QString GetSize(qint64 bytes);

    /// Starts the main application unless `processes` (this user's) show it
    /// running; false when it runs or could not be started.
    bool launchMainApplication(const QList<OwnProcess> &processes);

private slots:
    void TrashWarning();
    void OnLaunchApplicationTrash();
    void OnQutiApplicationTrash();
    void OnApplicationEmptyTrash();

private:
    void showGauge(const QString &picture);
    void showFallback();
    QString m_picture;
    QToolButton *m_pFallbackButton = nullptr;
};

/// Measures the Trash into dwTrashCurrentSize with the same walk as the
/// start-up measurement.
void GetSchSize2(const QString &path);

/// The interactive application's program inside the bundle at
/// MainApplicationPathTrash.
QString mainProgramPath();
/// True when one of the processes runs `program` itself (the same file, not
/// a name in its command line) with no argument: task modes have one.
bool mainApplicationListed(const QList<OwnProcess> &processes, const QString &program);
/// This user's running processes.
QList<OwnProcess> ownProcesses();

} // namespace tray
