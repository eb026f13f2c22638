#include "platform/SetIdStart.h"

#include "platform/SetId.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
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

namespace {

// A group of many members fills any fixed buffer; past this one something is wrong.
constexpr size_t kMaxLookUpBuffer = size_t(64) << 20;

/// Runs a reentrant database look-up, growing its buffer while the answer
/// does not fit. Returns the look-up's own result.
template <typename LookUp>
int lookUpGrowing(std::vector<char> &buffer, LookUp lookUp)
{
    for (;;) {
        const int rc = lookUp(buffer.data(), buffer.size());
        if (rc != ERANGE || buffer.size() >= kMaxLookUpBuffer)
            return rc;
        buffer.resize(buffer.size() * 2);
    }
}

void logLookUpFailure(const char *what, int rc)
{
    std::fprintf(stderr, "set-id start: could not look up %s (%s); it counts no administrator\n", what,
                 std::strerror(rc));
}

/// UID_MIN of the system's /etc/login.defs (the real one, not a root given
/// to the program: it says how this machine numbers its accounts).
uid_t firstUserId()
{
    uid_t first = 1000;
    FILE *defs = std::fopen("/etc/login.defs", "re");
    if (!defs)
        return first;
    char *line = nullptr;
    size_t size = 0;
    while (::getline(&line, &size, defs) > 0) {
        char key[16];
        char value[32];
        char rest[2];
        // "UID_MIN <number>", a comment after it at most.
        const int n = std::sscanf(line, " %15s %31s %1s", key, value, rest);
        if (n < 2 || std::strcmp(key, "UID_MIN") != 0 || (n == 3 && rest[0] != '#'))
            continue;
        char *end = nullptr;
        errno = 0;
        const unsigned long v = std::strtoul(value, &end, 0);
        if (errno == 0 && end && *end == '\0' && value[0] != '-' && v > 0 && v <= 0x7fffffffUL)
            first = uid_t(v); // the last one holds, as for the account tools
    }
    std::free(line);
    std::fclose(defs);
    return first;
}

/// The main group of every account; false (logged) when the accounts could
/// not be read to the end.
bool accountMainGroups(std::vector<gid_t> &groups)
{
    std::vector<char> buffer(4096);
    bool whole = true;
    ::setpwent();
    for (;;) {
        struct passwd pw;
        struct passwd *found = nullptr;
        const int rc = lookUpGrowing(buffer, [&](char *b, size_t n) { return ::getpwent_r(&pw, b, n, &found); });
        if (rc == ENOENT || (rc == 0 && !found))
            break;
        if (rc != 0) {
            logLookUpFailure("the accounts", rc);
            whole = false;
            break;
        }
        groups.push_back(found->pw_gid);
    }
    ::endpwent();
    return whole;
}

std::vector<gid_t> currentGroups()
{
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(std::max(n, 0)));
    if (n > 0 && ::getgroups(n, groups.data()) != n)
        groups.clear();
    return groups;
}

/// Empties the permitted, effective, inheritable and ambient sets.
bool clearCapabilities()
{
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0;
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

std::vector<gid_t> administratorGroups()
{
    std::vector<gid_t> candidates;
    for (const char *name : {"sudo", "admin"}) {
        std::vector<char> buffer(4096);
        struct group gr;
        struct group *found = nullptr;
        const int rc = lookUpGrowing(buffer, [&](char *b, size_t n) { return ::getgrnam_r(name, &gr, b, n, &found); });
        if (rc == 0 && found)
            candidates.push_back(found->gr_gid);
        else if (rc != 0 && rc != ENOENT)
            logLookUpFailure(name[0] == 's' ? "the group sudo" : "the group admin", rc);
    }
    std::vector<gid_t> ids;
    if (candidates.empty())
        return ids;
    const uid_t firstUser = firstUserId();
    std::vector<gid_t> mainGroups;
    if (!accountMainGroups(mainGroups))
        return ids;
    // A group made with an account of its name (useradd -U admin) is that
    // account's, whatever it is called.
    for (gid_t gid : candidates)
        if (gid < firstUser && std::find(mainGroups.begin(), mainGroups.end(), gid) == mainGroups.end())
            ids.push_back(gid);
    return ids;
}

SetIdStart settleSetIdStart(const char *program)
{
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    if (::getresuid(&ruid, &euid, &suid) != 0 || ::getresgid(&rgid, &egid, &sgid) != 0)
        refuse(program, "reading the ids");
    // The kernel marks every start that gave the process rights its caller
    // lacks: other ids, or file capabilities with the ids unchanged.
    const bool idsAgree = ruid == euid && ruid == suid && rgid == egid && rgid == sgid;
    if (idsAgree && (::getauxval(AT_SECURE) == 0 || !holdsCapabilities()))
        return SetIdStart::NotSetId;
    // Root's own capabilities come with its ids; others' from the file.
    const bool fileCapabilities = euid != 0 && holdsCapabilities();

    const SetIdCaller caller{ruid, rgid, currentGroups()};
    if (isAdministrator(caller, administratorGroups())) {
        std::fprintf(stderr, "%s: set-id start by user %u, an administrator: keeps the rights of user %u, group %u%s\n",
                     program, unsigned(ruid), unsigned(euid), unsigned(egid),
                     fileCapabilities ? " and its file capabilities" : "");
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
    // Leaving root takes root's capabilities along; file capabilities stay
    // until cleared, and would let the ids be taken back.
    if (!clearCapabilities())
        refuse(program, "clearing the capabilities");

    uid_t r, e, s;
    gid_t gr, ge, gs;
    if (::getresuid(&r, &e, &s) != 0 || r != ruid || e != ruid || s != ruid)
        refuse(program, "user ids after the change");
    if (::getresgid(&gr, &ge, &gs) != 0 || gr != rgid || ge != rgid || gs != rgid)
        refuse(program, "group ids after the change");
    if (holdsCapabilities())
        refuse(program, "capabilities after the change");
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
    std::fprintf(stderr, "%s: set-id start by user %u, not an administrator: gives up the rights of user %u%s "
                         "and runs as user %u, group %u\n",
                 program, unsigned(ruid), unsigned(euid), fileCapabilities ? " and its file capabilities" : "",
                 unsigned(ruid), unsigned(rgid));
    return SetIdStart::Dropped;
}

} // namespace vex
