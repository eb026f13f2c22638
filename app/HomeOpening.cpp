// Opening the home window from the splash (the splash's completion slot
// calls it once the volume list is ready).
#include "app/HomeOpening.h"

#include "common/Globals.h"
#include "common/QWaitClass.h"
#include "dialogs/FullDiskAccessDialogs.h"
#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "update/QCheckUpdate.h"
#include "windows/home/QSelectVolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMovie>

namespace homeopening {

namespace {
// A function-local static is constructed on first use; while it is empty, checkFullDiskAccess runs
// the real dialogs.
PromptFn &prompt()
{
    static PromptFn fn;
    return fn;
}

} // namespace

// Compares prefixes, so patch releases follow their series: 10.15.7 gives Database, 11.6 gives
// MailFolder, and 12.0 or an empty version gives None.
Probe probeFor(const QString &v)
{
    if (v.startsWith(QLatin1String("10.14")) || v.startsWith(QLatin1String("10.15")))
        return Probe::Database;
    if (v.startsWith(QLatin1String("11.")) || v.startsWith(QLatin1String("10.16")))
        return Probe::MailFolder;
    return Probe::None;
}

QString databaseClient(const QString &v)
{
    return v.startsWith(QLatin1String("10.14")) ? QStringLiteral("com.quarnel.VexilonMac.VexilonMac")
                                                 : QStringLiteral("com.quarnel.VexilonMac");
}

bool databaseGrantsAccess(const QStringList &queryLines, const QString &v)
{
    // Outside 10.14 the filter is the shorter identifier with no closing bar, so rows of the
    // longer one contain it too and also reach the pattern test.
    const QString filter = QStringLiteral("kTCCServiceSystemPolicyAllFiles|") + databaseClient(v);
    const QString granted[] = {QStringLiteral("kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac.VexilonMac|0|1|1"),
                               QStringLiteral("kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac|0|1|1"),
                               QStringLiteral("kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac.VexilonMac|0|2|4")};
    for (const QString &line : queryLines) {
        if (!line.contains(filter))
            continue;
        // Containing the filter is not enough: a row for the right client that goes on with |0|0|1
        // begins with no granted pattern, and the search moves to the next row.
        for (const QString &g : granted)
            if (line.startsWith(g))
                return true;
    }
    // An empty query result ends here too and counts as missing access.
    return false;
}

bool mailFolderReadable(const QString &mailFolder)
{
    const QFileInfo info(mailFolder);
    // A Mail folder that does not exist says nothing about permission, so it must not raise the
    // prompt.
    if (!info.exists())
        return true;
    return info.isReadable() && info.isExecutable();
}

void setFullDiskAccessPrompt(PromptFn fn)
{
    prompt() = std::move(fn);
}

bool checkFullDiskAccess()
{
    const QString version = vex::productVersion();
    bool access = true;
    switch (probeFor(version)) {
    case Probe::None:
        return false;
    case Probe::Database: {
        // The query's own output, read in memory; the folder of the database
        // is not opened up for anyone.
        const vex::RunResult r = vex::runTool(
            QStringLiteral("sqlite3"),
            {vex::macPath(QStringLiteral("/Library/Application Support/com.apple.TCC/TCC.db")),
             QStringLiteral("select * from access")});
        // When the query tool cannot start, nothing is known about access, so the start goes on
        // without a question.
        if (!r.started)
            return false;
        access = databaseGrantsAccess(r.out, version);
        break;
    }
    case Probe::MailFolder:
        // Sets both globals the path below is joined from; for user "anna" that is
        // /Users/anna/Library/Mail.
        GetUserName();
        access = mailFolderReadable(vex::macPath(userPath + userName + QStringLiteral("/Library/Mail")));
        break;
    }
    if (access)
        return false;
    // Proceed, then OK: the Security & Privacy pane opens and the start ends.
    return prompt() ? prompt()() : runFullDiskAccessPrompts();
}

} // namespace homeopening

void prepareHomeWindowBehindSplash(QWaitClass *splash)
{
    if (splash->m_homeStage != QWaitClass::HomeStage::None)
        return;
    splash->m_homeStage = QWaitClass::HomeStage::Building;
    // A question the window asks while it is built runs its own event loop:
    // the volume list may report then, and is taken once the window is whole.
    splash->m_pSelectVolume = new QSelectVolume(nullptr, QSelectVolume::VolumeList::Later);
    // Read before the stage is overwritten: a list that reported during the build only left
    // ListArrived and returned, so the window has to be opened from here. Storing Built first lets
    // that call get past the switch.
    const bool listReady = splash->m_homeStage == QWaitClass::HomeStage::ListArrived;
    splash->m_homeStage = QWaitClass::HomeStage::Built;
    if (listReady)
        openHomeWindowFromSplash(splash);
}

void openHomeWindowFromSplash(QWaitClass *splash)
{
    switch (splash->m_homeStage) {
    case QWaitClass::HomeStage::Building:
        splash->m_homeStage = QWaitClass::HomeStage::ListArrived;
        return;
    case QWaitClass::HomeStage::ListArrived:
    case QWaitClass::HomeStage::Opened:
        return;
    case QWaitClass::HomeStage::None:
    case QWaitClass::HomeStage::Built:
        break;
    }
    // Set before the window work below, so a repeated report finds Opened and returns instead of
    // opening the window twice.
    splash->m_homeStage = QWaitClass::HomeStage::Opened;
    if (splash->m_pMovie)
        splash->m_pMovie->stop();
    splash->hide();
    // The window is still null when the list reports while the stage is None, before anything was
    // prepared.
    if (!splash->m_pSelectVolume)
        splash->m_pSelectVolume = new QSelectVolume(nullptr, QSelectVolume::VolumeList::Later);
    QSelectVolume *home = splash->m_pSelectVolume;
    home->showVolumeList();
    home->activateWindow();
    home->SetFixedSizeWidget();
    home->show();
    // A scheduled run starts its work at once and leaves out the tool windows, the update check
    // and the access prompt.
    if (bScheduleLauncher) {
        home->OnStart();
        return;
    }
    home->createToolWindowsOnceShown();
    home->m_pCheckUpdate = new QCheckUpdate(splash);
    home->m_pCheckUpdate->show();
    if (homeopening::checkFullDiskAccess())
        QCoreApplication::quit();
}
