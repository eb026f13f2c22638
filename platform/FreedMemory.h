#pragma once
// Memory the allocator holds for threads that have ended.

namespace vex {

/// Gives the free pages of every allocator arena back to the system. The
/// threads of a scan allocate from arenas of their own, which the next
/// scan's threads may not reuse; what a scan left free would otherwise
/// stay resident and add to the next scan's peak.
void giveBackFreedMemory();

} // namespace vex
