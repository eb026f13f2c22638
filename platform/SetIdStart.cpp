#include "platform/SetIdStart.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace vex {

bool isAdministrator(const SetIdCaller &caller, const std::vector<gid_t> &adminGroups)
{
    if (caller.realUid == 0)
        return true;
    for (gid_t admin : adminGroups) {
        if (caller.realGid == admin)
            return true;
        if (std::find(caller.groups.begin(), caller.groups.end(), admin) != caller.groups.end())
            return true;
    }
    return false;
}

std::vector<gid_t> administratorGroups()
{
    std::vector<gid_t> ids;
    for (const char *name : {"sudo", "admin"}) {
        std::vector<char> buffer(16384);
        struct group gr;
        struct group *found = nullptr;
        if (::getgrnam_r(name, &gr, buffer.data(), buffer.size(), &found) == 0 && found)
            ids.push_back(found->gr_gid);
    }
    return ids;
}

namespace {

std::vector<gid_t> currentGroups()
{
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(std::max(n, 0)));
    if (n > 0 && ::getgroups(n, groups.data()) != n)
        groups.clear();
    return groups;
}

[[noreturn]] void refuse(const char *program, const char *step)
{
    std::fprintf(stderr, "%s: set-user-ID start: could not give up the rights of the set-user-ID owner (%s); "
                         "not running\n",
                 program, step);
    std::fflush(stderr);
    ::_exit(126);
}

} // namespace

SetIdStart settleSetIdStart(const char *program)
{
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    if (::getresuid(&ruid, &euid, &suid) != 0 || ::getresgid(&rgid, &egid, &sgid) != 0)
        refuse(program, "reading the ids");
    if (ruid == euid && ruid == suid && rgid == egid && rgid == sgid)
        return SetIdStart::NotSetId;

    const SetIdCaller caller{ruid, rgid, currentGroups()};
    if (isAdministrator(caller, administratorGroups())) {
        std::fprintf(stderr, "%s: set-id start by user %u, an administrator: keeps the rights of user %u, group %u\n",
                     program, unsigned(ruid), unsigned(euid), unsigned(egid));
        return SetIdStart::Kept;
    }

    // The supplementary groups are the caller's already (exec keeps them);
    // setting them again only fails where we hold no right to, which leaves
    // them as they are.
    if (::setgroups(caller.groups.size(), caller.groups.data()) != 0 && errno != EPERM)
        refuse(program, "setgroups");
    // Groups first: once the user ids are dropped we could not change them.
    if (::setresgid(rgid, rgid, rgid) != 0)
        refuse(program, "setresgid");
    if (::setresuid(ruid, ruid, ruid) != 0)
        refuse(program, "setresuid");

    uid_t r, e, s;
    gid_t gr, ge, gs;
    if (::getresuid(&r, &e, &s) != 0 || r != ruid || e != ruid || s != ruid)
        refuse(program, "user ids after the change");
    if (::getresgid(&gr, &ge, &gs) != 0 || gr != rgid || ge != rgid || gs != rgid)
        refuse(program, "group ids after the change");
    // For good: neither the old owner's rights nor root's come back.
    if ((euid != ruid && ::setresuid(uid_t(-1), euid, uid_t(-1)) == 0) || (suid != ruid && ::seteuid(suid) == 0)
        || ::setuid(0) == 0)
        refuse(program, "the old user id could be taken back");
    if ((egid != rgid && ::setresgid(gid_t(-1), egid, gid_t(-1)) == 0) || (sgid != rgid && ::setegid(sgid) == 0)
        || (rgid != 0 && ::setgid(0) == 0))
        refuse(program, "the old group id could be taken back");
    // The kernel keeps a process whose ids changed from being traced and
    // hides its /proc/self/fd, which the file operations use. Nothing was
    // read with the old rights, so the run is an ordinary one of the caller.
    if (::prctl(PR_SET_DUMPABLE, 1) != 0)
        refuse(program, "prctl");
    std::fprintf(stderr, "%s: set-id start by user %u, not an administrator: gives up the rights of user %u "
                         "and runs as user %u, group %u\n",
                 program, unsigned(ruid), unsigned(euid), unsigned(ruid), unsigned(rgid));
    return SetIdStart::Dropped;
}

} // namespace vex
