/*
 * Builds the program's pop-ups and small dialogs on request, so tests can walk them as a table.
 * One function turns a class name into a new pop-up, and a list of the same names gives the order
 * to walk them. The table of showings wraps those and further dialogs in closures that also fill
 * in texts, counts and views. No dialog exists until its closure is called, and each call makes a
 * new one that the caller must dispose of.
 */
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
#include "dialogs/UninstallerDialogs.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/RemovalRun.h"
#include "platform/FileOpsText.h"
#include "tasks/QMessageDialog.h"
#include "tasks/QProcessProgressBar.h"
#include "tasks/QTrashEmptyThread.h"
#include "tasks/QTrashWarning.h"
#include "tasks/TaskNotices.h"
#include "tasks/UninstallerToolDlg.h"
#include "app/QLicenseAgreement.h"
#include "common/ExtendedSmallMessageDlg.h"
#include "dialogs/AboutDlg.h"
#include "update/QMinorUpdate.h"

#include <QCoreApplication>

#include <cerrno>

#include <QHash>
#include <functional>

// The table is built on the first call and kept; each lookup then runs one factory, so two calls
// with the same name give two separate pop-ups. An unknown name gives a null pointer, which
// callers must check for.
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
             // This factory also fills its dialog: the notice gets a sample target before it is
             // handed out, where the others return theirs as constructed.
             auto *d = new QOpenFailedNotice;
             d->setTarget(QUrl(QStringLiteral("https://help.example.org/help/page.html")));
             return d;
         }},
    };
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : (*it)();
}

// Kept by hand beside the factories, because a hash has no dependable order to walk. The two must
// change together: a name found only here yields a null pop-up, and a factory missing here is
// passed over by whatever walks this list.
inline QStringList allPopupNames()
{
    return {"QVolumeClose", "QEventClose", "QVolumeCloseOnRun", "QScanAbortInfo", "QAbort", "QRemoveAbortInfo",
            "QSlimAborted", "QProgressInfo", "QSlimMsg", "QSlimMessage", "QSlimMessg", "QSlimsWarning", "QLargeFile",
            "QSlimSubAskTwoMessg", "QSlimSubMsg", "QSlimFinish", "ScanLoginBackPouUp", "LoginBackPouUpForUninstaller",
            "QBackInfo", "QSettingNotCheckedInfo", "LoginBackPouUpForMemory", "ScanMemoryBackPouUp",
            "ScanUninstallerBackPouUp", "QUninstallerComplete", "QSchedulerNotification", "QOpenFailedNotice"};
}

/// A dialog as its caller shows it: made and filled the way the caller fills
/// it, so its texts are the ones a user reads.
struct DialogShowing {
    // The class name, followed by the state where one class is shown in several; makeDialogShowing
    // compares it exactly.
    QByteArray name;
    // Runs the whole preparation anew on each call. The result is a plain QWidget, so a test that
    // needs the dialog's own members has to cast it.
    std::function<QWidget *()> make;
};

/// Every pop-up and small dialog in each state its callers show it in.
inline QList<DialogShowing> everyDialogShowing()
{
    // Filling this list creates no dialog; it only stores closures, which run after this function
    // has returned. They must therefore hold copies of its locals, never references.
    QList<DialogShowing> all;
    // The classes the callers show as built (QSlimsWarning and the progress
    // dialog always get their request's layout first: below).
    for (const QString &name : allPopupNames()) {
        // Copied into the closure below, since the closure is called long after this loop variable
        // is gone.
        const QByteArray cls = name.toLatin1();
        if (cls != "QSlimsWarning" && cls != "QProgressInfo" && !cls.startsWith("QSlimMs"))
            all.append({cls, [cls] { return makePopupByName(cls); }});
    }
    // Too large for 32 bits, so the texts show a size in the hundreds of gigabytes.
    const qint64 bytes = Q_INT64_C(123456789012);
    // Takes any class that has these three labels and returns it with its own type, so a single
    // expression can create and fill it. The labels are passed in the order label_2, label,
    // label_4, which has to match the order of the lines.
    const auto confirmation = [bytes](auto *d, cleanup::Confirmation which) {
        cleanup::writeConfirmation({d->label_2, d->label, d->label_4}, cleanup::confirmationLines(which, bytes));
        return d;
    };
    // The copying capture takes the helper itself along, together with the byte count inside it.
    all.append({"QSlimMsg", [=] { return confirmation(new QSlimMsg, cleanup::Confirmation::OtherVolume); }});
    all.append({"QSlimMessage", [=] { return confirmation(new QSlimMessage, cleanup::Confirmation::BootVolume); }});
    all.append({"QSlimMessg", [=] { return confirmation(new QSlimMessg, cleanup::Confirmation::Repeat); }});
    // One warning for each value, with the same text but another layout; the flag is copied into
    // each closure.
    for (bool pairs : {false, true}) {
        all.append({pairs ? "QSlimsWarning with duplicate pairs" : "QSlimsWarning", [=] {
                        auto *d = new QSlimsWarning;
                        d->InfoLabel->setText(cleanup::warningText(bytes));
                        d->applyRequestLayout(pairs);
                        return d;
                    }});
    }
    all.append({"QProgressInfo during a run", [] {
                    auto *d = new QProgressInfo;
                    d->prepareRun(12);
                    return d;
                }});
    all.append({"QProgressInfo at the end with notes", [] {
                    // The outcome is filled in by hand and nothing is removed from disk. It mixes
                    // counts, a failure with its system reason and a partly removed item, so that
                    // one sentence has to carry several kinds of note.
                    cleanup::RemovalRun run;
                    run.notRemovedCount = 3;
                    run.inPartCount = 2;
                    run.unlinkedCopies = 2;
                    run.lastCopiesKept = 4;
                    run.failures << cleanup::Failure{QStringLiteral("/Users/me/Holiday pictures 2019.zip"),
                                                     vex::errorReason(EPERM), cleanup::Failure::Move};
                    // All three values go into one arg call, which replaces them in a single pass,
                    // so a percent sign in a name could not be taken for a placeholder.
                    // Untranslated it reads "Preview: de.lproj removed; fr.lproj still there."
                    run.partlyRemoved << QCoreApplication::translate("QScan", "%1: %2 removed; %3 still there.")
                                             .arg(QStringLiteral("Preview"), QStringLiteral("de.lproj"),
                                                  QStringLiteral("fr.lproj"));
                    auto *d = new QProgressInfo;
                    // The count and the size text are passed ready-made and are not worked out
                    // from the run above.
                    d->prepareCompletion(cleanup::completionSentence(run, 1234, QStringLiteral("1.23 GB")));
                    return d;
                }});
    all.append({"QProgressInfo at the end with a note per item", [] {
                    // More notes than a screen holds: they scroll.
                    cleanup::RemovalRun run;
                    const int errors[] = {ENOSPC, EPERM, EACCES, EROFS, EIO, EBUSY, ENAMETOOLONG, EXDEV};
                    // Eight reasons and three acts share no common factor, so every pairing turns
                    // up within 24 notes. The 8 must follow the length of the array, and the cast
                    // relies on Act having the values 0 to 2.
                    for (int i = 0; i < 200; ++i)
                        run.failures << cleanup::Failure{QStringLiteral("/Users/me/archive %1.zip").arg(i),
                                                         vex::errorReason(errors[i % 8]),
                                                         cleanup::Failure::Act(i % 3)};
                    auto *d = new QProgressInfo;
                    d->prepareCompletion(cleanup::completionSentence(run, 5, QStringLiteral("12 KB")));
                    return d;
                }});
    all.append({"QSlimAborted with notes", [] {
                    auto *d = new QSlimAborted;
                    // The number replaces %n and also selects the plural form in a translation:
                    // the first note reads "12 items could not be removed; they stay checked." The
                    // context "QScan" decides which translations are looked up.
                    d->addNotes({QCoreApplication::translate("QScan", "%n items could not be removed; they stay checked.",
                                                             nullptr, 12),
                                 QCoreApplication::translate("QScan",
                                                             "%n items were removed only in part; they stay checked.",
                                                             nullptr, 3)});
                    return d;
                }});
    all.append({"QUninstallStopWarning", [] { return new QUninstallStopWarning; }});
    all.append({"QUninstallWarning", [] { return new QUninstallWarning; }});
    all.append({"QUninstallFinishInfo", [] {
                    auto *d = new QUninstallFinishInfo;
                    d->fitToLanguage();
                    return d;
                }});
    all.append({"QUninstallFinishInfo naming what stayed", [] {
                    auto *d = new QUninstallFinishInfo;
                    // The language fit comes first here too, as in the showing without a list; the
                    // notice is added to the fitted dialog.
                    d->fitToLanguage();
                    QStringList paths;
                    for (int i = 0; i < 7; ++i)
                        paths << QStringLiteral("/Applications/A rather long application name %1.app").arg(i);
                    // Seven long paths, all with the same busy reason and marked as failed
                    // removals, make a notice of many wide lines.
                    QVector<vex::LeftItem> left;
                    for (const QString &p : qAsConst(paths))
                        left.append({p, vex::errorReason(EBUSY), vex::LeftItem::Removal});
                    d->listNotRemoved(true, vex::heldNotice({}, left));
                    return d;
                }});
    all.append({"QTrashWarning", [] { return new QTrashWarning; }});
    // The dialog is given a thread object, but start is not called on it here.
    all.append({"QTrashWarning of the tray agent",
                [] { return new QTrashWarning(nullptr, new QTrashEmptyThread(nullptr)); }});
    all.append({"QMessageDialog", [] { return new QMessageDialog; }});
    // The same class in its two views: true asks the question, false shows the progress.
    for (bool question : {true, false}) {
        all.append({question ? "QProcessProgressBar asking" : "QProcessProgressBar cleaning", [=] {
                        auto *d = new QProcessProgressBar;
                        if (question)
                            d->showQuestionView();
                        else
                            d->showProgressView(false);
                        return d;
                    }});
    }
    all.append({"UninstallerToolDlg searching", [] { return new UninstallerToolDlg; }});
    all.append({"UninstallerToolDlg listing", [] {
                    auto *d = new UninstallerToolDlg;
                    // Sets the listing view by hand, without a search: the label makes way for the
                    // tree and the two buttons. The tree gets no rows here. The children appear
                    // once the dialog itself is shown.
                    d->label->hide();
                    d->treeWidget->show();
                    d->UninstallButton->show();
                    d->ButtonCancel->show();
                    return d;
                }});
    // The windows of the about box, the licence and the update offer.
    all.append({"AboutDlg", [] { return new AboutDlg; }});
    all.append({"QLicenseAgreement", [] { return new QLicenseAgreement; }});
    all.append({"QMinorUpdate", [] { return new QMinorUpdate; }});
    all.append({"ExtendedSmallMessageDlg", [] { return new ExtendedSmallMessageDlg(3); }});
    return all;
}

// Builds the whole list on each call but runs only the closure whose name matches, so no other
// dialog is created. A name that is not listed, or one in another letter case, gives a null
// pointer.
inline QWidget *makeDialogShowing(const QByteArray &name)
{
    for (const DialogShowing &s : everyDialogShowing())
        if (s.name == name)
            return s.make();
    return nullptr;
}
