/*
 * Turns what a run left or gave back into the lines of a notice. Told::add collects removal
 * reports, leaving out an item whose error only repeats the line of a file held in it. heldNotice
 * then brings items and files into one list, groups it by kind and reason, and writes a heading
 * with entries under it for each group. settledLeftCopies supplies files in the same form, from
 * notes kept in the process.
 */
#include "platform/fileops/HeldNotice.h"

#include "platform/Paths.h"
#include "platform/StepLeftovers.h"
#include "platform/VisibleText.h"
#include "platform/FileOpsText.h"

#include <QFile>
#include <QHash>
#include <QPair>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace vex {

namespace {
// The items left, by what was not done to them, then the held files.
enum Kind { NotRemoved, NotMoved, NotLinked, WentBack, StaysBesideLink, Stays };

struct Entry {
    Kind kind;
    QString path;
    QString link;
    QString reason;
};

// Its entries point into the list heldNotice builds, so that list must be complete before grouping
// starts and outlive the groups.
struct Group {
    Kind kind;
    QString reason;
    QVector<const Entry *> entries;
};

Kind kindOf(const GivenBack &g)
{
    // Asked before the link: a file that went back carries a link too, so the link alone would not
    // tell it from one that stays.
    if (g.reason.isEmpty())
        return WentBack;
    return g.link.isEmpty() ? Stays : StaysBesideLink;
}

Kind kindOf(LeftItem::Act act)
{
    switch (act) {
    case LeftItem::Move: return NotMoved;
    case LeftItem::Link: return NotLinked;
    case LeftItem::Removal: break;
    }
    return NotRemoved;
}

QString heading(const Group &g)
{
    const int n = g.entries.size();
    const QString why = visibleText(reasonOfMany(g.reason, n));
    switch (g.kind) {
    case NotRemoved: return FileOpsText::tr("%n items were not removed: %1", nullptr, n).arg(why);
    case NotMoved: return FileOpsText::tr("%n items were not moved: %1", nullptr, n).arg(why);
    case NotLinked: return FileOpsText::tr("%n items were not replaced by a link: %1", nullptr, n).arg(why);
    case WentBack:
        return FileOpsText::tr("%n files went back to the places of the links a clean-up had made to them:",
                               nullptr, n);
    case StaysBesideLink:
        return FileOpsText::tr("%n files stay, as the links a clean-up made lead to them and they cannot go back "
                               "there: %1",
                               nullptr, n)
            .arg(why);
    case Stays:
        break;
    }
    return FileOpsText::tr("%n files stay: %1", nullptr, n).arg(why);
}

QString entryLine(const Entry &e)
{
    const QString file = shownPath(e.path);
    switch (e.kind) {
    // One arg call fills both places in a single pass, so a file named "a%2" keeps its name;
    // chained calls would put the link into it.
    case WentBack: return QStringLiteral("\u2022 %1 \u2192 %2").arg(file, shownPath(e.link));
    case StaysBesideLink: return QStringLiteral("\u2022 ") + FileOpsText::tr("%1 (link: %2)").arg(file, shownPath(e.link));
    default: break;
    }
    return QStringLiteral("\u2022 ") + file;
}
} // namespace

QStringList heldNotice(const QVector<GivenBack> &files, const QVector<LeftItem> &items, int perReason)
{
    QVector<Entry> entries;
    entries.reserve(items.size() + files.size());
    // One left without a reason is only counted, by its window.
    for (const LeftItem &i : items)
        if (!i.reason.isEmpty())
            entries.append({kindOf(i.act), i.path, QString(), i.reason});
    for (const GivenBack &g : files)
        entries.append({kindOf(g), g.file, g.link, g.reason});
    QVector<Group> groups;
    QHash<QPair<int, QString>, int> at;
    for (const Entry &e : qAsConst(entries)) {
        const QPair<int, QString> key(e.kind, e.reason);
        auto it = at.find(key);
        if (it == at.end()) {
            // The index is taken before the append, so it is the place the new group is about to
            // get.
            it = at.insert(key, groups.size());
            groups.append({e.kind, e.reason, {}});
        }
        groups[*it].entries.append(&e);
    }
    // Follows the order of Kind, so moving an enumerator reorders the notice. The indexes in `at`
    // are stale from here on.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.kind < b.kind; });
    QStringList lines;
    for (const Group &g : qAsConst(groups)) {
        lines << heading(g);
        // With 25 entries and perReason 20, 20 are listed and the last line says 5 more; a
        // perReason of 0 or less still lists one.
        const int shown = qMin(g.entries.size(), qMax(1, perReason));
        for (int i = 0; i < shown; ++i)
            lines << entryLine(*g.entries.at(i));
        if (g.entries.size() > shown)
            lines << QStringLiteral("\u2022 ") + FileOpsText::tr("and %n more", nullptr, g.entries.size() - shown);
    }
    return lines;
}

void Told::add(const QString &path, const RemoveReport &r)
{
    files << r.givenBack;
    // An item kept for its held files alone is told by them.
    if (!r.gone && !leftForHeldFiles(r))
        items.append({path, r.error, LeftItem::Removal});
}

QVector<GivenBack> settledLeftCopies()
{
    QVector<GivenBack> files;
    // Looked at now: one the same run went on to remove (inside an item the
    // user chose) stays no more, and is told as what it removed.
    for (const LeftCopyNote &n : takeLeftCopyNotes()) {
        struct stat st;
        // Only ENOENT drops a note: when the look fails otherwise, the copy may still be there and
        // is told.
        if (::lstat(QFile::encodeName(n.path).constData(), &st) == 0 || errno != ENOENT)
            files.append({n.path, QString(), n.why});
    }
    return files;
}

bool leftForHeldFiles(const RemoveReport &r)
{
    if (r.gone || r.error.isEmpty())
        return false;
    // The match is by text, so the error must be exactly what givenBackLine gives for a file that
    // stayed.
    for (const GivenBack &g : r.givenBack)
        if (!g.reason.isEmpty() && r.error == givenBackLine(g))
            return true;
    return false;
}

} // namespace vex
