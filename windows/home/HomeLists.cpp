#include "windows/home/HomeLists.h"

#include "platform/Plist.h"
#include "windows/home/HomeGlobals.h"

#include <cstdlib>

namespace homelists {

void cleanBlackList()
{
    for (BlackList *record : BlackListItems)
        if (record)
            std::free(record);
    BlackListItems.clear();
}

namespace {
void readOneList(const QString &path, bool userList)
{
    if (path.isEmpty())
        return;
    auto settings = vex::openPlist(path);
    const int n = settings->value(QStringLiteral("Applications/size")).toInt();
    settings->beginReadArray(QStringLiteral("Applications"));
    for (int i = 0; i < n; ++i) {
        settings->setArrayIndex(i);
        QString name = settings->value(QStringLiteral("AppName")).toString();
        const QString bundle = settings->value(QStringLiteral("BundleIdentifier")).toString();
        const QString appPath = settings->value(QStringLiteral("AppPath")).toString();
        if (userList)
            name.remove(QStringLiteral(".app"));
        BlackListInfo = makeBlackListRecord(name, bundle, appPath);
        if (BlackListInfo)
            BlackListItems.append(BlackListInfo);
    }
    settings->endArray();
}
} // namespace

void readBlackLists(const QString &fixedListPath, const QString &userListPath, const QString &ignoreListPath)
{
    cleanBlackList();
    readOneList(fixedListPath, false);
    readOneList(userListPath, true);
    readIgnoreFileList(ignoreListPath);
}

void readIgnoreFileList(const QString &ignoreListPath)
{
    if (ignoreListPath.isEmpty())
        return;
    auto settings = vex::openPlist(ignoreListPath);
    const int total = settings->value(QStringLiteral("Total")).toInt();
    for (int i = 1; i <= total; ++i) {
        const QString item = settings->value(QStringLiteral("Item") + QString::number(i)).toString();
        if (item.trimmed().isEmpty())
            continue;
        m_FileIgnoreMapList.insert(item, QStringLiteral("Ignore"));
    }
}

} // namespace homelists
