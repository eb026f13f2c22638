#pragma once
// Whether this process runs with rights its caller does not have (set-user-ID,
// set-group-ID or file capabilities), without Qt, so the small tool stand-ins
// can ask too: then the caller's environment picks nothing (see
// platform/Environment.h).
#include <cstdlib>
#include <linux/capability.h>
#include <sys/auxv.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace vex {

/// True when this process holds any capability in its permitted, effective
/// or inheritable set. Unknown counts as holding some.
inline bool holdsCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return true;
    for (const auto &d : data)
        if (d.permitted || d.effective || d.inheritable)
            return true;
    return false;
}

/// The ids that decide whether the environment is trusted.
struct ProcessIds {
    uid_t realUid;
    uid_t effectiveUid;
    gid_t realGid;
    gid_t effectiveGid;
    /// Started with more rights than the caller (the kernel's secure start,
    /// file capabilities among them) and still holding capabilities.
    bool keptCapabilities = false;
};
/// True when real and effective ids differ (started set-user-ID or
/// set-group-ID), or when capabilities the caller did not have are held.
inline bool privilegedBySetId(const ProcessIds &ids)
{
    return ids.realUid != ids.effectiveUid || ids.realGid != ids.effectiveGid || ids.keptCapabilities;
}
/// The ids of this process as it runs now. A root run started as root holds
/// its capabilities by right: the kernel does not mark that start secure.
inline ProcessIds currentProcessIds()
{
    return {::getuid(), ::geteuid(), ::getgid(), ::getegid(), ::getauxval(AT_SECURE) != 0 && holdsCapabilities()};
}
/// The same for this process, as it runs once settleSetIdStart (first in
/// main) has run: a start that gave its rights up is no longer set-id.
inline bool runsSetId()
{
    static const bool setId = privilegedBySetId(currentProcessIds());
    return setId;
}
/// A test or sample-run override: its value, or "" when unset or running set-id.
inline const char *trustedOverride(const char *name)
{
    const char *value = runsSetId() ? nullptr : std::getenv(name);
    return value ? value : "";
}

} // namespace vex
