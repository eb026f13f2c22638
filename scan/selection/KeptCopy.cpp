#include "scan/selection/KeptCopy.h"

#include "common/ApplicationPlaces.h"
#include "platform/Paths.h"

#include <QCoreApplication>

namespace selection {

const char *const LinkIntoApplicationRefusal =
    QT_TRANSLATE_NOOP("QScan", "the copy that stays lies inside an application, which may replace or remove it at any time");

namespace {

bool inApplication(const QString &key) { return vex::liesInApplication(vex::unmapPath(key)); }

} // namespace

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
