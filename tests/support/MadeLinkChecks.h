#pragma once
// The places of the user's where the clean-up made links in place of
// duplicate copies, looked at after a removal met the file they lead to.
#include "platform/LinkRecords.h"
#include "platform/fileops/LinkOnRecord.h"
#include "platform/fileops/Move.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace madelinks {

/// What the user's programs read at `path`: through a link, as they do.
inline QByteArray readThrough(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

/// What the link at `path` holds; null when no link is there.
inline QByteArray linkText(const QString &path)
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
    return n > 0 ? QByteArray(buf, int(n)) : QByteArray();
}

/// The record's part of a link step as the clean-up runs it: `entry` goes
/// on record with the step's temporary name and lock (held by `step`),
/// before the link takes the copy's place; with `links` false the step stops
/// there, as one killed before its exchange does once `step` goes.
inline vex::BeforeLink recordsAsACleanUpDoes(vex::MadeLink &entry, vex::LinkStep &step, bool links = true)
{
    return [&entry, &step, links](const vex::LinkAbout &a, QString *why) {
        entry.dev = a.keptDev;
        entry.ino = a.keptIno;
        entry.left = a.left;
        return vex::beginLinkStep(entry, step, why) && links;
    };
}

/// Replaces `copy` by a link to `kept` as the clean-up does (linkOnRecord).
inline bool linkAsACleanUpDoes(const QString &copy, const QString &kept)
{
    vex::UnendedSteps unended;
    return vex::linkOnRecord(copy, kept, unended).replaced;
}

/// Empty when the record knows each link at `places` as it stands (an
/// entry of its path holding what it holds); else the first it does not.
inline QString unrecordedLink(const QStringList &places)
{
    QSet<QPair<QString, QString>> known;
    for (const vex::MadeLink &l : vex::recordedMadeLinks())
        known.insert({l.link, l.target});
    for (const QString &p : places) {
        const QByteArray holds = linkText(p);
        if (!holds.isNull() && !known.contains({p, QFile::decodeName(holds)}))
            return p + " -> " + QFile::decodeName(holds);
    }
    return QString();
}

/// Empty when a give-back to the links at `places` is whole: exactly one
/// holds the file, with `bytes`, and no link; each other leads there; the
/// record holds just those links, knowing the file by its identity; no
/// temporary name is left beside any. Otherwise what is not so.
inline QString givenBackWhole(const QStringList &places, const QByteArray &bytes)
{
    QString home;
    for (const QString &p : places) {
        if (!linkText(p).isNull())
            continue;
        if (!home.isEmpty())
            return "two places hold a file: " + home + ", " + p;
        home = p;
    }
    if (home.isEmpty())
        return QStringLiteral("no place holds the file");
    if (readThrough(home) != bytes)
        return "the file at " + home + " holds other bytes";
    struct stat file;
    if (::lstat(QFile::encodeName(home).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return home + " is no regular file";
    QSet<QString> others;
    for (const QString &p : places) {
        if (p == home)
            continue;
        if (linkText(p) != QFile::encodeName(home))
            return p + " does not lead to " + home;
        others.insert(p);
        for (const QString &n : QDir(QFileInfo(p).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
            if (vex::isTemporaryName(QFile::encodeName(n)))
                return "a temporary name is left beside " + p + ": " + n;
    }
    const QVector<vex::MadeLink> record = vex::recordedMadeLinks();
    for (const vex::MadeLink &l : record) {
        if (!others.remove(l.link) || l.target != home)
            return "the record holds " + l.link + " -> " + l.target;
        if (l.dev != file.st_dev || l.ino != file.st_ino)
            return "the record knows another file for " + l.link;
    }
    if (!others.isEmpty())
        return "the record misses " + *others.begin();
    return QString();
}

} // namespace madelinks
