#include "platform/fileops/HeldNotice.h"

#include "platform/Paths.h"
#include "platform/VisibleText.h"
#include "platform/fileops/Text.h"

#include <QHash>
#include <QPair>

#include <algorithm>

namespace vex {

namespace {
enum Kind { WentBack, StaysBesideLink, Stays };

struct Group {
    Kind kind;
    QString reason;
    QVector<const GivenBack *> files;
};

Kind kindOf(const GivenBack &g)
{
    if (g.reason.isEmpty())
        return WentBack;
    return g.link.isEmpty() ? Stays : StaysBesideLink;
}

QString heading(const Group &g)
{
    const int n = g.files.size();
    const QString why = visibleText(g.reason);
    switch (g.kind) {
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

/// A place as the program shows it: the Mac path, spelled out.
QString shown(const QString &path)
{
    return visibleText(unmapPath(path));
}

QString fileLine(Kind kind, const GivenBack &g)
{
    const QString file = shown(g.file);
    switch (kind) {
    case WentBack: return QStringLiteral("\u2022 %1 \u2192 %2").arg(file, shown(g.link));
    case StaysBesideLink: return QStringLiteral("\u2022 ") + FileOpsText::tr("%1 (link: %2)").arg(file, shown(g.link));
    case Stays: break;
    }
    return QStringLiteral("\u2022 ") + file;
}
} // namespace

QStringList heldNotice(const QVector<GivenBack> &files, int perReason)
{
    QVector<Group> groups;
    QHash<QPair<int, QString>, int> at;
    for (const GivenBack &g : files) {
        const Kind kind = kindOf(g);
        const QPair<int, QString> key(kind, g.reason);
        auto it = at.find(key);
        if (it == at.end()) {
            it = at.insert(key, groups.size());
            groups.append({kind, g.reason, {}});
        }
        groups[*it].files.append(&g);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.kind < b.kind; });
    QStringList lines;
    for (const Group &g : qAsConst(groups)) {
        lines << heading(g);
        const int shown = qMin(g.files.size(), qMax(1, perReason));
        for (int i = 0; i < shown; ++i)
            lines << fileLine(g.kind, *g.files.at(i));
        if (g.files.size() > shown)
            lines << QStringLiteral("\u2022 ") + FileOpsText::tr("and %n more", nullptr, g.files.size() - shown);
    }
    return lines;
}

bool leftForHeldFiles(const RemoveReport &r)
{
    if (r.gone || r.error.isEmpty())
        return false;
    for (const GivenBack &g : r.givenBack)
        if (!g.reason.isEmpty() && r.error == givenBackLine(g))
            return true;
    return false;
}

} // namespace vex
