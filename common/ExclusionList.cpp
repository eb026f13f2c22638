/*
 * Holds the live exclusion records and turns them into value copies whose strings no longer depend
 * on the records' memory.
 */
#include "common/ExclusionList.h"

#include <cstdlib>

BlackListRecords BlackListItems;

void BlackListRecords::freeAll()
{
    for (BlackList *r : qAsConst(*this))
        std::free(r);
    clear();
}

namespace {

QString fieldText(const ushort *units, quint32 bytes, int capacity)
{
    // Lengths are in bytes, two per UTF-16 unit: 10 bytes give 5 characters. The cap keeps a
    // length larger than the array from reading past its end.
    const int n = qMin<int>(int(bytes / 2), capacity);
    return QString(reinterpret_cast<const QChar *>(units), n);
}

} // namespace

BlackListSnapshot TakeBlackListSnapshot()
{
    BlackListSnapshot out;
    out.reserve(BlackListItems.size());
    for (const BlackList *b : qAsConst(BlackListItems)) {
        if (!b)
            continue;
        BlackListEntry e;
        e.appName = fieldText(b->wszAppName, b->dwAppNameLength, 256);
        e.bundleIdentifier = fieldText(b->wszBundleIdentifier, b->dwBundleIdentifierLength, 512);
        e.appPath = fieldText(b->wszAppPath, b->dwAppPathLength, 512);
        out.append(e);
    }
    return out;
}
