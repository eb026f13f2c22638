#pragma once
// What a set-user-ID start keeps. Installed set-user-ID root, the program
// acts with root's rights only for an administrator (the real user is root or
// in the group "sudo" or "admin"); anyone else's run gives those rights up for
// good before anything else happens, and goes on as that user. Without Qt, so
// it can run before the application object.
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
/// The ids of the groups "sudo" and "admin" that exist on this machine.
std::vector<gid_t> administratorGroups();

enum class SetIdStart {
    NotSetId,   // real and effective ids agree
    Kept,       // an administrator's start: the set-id rights stay
    Dropped,    // anyone else: real, effective and saved ids are the caller's now
};
/// Called first in main of both programs. Decides, gives the rights up where
/// due, checks they cannot be regained and logs the way taken (naming
/// `program`). A drop that cannot be completed ends the process.
SetIdStart settleSetIdStart(const char *program);

} // namespace vex
