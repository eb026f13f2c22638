// A folder whose targets a removal asked about twice is listed once; the
// listing answers whether a target's place is taken only while nothing on
// its way changed: a name added, taken away or replaced in the folder, the
// folder or one above it moved or swapped for a link, a volume mounted on
// the way. Then it answers nothing and the caller looks.
#include "platform/fileops/FolderListings.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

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
        const int taken = int(Answer::Taken), empty = int(Answer::Empty), unknown = int(Answer::Unknown);
        QTest::newRow("nothing changed, a name there") << "" << "Report\n.mov" << taken;
        QTest::newRow("nothing changed, a name not there") << "" << "Other.mov" << empty;
        QTest::newRow("something changed beside the way") << "beside" << "Report\n.mov" << taken;
        QTest::newRow("the file moved away") << "move away" << "Report\n.mov" << unknown;
        QTest::newRow("the file saved anew") << "save anew" << "Report\n.mov" << unknown;
        QTest::newRow("a file of the name made") << "make" << "Other.mov" << unknown;
        QTest::newRow("the folder swapped for a link") << "swap folder" << "Report\n.mov" << unknown;
        QTest::newRow("a folder above swapped for another") << "swap above" << "Report\n.mov" << unknown;
        QTest::newRow("the folder moved away and back") << "away and back" << "Report\n.mov" << unknown;
        // A volume mounted on the way changes what the path leads to unheard
        // by any watch of a folder.
        QTest::newRow("a volume mounted on the folder") << "mount on the folder" << "Report\n.mov" << unknown;
        QTest::newRow("a volume mounted above the folder") << "mount above" << "Report\n.mov" << unknown;
    }
    void answersOnlyWhileNothingOnItsWayChanged()
    {
        QFETCH(QString, act);
        QFETCH(QString, asked);
        QFETCH(int, answer);
        QString why = unlisted();
        if (why.isEmpty() && act.startsWith("mount"))
            why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        vex::FolderListings l;
        listed(l);
        if (QTest::currentTestFailed())
            return;
        const QString me = m_root + "/Users/me";
        if (act == "beside") {
            QVERIFY(write(m_root + "/Users/other/notes.txt", "x"));
            QVERIFY(write(me + "/Documents aside/notes.txt", "x"));
        } else if (act == "move away") {
            QVERIFY(rename(m_folder + "/Report\n.mov", me + "/Report\n.mov"));
        } else if (act == "save anew") {
            QVERIFY(write(m_folder + "/.Report.tmp", "anew"));
            QVERIFY(rename(m_folder + "/.Report.tmp", m_folder + "/Report\n.mov"));
        } else if (act == "make") {
            QVERIFY(write(m_folder + "/Other.mov", "x"));
        } else if (act == "swap folder") {
            QVERIFY(rename(m_folder, m_folder + " aside"));
            QVERIFY(QFile::link(me + "/Decoys", m_folder));
        } else if (act == "swap above") {
            QVERIFY(rename(me, m_root + "/Users/me aside"));
            QVERIFY(write(m_folder + "/Report\n.mov", "another"));
        } else if (act == "away and back") {
            QVERIFY(rename(m_folder, me + "/Elsewhere"));
            QVERIFY(rename(me + "/Elsewhere", m_folder));
        }
        const QByteArray mountedAt = enc(act == "mount above" ? m_root + "/Users" : m_folder);
        const bool mounted = act.startsWith("mount");
        if (mounted)
            QVERIFY(::mount("tmpfs", mountedAt.constData(), "tmpfs", 0, "size=1m") == 0);
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(mountedAt.constData(), MNT_DETACH);
        });
        QCOMPARE(int(l.at(::geteuid(), enc(m_folder + "/" + asked))), answer);
        // Another user's looks are her own.
        QCOMPARE(l.at(::geteuid() + 1, enc(m_folder + "/" + asked)), Answer::Unknown);
    }
};

QTEST_GUILESS_MAIN(TestFolderListings)
#include "test_folder_listings.moc"
