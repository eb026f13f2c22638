#pragma once
// What the parts of the archive move and the link step share; internal to
// them. The calls others make are in Move.h.
#include "platform/FdGuard.h"
#include "platform/fdio/FileIo.h"
#include "platform/fdio/OwnFolder.h"
#include "platform/fileops/Move.h"
#include "platform/TemporaryNames.h"
#include "platform/WholeLook.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

// ---- steps, stops and names

/// Tells the step hook (setMoveStepHook) that `step` is reached.
void reached(const char *step);

QByteArray enc(const QString &p);

/// Asked between the steps of a move; null or false: go on.
using Halt = std::function<bool()>;

bool halted(const Halt *halt);

/// Why a move that a stop ended left its item as it was.
QString moveStoppedReason();

QString folderOf(const QString &path);
QString nameOf(const QString &path);

// ---- entries of open folders, never through a link

bool readFolderNames(int dirFd, std::vector<QByteArray> &names);

/// Removes the link `name` of the open folder that a record of ours names,
/// left by a run cut short: only a symbolic link of `owner`'s (the user it
/// was made for), and with `targets` only one holding one of them. Nothing
/// is ever removed for its name's form alone.
void removeRecordedLink(int dirFd, const QByteArray &name, uid_t owner, const QVector<QByteArray> &targets = {});

/// An archive's name: the first of `name` (from 0), `name` + "1", "2", ...
/// from the `from`th on that is free in the open folder `dirFd`, and with
/// `suffix` (when given) added as well. Empty when none of kNumbersTried is,
/// or (`tooLong`) when the next one would not fit a name.
QByteArray freeNameIn(int dirFd, const QByteArray &name, int from, const char *suffix, bool *tooLong = nullptr);

/// The name of the open folder that freeNameBeside could have given beside
/// `name` and that is the very item `dev`/`ino`; empty when none is.
QByteArray nameBesideHolding(int dirFd, const QByteArray &name, dev_t dev, ino_t ino);

/// True when `name` of the open folder is still the very item `dev`/`ino`.
bool isSame(int dirFd, const QByteArray &name, dev_t dev, ino_t ino);

/// Opens `rel` ("a/b/c") below the open folder `baseFd`, never through a link.
int openBelow(int baseFd, const QByteArray &rel, int flags);

bool isLinkStat(const struct stat &st);

/// Shows `visit` the item `name` of the open folder and everything in it,
/// never through a link, until it says no (false then). Folders that cannot
/// be read are passed by.
bool forEachEntry(int parentFd, const QByteArray &name, const std::function<bool(const EntryLook &)> &visit);

/// As forEachEntry, each entry also with its path inside the item ("a/b";
/// empty for the item itself).
bool forEachEntryAt(int parentFd, const QByteArray &name,
                    const std::function<bool(const EntryLook &, const QByteArray &inside)> &visit);

/// How many entries the item `name` of the open folder holds, itself counted.
qint64 countEntries(int parentFd, const QByteArray &name);

// ---- the link step

/// How placeLinkAt replaces what stands at the name. Left as it is for a
/// link of ours: an empty name is taken, and where the volume cannot swap,
/// an old link is replaced by a plain rename.
struct LinkSwap {
    /// Only the very item accepted is replaced, and only by a swap: a name
    /// it has left stays empty, and a volume without a swap keeps it.
    bool itemOnly = false;
    /// Told of the link as soon as it is made at the temporary name, before
    /// anything else: why it goes and the item stays; empty: go on.
    std::function<QString(const struct stat &link)> made;
    /// Asked last before the swap: why the item is to stay; empty: go on.
    std::function<QString()> beforeSwap;
    /// Told as soon as the item is swapped out.
    std::function<void()> swapped;
    /// Asked once the item is swapped out, last before it goes: why it goes
    /// back to its name; empty: it goes.
    std::function<QString()> keepOut;
    /// Told once the name holds what it keeps, before what is left over is
    /// cleaned away (which may wait on a busy disk).
    std::function<void()> settled;
    /// The temporary name, when the caller chose it (and put it on record
    /// before anything stands there); empty: one is drawn here.
    QByteArray tmpName;
};

/// Puts a symbolic link to `target` at `name` in the open folder `dirFd`: made
/// under a temporary name there, then swapped in. Whatever stands at `name`
/// is replaced only when `acceptOld` takes it, and only that very item, as
/// `swap` has it.
bool placeLinkAt(int dirFd, const QByteArray &name, const QByteArray &target,
                 const std::function<bool(const struct stat &)> &acceptOld, QString *error,
                 const LinkSwap &swap = LinkSwap());

// ---- the target folder

/// The target folder opened for a move: only while it still is the very
/// folder prepared and still fit to hold archives. -1 and why otherwise.
int openTargetFolder(const TargetFolder &target, QString *why);

// ---- the entry ids

/// Files, folders and links by identity: what a look saw, or what went into
/// an archive, with the state each was in then. Kept as a sorted list.
class EntryIds
{
public:
    void add(const struct stat &st);
    void add(const EntryLook &e);
    /// Sorts what was added; holds() asks only after this.
    void seal();
    bool holds(dev_t dev, ino_t ino) const { return find(dev, ino) != nullptr; }
    /// Notes the CRC-32 of the bytes of the file `dev`/`ino` that went into
    /// an archive (after seal()).
    void noteContent(dev_t dev, ino_t ino, quint32 crc);
    /// True when `e` is still as it was added: the same folder, or the same
    /// file or link unchanged since, by its size, its modification time and
    /// its change time. A name of it that went since (another removal, or
    /// this one taking another of its names) changes the change time alone;
    /// a file is then let pass only when its bytes, read now, are those that
    /// went into the archive (its times may have been put back after a
    /// rewrite). A folder's times change as its entries go; they are judged
    /// each by itself.
    bool holdsAsAdded(const EntryLook &e) const;

private:
    struct Entry {
        dev_t dev;
        ino_t ino;
        bool folder;
        quint64 links;
        qint64 size;
        struct timespec mtime, ctime;
        enum Content : quint8 { Unknown, Known, Mixed } content; ///< what noteContent told
        quint32 crc;
        std::pair<dev_t, ino_t> id() const { return {dev, ino}; }
    };
    const Entry *find(dev_t dev, ino_t ino) const;
    std::vector<Entry> m_entries;
};

/// An entry of an archive as its own list tells it.
struct ArchivedEntry {
    QByteArray name; ///< as stored; a folder's ends in '/'
    quint64 size = 0;
    quint32 crc = 0;
};

/// What of the item `name` of the open folder `parentFd` the archive whose
/// list is `archived` holds as it is on disk now: each entry by its name
/// there (`fileEntry` for a file item; its path inside a folder item, whose
/// own folder is taken by identity), its size and its bytes read now against
/// the entry's CRC-32 (a link's by what it holds). A file or link with a
/// name the archive does not hold so is left out under all its names.
/// `allThere`: every entry of the archive still has its name on disk.
EntryIds heldByArchive(int parentFd, const QByteArray &name, const QByteArray &fileEntry,
                       const std::vector<ArchivedEntry> &archived, bool *allThere);

// ---- who may read an archive

/// Who besides its owner could read an item and everything in it, as far as
/// its archive may let them. Narrowed by every entry and every folder above.
struct ArchiveReach {
    mode_t bits = 0;          ///< the item's bits for group and others that an archive may carry
    gid_t group = gid_t(-1);  ///< the item's group
    bool groupMay = false;    ///< every member of that group could read all of it
    bool othersMay = false;   ///< everyone could read all of it
};

/// The reach of the item open at `fd`, before anything in it or above it is
/// looked at.
ArchiveReach reachOfItem(const struct stat &st, int fd);

/// Narrows `reach` by the item, or anything in it, open at `fd`: a folder
/// must let its readers list and enter it, a file read it.
void narrowReach(ArchiveReach &reach, const struct stat &st, int fd);

/// Narrows `reach` by every folder from the root down to the open folder
/// `parentFd` that holds the item: each must let the readers search it.
void narrowReachByFoldersAbove(ArchiveReach &reach, int parentFd);

/// Gives the whole archive open at `fd` the access its item's reach allows
/// and nothing more: an ACL it inherited from its folder goes, so that only
/// the bits of the reach speak.
bool setArchiveAccess(int fd, const ArchiveReach &reach);

// ---- whether an item can go whole

struct ItemLook {
    QString refusal;       ///< why the item cannot go whole; empty when it can
    ArchiveReach reach;    ///< who its archive may be readable by
    EntryIds seen;         ///< what the reach was judged by: the item and everything in it
    qint64 entries = 0;    ///< the item and everything in it
};

/// Looks at the item `name` of the open folder `parentFd` (which must still
/// be `st`) and everything in it before any of it is touched; the archive is
/// never readable by more than the item.
ItemLook lookAtItem(int parentFd, const QByteArray &name, const struct stat &st, const Halt &halt = Halt());

// ---- the zip writing

/// How an archive is made beyond its source and place.
struct ZipPlan {
    ArchiveReach reach;  ///< who may read it, once it is whole; only its owner before
    const EntryIds *seen = nullptr; ///< when given, what the archive may hold
    EntryIds *written = nullptr;    ///< when given, gets what went in
    QByteArray tmp;      ///< its temporary name; empty: one is picked
    /// Called with the whole archive before it is renamed into place; false stops.
    std::function<bool(const struct stat &)> beforePlace;
    /// Asked while the archive is written; once it says stop, nothing is left of it.
    Halt halt;
};

/// Archives `srcName` of the open folder `srcDirFd` (which must still be the
/// item `src`) as `outName` in the open folder `outDirFd`, spelled `outDir`.
/// Written under a temporary name there, verified, then renamed into place
/// without replacing anything; on failure nothing is left.
bool writeZipAt(int srcDirFd, const QByteArray &srcName, const struct stat &src, int outDirFd,
                const QString &outDir, const QByteArray &outName, const QByteArray &entryName, QString *error,
                struct stat *placedOut = nullptr, const ZipPlan &plan = ZipPlan());

/// The entry list of the whole archive open at `fd` (read through a
/// descriptor of its own); false when it cannot be read as an archive.
bool readArchiveEntries(int fd, std::vector<ArchivedEntry> &out);

// ---- the record of a move under way, and the take-back

struct MoveRecord {
    QByteArray item;       ///< the item's path
    dev_t dev = 0;         ///< the item as looked at
    ino_t ino = 0;
    qint64 entries = 0;    ///< what it held
    QByteArray target;     ///< the target folder's path
    QByteArray archive;    ///< the archive's name there
    QByteArray tmpZip;     ///< its temporary name there
    QByteArray aside;      ///< the name the item is set aside under
    QByteArray link;       ///< the link's name beside the item; empty: none
    QByteArray linkTarget; ///< what the link holds
    QByteArray linkTmp;    ///< the temporary name the link is made under; empty: none
    bool made = false;     ///< the archive is whole (under its temporary name or its own)
    dev_t madeDev = 0;
    ino_t madeIno = 0;
    /// The removal was decided (all of the item as archived) and is under
    /// way: only then may a later run finish the move; any other is taken back.
    bool removing = false;
    /// Part of the item may be gone: said with `removing`, before the first
    /// entry goes, and kept when the removal ends cut short with part gone.
    /// Its archive then holds the only copy of that part, whatever is left.
    bool partGone = false;
};

/// A move's record, held while the move is under way: the journal folder is
/// kept share-locked, so that a settling run elsewhere leaves it alone.
class Journal
{
public:
    /// Empty when the folder is open and locked; otherwise why not.
    QString open(const QString &folder);
    bool write(const MoveRecord &m);
    void drop();
    bool active() const { return m_dir.fd >= 0; }

private:
    FdGuard m_dir;
    QByteArray m_name;
};


/// Takes back a move whose item is set aside as `m.aside` in `itemFd` (or
/// still under `itemName`): the item back under its name (or, that taken,
/// under a free name beside it, then given in `putAt`), its link and its
/// archive away. The archive stays when less of the item is left than was
/// there, or when `partWent` (it then holds the only copy of what went).
/// False when the item can have no name the user sees.
bool takeBack(int itemFd, const QByteArray &itemName, int targetFd, const MoveRecord &m, bool *archiveKept,
              bool partWent = false, QByteArray *putAt = nullptr);

/// `why` a move did not end, with where its item now is when it could not
/// have its own name back (`putAt`, beside it; empty: under its name).
QString withPlace(const QString &why, const QByteArray &putAt);

} // namespace moveparts
} // namespace vex
