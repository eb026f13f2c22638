#include "scan/cleanup/CleanupJob.h"

#include "scan/JunkItemRecord.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <algorithm>
#include <QHash>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <vector>

namespace cleanup {

using namespace ResultRow;
using selection::readId;
using selection::readSigned;

namespace {

int stateOf(const QTreeWidgetItem *row)
{
    return row->data(ColName, Qt::CheckStateRole).toInt();
}

/// The paths each list of the job holds already.
struct Listed
{
    QSet<QString> files, universal, junkApps, large;
    vex::PathKeys keys;
};

void sumUp(CleanupJob &job)
{
    job.totalSize = job.looseBytes + job.counted.onceBytes();
}

QString asFolder(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

/// `sorted` holds `path` or a path inside it.
bool holdsAny(const QStringList &sorted, const QString &path)
{
    if (std::binary_search(sorted.cbegin(), sorted.cend(), path))
        return true;
    const QString prefix = asFolder(path);
    const auto at = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
    return at != sorted.cend() && at->startsWith(prefix);
}

void collectRow(const QTreeWidgetItem *row, CleanupJob &job, Listed &listed)
{
    const int state = stateOf(row);
    if (state != Qt::Checked)
        return;
    const quint64 parent = readId(row, ColParentId);
    const bool leaf = row->text(ColRowId).isEmpty();
    if (parent < RowLanguages) {
        QStringList *list = nullptr;
        QSet<QString> *seen = nullptr;
        if (parent == RowUniversal) {
            list = &job.universal;
            seen = &listed.universal;
        } else if (parent == GroupSystemJunk) {
            list = &job.junkApps;
            seen = &listed.junkApps;
        } else if (parent == RowLarge) {
            list = &job.large;
            seen = &listed.large;
        } else if (!row->text(ColParentId).isEmpty()) {
            list = &job.files;
            seen = &listed.files;
        }
        if (list) {
            const QString path = row->text(ColEntryPath);
            // One path, one entry of its list (group rows add their "" each).
            if (path.isEmpty() || !seen->contains(path)) {
                list->append(path);
                seen->insert(path);
            }
            if (leaf) {
                const selection::RowPaths r = selection::pathsOf(row, listed.keys);
                job.looseBytes += r.loose;
                for (const auto &p : r.paths)
                    job.counted.add(p.first, p.second, 0, row, r.item);
            }
        }
        return;
    }
    if (parent >= FirstLanguageGroup && readId(row, ColCategory) == CategoryLanguageEntry) {
        const quint64 layout = readId(row, ColLayoutCode);
        if (layout == 1 || layout == 2) {
            job.languagesSelected = true;
            if (leaf)
                job.looseBytes += readSigned(row, ColSizeBytes);
        }
    }
}

} // namespace

void CollectJob(const QList<QTreeWidget *> &trees, CleanupJob &job)
{
    Listed listed;
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            collectRow(*it, job, listed);
    }
    // A large file is moved, archived or removed by its own step once the
    // user has chosen how; it is not removed before that.
    // Nor is a folder that holds one removed whole before it: the folder
    // stays, so the large file's own choice is kept.
    QStringList sortedLarge = job.large;
    std::sort(sortedLarge.begin(), sortedLarge.end());
    if (!sortedLarge.isEmpty()) {
        QStringList files;
        for (const QString &p : qAsConst(job.files)) {
            if (p.isEmpty() || !holdsAny(sortedLarge, p))
                files.append(p);
            else if (!std::binary_search(sortedLarge.cbegin(), sortedLarge.cend(), p))
                job.held.append(p); // its rest goes after the large-file step
        }
        job.files = files;
    }
    // The same holds for an application's developer files.
    for (const QString &app : qAsConst(job.junkApps)) {
        const QList<QString> junk = hashJunkList.values(app);
        for (const QString &f : junk) {
            if (f.isEmpty())
                continue;
            if (!sortedLarge.isEmpty() && holdsAny(sortedLarge, f)) {
                job.junkHeld.insert(f);
                if (!std::binary_search(sortedLarge.cbegin(), sortedLarge.cend(), f) && !job.held.contains(f))
                    job.held.append(f);
            }
        }
    }
    sumUp(job);
}

QSet<QString> CleanupJob::paths() const
{
    QSet<QString> out;
    for (const QStringList *list : {&files, &large, &held, &linkedCopies})
        for (const QString &p : *list)
            if (!p.isEmpty())
                out.insert(p);
    for (const QString &app : junkApps)
        for (const QString &f : hashJunkList.values(app))
            if (!junkHeld.contains(f))
                out.insert(f);
    return out;
}

namespace {

/// What a job removes or moves, found by path key: each entry of its lists
/// and each developer file of its applications that the junk step removes.
/// A path is acted on when an entry is the path or a folder above it.
class Acted
{
public:
    struct Entry
    {
        QString path; ///< as the job names it
        QString app;  ///< the application whose developer file it is, or empty
        QString key;
        int unit = -1; ///< the language unit whose folder it is, or -1
        /// Its path alone is what keeping it holds back.
        bool single() const { return app.isEmpty() && unit < 0; }
    };

    explicit Acted(const CleanupJob &job)
    {
        for (int u = 0; u < job.languageUnits.size(); ++u)
            for (const QString &folder : job.languageUnits.at(u).folders)
                add(folder, QString(), u);
        for (const QStringList *list : {&job.files, &job.large, &job.held})
            for (const QString &p : *list)
                add(p, QString());
        for (const QString &app : job.junkApps)
            for (const QString &f : hashJunkList.values(app))
                // A developer file the junk step leaves is acted on, if at
                // all, as a large file or an item that holds one.
                if (!job.junkHeld.contains(f))
                    add(f, app);
    }

    /// The entries not left that are `key` or hold it.
    std::vector<int> holders(const QString &key) const
    {
        std::vector<int> out;
        if (key.isEmpty())
            return out;
        QString at = trimmed(key);
        for (;;) {
            for (int i : m_byKey.value(at))
                if (!m_left[size_t(i)])
                    out.push_back(i);
            const int cut = at.lastIndexOf(QLatin1Char('/'));
            if (cut <= 0)
                break;
            at.truncate(cut);
        }
        return out;
    }
    bool acts(const QString &key) const { return !holders(key).empty(); }
    const Entry &entry(int i) const { return m_entries[size_t(i)]; }

    /// Leaves entry `i`, with every entry of its path or of its application.
    void leave(int i)
    {
        const Entry &e = m_entries[size_t(i)];
        if (e.unit >= 0) {
            for (int j : m_byUnit.value(e.unit))
                m_left[size_t(j)] = true;
        } else if (e.app.isEmpty()) {
            for (int j : m_byKey.value(e.key))
                m_left[size_t(j)] = m_left[size_t(j)] || m_entries[size_t(j)].single();
        } else {
            for (int j : m_byApp.value(e.app))
                m_left[size_t(j)] = true;
        }
    }

    /// A path key without trailing "/".
    static QString trimmed(QString key)
    {
        while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
            key.chop(1);
        return key;
    }

private:
    void add(const QString &path, const QString &app, int unit = -1)
    {
        if (path.isEmpty())
            return;
        const QString key = trimmed(m_keys.key(path));
        m_byKey[key].append(int(m_entries.size()));
        if (!app.isEmpty())
            m_byApp[app].append(int(m_entries.size()));
        if (unit >= 0)
            m_byUnit[unit].append(int(m_entries.size()));
        m_entries.push_back({path, app, key, unit});
        m_left.push_back(false);
    }

    vex::PathKeys m_keys;
    std::vector<Entry> m_entries;
    std::vector<bool> m_left;
    QHash<QString, QVector<int>> m_byKey;
    QHash<QString, QVector<int>> m_byApp;
    QHash<int, QVector<int>> m_byUnit;
};

} // namespace

void BuildDuplicatePairs(QTreeWidget *duplicates, CleanupJob &job)
{
    struct Group
    {
        QString kept;
        bool keptFound = false;
        std::vector<const QTreeWidgetItem *> copies;
    };
    // One walk: the selected groups in order, and per group id its first
    // kept copy and its checked copies in tree order.
    QList<quint64> selected;
    QSet<quint64> selectedIds;
    QHash<quint64, Group> groups;
    if (duplicates) {
        for (QTreeWidgetItemIterator it(duplicates); *it; ++it) {
            const QTreeWidgetItem *row = *it;
            const quint64 parent = readId(row, ColParentId);
            if (parent == RowDuplicate) {
                const int state = stateOf(row);
                const quint64 id = readId(row, ColRowId);
                if ((state == Qt::Checked || state == Qt::PartiallyChecked) && !selectedIds.contains(id)) {
                    selected.append(id);
                    selectedIds.insert(id);
                }
                continue;
            }
            if (parent == 0)
                continue;
            Group &g = groups[parent];
            const bool kept = readSigned(row, ColKeepFlag) == 1;
            if (kept && !g.keptFound) {
                g.kept = row->text(ColEntryPath);
                g.keptFound = true;
            }
            if (!kept && stateOf(row) == Qt::Checked && readId(row, ColCategory) == CategoryDuplicate)
                g.copies.push_back(row);
        }
    }

    FreeDuplicateSlimList();
    job.duplicatesSelected = false;
    job.linkedCopies.clear();
    job.unlinkedCopies = 0;
    const vex::PathKeys keys;
    // A copy ticked as a plain file too (a download, say) is linked as a
    // copy, as the warning says, while its kept copy stays: the link step
    // takes it from the plain removal, as the archive move takes a large file.
    QSet<QString> asCopies;
    {
        const Acted before(job);
        for (quint64 id : qAsConst(selected)) {
            const Group g = groups.value(id);
            if (g.kept.isEmpty() || before.acts(keys.key(g.kept)))
                continue;
            for (const QTreeWidgetItem *row : g.copies) {
                const QString key = selection::pathKeyOf(row, keys);
                asCopies.insert(Acted::trimmed(key.isEmpty() ? keys.key(row->text(ColEntryPath)) : key));
            }
        }
    }
    if (!asCopies.isEmpty()) {
        QStringList files;
        for (const QString &p : qAsConst(job.files))
            if (p.isEmpty() || !asCopies.contains(Acted::trimmed(keys.key(p))))
                files.append(p);
        job.files = files;
    }
    // What the job removes or moves anyway is never linked, nor linked to.
    const Acted acted(job);
    for (quint64 id : qAsConst(selected)) {
        const Group g = groups.value(id);
        const bool keptGoes = !g.kept.isEmpty() && acted.acts(keys.key(g.kept));
        for (const QTreeWidgetItem *row : g.copies) {
            const QString path = row->text(ColEntryPath);
            const QString key = selection::pathKeyOf(row, keys);
            if (acted.acts(key.isEmpty() ? path : key))
                continue;
            if (keptGoes) {
                ++job.unlinkedCopies;
                continue;
            }
            if (key.isEmpty())
                job.looseBytes += readSigned(row, ColEntrySize);
            else
                job.counted.add(key, readSigned(row, ColEntrySize), 0, row);
            AppendDuplicateSlim(path, g.kept);
            job.linkedCopies.append(path);
            job.duplicatesSelected = true;
        }
    }
    sumUp(job);
}

LastCopies LastCopyHolders(QTreeWidget *duplicates, const CleanupJob &job, const selection::LinkTargets &targets)
{
    LastCopies out;
    Acted acted(job);
    QSet<QString> leftKeys;
    QSet<int> leftUnits;
    // Leaves every entry that holds `key`; true when one was left.
    const auto leaveHolders = [&](const QString &key) {
        const std::vector<int> holders = acted.holders(key);
        for (int h : holders) {
            const Acted::Entry e = acted.entry(h);
            acted.leave(h);
            if (e.unit >= 0) {
                if (!leftUnits.contains(e.unit)) {
                    leftUnits.insert(e.unit);
                    ++out.languageUnits;
                    out.languageEntries << job.languageUnits.at(e.unit).entries;
                }
            } else if (!e.app.isEmpty()) {
                if (!out.apps.contains(e.app))
                    out.apps.append(e.app);
            } else if (!leftKeys.contains(e.key)) {
                leftKeys.insert(e.key);
                out.items.append(e.path);
            }
        }
        return !holders.empty();
    };
    // What a made link leads to stays first of all.
    for (const QString &target : targets.targets())
        leaveHolders(target);
    out.forLinks = out.count();
    if (!duplicates)
        return out;
    struct Copy
    {
        QString key;
        bool kept;
    };
    // The copies of each group in tree order.
    const vex::PathKeys keys;
    QList<quint64> order;
    QHash<quint64, std::vector<Copy>> groups;
    for (QTreeWidgetItemIterator it(duplicates); *it; ++it) {
        const QTreeWidgetItem *row = *it;
        const quint64 parent = readId(row, ColParentId);
        if (parent < FirstDuplicateSet || readId(row, ColCategory) != CategoryDuplicate)
            continue;
        if (!groups.contains(parent))
            order.append(parent);
        groups[parent].push_back({Acted::trimmed(selection::pathKeyOf(row, keys)), selection::isKept(row)});
    }
    for (quint64 id : qAsConst(order)) {
        const std::vector<Copy> &copies = groups[id];
        int best = -1;
        int bestCost = 0;
        for (size_t i = 0; i < copies.size(); ++i) {
            const std::vector<int> holders = acted.holders(copies[i].key);
            if (holders.empty()) {
                best = -1; // this copy stays: the group is safe
                break;
            }
            // What keeping this copy holds back besides the copy itself.
            int cost = 0;
            for (int h : holders)
                cost += !acted.entry(h).single() || acted.entry(h).key != copies[i].key;
            if (best < 0 || cost < bestCost || (cost == bestCost && copies[i].kept && !copies[size_t(best)].kept)) {
                best = int(i);
                bestCost = cost;
            }
        }
        if (best >= 0)
            leaveHolders(copies[size_t(best)].key);
    }
    return out;
}

int CountCheckedLanguageGroups(QTreeWidget *languages)
{
    int n = 0;
    if (!languages)
        return n;
    for (QTreeWidgetItemIterator it(languages); *it; ++it) {
        if (stateOf(*it) == Qt::Checked && readId(*it, ColRowId) >= FirstLanguageGroup)
            ++n;
    }
    return n;
}

} // namespace cleanup
