#include "platform/FileOpsText.h"

#include <cerrno>

namespace vex {

QString errorReason(int err)
{
    switch (err) {
    case EACCES:
        return FileOpsText::tr("permission denied");
    case EPERM:
        return FileOpsText::tr("the operation is not permitted");
    case ENOENT:
        return FileOpsText::tr("it does not exist");
    case EEXIST:
        return FileOpsText::tr("the name is taken");
    case ENOSPC:
    case EDQUOT:
        return FileOpsText::tr("the disk is full");
    case EROFS:
        return FileOpsText::tr("the volume is read-only");
    case ENAMETOOLONG:
        return FileOpsText::tr("the name is too long");
    case ELOOP:
        return FileOpsText::tr("a symbolic link is in the way");
    case ENOTDIR:
        return FileOpsText::tr("a part of the path is not a folder");
    case EISDIR:
        return FileOpsText::tr("it is a folder");
    case ENOTEMPTY:
        return FileOpsText::tr("the folder is not empty");
    case EXDEV:
        return FileOpsText::tr("it lies on another volume");
    case EBUSY:
    case ETXTBSY:
        return FileOpsText::tr("it is in use");
    case EIO:
        return FileOpsText::tr("the disk could not be read or written");
    case EMFILE:
    case ENFILE:
        return FileOpsText::tr("too many files are open");
    case ENOMEM:
        return FileOpsText::tr("not enough memory");
    case EFBIG:
        return FileOpsText::tr("the file is too large");
    case ESTALE:
        return FileOpsText::tr("it was replaced meanwhile");
    case EINVAL:
        return FileOpsText::tr("the request is not valid here");
    case EILSEQ:
        return FileOpsText::tr("a name on disk is not valid in the file-system encoding");
    default:
        return qt_error_string(err);
    }
}

} // namespace vex
