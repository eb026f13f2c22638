// The program's own records at fixed places. Those in folders every user can
// write live in a folder of the user's own there, which no one else can
// write into: another user's file or folder at any name, planted before or
// while the record is written, is never read and never blocks the record.
// Those under /var are reached through /private, so removing them never meets
// the link /var is on a Mac and in the sample tree.
#include "app/InteractiveStart.h"
#include "app/TaskDispatch.h"
#include "platform/Environment.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UserRecords.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "tasks/AutoUninstallerMode.h"
#include "tasks/UninstallerToolDlg.h"
#include "tasks/VolumeWatch.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const uid_t kOther = 65534;

// A root with a name no path handling may trip over, laid out as `layout`
// says, with the shared folders sticky and open to everyone as on a Mac.
class HostileRoot
{
public:
    explicit HostileRoot(const QString &layout) : m_old(qgetenv("VEXILON_ROOT"))
    {
        m_path = m_base.path() + QStringLiteral("/-it's \"$(touch x)\" `y`\nroot");
        const QString r = m_path;
        QDir().mkpath(r + "/Users/Shared");
        if (layout == "var links to private/var") {
            QDir().mkpath(r + "/private/var/tmp");
            QFile::link("private/var", r + "/var");
        } else if (layout == "private/var links to var") {
            QDir().mkpath(r + "/var/tmp");
            QDir().mkpath(r + "/private");
            QFile::link("../var", r + "/private/var");
        } else if (layout == "both are folders") {
            QDir().mkpath(r + "/var/tmp");
            QDir().mkpath(r + "/private/var/root");
        } else {
            QDir().mkpath(r + "/var/tmp");
        }
        for (const QString &shared : {r + "/var/tmp", r + "/Users/Shared"})
            ::chmod(QFile::encodeName(shared).constData(), 01777);
        qputenv("VEXILON_ROOT", QFile::encodeName(r));
    }
    ~HostileRoot() { qputenv("VEXILON_ROOT", m_old); }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_base;
    QString m_path;
    QByteArray m_old;
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

uid_t ownerOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

bool plant(const QString &path, const QByteArray &data, uid_t owner)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    f.close();
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0
           && ::chmod(QFile::encodeName(path).constData(), 0644) == 0;
}

// One record: where it was, the name it has now, what the program takes
// from it and how the program stores a value in it.
struct Record {
    QString oldMacPath;
    QString perUserName;   // with "%1" for the user id
    std::function<QString()> path;
    std::function<QString()> taken;
    std::function<bool(const QString &)> store;
    std::function<QByteArray(const QString &)> fileWith;
    QString planted;
    QString ours;
};

Record recordNamed(const QString &kind)
{
    if (kind == "scheduled-run marker")
        return {"/var/tmp/.LauncherSettings", ".LauncherSettings-%1", launcherMarkerPath,
                [] { return readLauncherMarker(launcherMarkerPath()) ? QString("pending") : QString(); },
                [](const QString &) { return vex::writeUserRecord(kLauncherMarker, launcherMarkerRecord(true)); },
                [](const QString &) { return launcherMarkerRecord(true); }, "pending", "pending"};
    if (kind == "old volume list")
        return {"/var/tmp/.OldVolumeList", ".OldVolumeList-%1", volwatch::oldVolumeListPath,
                [] { return GetOldVolumeList().join(','); },
                [](const QString &v) {
                    WriteToFileVolumeList({v});
                    return true;
                },
                [](const QString &v) { return QFile::encodeName(v) + '\n'; }, "/Volumes/Planted\n-x",
                "/Volumes/Mine $(id)"};
    if (kind == "licence agreement")
        return {"/var/tmp/QuarnelVexilonMacAgreementSetting.plist", "QuarnelVexilonMacAgreementSetting-%1.plist",
                agreementPlistPath,
                [] { return openAgreement()->value("LicenseAgreement").toString(); },
                [](const QString &) { return storeAgreement(*openAgreement()); },
                [](const QString &v) { return vex::toXmlPlist(QVariantMap{{"LicenseAgreement", v}}); }, "Disagree",
                "Agree"};
    if (kind == "shared plist")
        return {"/Users/Shared/quarnelVexilonMac.plist", "quarnelVexilonMac-%1.plist", sharedplist::path,
                [] { return sharedplist::read().value("LanguageType").toString(); },
                [](const QString &v) { return sharedplist::update({{"LanguageType", v.toInt()}}); },
                [](const QString &v) { return vex::toXmlPlist(QVariantMap{{"LanguageType", v.toInt()}}); }, "5",
                "3"};
    if (kind == "Trash snapshot")
        return {"/var/tmp/.TemFile", ".TemFile-%1", trashSnapshotPath,
                [] {
                    QStringList lines;
                    return readTrashSnapshot(&lines) ? lines.join(',') : QString();
                },
                [](const QString &v) { return vex::writeUserRecord("/var/tmp/.TemFile", QFile::encodeName(v)); },
                [](const QString &v) { return QFile::encodeName(v); }, "/Users/x/.Trash/Planted.app",
                "/Users/me/.Trash/It's $(x).app"};
    return {"/Users/Shared/.QuarnelSMART.pid", ".QuarnelSMART-%1.pid", trayagent::pidFilePath,
            [] {
                QByteArray text;
                vex::readOwnFileNoFollow(trayagent::pidFilePath(), 32, &text);
                return QString::fromLatin1(text.trimmed());
            },
            [](const QString &v) { return trayagent::recordPid(v.toLongLong()); },
            [](const QString &v) { return v.toLatin1() + '\n'; }, "1", "4242"};
}

const char *const kRecords[] = {"scheduled-run marker", "old volume list", "licence agreement", "shared plist",
                                "tray agent's pid file", "Trash snapshot"};

// The names an earlier version kept the record under beside the shared one.
QStringList earlierNames(const Record &record)
{
    QStringList names;
    const QString uid = QString::number(::geteuid());
    for (int n = 0; n < 8; ++n)
        names << record.perUserName.arg(n ? uid + "-" + QString::number(n) : uid);
    return names;
}

// The record lies in a folder of ours, beside the shared name, that only we
// can write and that is no link.
void verifyOwnFolder(const QString &record, const QString &sharedFolder)
{
    const QString folder = QFileInfo(record).path();
    QCOMPARE(QFileInfo(folder).path(), sharedFolder);
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(int(st.st_mode & 07777), 0700);
}

// Whose folder is at `path` now, and whether it holds anything.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool giveToOther(const QString &path, mode_t mode)
{
    const QByteArray p = QFile::encodeName(path);
    return ::lchown(p.constData(), kOther, kOther) == 0 && ::chmod(p.constData(), mode) == 0;
}

// What another user does to the user's folder between the look and the
// write: renames it to `s_movedTo` and puts a folder of theirs, open to
// all, at its name.
QString s_usual;
QString s_movedTo;
void swapTheUsualFolder()
{
    vex::setUserRecordHook(nullptr);
    if (!QDir().rename(s_usual, s_movedTo) || !QDir().mkdir(s_usual) || !giveToOther(s_usual, 0777))
        s_usual.clear();
}

} // namespace

class TestUserRecords : public QObject
{
    Q_OBJECT
private slots:
    void ownFilesUnderVarAvoidTheLink_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("macPath");
        QTest::addColumn<QString>("expected");   // under the root
        QTest::newRow("var links to private/var") << "var links to private/var" << "/var/tmp/.LauncherSettings"
                                                  << "/private/var/tmp/.LauncherSettings";
        QTest::newRow("var is a folder") << "var is a folder" << "/var/tmp/.TemFile" << "/var/tmp/.TemFile";
        // The /private form is taken only where it has no link either.
        QTest::newRow("private/var links to var") << "private/var links to var" << "/var/tmp/.OldVolumeList"
                                                  << "/var/tmp/.OldVolumeList";
        QTest::newRow("both are folders") << "both are folders" << "/var/tmp/.LauncherSettings"
                                          << "/var/tmp/.LauncherSettings";
        QTest::newRow("shared folder stays") << "var links to private/var" << "/Users/Shared/x.pid"
                                             << "/Users/Shared/x.pid";
    }
    void ownFilesUnderVarAvoidTheLink()
    {
        QFETCH(QString, layout);
        QFETCH(QString, macPath);
        QFETCH(QString, expected);
        HostileRoot root(layout);
        const QString path = vex::ownFixedFilePath(macPath);
        QCOMPARE(path, root.path() + expected);
        QVERIFY(vex::writeFileNoFollow(path, "x\n", 0644));
        QVERIFY(vex::removePath(path, vex::RemoveMode::Single).gone);
        QVERIFY(!QFileInfo::exists(path));
        // Everything else still meets the link and is refused there.
        if (layout == "var links to private/var" && macPath.startsWith("/var/")) {
            const QString linked = vex::macPath(macPath);
            QVERIFY(vex::writeFileNoFollow(linked, "x\n", 0644));
            QVERIFY(!vex::removePath(linked, vex::RemoveMode::Single).gone);
            QVERIFY(QFileInfo::exists(linked));
        }
    }

    // The marker an interactive start reads is deleted after it, in the
    // sample tree's layout too.
    void interactiveStartClearsTheMarkerBehindTheVarLink()
    {
        HostileRoot root("var links to private/var");
        QVERIFY(vex::writeFileNoFollow(launcherMarkerPath(), launcherMarkerRecord(true), 0644));
        QVERIFY(consumeLauncherMarker());
        QVERIFY(!QFileInfo::exists(launcherMarkerPath()));
        const QString ours = vextest::ownRecordPath(root.path() + "/private/var/tmp/.LauncherSettings");
        QCOMPARE(QDir(QFileInfo(ours).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{".VexilonMac-records"});
    }

    void eachUserHasARecordOfItsOwn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("planting");
        for (const char *kind : kRecords)
            for (const char *planting :
                 {"another user's file at the old name", "another user's file at an earlier name",
                  "our own file at the old name", "our own file at an earlier name",
                  "another user holds every name", "another user's file in our folder"})
                QTest::addRow("%s, %s", kind, planting) << kind << planting;
    }
    void eachUserHasARecordOfItsOwn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, planting);
        if (::geteuid() != 0)
            QSKIP("planting a file that belongs to another user needs root");
        HostileRoot root("var links to private/var");
        const Record record = recordNamed(kind);
        const QString shared = vex::ownFixedFilePath(record.oldMacPath);
        const QString folder = QFileInfo(shared).absolutePath();
        const QString usual = vextest::ownRecordPath(shared);
        const QString earlier = folder + '/' + earlierNames(record).value(planting.contains("held") ? 0 : 3);
        const QByteArray plantedBytes = record.fileWith(record.planted);

        if (planting.startsWith("our own")) {
            // An old record of ours carries over.
            const QString old = planting.endsWith("old name") ? shared : earlier;
            QVERIFY(plant(old, record.fileWith(record.ours), ::geteuid()));
            QCOMPARE(record.taken(), record.ours);
            QCOMPARE(record.path(), usual);
            QVERIFY(!QFileInfo::exists(old));
            QVERIFY(record.store(record.ours));
            QCOMPARE(record.taken(), record.ours);
            verifyOwnFolder(record.path(), folder);
            return;
        }
        QStringList planted;
        if (planting.endsWith("old name"))
            planted << shared;
        else if (planting.endsWith("earlier name"))
            planted << earlier;
        else if (planting.endsWith("in our folder"))
            planted << usual;
        else {
            planted << shared;
            for (const QString &n : earlierNames(record))
                planted << folder + '/' + n;
        }
        if (planting.endsWith("in our folder") || planting.contains("every name"))
            QVERIFY(QDir().mkpath(QFileInfo(usual).path()));
        // Held by another user, open to all: a folder a victim's record
        // must never go into.
        if (planting.contains("every name"))
            QVERIFY(::chown(QFile::encodeName(QFileInfo(usual).path()).constData(), kOther, kOther) == 0
                    && ::chmod(QFile::encodeName(QFileInfo(usual).path()).constData(), 0777) == 0);
        for (const QString &p : planted)
            QVERIFY(plant(p, plantedBytes, kOther));

        // Never taken, never in the way of our own record.
        QCOMPARE(record.taken(), QString());
        if (!planting.endsWith("in our folder")) {
            QVERIFY(record.store(record.ours));
            QCOMPARE(record.taken(), record.ours);
        }
        for (const QString &p : planted) {
            QCOMPARE(bytesOf(p), plantedBytes);
            QCOMPARE(ownerOf(p), kOther);
        }
        verifyOwnFolder(record.path(), folder);
        // Both programs, and every later call, find the same place.
        QCOMPARE(record.path(), record.path());
        if (planting.contains("every name")) {
            QVERIFY(record.path() != usual);
            QVERIFY(QFileInfo(record.path()).path().startsWith(QFileInfo(usual).path() + "-"));
            QCOMPARE(QDir(QFileInfo(usual).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
        } else {
            QCOMPARE(record.path(), usual);
        }
    }

    // Someone else held the usual folder's name while records were stored:
    // they went to a folder of ours no one could foresee. Once the name is
    // let go, both programs use the usual folder again and find the records
    // there. Another user's folder of the fallback form is never taken, nor
    // anything in it.
    void recordsAreFoundAgainOnceTheUsualNameIsFree_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("held");
        for (const char *kind : kRecords)
            for (const char *held : {"another user's folder", "another user's file",
                                     "another user's folder and one of the fallback form"})
                QTest::addRow("%s, %s", kind, held) << kind << held;
    }
    void recordsAreFoundAgainOnceTheUsualNameIsFree()
    {
        QFETCH(QString, kind);
        QFETCH(QString, held);
        if (::geteuid() != 0)
            QSKIP("holding a name for another user needs root");
        HostileRoot root("var links to private/var");
        const Record record = recordNamed(kind);
        const QString shared = vex::ownFixedFilePath(record.oldMacPath);
        const QString usual = QFileInfo(vextest::ownRecordPath(shared)).path();
        const QString name = QFileInfo(shared).fileName();
        if (held.contains("file"))
            QVERIFY(plant(usual, "held", kOther));
        else
            QVERIFY(QDir().mkdir(usual) && giveToOther(usual, 0777));
        // Sorts before any folder of ours of that form.
        const QString theirs = held.contains("fallback") ? usual + "-0000000000" : QString();
        if (!theirs.isEmpty())
            QVERIFY(QDir().mkdir(theirs) && giveToOther(theirs, 0777)
                    && plant(theirs + '/' + name, record.fileWith(record.planted), kOther));

        QVERIFY(record.store(record.ours));
        const QString fallback = QFileInfo(record.path()).path();
        QVERIFY2(fallback.startsWith(usual + '-') && fallback != theirs, qPrintable(fallback));
        verifyOwnFolder(record.path(), QFileInfo(shared).path());
        QCOMPARE(record.taken(), record.ours);

        // Let go; what was stored meanwhile is found in the usual folder.
        QVERIFY(held.contains("file") ? QFile::remove(usual) : QDir().rmdir(usual));
        QCOMPARE(record.taken(), record.ours);
        QCOMPARE(record.path(), vextest::ownRecordPath(shared));
        verifyOwnFolder(record.path(), QFileInfo(shared).path());
        QVERIFY(!QFileInfo::exists(fallback));
        QVERIFY(record.store(record.ours));
        QCOMPARE(record.taken(), record.ours);
        if (!theirs.isEmpty()) {
            QCOMPARE(entriesOf(theirs), QStringList{name});
            QCOMPARE(bytesOf(theirs + '/' + name), record.fileWith(record.planted));
            QCOMPARE(ownerOf(theirs), kOther);
        }
    }

    // In a shared place every user may write that is not sticky, another
    // user can rename the user's folder and put one of theirs at its name
    // after the look: the record goes only into the folder looked at (or, by
    // a new look, into another of the user's), never into theirs.
    void aRecordIsWrittenOnlyIntoTheFolderLookedAt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("renamedTo");
        for (const char *kind : kRecords)
            for (const char *renamedTo : {"the fallback form", "another name"})
                QTest::addRow("%s, renamed to %s", kind, renamedTo) << kind << renamedTo;
    }
    void aRecordIsWrittenOnlyIntoTheFolderLookedAt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, renamedTo);
        if (::geteuid() != 0)
            QSKIP("a folder of another user needs root");
        HostileRoot root("var links to private/var");
        const Record record = recordNamed(kind);
        const QString shared = vex::ownFixedFilePath(record.oldMacPath);
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(shared).path()).constData(), 0777) == 0);
        s_usual = QFileInfo(vextest::ownRecordPath(shared)).path();
        s_movedTo = renamedTo == "another name" ? s_usual + "moved" : s_usual + "-moved00000";
        QCOMPARE(record.path(), vextest::ownRecordPath(shared));

        vex::setUserRecordHook(swapTheUsualFolder);
        record.store(record.ours);
        vex::setUserRecordHook(nullptr);
        QVERIFY2(!s_usual.isEmpty(), "the folder was not swapped");
        QCOMPARE(entriesOf(s_usual), QStringList());
        QCOMPARE(ownerOf(s_usual), kOther);
        if (renamedTo == "the fallback form") {
            // Still the user's folder: the record is found there.
            QCOMPARE(record.taken(), record.ours);
            QCOMPARE(QFileInfo(record.path()).path(), s_movedTo);
        }
        QVERIFY(record.store(record.ours));
        QCOMPARE(record.taken(), record.ours);
        QCOMPARE(entriesOf(s_usual), QStringList());
    }

    // In a shared place every user may write that is not sticky, another
    // user renames a folder of the user's to the name of a records folder
    // before the program first looks: it is never taken, never changed, and
    // the record is stored and found in a folder the program made.
    void aFolderOfTheUsersRenamedIsNeverTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("renamedTo");
        for (const char *kind : kRecords)
            for (const char *renamedTo :
                 {"the fallback form", "the fallback form, the usual name held", "the usual name"})
                QTest::addRow("%s, renamed to %s", kind, renamedTo) << kind << renamedTo;
    }
    void aFolderOfTheUsersRenamedIsNeverTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, renamedTo);
        if (::geteuid() != 0)
            QSKIP("renaming as another user needs root");
        HostileRoot root("var links to private/var");
        const Record record = recordNamed(kind);
        const QString shared = vex::ownFixedFilePath(record.oldMacPath);
        const QString place = QFileInfo(shared).path();
        const QString usual = QFileInfo(vextest::ownRecordPath(shared)).path();
        // The other user reaches the place, and may write it: no sticky bit.
        for (QString up = QFileInfo(place).path(); up.startsWith(QFileInfo(root.path()).path());
             up = QFileInfo(up).path())
            QVERIFY(::chmod(QFile::encodeName(up).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(place).constData(), 0777) == 0);

        // The team's folder, with a file at the record's name among others.
        const QString project = place + "/Project";
        QVERIFY(QDir().mkdir(project) && ::chmod(QFile::encodeName(project).constData(), 0755) == 0);
        const QMap<QString, QByteArray> files{{"notes $(x).txt", "notes"},
                                              {"-a `b`\nc", "more"},
                                              {QFileInfo(shared).fileName(), record.fileWith(record.planted)}};
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(plant(project + '/' + it.key(), it.value(), ::geteuid()));

        const QString renamed = renamedTo == "the usual name" ? usual : usual + "-0000000000";
        if (renamedTo.contains("held"))
            QCOMPARE(vextest::exitCodeAs(kOther, {}, "/bin/mkdir", {"--", usual}), 0);
        QCOMPARE(vextest::exitCodeAs(kOther, {}, "/bin/mv", {"-T", "--", project, renamed}), 0);

        QVERIFY(record.store(record.ours));
        QCOMPARE(record.taken(), record.ours);
        QVERIFY2(QFileInfo(record.path()).path() != renamed, qPrintable(record.path()));
        verifyOwnFolder(record.path(), place);
        QCOMPARE(record.path(), record.path());

        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(renamed).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0755);
        QCOMPARE(st.st_uid, ::geteuid());
        QStringList left = entriesOf(renamed);
        left.sort();
        QCOMPARE(left, QStringList(files.keys()));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(bytesOf(renamed + '/' + it.key()), it.value());
    }

    // The record of links made lives in the user's own folder of the Library.
    // One that an earlier version kept in the user's records folder of the
    // shared place is taken over once and goes from there; one another user
    // planted there, at the shared name or in a folder of theirs at the
    // usual name, is never read and stays as it is.
    void theRecordOfLinksMadeIsTakenOverOnce_data()
    {
        QTest::addColumn<QString>("old");
        QTest::newRow("the user's own, in the user's records folder") << "own";
        QTest::newRow("another user's, at the shared name") << "shared name";
        QTest::newRow("another user's, in their folder at the usual name") << "usual name";
    }
    void theRecordOfLinksMadeIsTakenOverOnce()
    {
        QFETCH(QString, old);
        if (old != "own" && ::geteuid() != 0)
            QSKIP("planting a file that belongs to another user needs root");
        HostileRoot root("var links to private/var");
        const QString kept = root.path() + "/Users/me/kept \"$(x)\"";
        const QString link = root.path() + "/Users/me/Music/-copy\nit's";
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QVERIFY(plant(kept, "bytes", ::geteuid()) && QFile::link(kept, link));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(kept).constData(), &st) == 0);
        const QVariantMap entry{
            {"Link", link}, {"Target", kept}, {"Device", qint64(st.st_dev)}, {"Inode", qint64(st.st_ino)}};
        const QByteArray bytes = vex::toXmlPlist(QVariantMap{{"Links", QVariantList{entry}}});
        const QString shared = vex::ownFixedFilePath(vex::records::kMadeLinks);
        const QString usual = vextest::ownRecordPath(shared);
        QString at = usual;
        if (old == "own") {
            QVERIFY(vex::writeUserRecord(vex::records::kMadeLinks, bytes, 0600));
        } else if (old == "shared name") {
            at = shared;
            QVERIFY(plant(at, bytes, kOther));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(usual).path()) && giveToOther(QFileInfo(usual).path(), 0777));
            QVERIFY(plant(at, bytes, kOther));
        }

        const QVector<vex::MadeLink> made = vex::liveMadeLinks();
        if (old != "own") {
            QVERIFY(made.isEmpty());
            QCOMPARE(bytesOf(at), bytes);
            QCOMPARE(ownerOf(at), kOther);
            return;
        }
        QVERIFY(made.size() == 1 && made.first().link == link && made.first().target == kept);
        QVERIFY(!QFileInfo::exists(at));
        const QString record = vex::madeLinkRecordPath();
        QCOMPARE(QFileInfo(record).path(), vex::ownStateFolder());
        struct stat rs;
        QVERIFY(::lstat(QFile::encodeName(record).constData(), &rs) == 0 && S_ISREG(rs.st_mode));
        QCOMPARE(rs.st_uid, ::geteuid());
        QCOMPARE(int(rs.st_mode & 07777), 0600);
        // Once: an entry dropped here is not brought back from there.
        QVERIFY(vex::dropMadeLink({link, kept}));
        QVERIFY(vex::liveMadeLinks().isEmpty());
    }

    // A record an earlier version wrote as a property list, with more
    // entries than that version's own reader took back, is read whole and
    // taken over; so is one it set aside as unreadable, its entries joining
    // those of this version's record. The record written next holds them all.
    void anEarlierRecordOfAnySizeIsTakenOverWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the record") << "MadeLinks.plist";
        QTest::newRow("a record set aside, beside this version's") << "MadeLinks.plist.unreadable";
    }
    void anEarlierRecordOfAnySizeIsTakenOverWhole()
    {
        QFETCH(QString, name);
        HostileRoot root("var links to private/var");
        const QString me = root.path() + "/Users/me/";
        auto key = [](const vex::MadeLink &l) {
            return QStringList{l.link, l.target, QString::number(l.dev), QString::number(l.ino)}.join('\0');
        };
        // 25,000 links to 25 files; no earlier reader took more than 22,200.
        QSet<QString> expected;
        QVariantList list;
        for (int k = 0; k < 25; ++k) {
            const QString kept = me + "Documents/kept \"$(x)\" " + QString::number(k);
            struct stat st;
            QVERIFY(QDir().mkpath(QFileInfo(kept).path()) && plant(kept, "bytes", ::geteuid())
                    && ::stat(QFile::encodeName(kept).constData(), &st) == 0);
            for (int i = 0; i < 1000; ++i) {
                const QString link = me + "Pictures/-`id`\nit's " + QString::number(k * 1000 + i);
                list << QVariantMap{
                    {"Link", link}, {"Target", kept}, {"Device", qint64(st.st_dev)}, {"Inode", qint64(st.st_ino)}};
                expected << key({link, kept, st.st_dev, st.st_ino});
            }
        }
        if (name.endsWith(".unreadable")) {
            const vex::MadeLink mine{me + "Music/mine", me + "Documents/kept \"$(x)\" 0", 1, 2};
            QVERIFY(vex::recordMadeLink(mine));
            expected << key(mine);
        }
        const QString folder = vex::ownStateFolder();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(plant(folder + '/' + name, vex::toXmlPlist(QVariantMap{{"Links", list}}), ::geteuid()));
        auto recorded = [&] {
            QSet<QString> keys;
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                keys << key(l);
            return keys;
        };
        QSet<QString> got = recorded();
        QVERIFY2(got == expected, qPrintable(QString("%1 of %2").arg(got.size()).arg(expected.size())));
        QVERIFY(vex::settleMadeLinkRecord());
        QCOMPARE(entriesOf(folder), QStringList{"MadeLinks.record"});
        got = recorded();
        QVERIFY2(got == expected, qPrintable(QString("%1 of %2").arg(got.size()).arg(expected.size())));
    }

    // Each link goes on record as one line of a log beside the record. A
    // line a crash cut short is passed over, and never spoils the next one.
    void aChangeCutShortInTheLogOfLinksIsPassedOver()
    {
        HostileRoot root("var links to private/var");
        const QString folder = root.path() + "/Users/me/";
        auto entry = [&](const QString &name) {
            vex::MadeLink l;
            l.link = folder + name;
            l.target = folder + "kept";
            l.dev = 7;
            l.ino = 42;
            return l;
        };
        // The kept file is there, so the entries lead somewhere and stay.
        QVERIFY(QDir().mkpath(folder) && plant(folder + "kept", "bytes", ::geteuid()));
        QVERIFY(vex::recordMadeLink(entry("first")));
        const QString log = vex::ownStateFolder() + "/MadeLinks.log";
        QFile cut(log);
        QVERIFY(cut.open(QIODevice::Append) && cut.write("\n+ 2f55736572732f6d652f") > 0);
        cut.close();
        QVERIFY(vex::recordMadeLink(entry("second\nit's")));
        QVERIFY(vex::dropMadeLink(entry("first")));
        auto links = [] {
            QStringList names;
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                names << l.link;
            return names;
        };
        QCOMPARE(links(), QStringList{entry("second\nit's").link});
        QVERIFY(vex::settleMadeLinkRecord());
        QVERIFY(!QFileInfo::exists(log));
        QCOMPARE(links(), QStringList{entry("second\nit's").link});
    }
};

QTEST_MAIN(TestUserRecords)
#include "test_user_records.moc"
