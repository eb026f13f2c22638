#pragma once
// Whether this process runs set-user-ID or set-group-ID, without Qt, so the
// small tool stand-ins can ask too: then the caller's environment picks
// nothing (see platform/Environment.h).
#include <cstdlib>
#include <sys/types.h>
#include <unistd.h>

namespace vex {

/// The ids that decide whether the environment is trusted.
struct ProcessIds {
    uid_t realUid;
    uid_t effectiveUid;
    gid_t realGid;
    gid_t effectiveGid;
};
/// True when real and effective ids differ: started set-user-ID or set-group-ID.
inline bool privilegedBySetId(const ProcessIds &ids)
{
    return ids.realUid != ids.effectiveUid || ids.realGid != ids.effectiveGid;
}
/// The same for this process, as it runs once settleSetIdStart (first in
/// main) has run: a start that gave its set-id rights up is no longer set-id.
inline bool runsSetId()
{
    static const bool setId = privilegedBySetId({::getuid(), ::geteuid(), ::getgid(), ::getegid()});
    return setId;
}
/// A test or sample-run override: its value, or "" when unset or running set-id.
inline const char *trustedOverride(const char *name)
{
    const char *value = runsSetId() ? nullptr : std::getenv(name);
    return value ? value : "";
}

} // namespace vex
