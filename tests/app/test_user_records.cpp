// The program's own records at fixed places. Those in folders every user can
// write belong to one user each: another user's file, at the old shared name
// or at ours, is never read and never blocks our own record. Those under /var
// are reached through /private, so removing them never meets the link /var
// is on a Mac and in the sample tree.
#include "app/InteractiveStart.h"
#include "app/TaskDispatch.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UserRecords.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "tasks/VolumeWatch.h"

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
                [](const QString &) {
                    return vex::writeFileNoFollow(launcherMarkerPath(), launcherMarkerRecord(true), 0644);
                },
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
                [] { return vex::openPlist(agreementPlistPath())->value("LicenseAgreement").toString(); },
                [](const QString &) { return storeAgreement(*vex::openPlist(agreementPlistPath())); },
                [](const QString &v) { return vex::toXmlPlist(QVariantMap{{"LicenseAgreement", v}}); }, "Disagree",
                "Agree"};
    if (kind == "shared plist")
        return {"/Users/Shared/quarnelVexilonMac.plist", "quarnelVexilonMac-%1.plist", sharedplist::path,
                [] { return sharedplist::read().value("LanguageType").toString(); },
                [](const QString &v) { return sharedplist::update({{"LanguageType", v.toInt()}}); },
                [](const QString &v) { return vex::toXmlPlist(QVariantMap{{"LanguageType", v.toInt()}}); }, "5",
                "3"};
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
                                "tray agent's pid file"};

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
        QCOMPARE(QDir(root.path() + "/private/var/tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void eachUserHasARecordOfItsOwn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("planting");
        for (const char *kind : kRecords)
            for (const char *planting : {"another user's file at the old name", "another user's file at our name",
                                         "our own file at the old name"})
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
        const QString ourName = folder + '/' + record.perUserName.arg(::geteuid());
        const QByteArray plantedBytes = record.fileWith(record.planted);

        QString planted;
        if (planting == "another user's file at the old name")
            planted = shared;
        else if (planting == "another user's file at our name")
            planted = ourName;
        if (!planted.isEmpty()) {
            QVERIFY(plant(planted, plantedBytes, kOther));
            // Never taken, never in the way of our own record.
            QCOMPARE(record.taken(), QString());
            QVERIFY(record.path() != planted);
            QVERIFY(record.store(record.ours));
            QCOMPARE(record.taken(), record.ours);
            QCOMPARE(bytesOf(planted), plantedBytes);
            QCOMPARE(ownerOf(planted), kOther);
            // Held by another user, our name moves on to the next free one.
            const QString next = folder + '/' + record.perUserName.arg(QString::number(::geteuid()) + "-1");
            QCOMPARE(record.path(), planted == ourName ? next : ourName);
            return;
        }
        // Our own record under the old shared name carries over.
        QVERIFY(plant(shared, record.fileWith(record.ours), ::geteuid()));
        QCOMPARE(record.taken(), record.ours);
        QCOMPARE(record.path(), ourName);
        QVERIFY(!QFileInfo::exists(shared));
        QVERIFY(record.store(record.ours));
        QCOMPARE(record.taken(), record.ours);
    }
};

QTEST_MAIN(TestUserRecords)
#include "test_user_records.moc"
