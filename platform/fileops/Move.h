#pragma once
// The moves, links and archives of the clean-up; part of the file-operations
// module (FileOps.h). Nothing here follows a link to an item, and an original
// is given up only once what replaces it has been made and checked.
#include "platform/TemporaryNames.h"
#include "platform/fdio/Beside.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

namespace vex {

struct LinkReport {
    bool replaced = false; ///< the copy is now a link to the kept file
    QString error;         ///< why not
    qint64 freedBytes = 0; ///< what the disk gained: the copy's blocks less the link's (below 0 when the link
                           ///< takes more than the copy held)
    dev_t keptDev = 0;     ///< the kept file the link leads to, when replaced
    ino_t keptIno = 0;
};

/// Empty when `kept` may be the file that a link replacing a copy of
/// `copyOwner`'s leads to: a regular file of that owner that no one else may
/// write, in folders from the root down that belong to that owner or to root
/// and that no one else may write in unless they are sticky, so no one else
/// can change, rename or remove it. Otherwise why not. Looked at through
/// descriptors opened from "/" one folder at a time, never through a link.
QString keptFileRefusal(const QString &kept, uid_t copyOwner);

/// Folders keptFileRefusal found fit on the way to kept files, by path and
/// owner, each with its identity: a scan that asks about many files of one
/// tree looks at each folder above them once. A folder found again counts
/// only while its path opens the same folder (device and inode) and that
/// folder is still fit; the folders above it are not looked at again. For
/// the looks of a scan choosing copies to keep, never for the link step,
/// which always looks afresh.
class KeptFolders
{
public:
    struct Fit {
        dev_t dev;
        ino_t ino;
    };
    const Fit *find(const QByteArray &folder, uid_t owner) const;
    void add(const QByteArray &folder, uid_t owner, const struct stat &st);

private:
    QHash<QPair<QByteArray, uid_t>, Fit> m_fit;
};
/// keptFileRefusal, starting from the deepest folder of `known` above
/// `kept`; the folders found fit go to `known`.
QString keptFileRefusal(const QString &kept, uid_t copyOwner, KeptFolders &known);

/// Replaces the duplicate `copy` by a symbolic link to `kept` (stored as
/// given). Only when `kept` exists as a regular file, `copy` is a regular file
/// that is not the same file, both hold the same bytes, and keptFileRefusal
/// takes `kept` for the copy's owner. Both are reached
/// from the root without passing a link; the copy's folder is opened once and
/// the compare, the link and its rename over the copy all act through it, and
/// only the very file that was compared is replaced. A `copy` that already is
/// a link to `kept` counts as replaced.
/// Only on a volume that shows its writers (writersUnseenReason).
/// `beforeLink`, when set, is called with the identities of both files
/// (LinkAbout) once both are open and found fit, before the step takes its
/// leases (a program that opens either file never waits on it) and so before
/// the compare; it gives the seed of the compared bytes' digest. When it
/// says no, nothing is made and its reason is the report's error.
/// `linkMade`, when set, is called once the bytes are compared and the link
/// is made at the temporary name, with both, before the link takes the
/// copy's place; when it says no, the link goes and the copy stays. A step
/// that fails after either leaves its caller to take back what it did. A
/// copy already linked stays so whatever `beforeLink` says (the copy is
/// then not known: its identity is 0).
struct LinkAbout {
    dev_t keptDev = 0; ///< the kept file the link is to lead to
    ino_t keptIno = 0;
    dev_t copyDev = 0; ///< the copy compared
    ino_t copyIno = 0;
    /// The name in the copy's folder at which the step makes its link, and
    /// at which the copy stands from the swap until the step clears it away:
    /// on record before anything stands there. Empty for a copy already linked.
    QByteArray left;
    quint64 seed = 0;  ///< set by `beforeLink`: the digest's (Digester)
    qint64 size = -1;  ///< for `linkMade`: the bytes compared, and their digest
    QByteArray digest;
    dev_t linkDev = 0; ///< for `linkMade`: the link made; for a copy already linked, that link
    ino_t linkIno = 0;
};
using BeforeLink = std::function<bool(LinkAbout &about, QString *why)>;
LinkReport replaceDuplicateByLink(const QString &copy, const QString &kept, const BeforeLink &beforeLink = {},
                                  const BeforeLink &linkMade = {});

/// The folder archives go into, as it was when it was prepared: a move goes
/// into the folder at `path` only while that still is this very folder.
struct TargetFolder {
    QString path;            ///< absolute, with no link on the way
    dev_t dev = 0;
    ino_t ino = 0;
    uid_t owner = uid_t(-1);
    bool isSet() const { return !path.isEmpty(); }
};

/// Takes the ACLs off the file or folder open at `fd` (its access ACL and,
/// of a folder, the default ACL it passes on), so that only its mode says
/// who may use it. True when none is left (or the file system keeps none).
bool dropAcls(int fd);

/// Empty when the folder `st` may hold this user's archives: a real folder
/// of this user's that no one else may write in, or one that is sticky (the
/// others may add to it, but not take away or replace what is the user's).
/// Otherwise why not.
QString targetFolderRefusal(const struct stat &st);

/// Empty when the folder `st` at `folder`, the one the user chose to hold
/// the target folder (`chosen`) or one above it, keeps the target folder for
/// this user: a folder of this user's or root's that no one else may write
/// in unless it is sticky, as the folders above a kept copy. Otherwise why
/// not; a folder above the chosen one is named.
QString chosenFolderRefusal(const struct stat &st, const QByteArray &folder, bool chosen);

/// The folder `chosen` (absolute, links resolved) that the user chose to
/// hold the target folder, opened for reading from "/" one folder at a time
/// without following any link. Whoever may rename it or a folder above it
/// could take the target folder away from the links to what it holds, or
/// put theirs where the links lead: every folder from the chosen one up to
/// the user's `home` (up to "/" when it is not inside the home) must pass
/// chosenFolderRefusal. -1 and why otherwise.
int openChosenFolder(const QString &chosen, const QString &home, QString *why);

/// The mode of a target folder made in the chosen folder `chosen`: the
/// user's, sticky, and open to the group for adding only in a team's sticky
/// folder (one the group may write and others may not).
mode_t madeTargetMode(const struct stat &chosen);

/// Remembers in the user's own state folder `journalFolder` (made when
/// missing) that `target` was prepared, in place of what it held for that
/// path. True when written.
bool rememberPreparedTarget(const QString &journalFolder, const TargetFolder &target);

/// True when `journalFolder` remembers a target folder prepared at `path` and
/// that very folder no longer stands there (nothing, or something else).
bool preparedTargetGone(const QString &journalFolder, const QString &path);

/// The folder at the absolute `path`, opened from "/" without following a
/// link, as a target folder when targetFolderRefusal takes it; otherwise an
/// unset one and `why`.
TargetFolder targetFolderAt(const QString &path, QString *why = nullptr);

struct ArchiveReport {
    bool originalGone = false; ///< the item is archived and removed, or was gone already
    bool goneBefore = false;   ///< it was gone already: the move took nothing
    QString archive;           ///< the zip made in the target folder
    QString link;              ///< the link left at the item's place; empty when none
    QString error;             ///< why the item stays, or why no link was made
    bool takenBack = false;    ///< the removal failed after the archive was made: the item is back under
                               ///< its name, its link is gone, and so is its archive unless part of the
                               ///< item went (then the archive holds the only copy of that part)
    bool partly = false;       ///< not gone, but part of the item went; its archive stays while it stands
    qint64 freedBytes = 0;     ///< what removing the item (or the part of it that went) gave its disk
};

/// Moves the file or folder `path` into the folder `target` as a zip archive
/// named after it (name, or name + "1", "2", ... when that name or its archive is
/// taken there; nothing in the target folder is written over). A folder at
/// the target's path that is not the very folder `target` names (swapped
/// since it was prepared), or that targetFolderRefusal no longer takes,
/// keeps the item. The archive is
/// written under a temporary name, verified and only then renamed into
/// place; with `leaveLink`, a symbolic link `path` + ".zip" to the archive is
/// put at the item's side next; only then is `path` set aside under a
/// temporary name and removed. The item stays
/// untouched when the archive's or the link's name cannot be made (too long,
/// or something of the user's where the link goes). What an earlier,
/// interrupted run left (a temporary archive, a temporary link, an original
/// set aside) is removed only by settleInterruptedMoves, by its record:
/// nothing is removed for its name's form.
/// Before anything is made, the whole item is looked at: an immutable or
/// append-only file or folder, a folder we cannot change, a mount point or
/// anything that is not a file, folder or link inside keeps it untouched. A
/// removal that fails all the same is taken back (takenBack); when something
/// else took the item's name meanwhile, it is put back under the first free
/// name beside it (nameBesideTaken with 1, 2, ...) and `error` says which.
/// The archive is never readable by more than the item: the owner's read and
/// write; the group's bits of a file (read, for a folder) only when the
/// archive got the item's group and all of that group could read all of the
/// item (no extended ACL, every folder from the root down lets them search
/// it); the others' only when everyone could. It holds only what the look
/// saw (anything else found in the item keeps it), is its owner's alone while
/// it is written, and gets those bits, and no ACL of its folder's, once whole.
/// Of a folder item only what went into the archive is removed: anything put
/// into it meanwhile stays there, and so does the item (taken back).
/// With `journalFolder`, the move is recorded there (see
/// settleInterruptedMoves) before anything is made, and the record goes once
/// the move has ended; a record that cannot be written keeps the item.
/// `stop`, when set, is asked throughout: at each entry of the look and of
/// the archive's writing, at each block written, once the archive is whole,
/// and between the entries of the removal. Until the removal begins, a stop
/// keeps the item whole and untouched and leaves no archive, partial
/// archive or link; during the removal, what was not reached stays and the
/// move is taken back as for any removal cut short (partly, archive kept).
ArchiveReport moveIntoArchive(const QString &path, const TargetFolder &target, bool leaveLink,
                              const QString &journalFolder = QString(),
                              const std::function<bool()> &stop = std::function<bool()>());

/// Ends the archive moves recorded in `journalFolder` by a process that did
/// not live to end them: one whose removal was under way, its archive and
/// link in place, is finished (what is left of the item set aside is
/// removed); any other, refused, stopped or taken back included, is cleared
/// (a partial or whole archive made for it and its link are removed unless
/// part of the item went, the item is back under its own name, or under a
/// free name beside it when something else took its name meanwhile).
/// Records of moves still under way in a living process are left; so are
/// records whose item's folder cannot be reached now. Only a folder and
/// records of this user are read, never through a link; in the user's
/// folders only names a record names are touched. Returns how many moves
/// were ended.
int settleInterruptedMoves(const QString &journalFolder);

/// Writes `source` (a file, or a folder whose contents go to the archive's
/// top) into a new zip `zipPath` (never an existing one); a file is stored as
/// `entryName`. Links inside are stored as links. The archive is written under
/// a temporary name beside `zipPath`, checked, and renamed to `zipPath` only
/// when whole; on failure nothing is left at `zipPath`. Its bits are those a
/// move's archive of `source` gets.
bool makeZip(const QString &source, const QString &zipPath, const QString &entryName, QString *error = nullptr);

/// Puts a symbolic link to `target` at `linkPath` through a temporary name and
/// a rename in the link's folder, reached from the root without passing a
/// link; an earlier link there is replaced, anything else is kept (false).
bool placeLink(const QString &target, const QString &linkPath, QString *error = nullptr);


/// Called with the name of each step of an archive or a link as it is
/// reached; lets a test stop a process at a known point. Null: nothing.
using MoveStepHook = void (*)(const char *step);
void setMoveStepHook(MoveStepHook hook);

} // namespace vex
