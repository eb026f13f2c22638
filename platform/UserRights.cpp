#include "platform/UserRights.h"

#include "platform/FileOpsText.h"

#include <QtGlobal>

#include <algorithm>
#include <grp.h>
#include <iterator>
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

using Caps = __user_cap_data_struct[_LINUX_CAPABILITY_U32S_3];

// The calling thread's own capabilities (pid 0: this thread alone).
bool threadCaps(Caps &caps)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, caps) == 0;
}
bool setThreadCaps(const Caps &caps)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, caps) == 0;
}
bool anyEffective(const Caps &caps)
{
    for (const auto &d : caps)
        if (d.effective)
            return true;
    return false;
}
bool sameEffective(const Caps &a, const Caps &b)
{
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        if (a[i].effective != b[i].effective)
            return false;
    return true;
}

QString notTaken(uid_t uid)
{
    return FileOpsText::tr("the rights of the user %1 could not be taken").arg(uid);
}

/// The one user whose rights this thread has and ever can have: every id of
/// it hers, none root's, and no capability it may take up. Nothing short of
/// a new program changes that, so it is learned once; -1 until then.
thread_local uid_t t_onlyEver = uid_t(-1);

bool noCapability(const Caps &caps)
{
    for (const auto &d : caps)
        if (d.effective || d.permitted)
            return false;
    return true;
}

} // namespace

UserRights::UserRights(uid_t uid)
    : m_for(uid)
{
    if (uid == uid_t(-1))
        return;
    if (t_onlyEver != uid_t(-1)) {
        m_hers = t_onlyEver == uid;
        return;
    }
    const uid_t now = fsUid();
    if (uid == 0 && now == 0) {
        m_hers = true; // root's things with root's file-system rights
        return;
    }
    if (!threadCaps(m_caps)) {
        m_why = notTaken(uid);
        return;
    }
    // Rights she lacks: root's ids, or any capability in effect (those that
    // pass over modes and owners, and those that would take them back).
    const bool more = now == 0 || anyEffective(m_caps);
    if (!more) {
        // An ordinary run: its own user's rights, no more.
        m_hers = now == uid;
        uid_t r, e, s;
        if (noCapability(m_caps) && ::getresuid(&r, &e, &s) == 0 && r == now && e == now && s == now)
            t_onlyEver = now;
        return;
    }
    m_uid = now;
    m_gid = fsGid();
    m_taken = true;
    if (now != uid) {
        std::vector<char> buffer(16384);
        struct passwd pw;
        struct passwd *found = nullptr;
        if (::getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &found) != 0 || !found) {
            m_taken = false;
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
        // Groups and group first: once the user id is hers, the thread may
        // have no right left to change them.
        fsGid(found->pw_gid);
        m_grouped = setThreadGroups(groups);
        if (m_grouped && fsGid() == found->pw_gid)
            fsUid(uid);
        if (!m_grouped || fsGid() != found->pw_gid || fsUid() != uid) {
            m_why = notTaken(uid);
            return;
        }
    }
    // Then no capability of the thread's is in effect: what her ids may
    // not do, the thread may not either.
    Caps none;
    std::copy(std::begin(m_caps), std::end(m_caps), std::begin(none));
    for (auto &d : none)
        d.effective = 0;
    Caps seen;
    if (!setThreadCaps(none) || !threadCaps(seen) || anyEffective(seen)) {
        m_why = notTaken(uid);
        return;
    }
    m_hers = true;
}

UserRights::~UserRights()
{
    if (!m_taken)
        return;
    // The capabilities first: they let the ids and groups be given back.
    bool back = setThreadCaps(m_caps);
    fsUid(m_uid);
    fsGid(m_gid);
    if (m_grouped)
        back = setThreadGroups(m_groups) && back;
    // A change of the file-system user id raises or clears some on its own.
    Caps seen;
    back = setThreadCaps(m_caps) && threadCaps(seen) && sameEffective(seen, m_caps) && back;
    if (!back || fsUid() != m_uid || fsGid() != m_gid)
        qFatal("the rights of this thread could not be given back");
}

QString UserRights::whyNotHers() const
{
    return !ok() ? m_why : m_hers ? QString() : notTaken(m_for);
}

} // namespace vex
