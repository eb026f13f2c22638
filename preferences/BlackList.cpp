#include "preferences/BlackList.h"

#include "platform/Plist.h"

#include <QMutexLocker>

QList<BlackList> BlackListItems;
QMutex BlackListMutex;

namespace blacklist {

static const QString kArray = QStringLiteral("Applications");

QString nameRule(const QString &name)
{
    QString n = name;
    n.remove(QStringLiteral(".app"), Qt::CaseSensitive);
    return n;
}

BlackList makeRecord(const QString &name, const QString &identifier, const QString &path)
{
    return BlackList{path.left(256), identifier.left(256), name.left(127)};
}

QList<BlackList> readListFile(const QString &file, bool applyNameRule)
{
    QList<BlackList> out;
    auto s = vex::openPlist(file);
    const int n = s->beginReadArray(kArray);
    for (int i = 0; i < n; ++i) {
        s->setArrayIndex(i);
        QString name = s->value(QStringLiteral("AppName")).toString();
        if (applyNameRule)
            name = nameRule(name);
        out << makeRecord(name, s->value(QStringLiteral("BundleIdentifier")).toString(),
                          s->value(QStringLiteral("AppPath")).toString());
    }
    s->endArray();
    return out;
}

void loadBlackListItems(const QString &fixedFile, const QString &userFile)
{
    QList<BlackList> all = readListFile(fixedFile, false);
    all += readListFile(userFile, true);
    QMutexLocker lock(&BlackListMutex);
    BlackListItems = all;
}

QList<BlackList> snapshot()
{
    QMutexLocker lock(&BlackListMutex);
    return BlackListItems;
}

void append(const BlackList &record)
{
    QMutexLocker lock(&BlackListMutex);
    BlackListItems.append(record);
}

void removeFirst(const QString &name, const QString &identifier)
{
    QMutexLocker lock(&BlackListMutex);
    for (int i = 0; i < BlackListItems.size(); ++i) {
        const BlackList &r = BlackListItems.at(i);
        if (r.name == name && (r.identifier.isEmpty() || r.identifier == identifier)) {
            BlackListItems.removeAt(i);
            return;
        }
    }
}

bool addToUserList(const QString &file, const QString &name, const QString &identifier,
                   const QString &path)
{
    auto s = vex::openPlist(file);
    const int count = s->beginReadArray(kArray);
    int slot = -1;
    for (int i = 0; i < 1000; ++i) {
        if (i >= count) {
            slot = i;
            break;
        }
        s->setArrayIndex(i);
        if (s->value(QStringLiteral("AppName")).toString().isEmpty()) {
            slot = i;
            break;
        }
    }
    s->endArray();
    if (slot < 0)
        return false;
    // The count is never lowered; writing past it raises it.
    s->beginWriteArray(kArray, qMax(count, slot + 1));
    s->setArrayIndex(slot);
    s->setValue(QStringLiteral("AppName"), name);
    s->setValue(QStringLiteral("BundleIdentifier"), identifier);
    s->setValue(QStringLiteral("AppPath"), path);
    s->endArray();
    s->sync();
    return s->status() == QSettings::NoError;
}

bool removeFromUserList(const QString &file, const QString &name, QString *identifier)
{
    auto s = vex::openPlist(file);
    const int count = s->beginReadArray(kArray);
    int slot = -1;
    for (int i = 0; i < count && slot < 0; ++i) {
        s->setArrayIndex(i);
        if (s->value(QStringLiteral("AppName")).toString() == name) {
            slot = i;
            if (identifier)
                *identifier = s->value(QStringLiteral("BundleIdentifier")).toString();
        }
    }
    s->endArray();
    if (slot < 0)
        return false;
    s->beginWriteArray(kArray, count);
    s->setArrayIndex(slot);
    s->remove(QStringLiteral("AppName"));
    s->remove(QStringLiteral("BundleIdentifier"));
    s->remove(QStringLiteral("AppPath"));
    s->endArray();
    s->sync();
    return true;
}

bool fixedListHasName(const QString &file, const QString &name)
{
    for (const BlackList &r : readListFile(file, false))
        if (r.name == name)
            return true;
    return false;
}

} // namespace blacklist
