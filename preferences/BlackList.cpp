/*
 * Keeps the exclusion list in two forms: plist files with an "Applications" array, and fixed-size
 * records in the global BlackListItems. Loading goes from file to memory through readListFile and
 * makeRecord, and the record functions turn the stored fields back into strings. Adding to or
 * removing from the user list changes only the file, and removeFirst changes only memory, so a
 * caller that wants both in step must update both. Records come from calloc and whoever takes them
 * out of a list must release them with std::free.
 */
#include "preferences/BlackList.h"

#include "platform/Plist.h"

#include <cstdlib>
#include <cstring>

namespace blacklist {

static const QString kArray = QStringLiteral("Applications");

// The text is removed in the middle of a name too: "Foo.app" becomes "Foo", and "My.apple" becomes
// "Myle".
QString nameRule(const QString &name)
{
    QString n = name;
    n.remove(QStringLiteral(".app"), Qt::CaseSensitive);
    return n;
}

// Copies at most `maxUnits` UTF-16 units of `text` into `field`; returns the
// byte count stored, at most `maxBytes`.
static quint32 fill(ushort *field, const QString &text, int maxUnits, quint32 maxBytes)
{
    // No end mark is written, so a text may fill all its units; the byte count returned here is
    // what tells readers where it ends.
    const int n = qMin(text.size(), maxUnits);
    std::memcpy(field, text.utf16(), size_t(n) * sizeof(ushort));
    return qMin(quint32(n) * 2, maxBytes);
}

// Turns the byte count back into units and limits it to the capacity, so a count that is too large
// cannot lengthen the read. The string gets its own copy and may outlive the record.
static QString text(const ushort *field, quint32 bytes, int capacity)
{
    return QString(reinterpret_cast<const QChar *>(field), qMin<int>(int(bytes / 2), capacity));
}

BlackList *makeRecord(const QString &name, const QString &identifier, const QString &path)
{
    auto *r = static_cast<BlackList *>(std::calloc(1, sizeof(BlackList)));
    if (!r)
        return nullptr;
    r->dwAppPathLength = fill(r->wszAppPath, path, 256, 512);
    r->dwBundleIdentifierLength = fill(r->wszBundleIdentifier, identifier, 256, 512);
    // The name has an odd byte limit. A name of 128 units or more copies 256 bytes but stores a
    // length of 255, which recordName reads back as 127 units.
    r->dwAppNameLength = fill(r->wszAppName, name, 128, 255);
    return r;
}

QString recordName(const BlackList *r) { return text(r->wszAppName, r->dwAppNameLength, 256); }
QString recordIdentifier(const BlackList *r) { return text(r->wszBundleIdentifier, r->dwBundleIdentifierLength, 512); }
QString recordPath(const BlackList *r) { return text(r->wszAppPath, r->dwAppPathLength, 512); }

QList<BlackList *> readListFile(const QString &file, bool applyNameRule)
{
    QList<BlackList *> out;
    auto s = vex::openPlist(file);
    const int n = s->beginReadArray(kArray);
    // An emptied slot has no values left and reads as empty strings; it still becomes a record, so
    // list positions match slot numbers unless an allocation fails.
    for (int i = 0; i < n; ++i) {
        s->setArrayIndex(i);
        QString name = s->value(QStringLiteral("AppName")).toString();
        if (applyNameRule)
            name = nameRule(name);
        // A record that cannot be allocated is left out.
        if (BlackList *r = makeRecord(name, s->value(QStringLiteral("BundleIdentifier")).toString(),
                                      s->value(QStringLiteral("AppPath")).toString()))
            out << r;
    }
    s->endArray();
    return out;
}

void freeBlackListItems()
{
    BlackListItems.freeAll();
}

void loadBlackListItems(const QString &fixedFile, const QString &userFile)
{
    // The list holds plain pointers, so assigning a new one without this step would leak the old
    // records.
    freeBlackListItems();
    // Fixed entries come first, and removeFirst searches from the front, so they are met before
    // user entries of the same name. The name rule is applied to the user's names only.
    BlackListItems = readListFile(fixedFile, false) + readListFile(userFile, true);
}

void removeFirst(const QString &name, const QString &identifier)
{
    for (int i = 0; i < BlackListItems.size(); ++i) {
        BlackList *r = BlackListItems.at(i);
        const QString id = recordIdentifier(r);
        // A record without an identifier matches on its name alone.
        if (recordName(r) == name && (id.isEmpty() || id == identifier)) {
            std::free(BlackListItems.takeAt(i));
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
    // Takes the first emptied slot, or the one just past the end. With five slots of which number
    // 2 is empty, it gives 2; with all five in use, it gives 5. With 1000 slots in use, slot stays
    // -1 and nothing is written.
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
    // The write has to happen before status() is asked, or an error in writing the file would not
    // show in the result.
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
    // Writes the old count back, so the slots after this one keep their numbers and stay readable.
    // The emptied slot is what addToUserList later fills again.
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
    bool found = false;
    // The loop runs on after a match because it must free every record that readListFile handed
    // over.
    for (BlackList *r : readListFile(file, false)) {
        found = found || recordName(r) == name;
        std::free(r);
    }
    return found;
}

} // namespace blacklist
