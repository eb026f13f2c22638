#pragma once
// The exclusion list of applications: the records the preferences edit and
// the value copies the scan workers read.
#include <QList>
#include <QString>
#include <QVector>

/// One entry of the exclusion list, laid out as the list loader fills it.
struct BlackList
{
    ushort wszAppPath[512];
    quint32 dwAppPathLength;
    ushort wszBundleIdentifier[512];
    ushort wszAppName[256];
    quint32 dwAppNameLength;
    quint32 dwBundleIdentifierLength;
};

/// The exclusion list (owned records); GUI thread only.
extern QList<BlackList *> BlackListItems;

/// A value copy of one exclusion entry: workers never read the live list.
struct BlackListEntry
{
    QString appName;
    QString bundleIdentifier;
    QString appPath;
};
using BlackListSnapshot = QVector<BlackListEntry>;

/// Copies BlackListItems (call in the GUI thread, when a scan starts).
BlackListSnapshot TakeBlackListSnapshot();
