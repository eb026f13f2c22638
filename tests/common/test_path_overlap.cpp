// The index that counts each byte of repeated and nested paths once, against
// a plain model of its rule under a long run of random changes: places taken
// and dropped, entries added and removed at them. The index keeps a path (and
// its folders) exactly while something holds it, and nothing at the end.
#include "common/PathOverlap.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <tuple>

namespace {

// The model's record of one entry. The place is a copy of the held one, so the entry can still be
// removed after the test drops the place it came from.
struct ModelEntry
{
    vex::PathOverlap::Place place;
    QString path;
    qint64 bytes;
    int slot;
    bool item;
    // Rises with every add, so two entries of the same slot and kind at one path have a definite
    // first.
    quint64 order;
    int owner;
};

// The pointer serves only as an identity and is not followed here. Numbers start at 1, so it is
// never null.
const void *ownerOf(int owner)
{
    return reinterpret_cast<const void *>(quintptr(owner));
}

// The path itself comes first, then each folder up to the root: "/v/a" gives "/v/a", "/v", "/".
QStringList withFolders(const QString &path)
{
    QStringList out{path};
    for (QString p = path; p.size() > 1;) {
        // For "/v" the last slash is at 0; the minimum of 1 keeps "/" instead of an empty string,
        // and its size then ends the loop.
        p = p.left(qMax(1, int(p.lastIndexOf('/'))));
        out << p;
    }
    return out;
}

} // namespace

class TestPathOverlap : public QObject
{
    Q_OBJECT
private slots:
    void followsTheModel()
    {
        // A fixed seed repeats the same changes on every run, so a step named in a failure can be
        // reached again.
        QRandomGenerator random(7);
        // Few names and at most five levels make random paths often repeat or lie inside one
        // another.
        const QStringList names = {"a", "b", "c d", "-rf", "it's $(x)", "new\nline"};
        auto randomPath = [&] {
            QString p = "/v";
            for (int depth = 1 + int(random.bounded(5)); depth > 0; --depth)
                p += '/' + names.at(int(random.bounded(names.size())));
            return p;
        };
        vex::PathOverlap index;
        QList<QPair<QString, vex::PathOverlap::Place>> held;
        QList<ModelEntry> entries;
        quint64 order = 0;
        int owners = 0;
        int largest = 0;

        // Empty when the index agrees with the model; otherwise where not.
        auto check = [&](int step) -> QString {
            // Entries count here as well as held places, since an entry must keep its path alone.
            // Shared folders fall together in the set.
            QSet<QString> kept;
            for (const auto &h : held)
                for (const QString &p : withFolders(h.first))
                    kept.insert(p);
            for (const ModelEntry &e : entries)
                for (const QString &p : withFolders(e.path))
                    kept.insert(p);
            QMap<QString, QList<const ModelEntry *>> byPath;
            qint64 listed = 0;
            for (const ModelEntry &e : entries) {
                byPath[e.path] << &e;
                listed += e.bytes;
            }
            qint64 once = 0;
            qint64 repeated[vex::PathOverlap::kSlots] = {};
            for (auto it = byPath.begin(); it != byPath.end(); ++it) {
                // Entries that are not items sort before items, then the lower slot, then the
                // earlier add. The first in this order supplies the path's bytes.
                QList<const ModelEntry *> list = it.value();
                std::sort(list.begin(), list.end(), [](const ModelEntry *x, const ModelEntry *y) {
                    return std::make_tuple(x->item, x->slot, x->order) < std::make_tuple(y->item, y->slot, y->order);
                });
                bool firstItem = true;
                for (const ModelEntry *e : list) {
                    // The first item at a path is free and each later one counts in its own slot:
                    // three items in one slot add 2. Other entries neither count nor use up the
                    // free one.
                    if (e->item && !firstItem)
                        ++repeated[e->slot];
                    firstItem = firstItem && !e->item;
                }
                const QStringList folders = withFolders(it.key()).mid(1);
                // An entry at any folder above covers this path, even one of zero bytes. With 500
                // at "/v/a" and 300 at "/v/a/b", listed is 800 but once is 500.
                if (std::none_of(folders.begin(), folders.end(), [&](const QString &f) { return byPath.contains(f); }))
                    once += list.first()->bytes;
            }
            if (index.size() != kept.size())
                return QString("step %1: %2 places, %3 held").arg(step).arg(index.size()).arg(kept.size());
            if (index.listedBytes() != listed || index.onceBytes() != once)
                return QString("step %1: listed %2/%3, once %4/%5").arg(step).arg(index.listedBytes()).arg(listed).arg(index.onceBytes()).arg(once);
            for (int s = 0; s < vex::PathOverlap::kSlots; ++s)
                if (index.repeatedItems(s) != repeated[s])
                    return QString("step %1: slot %2").arg(step).arg(s);
            return QString();
        };

        // The index grows to hundreds of paths, then gives them back.
        const int steps = 1600;
        for (int step = 0; step < steps; ++step) {
            const bool growing = step < steps / 2;
            const int roll = int(random.bounded(10));
            // While growing, four rolls in ten take a place, one drops one, four add an entry and
            // one removes one. The second half swaps each pair.
            const int what = roll < 4 ? (growing ? 0 : 1) : roll < 5 ? (growing ? 1 : 0)
                           : roll < 9 ? (growing ? 2 : 3) : (growing ? 3 : 2);
            if (what == 0 || held.isEmpty()) {
                const QString p = randomPath();
                // One path in four is handed over with a trailing slash while the model keeps it
                // without, so both spellings must lead to the same place.
                held.append({p, index.place(p + (random.bounded(4) == 0 ? "/" : ""))});
            } else if (what == 1) {
                // Entries may still sit at the dropped path; their own copies of the place must
                // keep it in the index.
                held.removeAt(int(random.bounded(held.size())));
            } else if (what == 2 || entries.isEmpty()) {
                const auto &h = held.at(int(random.bounded(held.size())));
                ModelEntry e{h.second, h.first, qint64(random.bounded(1000)), int(random.bounded(vex::PathOverlap::kSlots)),
                             random.bounded(3) != 0, order++, ++owners};
                index.add(e.place, e.bytes, e.slot, ownerOf(e.owner), e.item);
                entries.append(e);
            } else {
                const int i = int(random.bounded(entries.size()));
                QVERIFY(index.remove(entries.at(i).place, ownerOf(entries.at(i).owner)));
                entries.removeAt(i);
            }
            // Comparing after every change makes the failure name the first step that differs.
            QCOMPARE(check(step), QString());
            largest = qMax(largest, index.size());
        }
        // Guards against a run that agrees only because the index stayed small.
        QVERIFY2(largest > 200, qPrintable(QString::number(largest)));
        // Entries leave the index first, then the copies of their places and the held ones go;
        // only after all three may the size be 0.
        for (const ModelEntry &e : qAsConst(entries))
            QVERIFY(index.remove(e.place, ownerOf(e.owner)));
        entries.clear();
        held.clear();
        QCOMPARE(index.size(), 0);
        QCOMPARE(index.onceBytes(), 0LL);
    }
};

QTEST_MAIN(TestPathOverlap)
#include "test_path_overlap.moc"
