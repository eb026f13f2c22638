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

/// The exclusion list's records, allocated with malloc as the list loader
/// makes them. The list owns them: the home window reads them once and holds
/// them until the program ends, so they go with the list then.
class BlackListRecords : public QList<BlackList *>
{
public:
    BlackListRecords() = default;
    BlackListRecords(const BlackListRecords &) = delete;
    ~BlackListRecords() { freeAll(); }
    BlackListRecords &operator=(const QList<BlackList *> &records)
    {
        QList<BlackList *>::operator=(records);
        return *this;
    }
    /// Frees every record and empties the list.
    void freeAll();
};

/// The exclusion list; GUI thread only.
extern BlackListRecords BlackListItems;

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
