#include "scan/selection/KeptCopy.h"

#include "platform/ApplicationPlaces.h"
#include "platform/Paths.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include <algorithm>
#include <limits>

namespace selection {

const char *const LinkIntoApplicationRefusal =
    QT_TRANSLATE_NOOP("QScan", "the copy that stays lies inside an application, which may replace or remove it at any time");

namespace {

constexpr int kNoRank = std::numeric_limits<int>::max();
static_assert(InTrash < vex::kKeepingPlaces, "every place ranks apart");

bool inApplication(const QString &key) { return vex::liesInApplication(vex::unmapPath(key)); }

/// The place of `key`: a copy inside a folder another tree lists lies in
/// its place; of two such, the one that goes first counts.
Place placeOfKey(QString key, const KeepRule &rule)
{
    Place place = Unlisted;
    if (!rule.listed)
        return place;
    for (;;) {
        place = std::max(place, rule.listed(key));
        const int cut = key.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return place;
        key.truncate(cut);
    }
}

struct Ranked
{
    QTreeWidgetItem *copy;
    int rank;
};

/// How fit `copy` is to be kept, the fittest lowest (see KeepRule); a copy
/// that names no path comes last.
int keptRank(const QTreeWidgetItem *copy, const KeepRule &rule)
{
    const QString key = pathKeyOf(copy, rule.keys);
    if (key.isEmpty())
        return kNoRank;
    if (ResultRow::HeldForLink(copy) || (rule.targets && rule.targets->isTarget(key)))
        return vex::kLinkTargetRank;
    return vex::keepingRank(vex::unmapPath(key), false, placeOfKey(key, rule));
}

/// A copy a made link leads to may be kept whatever its mode: that link
/// reads its bytes.
bool fit(const QTreeWidgetItem *copy, bool target, const KeepRule &rule)
{
    return target || !rule.mayKeep || rule.mayKeep(copy->text(ResultRow::ColEntryPath));
}

/// `copies` from the fittest to the least fit; of equals, `holder` first,
/// then the listing's order.
QVarLengthArray<Ranked, 8> ranked(const Copies &copies, const KeepRule &rule, const QTreeWidgetItem *holder)
{
    QVarLengthArray<Ranked, 8> out;
    for (QTreeWidgetItem *copy : copies)
        out.append({copy, keptRank(copy, rule)});
    std::stable_sort(out.begin(), out.end(), [holder](const Ranked &a, const Ranked &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.copy == holder && b.copy != holder;
    });
    return out;
}

} // namespace

QTreeWidgetItem *fittestCopy(const Copies &copies, const KeepRule &rule, const QTreeWidgetItem *holder,
                             QTreeWidgetItem **heir)
{
    if (heir)
        *heir = nullptr;
    QTreeWidgetItem *best = nullptr;
    for (const Ranked &r : ranked(copies, rule, holder)) {
        if (!fit(r.copy, r.rank == vex::kLinkTargetRank, rule))
            continue;
        if (!best) {
            best = r.copy;
            if (!heir)
                break;
        } else if (!leadsIntoApplication(best->text(ResultRow::ColEntryPath), r.copy->text(ResultRow::ColEntryPath),
                                         rule.keys)) {
            *heir = r.copy;
            break;
        }
    }
    return best;
}

QTreeWidgetItem *bestRankedCopy(const Copies &copies, const KeepRule &rule, const QTreeWidgetItem *holder)
{
    const auto all = ranked(copies, rule, holder);
    return all.isEmpty() ? nullptr : all.first().copy;
}

bool mayBeKept(const QTreeWidgetItem *copy, const KeepRule &rule)
{
    const bool target = ResultRow::HeldForLink(copy)
        || (rule.targets && rule.targets->isTarget(pathKeyOf(copy, rule.keys)));
    return fit(copy, target, rule);
}

bool leadsIntoApplication(const QString &copy, const QString &kept, const vex::PathKeys &keys)
{
    if (copy.isEmpty() || kept.isEmpty())
        return false;
    return inApplication(keys.key(kept)) && !inApplication(keys.key(copy));
}

bool leadsIntoApplication(const QString &copy, const QString &kept)
{
    return leadsIntoApplication(copy, kept, vex::PathKeys());
}

} // namespace selection
