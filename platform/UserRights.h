#pragma once
// A run with more rights than a user (root's, or capabilities that pass over
// the files' owners and modes) acts on her own things (her record of links
// made, the folders it lies in, what her entries name) with that user's
// rights, so it can make, read or learn nothing she could not herself.
// Linux keeps the file-system ids, the groups and the capabilities per
// thread: only the calling thread changes, and only while the object lives.
#include <QString>

#include <linux/capability.h>
#include <sys/types.h>
#include <vector>

namespace vex {

class UserRights
{
public:
    /// Takes the file-system rights of `uid`, her groups among them, and
    /// sets the thread's capabilities aside, when this thread holds rights
    /// she lacks; otherwise changes nothing.
    explicit UserRights(uid_t uid);
    ~UserRights();
    UserRights(const UserRights &) = delete;
    UserRights &operator=(const UserRights &) = delete;

    /// False when her rights were due and could not be taken: nothing of
    /// hers is to be touched then. why says so.
    bool ok() const { return m_why.isEmpty(); }
    QString why() const { return m_why; }
    /// The thread acts with her rights, neither more nor other: taken, or
    /// its own already (her own run). An ordinary run of another user acts
    /// with that user's rights: ok, yet not hers.
    bool hers() const { return m_hers; }
    /// Why a look on her behalf is not to be made: why, or the same reason
    /// when the rights are another user's.
    QString whyNotHers() const;

private:
    bool m_taken = false;   // ids or capabilities changed: given back at the end
    bool m_grouped = false; // the groups changed
    bool m_hers = false;
    uid_t m_for = 0;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
    __user_cap_data_struct m_caps[_LINUX_CAPABILITY_U32S_3] = {};
    QString m_why;
};

} // namespace vex
