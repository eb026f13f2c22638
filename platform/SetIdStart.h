#pragma once
// What a start with more rights than its caller keeps. Installed set-user-ID
// root, or given file capabilities, the program acts with those rights only
// for an administrator (the real user is root or a member of the system's
// group "sudo" or "admin"); anyone else's run gives them up for good before
// anything else happens, and goes on as that user. Without Qt, so it can run
// before the application object.
#include <sys/types.h>
#include <vector>

namespace vex {

/// The caller of a set-id start as the kernel gave it to us.
struct SetIdCaller {
    uid_t realUid;
    gid_t realGid;
    std::vector<gid_t> groups;   // supplementary groups
};
/// True when the caller is root or belongs to one of `adminGroups`.
bool isAdministrator(const SetIdCaller &caller, const std::vector<gid_t> &adminGroups);
/// The ids of the groups "sudo" and "admin" of this machine that are the
/// system's administrators' groups: a system group (id below the first user
/// id that /etc/login.defs gives, 1000 when it gives none) that is no
/// account's main group. A group anyone could have been given by making an
/// account of that name does not count. A look-up that fails is logged and
/// counts no group.
std::vector<gid_t> administratorGroups();

enum class SetIdStart {
    NotSetId,   // started with the caller's own rights
    Kept,       // an administrator's start: the rights stay
    Dropped,    // anyone else: real, effective and saved ids are the caller's
                // now, and no capability is left
};
/// Called first in main of both programs. Decides (by the kernel's secure
/// start mark and the ids), gives the rights up where due, checks they cannot
/// be regained and logs the way taken (naming `program`). A drop that cannot
/// be completed ends the process.
SetIdStart settleSetIdStart(const char *program);

} // namespace vex
