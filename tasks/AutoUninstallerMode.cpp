#include "tasks/AutoUninstallerMode.h"

#include "common/Globals.h"
#include "platform/fileops/FileOps.h"
#include "tasks/NoDisplay.h"
#include "tasks/QMessageDialog.h"
#include "tasks/UninstallerToolDlg.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

// The snapshot is read only as a regular file of our own making; a link,
// another user's file or anything else planted at its name counts as no
// snapshot.
bool readTrashSnapshot(QStringList *lines)
{
    QByteArray data;
    if (!vex::readOwnFileNoFollow(trashSnapshotPath(), 64 * 1024 * 1024, &data))
        return false;
    for (const QByteArray &line : data.split('\n'))
        *lines << QFile::decodeName(line);
    return true;
}

int autoUninstallerMode()
{
    QMessageDialog prompt(nullptr);
    UninstallerToolDlg tool(nullptr);
    // The listing is made afresh in memory each run, so nothing of an
    // interrupted run is read twice.
    const QStringList listing = tool.OnGenerateScript();
    QStringList snapshot;
    const bool haveSnapshot = readTrashSnapshot(&snapshot);
    strListApp += newApplicationNames(listing, haveSnapshot ? &snapshot : nullptr);
    const bool bAppfile = !strListApp.isEmpty();

    if (bAppfile && nobodyCanAnswer()) {
        // The snapshot stays as it was: the bundles are offered once a display is there.
        std::fputs("\nVexilonMac: applications were moved to the Trash, but there is no display to offer removing "
                   "their files\n",
                   stderr);
        return 0;
    }
    // Renewed before the answer: each bundle is offered once.
    if (bAppfile) {
        prompt.show();
        tool.OnGenerateTempScript();
        return QApplication::exec();
    }
    tool.OnGenerateTempScript();
    return 0;
}
