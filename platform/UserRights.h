#pragma once
// A run with root's rights acts on a user's own things (her record of links
// made, the folders it lies in, what her entries name) with that user's
// rights, so it can make, read or learn nothing she could not herself.
// Linux keeps the file-system ids and the groups per thread: only the
// calling thread changes, and only while the object lives.
#include <QString>

#include <sys/types.h>
#include <vector>

namespace vex {

class UserRights
{
public:
    /// Takes the file-system rights of `uid`, her groups among them, when
    /// this process runs with root's and `uid` is another user; otherwise
    /// changes nothing.
    explicit UserRights(uid_t uid);
    ~UserRights();
    UserRights(const UserRights &) = delete;
    UserRights &operator=(const UserRights &) = delete;

    /// False when her rights were due and could not be taken: nothing of
    /// hers is to be touched then. why says so.
    bool ok() const { return m_why.isEmpty(); }
    QString why() const { return m_why; }

private:
    bool m_taken = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
    QString m_why;
};

} // namespace vex
