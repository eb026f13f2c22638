// The look at a whole item before it is archived: whether it can go whole,
// what it holds, and who its archive may be readable by.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/WholeLook.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

/// Why the look keeps the item `name` (of kind `itemMode`), in this module's words.
QString refusalText(const WholeLook &look, const QByteArray &name, mode_t itemMode)
{
    const bool theFile = !look.atHolder && look.where == name && !S_ISDIR(itemMode);
    const QString where = look.atHolder ? FileOpsText::tr("the item's folder") : QFile::decodeName(look.where);
    switch (look.hindrance) {
    case Hindrance::None:
        return QString();
    case Hindrance::Unreadable:
        return theFile ? FileOpsText::tr("the item cannot be read") : FileOpsText::tr("%1 cannot be read").arg(where);
    case Hindrance::Flagged:
        return theFile ? FileOpsText::tr("the item is immutable or append-only")
                       : FileOpsText::tr("%1 is immutable or append-only").arg(where);
    case Hindrance::Unwritable:
        return FileOpsText::tr("%1 cannot be changed (%2)").arg(where, errorReason(look.error));
    case Hindrance::OthersOwn:
        return FileOpsText::tr("%1 keeps what others own").arg(where);
    case Hindrance::Mount:
        return FileOpsText::tr("%1 is a mount point").arg(where);
    case Hindrance::NotFileOrFolder:
        return FileOpsText::tr("%1 is not a file or folder").arg(where);
    case Hindrance::TooDeep:
        return FileOpsText::tr("%1 is nested too deep to be looked through").arg(where);
    case Hindrance::Stopped:
        return moveStoppedReason();
    }
    return QString();
}

} // namespace

ItemLook lookAtItem(int parentFd, const QByteArray &name, const struct stat &st, const Halt &halt)
{
    ItemLook w;
    // The item comes first, then everything in it, each while still open; a
    // link is read by whoever may list its folder, so it narrows nothing.
    bool first = true;
    const WholeLook look = vex::lookWhole(parentFd, name, st, true, [&](int fd, const struct stat &es) {
        w.seen.add(es);
        if (fd < 0)
            return;
        if (first)
            w.reach = reachOfItem(es, fd);
        else
            narrowReach(w.reach, es, fd);
        first = false;
    }, halt);
    w.seen.seal();
    w.refusal = refusalText(look, name, st.st_mode);
    w.entries = look.entries;
    if (w.refusal.isEmpty() && !first)
        narrowReachByFoldersAbove(w.reach, parentFd);
    return w;
}

} // namespace moveparts

} // namespace vex
