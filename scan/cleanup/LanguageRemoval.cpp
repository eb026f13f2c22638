#include "scan/cleanup/LanguageRemoval.h"

#include "dialogs/DialogGlobals.h"
#include "platform/fileops/FileOps.h"
#include "platform/WholeLook.h"
#include "platform/VisibleText.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace cleanup {

namespace {

using namespace ResultRow;

QString statusOf(const QString &folder, const QString &application)
{
    return QCoreApplication::translate("QWidget", "Removing '")
        + ResultRow::VisibleText(folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1))
        + QCoreApplication::translate("QWidget", "' files from '") + ResultRow::VisibleText(application)
        + QLatin1Char('\'');
}

bool stopRequested() { return bRiroZuzedovStop.load(); }

/// Removes one folder; false when it is still there. A file of it that a
/// made link leads to goes into `givenBack`.
bool removeFolder(vex::Remover &remover, const QString &path, const LanguageFolders &f,
                  QVector<vex::GivenBack> *givenBack)
{
    const QString host = HostPath(path);
    struct stat st;
    if (::lstat(QFile::encodeName(host).constData(), &st) != 0)
        return true; // gone meanwhile
    if (!RefuseLanguageFolder(host, f).isEmpty())
        return false;
    const vex::RemoveReport r = remover.remove(host);
    if (givenBack)
        *givenBack << r.givenBack;
    if (f.freed)
        f.freed(r.freedBytes);
    if (r.gone && f.removed)
        f.removed(path);
    return r.gone;
}

QString nameText(const QByteArray &name) { return visibleName(name); }

/// Why the look keeps a language folder, in the words of this step.
QString blockerText(const vex::WholeLook &look, const QByteArray &name)
{
    if (look.atHolder) {
        switch (look.hindrance) {
        case vex::Hindrance::Flagged:
            return QStringLiteral("its folder is immutable or append-only");
        case vex::Hindrance::Unwritable:
            return QStringLiteral("its folder cannot be written");
        case vex::Hindrance::OthersOwn:
            return QStringLiteral("its folder keeps what others own");
        default:
            return QStringLiteral("its folder cannot be opened");
        }
    }
    const QString where = nameText(look.where);
    switch (look.hindrance) {
    case vex::Hindrance::None:
        return QString();
    case vex::Hindrance::Unreadable:
        return where + QStringLiteral(": cannot be read");
    case vex::Hindrance::Flagged:
        return where + QStringLiteral(": immutable or append-only");
    case vex::Hindrance::Unwritable:
        return where + QStringLiteral(": cannot be written");
    case vex::Hindrance::OthersOwn:
        return where + QStringLiteral(": keeps what others own");
    case vex::Hindrance::Mount:
        return look.where == name ? QStringLiteral("a mount point") : where + QStringLiteral(": another mount");
    case vex::Hindrance::NotFileOrFolder:
        return where + QStringLiteral(": not a file or folder");
    case vex::Hindrance::TooDeep:
        return where + QStringLiteral(": too deep to look through");
    case vex::Hindrance::Stopped:
        return where + QStringLiteral(": stopped");
    }
    return QString();
}

QString namesOf(const QStringList &paths)
{
    QStringList names;
    for (const QString &p : paths)
        names << ResultRow::VisibleText(p.mid(p.lastIndexOf(QLatin1Char('/')) + 1));
    return names.join(QStringLiteral(", "));
}

} // namespace

QString RemovalBlocker(const QString &path)
{
    const vex::OpenParent parent = vex::openParentOf(path);
    if (!parent.error.isEmpty())
        return parent.error;
    if (parent.absent || parent.fd < 0)
        return QString(); // nothing there to stand in the way
    struct stat st;
    if (::fstatat(parent.fd, parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("cannot be looked at");
    return blockerText(vex::lookWhole(parent.fd, parent.name, st, false), parent.name);
}

QString ApplicationOfFolder(const QString &path)
{
    const int at = path.indexOf(QLatin1String("/Contents"));
    const QString before = at < 0 ? path : path.left(at);
    return before.mid(before.lastIndexOf(QLatin1Char('/')) + 1);
}

QString RefuseLanguageFolder(const QString &path, const LanguageFolders &f)
{
    struct stat st;
    // A link named like a language folder goes as the link it is; what it
    // points to is never looked at.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !(S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)))
        return QStringLiteral("not a folder");
    if (!f.lprojName || f.lprojName(path).isEmpty())
        return QStringLiteral("not a language folder");
    for (const QString &root : f.searchRoots) {
        const QString r = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (!root.isEmpty() && path.startsWith(r))
            return QString();
    }
    return QStringLiteral("outside the folders searched");
}

QVector<LanguageUnit> CheckedLanguageUnits(QTreeWidget *tree, const LanguageFolders &f)
{
    QVector<LanguageUnit> units;
    if (!tree)
        return units;
    const auto unitOf = [&f](const QString &folder) { return f.entryOf ? f.entryOf(folder) : folder; };
    // The folders of a language that belong to the same entry row as `folder`.
    auto entryFolders = [&](const QString &language, const QString &folder) {
        QStringList out;
        if (f.ofLanguage) {
            const QString unit = unitOf(folder);
            for (const QString &p : f.ofLanguage(language))
                if (unitOf(p) == unit && !out.contains(p))
                    out << p;
        }
        if (!folder.isEmpty() && !out.contains(folder))
            out << folder;
        return out;
    };

    // The layout: the first group or entry row below the root that says it.
    int layout = 1;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (selection::readId(*it, ColRowId) < FirstLanguageGroup)
            continue;
        const quint64 code = selection::readId(*it, ColLayoutCode);
        if (code == 1 || code == 2) {
            layout = int(code);
            break;
        }
    }

    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if (row->checkState(ColName) != Qt::Checked || selection::readId(row, ColLayoutCode) != quint64(layout))
            continue;
        const quint64 id = selection::readId(row, ColRowId);
        const quint64 parentId = selection::readId(row, ColParentId);
        const QString folder = row->text(ColLprojPath);
        if (layout == 1 && id >= FirstLanguageGroup) {
            // Every folder of the language, one entry row's folders at a time.
            const QStringList all = f.ofLanguage ? f.ofLanguage(RowName(row)) : QStringList();
            const int first = units.size();
            QStringList order;
            for (const QString &p : all) {
                const QString unit = unitOf(p);
                int at = order.indexOf(unit);
                if (at < 0) {
                    at = order.size();
                    order << unit;
                    units.append(LanguageUnit());
                }
                units[first + at].folders << p;
            }
            for (int i = 0; i < row->childCount(); ++i) {
                QTreeWidgetItem *entry = row->child(i);
                const QString own = entry->text(ColLprojPath);
                const int at = own.isEmpty() ? -1 : order.indexOf(unitOf(own));
                if (at < 0)
                    continue;
                units[first + at].entries << entry;
                units[first + at].entryFolders << own;
            }
            if (units.size() == first)
                units.append(LanguageUnit());
            units[first].firstOfRow = true;
        } else if (layout == 1 && parentId >= FirstLanguageGroup && row->parent()
                   && row->parent()->checkState(ColName) != Qt::Checked) {
            // An entry the user checked under a language left partly checked:
            // all the folders of that language the entry stands for.
            LanguageUnit u;
            u.folders = entryFolders(RowName(row->parent()), folder);
            u.firstOfRow = true;
            u.entries << row;
            if (!folder.isEmpty())
                u.entryFolders << folder;
            units.append(u);
        } else if (layout == 2 && parentId >= FirstLanguageGroup) {
            LanguageUnit u;
            u.application = row->text(ColEntryPath);
            u.folders = f.ofApplication ? f.ofApplication(RowName(row), u.application) : QStringList();
            if (!folder.isEmpty() && !u.folders.contains(folder))
                u.folders << folder;
            u.firstOfRow = true;
            u.entries << row;
            if (!folder.isEmpty())
                u.entryFolders << folder;
            units.append(u);
        }
    }
    return units;
}

QSet<QString> RemoveCheckedLanguageFolders(QTreeWidget *tree, const LanguageFolders &f, QStringList *partly,
                                           QVector<vex::GivenBack> *givenBack)
{
    QSet<QString> stillThere;
    // One remover for the thousands of folders: its set-up, the mount table
    // among it, is not repeated for each. It is given no stop: this runs on
    // the GUI thread, where a Yes to Stop comes only with the events let
    // through between two folders, and is looked at between rows.
    vex::Remover remover(vex::RemoveMode::Recursive);

    // The folders one row stands for go all, or none when one of them may
    // not; returns true when every one of them is gone. A stop is looked at
    // before a row's folders, never between them.
    auto act = [&](const QStringList &paths, const QString &application, bool *noneThere) {
        QStringList folders;
        bool named = false;
        for (const QString &p : paths) {
            const QString host = HostPath(p);
            named = named || !p.isEmpty();
            struct stat st;
            if (p.isEmpty() || ::lstat(QFile::encodeName(host).constData(), &st) != 0)
                continue; // gone meanwhile
            folders << p;
        }
        *noneThere = named && folders.isEmpty();
        // Everything the folders hold is looked at before any of them goes.
        for (const QString &p : qAsConst(folders)) {
            const QString host = HostPath(p);
            QString why = RefuseLanguageFolder(host, f);
            if (why.isEmpty())
                why = RemovalBlocker(host);
            if (!why.isEmpty()) {
                qInfo("language folders of one entry stay: %s: %s", qUtf8Printable(ResultRow::VisibleText(host)),
                      qUtf8Printable(why));
                for (const QString &q : qAsConst(folders))
                    stillThere.insert(q);
                return false;
            }
        }
        QStringList went, stayed;
        for (const QString &p : qAsConst(folders)) {
            QCoreApplication::processEvents();
            if (f.status)
                f.status(statusOf(p, application.isNull() ? ApplicationOfFolder(p) : application));
            if (removeFolder(remover, p, f, givenBack)) {
                went << p;
            } else {
                stillThere.insert(p);
                stayed << p;
            }
        }
        // A failure after the look: say exactly what went and what stayed.
        if (partly && !went.isEmpty() && !stayed.isEmpty()) {
            const QString owner = application.isNull() ? ApplicationOfFolder(stayed.first()) : application;
            *partly << QCoreApplication::translate("QScan", "%1: %2 removed; %3 still there.")
                           .arg(ResultRow::VisibleText(owner), namesOf(went), namesOf(stayed));
        }
        return stayed.isEmpty();
    };
    QSet<QTreeWidgetItem *> foundGone, actedOn;
    for (const LanguageUnit &u : CheckedLanguageUnits(tree, f)) {
        if (stopRequested())
            break;
        if (u.firstOfRow && f.step)
            f.step();
        if (!u.application.isNull())
            QCoreApplication::processEvents();
        // An entry row whose folders are not all gone stays.
        bool noneThere = false;
        if (!act(u.folders, u.application, &noneThere))
            for (const QString &folder : u.entryFolders)
                stillThere.insert(folder);
        for (QTreeWidgetItem *entry : u.entries)
            (noneThere ? foundGone : actedOn).insert(entry);
    }
    if (f.goneBefore)
        for (QTreeWidgetItem *entry : qAsConst(foundGone))
            if (!actedOn.contains(entry))
                f.goneBefore(entry);
    return stillThere;
}

} // namespace cleanup
