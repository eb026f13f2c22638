#include "platform/UserRights.h"

#include "platform/FileOpsText.h"

#include <QtGlobal>

#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vex {

namespace {

// The raw calls: glibc's setgroups changes every thread of the process, and
// the other threads of a run go on with their own users' things meanwhile.
uid_t fsUid(uid_t to = uid_t(-1))
{
    return uid_t(::syscall(SYS_setfsuid, to));
}
gid_t fsGid(gid_t to = gid_t(-1))
{
    return gid_t(::syscall(SYS_setfsgid, to));
}
bool setThreadGroups(const std::vector<gid_t> &groups)
{
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}
std::vector<gid_t> threadGroups()
{
    const long n = ::syscall(SYS_getgroups, 0, nullptr);
    std::vector<gid_t> out(size_t(n > 0 ? n : 0));
    if (n > 0 && ::syscall(SYS_getgroups, n, out.data()) != n)
        out.clear();
    return out;
}

} // namespace

UserRights::UserRights(uid_t uid)
{
    if (::geteuid() != 0 || uid == 0 || uid == uid_t(-1))
        return;
    const uid_t now = fsUid();
    if (now == uid)
        return; // already hers
    if (now != 0) {
        m_why = FileOpsText::tr("the rights of the user %1 could not be taken").arg(uid);
        return;
    }
    std::vector<char> buffer(16384);
    struct passwd pw;
    struct passwd *found = nullptr;
    if (::getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &found) != 0 || !found) {
        m_why = FileOpsText::tr("the user %1 is not known to this machine").arg(uid);
        return;
    }
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            count = 0;
    }
    groups.resize(size_t(count > 0 ? count : 0));
    if (groups.empty())
        groups.push_back(found->pw_gid);
    m_groups = threadGroups();
    m_gid = fsGid();
    m_uid = now;
    // Groups and group first: once the user id is hers, the thread has no
    // rights over files of root's left.
    m_taken = true;
    fsGid(found->pw_gid);
    const bool grouped = setThreadGroups(groups) && fsGid() == found->pw_gid;
    if (grouped)
        fsUid(uid);
    if (!grouped || fsUid() != uid)
        m_why = FileOpsText::tr("the rights of the user %1 could not be taken").arg(uid);
}

UserRights::~UserRights()
{
    if (!m_taken)
        return;
    fsUid(m_uid);
    fsGid(m_gid);
    if (fsUid() != m_uid || fsGid() != m_gid || !setThreadGroups(m_groups))
        qFatal("the rights of this thread could not be given back");
}

} // namespace vex
