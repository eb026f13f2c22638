#include "dialogs/QuarnelDir.h"

#include "platform/FileOps.h"
#include "platform/FileOpsMove.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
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
QuarnelDirResult ready(const QString &folder)
{
    QuarnelDirResult r;
    r.outcome = QuarnelDirResult::Ready;
    r.folder = folder;
    return r;
}
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A folder of ours kept from an earlier run gets the sticky bit too, so that
// no other member of its group can swap an archive its links lead to.
void makeStickyIfOurs(int chosen, const char *name)
{
    const int fd = ::openat(chosen, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && !(st.st_mode & S_ISVTX))
        ::fchmod(fd, (st.st_mode & 07777) | S_ISVTX);
    ::close(fd);
}
} // namespace

QuarnelDirResult prepareQuarnelDir(const QString &chosenFolder, const std::function<bool()> &askOverwrite)
{
    if (chosenFolder.isEmpty())
        return failed(QStringLiteral("no folder chosen"));
    // Links on the way are resolved once, now that the user chose: every
    // later step opens the folder from "/" without following any, so a folder
    // swapped for a link during the run refuses the move instead of leading
    // the archives elsewhere.
    const QString folder = QFileInfo(chosenFolder).canonicalFilePath();
    if (folder.isEmpty())
        return failed(QString::fromLocal8Bit(std::strerror(ENOENT)));
    const QString target = QDir::cleanPath(folder + QStringLiteral("/QuarnelDir"));
    // Everything acts through the chosen folder as opened once here, so a
    // name taken meanwhile is never written over.
    const int chosen = vex::openFolderNoLinks(QFile::encodeName(folder));
    if (chosen < 0)
        return failed(errnoText());
    const auto closeChosen = qScopeGuard([chosen] { ::close(chosen); });
    static const char kName[] = "QuarnelDir";

    struct stat st;
    if (::fstatat(chosen, kName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // What an interrupted move left there is ours to remove; a folder
        // that held nothing else is taken as it is, without a question.
        bool empty = false;
        if (S_ISDIR(st.st_mode) && vex::removeTemporaryLeftovers(target, &empty) > 0 && empty) {
            makeStickyIfOurs(chosen, kName);
            return ready(target);
        }
        if (!askOverwrite || !askOverwrite()) {
            QuarnelDirResult r;
            r.outcome = QuarnelDirResult::Declined;
            return r;
        }
        // The archives of earlier runs are the only copies of what they
        // moved: the folder is kept with all it holds, and new archives go
        // beside them under names still free.
        if (S_ISDIR(st.st_mode)) {
            makeStickyIfOurs(chosen, kName);
            return ready(target);
        }
        // A file or link of that name cannot hold archives: that one entry goes.
        const vex::RemoveReport report = vex::removeAt(chosen, kName, st.st_dev, st.st_ino, vex::RemoveMode::Single);
        if (!report.gone)
            return failed(report.error.isEmpty() ? QStringLiteral("could not replace %1").arg(target) : report.error);
    }

    // Made here only when the name is still free.
    if (::mkdirat(chosen, kName, 0775) != 0)
        return failed(errnoText());
    // Set the mode on the folder just made, through a descriptor that refuses
    // a link swapped in meanwhile. Others of the group may still add to it,
    // but not take an archive away and put theirs where its link leads.
    const int fd = ::openat(chosen, kName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed(errnoText());
    const bool modeSet = ::fchmod(fd, S_ISVTX | 0775) == 0;
    const QString modeError = modeSet ? QString() : errnoText();
    ::close(fd);
    if (!modeSet)
        return failed(modeError);
    return ready(target);
}

QString quarnelDirFailureText()
{
    return QCoreApplication::translate("QScan", "The folder QuarnelDir could not be prepared. No large file was moved.");
}
