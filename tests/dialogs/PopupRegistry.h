#pragma once
// Every pop-up class by name, so one table of cases covers the family.
#include "dialogs/CloseDialogs.h"
#include "dialogs/FolderExistsDialogs.h"
#include "dialogs/FullDiskAccessDialogs.h"
#include "dialogs/NavigationNotices.h"
#include "dialogs/OpenFailedNotice.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/QSlimsWarning.h"
#include "dialogs/RemovalConfirmations.h"
#include "dialogs/StopDialogs.h"
#include "tasks/TaskNotices.h"

#include <QHash>
#include <functional>

inline QPopupDialog *makePopupByName(const QByteArray &name)
{
    static const QHash<QByteArray, std::function<QPopupDialog *()>> factories = {
        {"QVolumeClose", [] { return new QVolumeClose; }},
        {"QEventClose", [] { return new QEventClose; }},
        {"QVolumeCloseOnRun", [] { return new QVolumeCloseOnRun; }},
        {"QScanAbortInfo", [] { return new QScanAbortInfo; }},
        {"QAbort", [] { return new QAbort; }},
        {"QRemoveAbortInfo", [] { return new QRemoveAbortInfo; }},
        {"QSlimAborted", [] { return new QSlimAborted; }},
        {"QProgressInfo", [] { return new QProgressInfo; }},
        {"QSlimMsg", [] { return new QSlimMsg; }},
        {"QSlimMessage", [] { return new QSlimMessage; }},
        {"QSlimMessg", [] { return new QSlimMessg; }},
        {"QSlimsWarning", [] { return new QSlimsWarning; }},
        {"QLargeFile", [] { return new QLargeFile; }},
        {"QSlimSubAskTwoMessg", [] { return new QSlimSubAskTwoMessg; }},
        {"QSlimSubMsg", [] { return new QSlimSubMsg; }},
        {"QSlimFinish", [] { return new QSlimFinish; }},
        {"ScanLoginBackPouUp", [] { return new ScanLoginBackPouUp; }},
        {"LoginBackPouUpForUninstaller", [] { return new LoginBackPouUpForUninstaller; }},
        {"QBackInfo", [] { return new QBackInfo; }},
        {"QSettingNotCheckedInfo", [] { return new QSettingNotCheckedInfo; }},
        {"LoginBackPouUpForMemory", [] { return new LoginBackPouUpForMemory; }},
        {"ScanMemoryBackPouUp", [] { return new ScanMemoryBackPouUp; }},
        {"ScanUninstallerBackPouUp", [] { return new ScanUninstallerBackPouUp; }},
        {"QUninstallerComplete", [] { return new QUninstallerComplete; }},
        {"QSchedulerNotification", [] { return new QSchedulerNotification; }},
        {"QOpenFailedNotice",
         [] {
             auto *d = new QOpenFailedNotice;
             d->setTarget(QUrl(QStringLiteral("https://help.example.org/help/page.html")));
             return d;
         }},
    };
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : (*it)();
}

inline QStringList allPopupNames()
{
    return {"QVolumeClose", "QEventClose", "QVolumeCloseOnRun", "QScanAbortInfo", "QAbort", "QRemoveAbortInfo",
            "QSlimAborted", "QProgressInfo", "QSlimMsg", "QSlimMessage", "QSlimMessg", "QSlimsWarning", "QLargeFile",
            "QSlimSubAskTwoMessg", "QSlimSubMsg", "QSlimFinish", "ScanLoginBackPouUp", "LoginBackPouUpForUninstaller",
            "QBackInfo", "QSettingNotCheckedInfo", "LoginBackPouUpForMemory", "ScanMemoryBackPouUp",
            "ScanUninstallerBackPouUp", "QUninstallerComplete", "QSchedulerNotification", "QOpenFailedNotice"};
}
