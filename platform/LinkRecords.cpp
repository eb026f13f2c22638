#include "platform/LinkRecords.h"

#include "platform/Plist.h"
#include "platform/UserRecords.h"

#include <QFile>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// Only this user reads and writes it, in the folder of the user's own records.
const char *const kLinkRecord = records::kMadeLinks;

QVector<MadeLink> readRecord()
{
    QVector<MadeLink> out;
    const QString path = madeLinkRecordPath();
    if (path.isEmpty())
        return out;
    const QVariantMap root = readPlistFile(path).toMap();
    for (const QVariant &v : root.value(QStringLiteral("Links")).toList()) {
        const QVariantMap m = v.toMap();
        MadeLink l;
        l.link = m.value(QStringLiteral("Link")).toString();
        l.target = m.value(QStringLiteral("Target")).toString();
        l.dev = dev_t(m.value(QStringLiteral("Device")).toLongLong());
        l.ino = ino_t(m.value(QStringLiteral("Inode")).toLongLong());
        if (l.link.startsWith(QLatin1Char('/')) && !l.target.isEmpty())
            out.append(l);
    }
    return out;
}

/// The link is still at its place and still holds its target.
bool isLive(const MadeLink &l)
{
    const QByteArray at = QFile::encodeName(l.link);
    struct stat st;
    if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(at.constData(), buf, sizeof buf);
    return n > 0 && QByteArray(buf, int(n)) == QFile::encodeName(l.target);
}

bool writeRecord(const QVector<MadeLink> &links, QString *error)
{
    QVariantList list;
    for (const MadeLink &l : links)
        list.append(QVariantMap{{QStringLiteral("Link"), l.link},
                                {QStringLiteral("Target"), l.target},
                                {QStringLiteral("Device"), qint64(l.dev)},
                                {QStringLiteral("Inode"), qint64(l.ino)}});
    return writeUserRecord(QLatin1String(kLinkRecord), toXmlPlist(QVariantMap{{QStringLiteral("Links"), list}}),
                           0600, error);
}

} // namespace

QString madeLinkRecordPath()
{
    return userRecordPath(QLatin1String(kLinkRecord));
}

QVector<MadeLink> liveMadeLinks()
{
    QVector<MadeLink> out;
    for (const MadeLink &l : readRecord())
        if (isLive(l))
            out.append(l);
    return out;
}

bool recordMadeLinks(const QVector<MadeLink> &links)
{
    QVariantList list;
    QSet<QString> seen;
    const auto add = [&](const MadeLink &l) {
        if (seen.contains(l.link))
            return;
        seen.insert(l.link);
        list.append(QVariantMap{{QStringLiteral("Link"), l.link},
                                {QStringLiteral("Target"), l.target},
                                {QStringLiteral("Device"), qint64(l.dev)},
                                {QStringLiteral("Inode"), qint64(l.ino)}});
    };
    // The newest record of a place wins.
    for (int i = links.size() - 1; i >= 0; --i)
        add(links.at(i));
    for (const MadeLink &l : liveMadeLinks())
        add(l);
    return writeUserRecord(QLatin1String(kLinkRecord), toXmlPlist(QVariantMap{{QStringLiteral("Links"), list}}),
                           0600);
}

bool recordMadeLink(const MadeLink &link, QString *error)
{
    QVector<MadeLink> all = readRecord();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const MadeLink &l) { return l.link == link.link; }),
              all.end());
    all.append(link);
    return writeRecord(all, error);
}

bool dropMadeLink(const QString &link, QString *error)
{
    QVector<MadeLink> all = readRecord();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const MadeLink &l) { return l.link == link; }), all.end());
    return writeRecord(all, error);
}

} // namespace vex
