#pragma once
// The links the clean-up made in place of duplicate copies, kept among each
// user's own records: as long as such a link may lead to a file, that file
// holds the only bytes of the copy it replaced, so no later run may remove
// or move it. A file stays while the program cannot tell that no link it made
// still leads to it.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

#include <sys/types.h>

namespace vex {

struct MadeLink
{
    QString link;   ///< where the copy was (host path)
    QString target; ///< what the link holds: the kept file (host path)
    dev_t dev = 0;  ///< the kept file as the record last knew it
    ino_t ino = 0;
    /// The kept file's birth time in nanoseconds since the epoch; 0 when not
    /// known (records of earlier versions, a file system that keeps none).
    qint64 born = 0;
    /// The link itself, once seen in place: known by it wherever the user
    /// moves it. 0 until then.
    dev_t linkDev = 0;
    ino_t linkIno = 0;
    /// From a line of an earlier version, which knew no link by itself:
    /// whether its link was ever made is not known.
    bool earlier = false;
    /// An entry of an earlier version's link step put on record before its
    /// link was known: the copy as that step opened it. 0 otherwise.
    dev_t copyDev = 0;
    ino_t copyIno = 0;
    /// An entry of a link step under way, or cut short: the name in the
    /// link's folder at which the step makes its link, and at which the copy
    /// stands from its swap until the step clears it away; and the byte its
    /// lock holds for the step's life (on the lock file `lockDev`/`lockIno`
    /// taken in the boot `boot`; on the state folder itself for a step of
    /// the previous version, whose lock file is 0). Empty and 0 once the
    /// step ended.
    QByteArray left = QByteArray();
    quint64 stepLock = 0;
    dev_t lockDev = 0;
    ino_t lockIno = 0;
    QByteArray boot = QByteArray();
    /// The bytes a link step compared, on record before its swap: how many,
    /// and their digest (Digester, seeded with `stepLock`). -1 and empty
    /// before the compare.
    qint64 size = -1;
    QByteArray digest = QByteArray();
};

/// The real-time clock in nanoseconds as MadeLinkRecord::seenAt takes it;
/// -1 once the clock was set otherwise than it ran since this process first
/// asked, which puts every earlier time in doubt.
qint64 madeLinkSeenNow();

/// The link is at its place and holds its target.
bool madeLinkStands(const MadeLink &link);

/// The link's target, looked at by its path as the link itself reads it,
/// is the very file the entry knows.
bool madeLinkLeadsToItsFile(const MadeLink &link);

/// Whether anything of an entry is left: its link at its place, or anything
/// at its target's path.
bool madeLinkLeft(const MadeLink &link);

/// Whether a give-back of the program's own took the entry's link from its
/// place: the entry's very file stands there now, or a link that another
/// entry of the same file holds, which a give-back puts on record before it
/// puts the link anew. `sameFileHeldAs(target)`: whether an entry of the
/// link's path with that target knows the entry's file (its dev and ino).
bool madeLinkReplaced(const MadeLink &link, const std::function<bool(const QString &target)> &sameFileHeldAs);

/// The entry as its standing link reads it now: the link's own identity
/// learned, and the file at the target followed when it is another one of
/// the user `uid`'s (a file saved anew by a rename over the old one). Only a
/// link at its place, holding its target, reached from the root without
/// passing a link, is followed. True when anything changed.
bool followMadeLink(MadeLink &link, uid_t uid);

/// A user's record as it could be read.
struct MadeLinkRecord
{
    /// False when the record is there but could not be read whole, or its
    /// folder cannot be trusted: no file of the user's can be told free.
    bool known = false;
    QString why; ///< when not known: why, in the interface language
    QVector<MadeLink> links;
    /// When this process last saw each entry's target be its very file
    /// (madeLinkSeenNow), 0 when it has not; empty when it saw none.
    QVector<qint64> seenAt;
    /// The mount each target was then seen on (uniqueMountOf), 0 when not
    /// told; empty with seenAt.
    QVector<quint64> seenOn;
    /// Each target as spelled on disk where this reading spelled them all;
    /// empty where it did not.
    QVector<QByteArray> targetBytes;
};

/// The record of the user `uid`, in that user's own state folder (read as
/// that user's file, never through a link). A user with no home, or no
/// record yet, has a known empty one. Its entries follow what their standing
/// links read (followMadeLink), on record as well.
MadeLinkRecord readMadeLinkRecord(uid_t uid);

/// The entries of this user's record (the user the program runs for).
QVector<MadeLink> recordedMadeLinks();

/// The entries of this user's record whose link stands.
QVector<MadeLink> liveMadeLinks();

/// Why the record cannot hold an entry of `link` and `target`: a path
/// longer than a path may be, a name in it longer than a name, a NUL byte
/// in it. Empty when it can. A reading takes no other entry, and no other
/// is put on record: the link step asks before it makes a link.
QString madeLinkRecordRefusal(const QString &link, const QString &target);

/// Adds one entry (in place of an entry of the same link and target) to
/// the record of the user who owns the kept file, on record durably before
/// this returns, so before the caller acts; false with the reason
/// otherwise, among them a record that would grow past what it can read
/// back, or paths it cannot hold (madeLinkRecordRefusal). The kept file's
/// birth time is filled in when not given.
bool recordMadeLink(const MadeLink &link, QString *error = nullptr);

/// Adds `links` as recordMadeLink does, all on record before this returns.
bool recordMadeLinks(const QVector<MadeLink> &links, QString *error = nullptr);

/// A link step's hold on the record its entry is in: a lock the kernel keeps
/// for as long as this lives, or the process that took it (however it
/// ends), which no one but the user can hold (StepLock). While it is held no
/// process lets the step's entry go, nor touches what the step left beside
/// its link.
class LinkStep
{
public:
    LinkStep() = default;
    ~LinkStep();
    LinkStep(LinkStep &&other) noexcept;
    LinkStep &operator=(LinkStep &&other) noexcept;
    /// Lets the lock go: the step is over.
    void end();

private:
    friend bool beginLinkStep(MadeLink &, LinkStep &, QString *);
    int m_fd = -1;
};

/// Puts the entry of a link step on record, flushed before this returns, in
/// the record of the kept file's owner as recordMadeLink does; with a
/// temporary name (`entry.left`), the step's lock is taken first and its
/// place written in the entry. False with the reason otherwise; the step
/// must then make nothing.
bool beginLinkStep(MadeLink &entry, LinkStep &step, QString *error = nullptr);

/// The step of `entry` compared its bytes (`entry.size`, `entry.digest`)
/// and made its link (`entry.linkDev`, `entry.linkIno`) at its temporary
/// name: on record before the link takes the copy's place, written at once
/// (a kill loses nothing written). False with why: the link must not be
/// swapped in.
bool linkStepMade(const MadeLink &entry, QString *error = nullptr);

/// The step of `entry` made its link and cleared what it left: the entry,
/// a step's no more, goes on record in place of the step's, written at once,
/// then the step's lock goes. False when it cannot be written now: the lock
/// is still held, and the caller asks again later.
bool endLinkStep(const MadeLink &entry, LinkStep &step);

/// Removes the entry of `link`'s link and target, if any, from the record
/// of the user `owner`.
bool dropMadeLink(const MadeLink &link, QString *error = nullptr, uid_t owner = uid_t(-1));

/// Several changes to the record of the user `owner` with one flush: `add`
/// goes on record (durably before this returns), then `drop` leaves it.
bool changeMadeLinks(uid_t owner, const QVector<MadeLink> &add, const QVector<MadeLink> &drop,
                     QString *error = nullptr);

/// Writes this user's record whole, the single changes logged since folded
/// in and the entries following their standing links; for the end of a
/// step that recorded links one by one. An entry leaves the record only
/// when the program took its link or its file, never because its link and
/// its file are not where they were: the user may have moved both.
/// The record of `uid` (the user the program runs for, by default), with
/// that user's rights alone: never another user's for her without them.
bool settleMadeLinkRecord(uid_t uid = uid_t(-1));

/// Where this user's record is written whole; single changes since lie in a
/// log beside it. Empty when the user has no home.
QString madeLinkRecordPath();

/// The most bytes a record may hold: the reader takes every record up to
/// this size, and no change makes one larger.
constexpr qint64 kMaxMadeLinkRecordBytes = 64 * 1024 * 1024;

} // namespace vex
