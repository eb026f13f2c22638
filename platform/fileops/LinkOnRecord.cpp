#include "platform/fileops/LinkOnRecord.h"

#include "platform/fileops/MoveParts.h"

namespace vex {

UnendedSteps::~UnendedSteps() { retry(); }

void UnendedSteps::add(MadeLink entry, LinkStep step) { m_steps.emplace_back(std::move(entry), std::move(step)); }

bool UnendedSteps::retry()
{
    std::vector<std::pair<MadeLink, LinkStep>> still;
    for (auto &s : m_steps)
        if (!endLinkStep(s.first, s.second))
            still.push_back(std::move(s));
    m_steps = std::move(still);
    return m_steps.empty();
}

LinkReport linkOnRecord(const QString &copy, const QString &kept, UnendedSteps &unended)
{
    bool recorded = false;
    MadeLink entry{copy, kept};
    // Held from before its entry goes on record to its end: while it is,
    // no process lets the entry go nor touches what the step left.
    LinkStep step;
    const LinkReport r = replaceDuplicateByLink(
        copy, kept,
        [&](LinkAbout &about, QString *why) {
            entry.dev = about.keptDev;
            entry.ino = about.keptIno;
            entry.left = about.left;
            entry.copyDev = about.copyDev;
            entry.copyIno = about.copyIno;
            // A copy linked before: its link is known by itself from now on.
            entry.linkDev = about.linkDev;
            entry.linkIno = about.linkIno;
            recorded = beginLinkStep(entry, step, why);
            about.seed = entry.stepLock;
            return recorded;
        },
        [&](LinkAbout &about, QString *why) {
            entry.size = about.size;
            entry.digest = about.digest;
            entry.linkDev = about.linkDev;
            entry.linkIno = about.linkIno;
            return linkStepMade(entry, why);
        });
    if (r.replaced) {
        moveparts::reached("link-placed");
        if (recorded && !endLinkStep(entry, step))
            unended.add(entry, std::move(step));
        return r;
    }
    // No link took its place, whichever step after the record refused it:
    // its entry would only hold the kept file. One the record cannot let go
    // of now goes once the step is over and settled.
    if (recorded && !madeLinkStands({copy, kept}))
        dropMadeLink(entry);
    return r;
}

} // namespace vex
