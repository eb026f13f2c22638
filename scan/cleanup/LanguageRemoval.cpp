#include "scan/cleanup/LanguageRemoval.h"

#include "dialogs/DialogGlobals.h"
#include "platform/FileOps.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>

namespace cleanup {

namespace {

using namespace ResultRow;

QString statusOf(const QString &folder, const QString &application)
{
    return QCoreApplication::translate("QWidget", "Removing '") + folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1)
        + QCoreApplication::translate("QWidget", "' files from '") + application + QLatin1Char('\'');
}

bool stopRequested() { return bRiroZuzedovStop.load(); }

/// Removes one folder; false when it is still there.
bool removeFolder(const QString &path, const LanguageFolders &f)
{
    const QString host = HostPath(path);
    struct stat st;
    if (::lstat(QFile::encodeName(host).constData(), &st) != 0)
        return true; // gone meanwhile
    if (!RefuseLanguageFolder(host, f).isEmpty())
        return false;
    return vex::removePath(host, vex::RemoveMode::Recursive).gone;
}

} // namespace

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

QSet<QString> RemoveCheckedLanguageFolders(QTreeWidget *tree, const LanguageFolders &f)
{
    QSet<QString> stillThere;
    const auto unitOf = [&f](const QString &folder) { return f.entryOf ? f.entryOf(folder) : folder; };

    // The folders one row stands for go all, or none when one of them may
    // not; returns true when every one of them is gone. A stop is looked at
    // before a row's folders, never between them.
    auto act = [&](const QStringList &paths, const QString &application) {
        QStringList folders;
        for (const QString &p : paths) {
            const QString host = HostPath(p);
            struct stat st;
            if (p.isEmpty() || ::lstat(QFile::encodeName(host).constData(), &st) != 0)
                continue; // gone meanwhile
            folders << p;
        }
        for (const QString &p : qAsConst(folders)) {
            if (!RefuseLanguageFolder(HostPath(p), f).isEmpty()) {
                for (const QString &q : qAsConst(folders))
                    stillThere.insert(q);
                return false;
            }
        }
        bool all = true;
        for (const QString &p : qAsConst(folders)) {
            QCoreApplication::processEvents();
            if (f.status)
                f.status(statusOf(p, application.isNull() ? ApplicationOfFolder(p) : application));
            if (!removeFolder(p, f)) {
                stillThere.insert(p);
                all = false;
            }
        }
        return all;
    };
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
    for (QTreeWidgetItemIterator it(tree); *it && !stopRequested(); ++it) {
        if (selection::readId(*it, ColRowId) < FirstLanguageGroup)
            continue;
        const quint64 code = selection::readId(*it, ColLayoutCode);
        if (code == 1 || code == 2) {
            layout = int(code);
            break;
        }
    }

    // Rows are read before anything is removed: processing events must not
    // let a changed tree disturb the walk.
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        rows.append(*it);

    for (QTreeWidgetItem *row : qAsConst(rows)) {
        if (stopRequested())
            break;
        if (row->checkState(ColName) != Qt::Checked || selection::readId(row, ColLayoutCode) != quint64(layout))
            continue;
        const quint64 id = selection::readId(row, ColRowId);
        const quint64 parentId = selection::readId(row, ColParentId);
        if (layout == 1 && id >= FirstLanguageGroup) {
            if (f.step)
                f.step();
            // Every folder of the language, one entry row's folders at a time.
            const QStringList all = f.ofLanguage ? f.ofLanguage(row->text(ColName)) : QStringList();
            QStringList units;
            for (const QString &p : all)
                if (!units.contains(unitOf(p)))
                    units << unitOf(p);
            QSet<QString> unitsLeft;
            for (const QString &unit : qAsConst(units)) {
                if (stopRequested())
                    break;
                QStringList folders;
                for (const QString &p : all)
                    if (unitOf(p) == unit)
                        folders << p;
                if (!act(folders, QString()))
                    unitsLeft.insert(unit);
            }
            // An entry row whose folders are not all gone stays.
            for (int i = 0; i < row->childCount(); ++i) {
                const QString folder = row->child(i)->text(ColLprojPath);
                if (!folder.isEmpty() && unitsLeft.contains(unitOf(folder)))
                    stillThere.insert(folder);
            }
        } else if (layout == 1 && parentId >= FirstLanguageGroup && row->parent()
                   && row->parent()->checkState(ColName) != Qt::Checked) {
            // An entry the user checked under a language left partly checked:
            // all the folders of that language the entry stands for.
            if (f.step)
                f.step();
            const QString folder = row->text(ColLprojPath);
            if (!act(entryFolders(row->parent()->text(ColName), folder), QString()) && !folder.isEmpty())
                stillThere.insert(folder);
        } else if (layout == 2 && parentId >= FirstLanguageGroup) {
            if (f.step)
                f.step();
            QCoreApplication::processEvents();
            const QString app = row->text(ColEntryPath);
            const QString folder = row->text(ColLprojPath);
            QStringList folders = f.ofApplication ? f.ofApplication(row->text(ColName), app) : QStringList();
            if (!folder.isEmpty() && !folders.contains(folder))
                folders << folder;
            if (!act(folders, app) && !folder.isEmpty())
                stillThere.insert(folder);
        }
    }
    return stillThere;
}

} // namespace cleanup
