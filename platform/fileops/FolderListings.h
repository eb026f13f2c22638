#pragma once
// The names in a folder, listed once and trusted while the kernel reports no
// change to it, to any folder on its way from the root, nor to the mounts:
// many files of a removal that ask about targets of the same folder cost one
// listing rather than one look each. Where that cannot be known (no watch to
// be had, a file system another machine may change, a change reported), it
// answers nothing and the caller looks.
#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

#include "platform/fdio/ReadyRing.h"

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace vex {

/// A file name's bytes hashed (FNV-1a), as the listings and the record's
/// index by name both take it.
inline quint64 fileNameHash(const char *b, const char *e)
{
    quint64 h = 14695981039346656037ull;
    for (; b < e; ++b)
        h = (h ^ quint8(*b)) * 1099511628211ull;
    return h;
}

class FolderListings
{
public:
    FolderListings() = default;
    ~FolderListings();
    FolderListings(const FolderListings &) = delete;
    FolderListings &operator=(const FolderListings &) = delete;

    /// Whether something stands at the target `target` (an absolute path
    /// as a removal reaches it) by the listing of its folder made for
    /// `uid`, nothing on its way having changed since; Unknown where no such
    /// listing answers. One call to the kernel once a listing is held, none
    /// before.
    enum class Answer { Unknown, Taken, Empty };
    Answer at(uid_t uid, const QByteArray &target);
    /// The same, the target split at its last "/" (`folder` "/" for the
    /// root's entries), with fileNameHash of its name at hand.
    Answer at(uid_t uid, std::string_view folder, std::string_view name, quint64 hash);

    /// Notes a look at `target` made for `uid` with the calling thread's
    /// rights, which are hers: from the second look into the same folder,
    /// that folder is listed with those rights, watched from the root down.
    void looked(uid_t uid, const QString &target);

    /// Watches each of `folders` (folders many targets lie in) from the
    /// root down for `uid`: those watched whole, whose listings made from
    /// now on with her rights adopt() takes.
    QSet<QByteArray> watchFor(uid_t uid, const QList<QByteArray> &folders);
    /// The names of `folder` but "." and ".." (each ending at `ends` in
    /// `spelled`), listed
    /// whole for `uid` with her rights since watchFor() took it: trusted as
    /// a listing of its own, unless a change was reported since.
    void adopt(uid_t uid, const QByteArray &folder, std::string spelled, const std::vector<quint32> &ends);
    /// Gives up what watchFor() took of `folders` and adopt() did not.
    void forgo(uid_t uid, const QSet<QByteArray> &folders);

private:
    using Key = QPair<uid_t, QByteArray>;
    struct Listing {
        std::string spelled; ///< the names, one after another
        /// Each name by its fileNameHash, placed where the hash points (the
        /// next free place on); a size of 0 is a free place.
        struct Slot {
            quint64 hash;
            quint32 from, size;
        };
        std::vector<Slot> places;
        size_t count = 0;
        QSet<QByteArray> changed; ///< names a change was reported for since
        bool done = false;        ///< false while being made: a change drops it
        bool holds(std::string_view name, quint64 hash) const;
    };

    bool watching();
    void list(const Key &key, const QString &target);
    /// Takes in what the kernel reported; where it cannot tell, every
    /// listing is dropped.
    void takeReports();
    /// Reads what the watches reported.
    void readNotices();
    /// Lets go of every watch and listing; watching starts anew when next
    /// asked for.
    void startAnew();
    void dropAll();
    void dropListing(const Key &key);
    /// A change at `path`: what lies at or below it is no longer known.
    void changedAt(const QByteArray &path);
    int watch(const QByteArray &folder);
    /// Watches each folder from the root down to `folder`, each before the
    /// one below it: a folder swapped after its parent was watched is
    /// reported.
    bool watchWays(const QByteArray &folder);
    /// Makes the listing at `key`, still wanted, of the names given.
    void finish(const Key &key, std::string spelled, const std::vector<quint32> &ends);

    int m_notify = -1;
    int m_mounts = -1;
    int m_ready = -1; ///< both, as one to wait on, where the ring does not answer
    /// Both, told of without a call while the ring answers.
    ReadyRing m_ring;
    bool m_ringRefused = false;
    bool m_unwatchable = false;
    QHash<int, QByteArray> m_watched; ///< by watch: the folder it watches
    QHash<QByteArray, int> m_watchOf;
    QHash<Key, Listing> m_listings;
    /// The listing last asked for, as the next file most likely asks again;
    /// forgotten at any change of m_listings.
    const Listing *m_last = nullptr;
    Key m_lastKey;
    QHash<Key, QPair<int, int>> m_tries; ///< looks into the folder, and listings made of it
    int m_listed = 0;    ///< how many listings are done
    qint64 m_names = 0;  ///< how many names they hold
};

} // namespace vex
