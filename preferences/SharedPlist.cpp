/*
 * Keeps one user's keys and values in a plist file: update takes the whole map from read, lays the
 * new values over it and writes everything back, starting from an empty map when read yields none.
 */
#include "preferences/SharedPlist.h"

#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UserRecords.h"

#include <QFileInfo>

namespace sharedplist {

QString path()
{
    return vex::userRecordPath(QLatin1String(kPath));
}

bool exists()
{
    const QFileInfo fi(path());
    return fi.exists() && !fi.isSymLink() && fi.isFile();
}

QVariantMap read()
{
    // Every user can write the folder: another user's file is not ours.
    if (!exists() || vex::plantedByOther(path()))
        return QVariantMap();
    return vex::readPlistFile(path()).toMap();
}

bool update(const QVariantMap &values)
{
    QVariantMap all = read();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        all.insert(it.key(), it.value());
    const QByteArray xml = vex::toXmlPlist(all);
    // An empty conversion result counts as failure and nothing is written.
    return !xml.isEmpty() && vex::writeUserRecord(QLatin1String(kPath), xml, 0644);
}

} // namespace sharedplist
