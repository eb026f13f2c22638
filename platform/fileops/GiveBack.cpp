// A removal that would take a file a made link leads to gives it back to
// the link's place first.
#include "platform/fileops/GiveBack.h"

#include "platform/FdGuard.h"
#include "platform/VisibleText.h"
#include "platform/fileops/MoveParts.h"
#include "platform/fileops/Text.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vex {

using namespace moveparts;

namespace {

FileId idOf(dev_t dev, ino_t ino) { return {quint64(dev), quint64(ino)}; }

bool within(const QString &p, const QString &item)
{
    return p == item || (p.size() > item.size() && p.startsWith(item) && p.at(item.size()) == QLatin1Char('/'));
}

/// A made link's place, its folder opened from the root without passing a
/// link; `why` is set when the link may not be taken or put there.
struct LinkPlace {
    OpenParent at;
    struct stat folder {};
    QString why;
};

LinkPlace placeOf(const MadeLink &l)
{
    LinkPlace p;
    p.at = openParentOf(l.link);
    if (!p.at.error.isEmpty())
        p.why = p.at.error;
    else if (p.at.fd < 0 || p.at.absent)
        p.why = errorReason(ENOENT);
    else if (::fstat(p.at.fd, &p.folder) != 0)
        p.why = errorReason(errno);
    // Only a folder of the user's own, where no one else may take or swap
    // what it holds, takes the file.
    else if (p.folder.st_uid != ::geteuid() || ((p.folder.st_mode & (S_IWGRP | S_IWOTH)) && !(p.folder.st_mode & S_ISVTX)))
        p.why = FileOpsText::tr("the link's folder is not the user's own");
    else if (!(p.folder.st_mode & S_IWUSR) || ::faccessat(p.at.fd, ".", W_OK | X_OK, AT_EACCESS) != 0)
        p.why = FileOpsText::tr("there is no right to write in the link's folder");
    else if (!linkHolds(p.at.fd, p.at.name, enc(l.target)))
        p.why = FileOpsText::tr("the link has changed since it was made");
    return p;
}

/// The links' record for `links`, each leading to `home` now.
bool recordLeadingTo(const QVector<MadeLink> &links, const MadeLink &home, QString *why)
{
    for (const MadeLink &o : links)
        if (!recordMadeLink({o.link, home.link, home.dev, home.ino}, why))
            return false;
    return true;
}

/// Gives the file `fname` in the open folder `fileFd` back to one of
/// `links`; the others then lead there. Empty on success (`home` says
/// where), or why the file stays.
QString giveBackTo(int fileFd, const QByteArray &fname, const QVector<MadeLink> &links, MadeLink *home)
{
    struct stat file;
    if (::fstatat(fileFd, fname.constData(), &file, AT_SYMLINK_NOFOLLOW) != 0)
        return errorReason(errno);
    // The file takes the place of a link on its own volume; the others,
    // wherever they are, only need to be put anew.
    std::vector<LinkPlace> places;
    places.reserve(size_t(links.size()));
    for (const MadeLink &l : links)
        places.push_back(placeOf(l));
    int chosen = -1;
    for (size_t i = 0; i < places.size() && chosen < 0; ++i)
        if (places[i].why.isEmpty() && places[i].folder.st_dev == file.st_dev)
            chosen = int(i);
    for (size_t i = 0; i < places.size(); ++i)
        if (int(i) != chosen && !places[i].why.isEmpty())
            return places[i].why;
    if (chosen < 0)
        return FileOpsText::tr("the link is on another volume");

    *home = links.at(chosen);
    QVector<MadeLink> others = links;
    others.remove(chosen);
    // The record follows before each act: the other links lead to the new
    // place, and the chosen one's entry ends once it is a file.
    QString why;
    if (!recordLeadingTo(others, *home, &why))
        return why;
    const LinkPlace &to = places[size_t(chosen)];
    // Only the very file the record holds, only over the very link looked at.
    if (!isSame(fileFd, fname, home->dev, home->ino) || !linkHolds(to.at.fd, to.at.name, enc(home->target))) {
        recordMadeLinks(others);
        return FileOpsText::tr("the item was replaced meanwhile");
    }
    if (::renameat(fileFd, fname.constData(), to.at.fd, to.at.name.constData()) != 0) {
        const int e = errno;
        recordMadeLinks(others);
        return e == EXDEV ? FileOpsText::tr("the link is on another volume") : errorReason(e);
    }
    for (int i = 0, o = 0; i < int(places.size()); ++i) {
        if (i == chosen)
            continue;
        const MadeLink &l = others.at(o++);
        const LinkPlace &p = places[size_t(i)];
        struct stat was;
        if (::fstatat(p.at.fd, p.at.name.constData(), &was, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        QString linkWhy;
        const auto sameLink = [&](const struct stat &st) {
            return isLinkStat(st) && st.st_dev == was.st_dev && st.st_ino == was.st_ino;
        };
        if (!linkHolds(p.at.fd, p.at.name, enc(l.target))
            || !placeLinkAt(p.at.fd, p.at.name, enc(home->link), sameLink, &linkWhy))
            qWarning("the made link %s could not be led to %s: %s", qUtf8Printable(visibleText(l.link)),
                     qUtf8Printable(visibleText(home->link)), qUtf8Printable(visibleText(linkWhy)));
    }
    dropMadeLink(home->link);
    return QString();
}

} // namespace

MadeLinkGuard::MadeLinkGuard()
{
    for (const MadeLink &l : liveMadeLinks())
        m_byFile[idOf(l.dev, l.ino)].append(l);
    // Where each file is, looked at once for the whole batch: most often
    // still where its links lead; one moved since (into a Trash, say) is
    // looked for by its identity in the items that could hold it.
    for (auto it = m_byFile.constBegin(); it != m_byFile.constEnd(); ++it) {
        const QString &target = it.value().first().target;
        // Reached as a removal reaches it, so the item paths it is matched
        // against lead to it too.
        const OpenParent in = openParentOf(target);
        struct stat at;
        if (in.error.isEmpty() && !in.absent
            && ::fstatat(in.fd, in.name.constData(), &at, AT_SYMLINK_NOFOLLOW) == 0
            && idOf(at.st_dev, at.st_ino) == it.key())
            m_placed.insert(target, it.key());
        else
            m_lost.insert(it.key());
    }
}

void MadeLinkGuard::giveBack(const QString &path, int parentFd, const QByteArray &name, const struct stat &st,
                             QVector<GivenBack> *out, QSet<FileId> *held)
{
    QString item = path;
    while (item.size() > 1 && item.endsWith(QLatin1Char('/')))
        item.chop(1);
    // The files of the record in the item, and where in it each is (empty:
    // the item itself).
    QHash<FileId, QByteArray> found;
    if (!S_ISDIR(st.st_mode)) {
        if (m_byFile.contains(idOf(st.st_dev, st.st_ino)))
            found.insert(idOf(st.st_dev, st.st_ino), QByteArray());
    } else {
        const QString below = item + QLatin1Char('/');
        for (auto it = m_placed.lowerBound(below); it != m_placed.constEnd() && it.key().startsWith(below); ++it)
            found.insert(it.value(), enc(it.key().mid(below.size())));
        QSet<FileId> lost;
        for (const FileId &id : qAsConst(m_lost))
            if (dev_t(id.first) == st.st_dev)
                lost.insert(id);
        if (!lost.isEmpty())
            forEachEntryAt(parentFd, name, [&](const EntryLook &e, const QByteArray &inside) {
                const FileId id = idOf(e.dev, e.ino);
                if (S_ISREG(e.mode) && lost.remove(id))
                    found.insert(id, inside);
                return !lost.isEmpty();
            });
    }

    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        const QByteArray &inside = it.value();
        const int cut = inside.lastIndexOf('/');
        FdGuard folder(inside.isEmpty() ? -1
                           : openBelow(parentFd, cut < 0 ? name : name + '/' + inside.left(cut),
                                       O_PATH | O_DIRECTORY));
        const int fileFd = inside.isEmpty() ? parentFd : folder.fd;
        const QByteArray fname = inside.isEmpty() ? name : inside.mid(cut + 1);
        // A folder on the way swapped for a link: the removal does not go there either.
        if (fileFd < 0 || !isSame(fileFd, fname, dev_t(it.key().first), ino_t(it.key().second)))
            continue;
        // Where every link to the file goes along, nothing needs to go back.
        QVector<MadeLink> links;
        for (const MadeLink &l : m_byFile.value(it.key()))
            if (!within(l.link, item))
                links.append(l);
        if (links.isEmpty())
            continue;
        GivenBack g;
        g.file = inside.isEmpty() ? item : item + QLatin1Char('/') + QFile::decodeName(inside);
        MadeLink home = links.first();
        g.reason = giveBackTo(fileFd, fname, links, &home);
        g.link = home.link;
        if (g.reason.isEmpty()) {
            moved(it.key(), home, links);
            qInfo("%s went back to %s, a link made in place of a copy of it",
                  qUtf8Printable(visibleText(g.file)), qUtf8Printable(visibleText(g.link)));
        } else {
            held->insert(it.key());
            qWarning("%s stays: the made link %s leads to it and it cannot go back there: %s",
                     qUtf8Printable(visibleText(g.file)), qUtf8Printable(visibleText(g.link)),
                     qUtf8Printable(visibleText(g.reason)));
        }
        out->append(g);
    }
}

void MadeLinkGuard::moved(const FileId &id, const MadeLink &home, const QVector<MadeLink> &links)
{
    for (auto it = m_placed.begin(); it != m_placed.end();)
        it = it.value() == id ? m_placed.erase(it) : std::next(it);
    m_lost.remove(id);
    QVector<MadeLink> now;
    for (const MadeLink &l : links)
        if (l.link != home.link)
            now.append({l.link, home.link, home.dev, home.ino});
    if (now.isEmpty()) {
        m_byFile.remove(id);
        return;
    }
    m_byFile.insert(id, now);
    m_placed.insert(home.link, id);
}

QString givenBackLine(const GivenBack &g)
{
    if (g.reason.isEmpty())
        return FileOpsText::tr("%1 went back to %2, where a clean-up had made a link to it.").arg(g.file, g.link);
    return FileOpsText::tr("%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3")
        .arg(g.file, g.link, g.reason);
}

} // namespace vex
