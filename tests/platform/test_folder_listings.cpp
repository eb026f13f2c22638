// A folder whose targets a removal asked about twice is listed once; the
// listing answers whether a target's place is taken only while nothing on
// its way changed: a name added, taken away or replaced in the folder, the
// folder or one above it moved or swapped for a link, a volume mounted on
// the way. Then it answers nothing and the caller looks.
#include "platform/fileops/FolderListings.h"
#include "platform/fdio/ReadyRing.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

using Answer = vex::FolderListings::Answer;

namespace {

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool rename(const QString &from, const QString &to)
{
    return ::rename(enc(from).constData(), enc(to).constData()) == 0;
}

/// `act` done by a thread of its own, joined: the asking thread hears of it
/// as it would of any other program's change.
bool byAnotherThread(const std::function<bool()> &act)
{
    bool done = false;
    std::thread([&] { done = act(); }).join();
    return done;
}

} // namespace

class TestFolderListings : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_root, m_folder;

    /// Why this machine's temporary folder cannot show a listing; empty
    /// when it can.
    QString unlisted()
    {
        struct statfs fs;
        if (::statfs(enc(m_dir.path()).constData(), &fs) != 0)
            return "the temporary folder cannot be looked at";
        switch (quint32(fs.f_type)) {
        case 0xEF53:
        case 0x58465342:
        case 0x9123683E:
        case 0x01021994:
        case 0xF2F52010:
            return QString();
        default:
            return "the temporary folder lies on a file system whose changes this machine may not hear of";
        }
    }

    /// The listing of the folder made, as a reading makes it for the
    /// removal that asked: watched first, then read (`between` done after
    /// the names were read).
    void adopted(vex::FolderListings &l, const std::function<bool()> &between = {})
    {
        const QString a = m_folder + "/Clip \"$(id)\" 1.mov";
        const QByteArray folder = enc(m_folder);
        QCOMPARE(l.watchFor(::geteuid(), {folder}), QSet<QByteArray>{folder});
        QCOMPARE(l.at(::geteuid(), enc(a)), Answer::Unknown);
        std::string spelled;
        std::vector<quint32> ends;
        QDir dir(m_folder);
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            spelled += enc(name).toStdString();
            ends.push_back(quint32(spelled.size()));
        }
        if (between)
            QVERIFY(byAnotherThread(between));
        l.adopt(::geteuid(), folder, spelled, ends);
        if (!between)
            QCOMPARE(l.at(::geteuid(), enc(a)), Answer::Taken);
    }

    /// The listing of the folder made, as a removal's two looks make it.
    void listed(vex::FolderListings &l)
    {
        const QString a = m_folder + "/Clip \"$(id)\" 1.mov";
        QCOMPARE(l.at(0, enc(a)), Answer::Unknown);
        l.looked(::geteuid(), a);
        QCOMPARE(l.at(::geteuid(), enc(a)), Answer::Unknown);
        l.looked(::geteuid(), m_folder + "/-rf `id`.mov");
        QCOMPARE(l.at(::geteuid(), enc(a)), Answer::Taken);
    }

private slots:
    void init()
    {
        static int round = 0;
        m_root = m_dir.path() + "/root " + QString::number(++round);
        m_folder = m_root + "/Users/me/Documents";
        qputenv("VEXILON_ROOT", enc(m_root));
        for (const char *name : {"/Clip \"$(id)\" 1.mov", "/-rf `id`.mov", "/Report\n.mov"})
            QVERIFY(write(m_folder + name, "bytes"));
        QVERIFY(write(m_root + "/Users/me/Decoys/Report\n.mov", "decoy"));
    }

    void answersOnlyWhileNothingOnItsWayChanged_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("asked"); // the name asked for in the folder
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("way");
        const int taken = int(Answer::Taken), empty = int(Answer::Empty), unknown = int(Answer::Unknown);
        // Told of in memory shared with the kernel, another program's change
        // (here another thread's); or asked of the kernel a file at a time;
        // or told of, the listing made by a reading of the record.
        for (const QString ring : {"told", "asked", "adopted"}) {
            const auto row = [ring](const char *name) {
                return &QTest::newRow(qPrintable(QString(name) + ", " + ring));
            };
            *row("nothing changed, a name there") << "" << "Report\n.mov" << taken << ring;
            *row("nothing changed, a name not there") << "" << "Other.mov" << empty << ring;
            *row("something changed beside the way") << "beside" << "Report\n.mov" << taken << ring;
            *row("many changes beside the way") << "many beside" << "Report\n.mov" << taken << ring;
            *row("the file moved away") << "move away" << "Report\n.mov" << unknown << ring;
            *row("the file saved anew") << "save anew" << "Report\n.mov" << unknown << ring;
            *row("a file of the name made") << "make" << "Other.mov" << unknown << ring;
            *row("the folder swapped for a link") << "swap folder" << "Report\n.mov" << unknown << ring;
            *row("a folder above swapped for another") << "swap above" << "Report\n.mov" << unknown << ring;
            *row("the folder moved away and back") << "away and back" << "Report\n.mov" << unknown << ring;
            // A volume mounted on the way changes what the path leads to
            // unheard by any watch of a folder.
            *row("a volume mounted on the folder") << "mount on the folder" << "Report\n.mov" << unknown << ring;
            *row("a volume mounted above the folder") << "mount above" << "Report\n.mov" << unknown << ring;
        }
    }
    void answersOnlyWhileNothingOnItsWayChanged()
    {
        QFETCH(QString, act);
        QFETCH(QString, asked);
        QFETCH(int, answer);
        QFETCH(QString, way);
        const bool ring = way != "asked";
        QString why = unlisted();
        if (why.isEmpty() && act.startsWith("mount"))
            why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        vex::ReadyRing::setRefused(!ring);
        const auto refusedNoMore = qScopeGuard([] { vex::ReadyRing::setRefused(false); });
        vex::FolderListings l;
        if (way == "adopted")
            adopted(l);
        else
            listed(l);
        if (QTest::currentTestFailed())
            return;
        const QString me = m_root + "/Users/me";
        const auto change = [&] {
            if (act == "beside")
                return write(m_root + "/Users/other/notes.txt", "x") && write(me + "/Documents aside/notes.txt", "x");
            if (act == "many beside") {
                // More reports than the ring holds at once.
                for (int i = 0; i < 300; ++i)
                    if (!write(me + QString("/notes %1.txt").arg(i), "x"))
                        return false;
                return true;
            }
            if (act == "move away")
                return rename(m_folder + "/Report\n.mov", me + "/Report\n.mov");
            if (act == "save anew")
                return write(m_folder + "/.Report.tmp", "anew") && rename(m_folder + "/.Report.tmp", m_folder + "/Report\n.mov");
            if (act == "make")
                return write(m_folder + "/Other.mov", "x");
            if (act == "swap folder")
                return rename(m_folder, m_folder + " aside") && QFile::link(me + "/Decoys", m_folder);
            if (act == "swap above")
                return rename(me, m_root + "/Users/me aside") && write(m_folder + "/Report\n.mov", "another");
            if (act == "away and back")
                return rename(m_folder, me + "/Elsewhere") && rename(me + "/Elsewhere", m_folder);
            return true;
        };
        QVERIFY(ring ? byAnotherThread(change) : change());
        const QByteArray mountedAt = enc(act == "mount above" ? m_root + "/Users" : m_folder);
        const bool mounted = act.startsWith("mount");
        if (mounted)
            QVERIFY(ring ? byAnotherThread([&] { return ::mount("tmpfs", mountedAt.constData(), "tmpfs", 0, "size=1m") == 0; })
                         : ::mount("tmpfs", mountedAt.constData(), "tmpfs", 0, "size=1m") == 0);
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(mountedAt.constData(), MNT_DETACH);
        });
        QCOMPARE(int(l.at(::geteuid(), enc(m_folder + "/" + asked))), answer);
        // Another user's looks are her own.
        QCOMPARE(l.at(::geteuid() + 1, enc(m_folder + "/" + asked)), Answer::Unknown);
    }

    // A reading's names of a folder, read before a change there or above
    // it, are not taken for what the folder holds.
    void aListingReadBeforeAChangeIsNotTaken_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("the file moved away") << "move away";
        QTest::newRow("a folder above swapped for another") << "swap above";
    }
    void aListingReadBeforeAChangeIsNotTaken()
    {
        QFETCH(QString, act);
        const QString why = unlisted();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString me = m_root + "/Users/me";
        vex::FolderListings l;
        adopted(l, [&] {
            if (act == "move away")
                return rename(m_folder + "/Report\n.mov", me + "/Report\n.mov");
            return rename(me, m_root + "/Users/me aside") && write(m_folder + "/Report\n.mov", "another");
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.at(::geteuid(), enc(m_folder + "/Report\n.mov")), Answer::Unknown);
    }
};

QTEST_GUILESS_MAIN(TestFolderListings)
#include "test_folder_listings.moc"
