/*
 * Adds the numbered entries of the ignore plist to the shared m_FileIgnoreMapList without clearing
 * it first.
 */
#include "windows/home/HomeLists.h"

#include "platform/Plist.h"
#include "common/HomeGlobals.h"
#include "scan/ScanGlobals.h"

namespace homelists {

void readIgnoreFileList(const QString &ignoreListPath)
{
    if (ignoreListPath.isEmpty())
        return;
    auto settings = vex::openPlist(ignoreListPath);
    const int total = settings->value(QStringLiteral("Total")).toInt();
    // Keys count from 1: a Total of 3 reads Item1 to Item3, and a missing Total reads as 0.
    for (int i = 1; i <= total; ++i) {
        const QString item = settings->value(QStringLiteral("Item") + QString::number(i)).toString();
        if (item.trimmed().isEmpty())
            continue;
        m_FileIgnoreMapList.insert(item, QStringLiteral("Ignore"));
    }
}

} // namespace homelists
