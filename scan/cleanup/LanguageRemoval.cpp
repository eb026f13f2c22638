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
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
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
    auto act = [&](const QStringList &paths, const QString &application) {
        for (const QString &p : paths) {
            if (stopRequested())
                return;
            QCoreApplication::processEvents();
            if (f.status)
                f.status(statusOf(p, application.isNull() ? ApplicationOfFolder(p) : application));
            if (!p.isEmpty() && !removeFolder(p, f))
                stillThere.insert(p);
        }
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
            act(f.ofLanguage ? f.ofLanguage(row->text(ColName)) : QStringList(), QString());
        } else if (layout == 1 && parentId >= FirstLanguageGroup && row->parent()
                   && row->parent()->checkState(ColName) != Qt::Checked) {
            // A folder the user checked under a language left partly checked.
            if (f.step)
                f.step();
            act({row->text(ColLprojPath)}, QString());
        } else if (layout == 2 && parentId >= FirstLanguageGroup) {
            if (f.step)
                f.step();
            QCoreApplication::processEvents();
            const QString app = row->text(ColEntryPath);
            act(f.ofApplication ? f.ofApplication(row->text(ColName), app) : QStringList(), app);
        }
    }
    return stillThere;
}

} // namespace cleanup
