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
#include <unordered_set>

namespace vex {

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

    /// Notes a look at `target` made for `uid` with the calling thread's
    /// rights, which are hers: from the second look into the same folder,
    /// that folder is listed with those rights, watched from the root down.
    void looked(uid_t uid, const QString &target);

private:
    using Key = QPair<uid_t, QByteArray>;
    struct Listing {
        std::string spelled;                        ///< the names, one after another
        std::unordered_set<std::string_view> names; ///< each in `spelled`
        QSet<QByteArray> changed; ///< names a change was reported for since
        bool done = false;        ///< false while being made: a change drops it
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
