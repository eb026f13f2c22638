/*
 * Looks up single keys of the system version plist, opening it anew for every call at the place
 * macPath gives, so a mapped root answers with its own version.
 */
#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "platform/Plist.h"

namespace vex {
namespace {
QString versionKey(const char *key)
{
    const QString file = macPath(QStringLiteral("/System/Library/CoreServices/SystemVersion.plist"));
    auto s = openPlist(file);
    return s->value(QLatin1String(key)).toString();
}
} // namespace
QString productVersion() { return versionKey("ProductVersion"); }
QString productName() { return versionKey("ProductName"); }
QString productBuildVersion() { return versionKey("ProductBuildVersion"); }
} // namespace vex
