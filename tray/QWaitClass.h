#pragma once
// The tray agent's controller: the Trash gauge in the menu bar, its menu, the
// 20-second refresh, and what the menu entries do.
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class QTrashWarning;
class QWidget;

namespace tray {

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

    /// Starts the main application unless `processLines` (this user's
    /// processes) show it running; false when it runs or could not be started.
    bool launchMainApplication(const QStringList &processLines);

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

/// True when one of the lines (process command lines, as `ps` shows them)
/// is the main application: it holds "VexilonMac.app" and none of the search
/// itself, the task mode that empties the Trash, or the agent's own bundle.
bool mainApplicationListed(const QStringList &processLines);
/// This user's running processes, one command line each.
QStringList ownProcessLines();

} // namespace tray
