#pragma once
// The link step as a clean-up takes it: each part on the record of links
// made before it acts, its lock held until its end is on record.
#include "platform/LinkRecords.h"
#include "platform/fileops/Move.h"

#include <utility>
#include <vector>

namespace vex {

/// Link steps whose end could not be written yet (another program of the
/// user's held the record), each still holding its lock.
class UnendedSteps
{
public:
    UnendedSteps() = default;
    /// Tries once more; a step whose end still cannot be written lets its
    /// lock go with it: its entry knows its link and bytes, and the next
    /// reading settles it.
    ~UnendedSteps();
    UnendedSteps(const UnendedSteps &) = delete;
    UnendedSteps &operator=(const UnendedSteps &) = delete;
    void add(MadeLink entry, LinkStep step);
    /// Writes the ends it can now; true when none is left.
    bool retry();

private:
    std::vector<std::pair<MadeLink, LinkStep>> m_steps;
};

/// Replaces `copy` by a link to `kept` (replaceDuplicateByLink) with the
/// step's entry on record before anything is made, its compared bytes and
/// its link before the link takes the copy's place, and its end after; an
/// end that cannot be written now goes to `unended`. A step that made no
/// link leaves no entry that would hold the kept file.
LinkReport linkOnRecord(const QString &copy, const QString &kept, UnendedSteps &unended);

} // namespace vex
