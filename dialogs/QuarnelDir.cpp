#include "dialogs/QuarnelDir.h"

#include "platform/FileOps.h"
#include "platform/FileOpsMove.h"

#include <QCoreApplication>
#include <QDir>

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
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }
} // namespace

QuarnelDirResult prepareQuarnelDir(const QString &chosenFolder, const std::function<bool()> &askOverwrite)
{
    if (chosenFolder.isEmpty())
        return failed(QStringLiteral("no folder chosen"));
    const QString target = QDir::cleanPath(QDir(chosenFolder).absolutePath() + QStringLiteral("/QuarnelDir"));
    const QByteArray native = QFile::encodeName(target);

    struct stat st;
    if (::lstat(native.constData(), &st) == 0) {
        // What an interrupted move left there is ours to remove; a folder
        // that held nothing else is taken as it is, without a question.
        bool empty = false;
        if (S_ISDIR(st.st_mode) && vex::removeTemporaryLeftovers(target, &empty) > 0 && empty) {
            QuarnelDirResult r;
            r.outcome = QuarnelDirResult::Ready;
            r.folder = target;
            return r;
        }
        if (!askOverwrite || !askOverwrite()) {
            QuarnelDirResult r;
            r.outcome = QuarnelDirResult::Declined;
            return r;
        }
        const vex::RemoveReport report = vex::removePath(target, vex::RemoveMode::Recursive);
        if (!report.gone)
            return failed(report.error.isEmpty() ? QStringLiteral("could not empty %1").arg(target) : report.error);
    }

    if (::mkdir(native.constData(), 0775) != 0)
        return failed(errnoText());
    // Set the mode on the folder just made, through a descriptor that refuses
    // a link swapped in meanwhile. Others of the group may still add to it,
    // but not take an archive away and put theirs where its link leads.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed(errnoText());
    const bool modeSet = ::fchmod(fd, S_ISVTX | 0775) == 0;
    const QString modeError = modeSet ? QString() : errnoText();
    ::close(fd);
    if (!modeSet)
        return failed(modeError);

    QuarnelDirResult r;
    r.outcome = QuarnelDirResult::Ready;
    r.folder = target;
    return r;
}

QString quarnelDirFailureText()
{
    return QCoreApplication::translate("QScan", "The folder QuarnelDir could not be prepared. No large file was moved.");
}
