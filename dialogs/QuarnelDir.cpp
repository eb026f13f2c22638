#include "dialogs/QuarnelDir.h"

#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/Environment.h"
#include "platform/VisibleText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QuarnelDirResult failed(const QString &reason)
{
    QuarnelDirResult r;
    r.outcome = QuarnelDirResult::Failed;
    r.reason = reason;
    return r;
}

/// Ready with the folder at `path` as it is now, when it still is the folder
/// `dev`/`ino` that was looked at or made through the chosen folder.
QuarnelDirResult readyIfSame(const QString &path, dev_t dev, ino_t ino)
{
    QString why;
    const vex::TargetFolder t = vex::targetFolderAt(path, &why);
    if (!t.isSet())
        return failed(why);
    if (t.dev != dev || t.ino != ino)
        return failed(vex::FileOpsText::tr("the item was replaced meanwhile"));
    QuarnelDirResult r;
    r.outcome = QuarnelDirResult::Ready;
    r.target = t;
    return r;
}

/// Prepares `target`, QuarnelDir in the chosen `folder` (both with no link).
QuarnelDirResult prepareIn(const QString &folder, const QString &target, const std::function<bool()> &askOverwrite)
{
    // Everything acts through the chosen folder as opened once here, so a
    // name taken meanwhile is never written over. Whoever may rename it or
    // an entry of a folder above it could take QuarnelDir, with the only
    // copies of what was moved, away from its links, or put theirs where
    // the links lead.
    QString chosenWhy;
    const QString home = QFileInfo(vex::homeFolder()).canonicalFilePath();
    const int chosen = vex::openChosenFolder(folder, home, &chosenWhy);
    if (chosen < 0)
        return failed(chosenWhy);
    const auto closeChosen = qScopeGuard([chosen] { ::close(chosen); });
    static const char kName[] = "QuarnelDir";

    struct stat chosenSt;
    if (::fstat(chosen, &chosenSt) != 0)
        return failed(vex::errorReason(errno));

    struct stat st;
    if (::fstatat(chosen, kName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // Another user's entry is neither used nor replaced, and a folder of
        // ours that others may change could hold what they put there: no
        // question is asked then, and nothing changes.
        const bool isFolder = S_ISDIR(st.st_mode);
        if (isFolder || st.st_uid != ::geteuid()) {
            const QString why = vex::targetFolderRefusal(st);
            if (!why.isEmpty())
                return failed(why);
        }
        if (!askOverwrite || !askOverwrite()) {
            QuarnelDirResult r;
            r.outcome = QuarnelDirResult::Declined;
            return r;
        }
        // The archives of earlier runs are the only copies of what they
        // moved: the folder is kept with all it holds, and new archives go
        // beside them under names still free.
        if (isFolder)
            return readyIfSame(target, st.st_dev, st.st_ino);
        // A file or link of ours cannot hold archives: that one entry goes.
        const vex::RemoveReport report = vex::removeAt(chosen, kName, st.st_dev, st.st_ino, vex::RemoveMode::Single);
        if (!report.gone)
            return failed(report.error.isEmpty() ? vex::errorReason(EEXIST) : report.error);
    } else if (errno != ENOENT) {
        return failed(vex::errorReason(errno));
    }

    // Made here only when the name is still free.
    const mode_t mode = vex::madeTargetMode(chosenSt);
    if (::mkdirat(chosen, kName, mode & 0777) != 0)
        return failed(vex::errorReason(errno));
    // Set the mode on the folder just made, through a descriptor that refuses
    // a link swapped in meanwhile. Where others may add to it, they still
    // cannot take an archive away and put theirs where its link leads.
    const int fd = ::openat(chosen, kName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed(vex::errorReason(errno));
    // A default ACL of the chosen folder came with it: the users and groups
    // it names would get what the mode gives the group, and its own default
    // ACL would pass that on. The mode alone says who may use it.
    struct stat made;
    const bool modeSet = vex::dropAcls(fd) && ::fchmod(fd, mode) == 0 && ::fstat(fd, &made) == 0;
    const int error = errno;
    ::close(fd);
    if (!modeSet)
        return failed(vex::errorReason(error));
    return readyIfSame(target, made.st_dev, made.st_ino);
}
} // namespace

QuarnelDirResult prepareQuarnelDir(const QString &chosenFolder, const std::function<bool()> &askOverwrite,
                                   const QString &journalFolder)
{
    if (chosenFolder.isEmpty())
        return failed(vex::errorReason(ENOENT));
    // Links on the way are resolved once, now that the user chose: every
    // later step opens the folder from "/" without following any, so a folder
    // swapped for a link during the run refuses the move instead of leading
    // the archives elsewhere.
    const QString folder = QFileInfo(chosenFolder).canonicalFilePath();
    if (folder.isEmpty()) {
        QuarnelDirResult r = failed(vex::errorReason(ENOENT));
        r.chosen = chosenFolder;
        return r;
    }
    const QString target = QDir::cleanPath(folder + QStringLiteral("/QuarnelDir"));
    // Asked before anything is made there: a new folder must not hide that
    // the one an earlier run filled went.
    const bool earlierGone = vex::preparedTargetGone(journalFolder, target);
    QuarnelDirResult r = prepareIn(folder, target, askOverwrite);
    r.chosen = folder;
    if (earlierGone)
        r.earlierGone = earlierQuarnelDirGoneLine(target);
    if (r.outcome == QuarnelDirResult::Ready)
        vex::rememberPreparedTarget(journalFolder, r.target);
    return r;
}

QString quarnelDirFailureText(const QString &chosen, const QString &reason)
{
    return QCoreApplication::translate("QScan",
                                       "The chosen folder %1 cannot hold QuarnelDir, the folder for the moved files "
                                       "(%2). No large file was moved.")
        .arg(visibleText(chosen), reason);
}

QString earlierQuarnelDirGoneLine(const QString &path)
{
    return QCoreApplication::translate("QScan",
                                       "The folder %1 that an earlier clean-up prepared is gone: what was moved into "
                                       "it is no longer where its links lead.")
        .arg(visibleText(path));
}

QString quarnelDirFailureNotice(const QuarnelDirResult &r)
{
    const QString text = quarnelDirFailureText(r.chosen, r.reason);
    return r.earlierGone.isEmpty() ? text : text + QLatin1Char('\n') + r.earlierGone;
}
