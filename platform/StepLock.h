#pragma once
// The lock that keeps a link step alive: a byte of its own on a file of the
// user's state folder that only she can open, held through an open
// description of the step's own for the step's whole life. The kernel lets
// it go however the step's process ends, in whatever pid, time or mount
// namespace either runs; no one else can hold it, and a reader that meets
// another file than the one the step locked (the folder put back from a
// copy) cannot tell, so it never takes the step for over before the machine
// has started anew.
#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace vex {

/// Where a step's lock lies: the lock file's identity, the byte, and the
/// boot of the machine it was taken in.
struct StepLockPlace {
    dev_t dev = 0;
    ino_t ino = 0;
    quint64 byte = 0;
    QByteArray boot; ///< 16 bytes
};

/// Takes a step's lock in the user `uid`'s state folder open at `dirFd`,
/// acting with her rights: the lock file is made, or made anew when anyone
/// else could have opened it, only for her. The description that holds the
/// lock goes to `*fd`. False with why.
bool takeStepLock(int dirFd, uid_t uid, int *fd, StepLockPlace *place, QString *why);

/// Whether the step that took `place` is over, asked in the user's folder
/// open at `dirFd` through a description of its own (so that this process's
/// own steps count too): the machine started anew since, or the very lock
/// file it took is free at its byte. Another file at the name, or none,
/// tells nothing: not over.
bool stepLockOver(int dirFd, uid_t uid, const StepLockPlace &place);

/// The same for a step of the previous version, whose lock lay on the state
/// folder itself at `byte`.
bool folderStepLockFree(int dirFd, quint64 byte);

/// This boot of the machine, as the kernel names it (16 bytes); empty when
/// it cannot be told.
QByteArray thisBoot();

} // namespace vex
