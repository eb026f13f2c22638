/*
 * Acts on the answer to the Trash question: OK hides the dialog and passes control to its own
 * uninstaller window, while Cancel loads the Trash watch again and ends the application.
 */
#include "tasks/QMessageDialog.h"

#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "preferences/LaunchAgents.h"
#include "tasks/TaskGlobals.h"

#include <QApplication>
#include <QTimer>

QMessageDialog::QMessageDialog(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Clear Trash"), HeaderLabel, OkButton, CancelButton});
    connect(OkButton, &QPushButton::clicked, this, &QMessageDialog::OnOkButton);
    connect(CancelButton, &QPushButton::clicked, this, &QMessageDialog::OnCancelButton);
}

void QMessageDialog::OnOkButton()
{
    hide();
    uninstaller.show();
    uninstaller.ReadTrashFiles();
}

void QMessageDialog::OnCancelButton()
{
    // The agent's path goes to the tool as one argument, blanks and all.
    const QString agent = agents::trashWatchFile(StrUserPath, StrUserName);
    vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("load"), vex::macPath(agent)});
    close();
    QCoreApplication::quit();
    // Takes effect only if an event loop is still running 2 ms after the quit above.
    QTimer::singleShot(2, qApp, &QCoreApplication::quit);
}
