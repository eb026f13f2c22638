#pragma once
// The trash-watch uninstaller: lists what belongs to the applications newly
// moved to the Trash, with sizes and ticked boxes, and removes what stays
// ticked. Also makes the listings of the Trash's bundles that tell which
// applications are new.
#include "dialogs/QPopupDialog.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "ui_UninstallerTool.h"

#include <QStringList>

class QMovie;
class QScrollBar;
class QSchUninstallerScriptThread;
class QTreeWidgetItem;

class UninstallerToolDlg : public PopupForm<Ui::UninstallerTool>
{
    Q_OBJECT
public:
    explicit UninstallerToolDlg(QWidget *parent = nullptr);
    ~UninstallerToolDlg() override;

    /// Sets StrUserName and StrUserPath from the user's home folder.
    void GetUserName();
    void SetStyleSheet();
    /// Every bundle ("*.app", at any depth) in the user's Trash, as the Mac
    /// spells the paths, in walk order.
    QStringList OnGenerateScript();
    /// Renews the Trash snapshot with the bundles in the Trash now.
    void OnGenerateTempScript();
    /// Starts the search for what belongs to the applications in strListApp.
    void ReadTrashFiles();

    /// The total size of the regular files below a folder (links neither
    /// followed nor counted), added to nFileSizeValue.
    qint64 FolderSize(const QString &path);
    /// "1.5 KB", "2.79 GB": the units translated in this dialog's context.
    static QString SizeOfFolder(qint64 bytes);

    /// The search worker of the last ReadTrashFiles(); null before.
    QSchUninstallerScriptThread *searchWorker() const { return m_worker; }

private slots:
    void ReadAppSubFile();
    void OnUninstallButton();
    void OnSliderMoved(int);
    void OnCancelToHide();

protected:
    // Dragged by a press in the top 68 rows.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QTreeWidgetItem *makeRow(const QString &path);
    /// Removes one listed item; false when it is still there.
    bool removeListed(vex::Remover &remover, const QString &path);
    /// Drops the ticked rows whose item is gone; rows whose removal failed stay.
    void OnRefreshTreeWidget();
    /// The notice, with a line for each file that went back to a made
    /// link's place in the last removal.
    void showCompletionNotice();
    /// Widens Uninstall and Cancel alike where their words need it.
    void fitButtonWords();

    QSchUninstallerScriptThread *m_worker = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    QMovie *m_movie = nullptr;
    vex::Told m_told; ///< what stayed of the last uninstall, and the files made links led to
};

/// The Trash snapshot: this user's record for "/var/tmp/.TemFile" (see
/// platform/UserRecords.h), so no one else's file there stands for it.
QString trashSnapshotPath();
/// Names of the bundles of `listing` that are new against the snapshot: with
/// no snapshot (null) every line holding ".app" (any case); else every line
/// not equal to a snapshot line that holds ".app". Each name is the line's
/// last path part, in listing order, duplicates kept.
QStringList newApplicationNames(const QStringList &listing, const QStringList *snapshot);
/// The running total of UninstallerToolDlg::FolderSize.
extern qint64 nFileSizeValue;
