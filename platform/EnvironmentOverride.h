#pragma once
// The one way the program reads an override from its environment: in a
// set-id run the caller's environment is not to be trusted.
#include <QByteArray>

#include "platform/SetId.h"

namespace vex {

/// A test or sample-run override (VEXILON_ROOT, VEXILON_TOOLS,
/// VEXILON_MOUNTINFO): its value, or empty when running set-id.
inline QByteArray environmentOverride(const char *name)
{
    return runsSetId() ? QByteArray() : qgetenv(name);
}

} // namespace vex
