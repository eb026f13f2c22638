// The update's private folder: when it cannot be made the update has no
// place, never a folder at "/". A process of its own, since the scratch
// folder, once made, stays for the process.
#include "platform/Scratch.h"
#include "update/UpdateCore.h"

#include <QtTest>

class TestUpdateFolder : public QObject
{
    Q_OBJECT
private slots:
    void noScratchFolderMeansNoUpdateFolder()
    {
        QVERIFY(!QFileInfo::exists("/Quarnel"));
        // A temp folder nothing can be made in, not even by root.
        qputenv("TMPDIR", "/proc/self");
        QCOMPARE(vex::scratchDir(), QString());
        QCOMPARE(update::updateFolder(), QString());
        QCOMPARE(update::versionTextPath(), QString());
        QVERIFY(!QFileInfo::exists("/Quarnel"));
        QVERIFY(!QFileInfo::exists("/VexilonMac.txt"));

        // The scratch folder is there, but something else holds the name.
        QTemporaryDir temp;
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const QString scratch = vex::scratchDir();
        QVERIFY(scratch.startsWith(temp.path() + "/"));
        QFile blocker(scratch + "/Quarnel");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(update::updateFolder(), QString());
        QCOMPARE(update::versionTextPath(), QString());

        QVERIFY(blocker.remove());
        QCOMPARE(update::updateFolder(), scratch + "/Quarnel");
        QVERIFY(QFileInfo(scratch + "/Quarnel").isDir());
        QCOMPARE(update::versionTextPath(), scratch + "/Quarnel/VexilonMac.txt");
    }
};

QTEST_MAIN(TestUpdateFolder)
#include "test_update_folder.moc"
