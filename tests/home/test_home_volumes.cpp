// The volume tree, the selection and the details panel, against a made-up
// Drive list and canned disk-tool output.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "tests/support/TestSupport.h"
#include "common/HomeGlobals.h"
#include "windows/home/QSelectVolume.h"
#include "tools/loginitems/LoginItems.h"
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"
#include "dialogs/DialogGlobals.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "uninstaller/QUninstaller.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"

#include <QPushButton>
#include <QTreeWidget>
#include "dialogs/QPopupDialog.h"

#include <QTextDocument>
#include <QtTest>

#include "disks/Drive.h"

// Checks how the home window turns the global Drive list into tree rows, how a clicked row becomes
// m_SelectedDrive with its details, and how a disk change is held back while a scan flag is set.
// The list is built by hand before the window, and tool output comes from the folder named in
// VEXILON_TOOLS. The slots share one window and run in the order written: the first two read the
// state the start left, the later ones click rows, alter one and finally rebuild the list.
class TestHomeVolumes : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    QSelectVolume *m_home = nullptr;

    // Returns the record so that makeList can set the one field that makes it a special case. The
    // size is in sectors: 976773168 of 512 bytes are 500107862016 bytes, the 500.1 GB the first
    // row must show.
    static Drive *add(uint32_t id, uint32_t parent, const char *name, const char *bsd, long long sectors)
    {
        Drive *d = newDrive();
        d->dwId = id;
        d->dwParentId = parent;
        setWideName(d->wszVolumeName, QString::fromUtf8(name));
        setField(d->szDeviceIdentifier, QByteArray(bsd));
        d->llSectorCount = sectors;
        appendAtTail(d);
        // Filled only while it is still null, so the first record added also serves as the end of
        // the list.
        if (!pDriveListEnd)
            pDriveListEnd = d;
        return d;
    }
    void makeList()
    {
        // Only ids 2, 4 and 8 may become rows. The others are the whole disk (parent 0), the Data
        // volume, one with nFileSystem 3, free space and the recovery volume, each there to be
        // left out.
        freeDriveList();
        add(1, 0, "APPLE SSD", "disk1", 976773168);
        add(2, 1, "Macintosh HD", "disk1s1", 976773168);
        add(3, 1, "Macintosh HD - Data", "disk1s2", 1000);
        add(4, 1, "USB\u00A0STICK", "disk2s1", 7812500)->bRemovable = 1; // a no-break space
        add(5, 1, "Windows", "disk2s2", 1000)->nFileSystem = 3;
        add(6, 1, "", "disk2s3", 1000)->bFreeSpace = 1;
        add(7, 1, "Recovery", "disk1s3", 1000);
        Drive *vault = add(8, 1, "Vault", "disk3s2", 2000000);
        vault->bCoreStorageVolume = 1;
        vault->bUnlocked = 0;
    }

private slots:
    void initTestCase()
    {
        m_root = new vextest::ScopedRoot;
        m_root->writeFile("/System/Library/CoreServices/SystemVersion.plist",
                          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>ProductVersion</key>"
                          "<string>10.15.7</string></dict></plist>");
        qputenv("VEXILON_TOOLS", vextest::fixturePath("tools/home").toUtf8());
        strPrefFileSettingPath = m_root->path() + "/VexilonMacSettings.plist";
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        // The tool folder, the settings path and this list must be in place before the window is
        // built, because treeListsVolumesOnly reads the finished tree without waiting for it.
        makeList();
        // The first build of the preferences window saves and offers to store
        // a scheduler password; the test answers Cancel.
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        m_home = new QSelectVolume(nullptr);
        m_home->show();
    }

    void cleanupTestCase()
    {
        // The windows go before the Drive list, since the selection points into its records, and
        // the folder holding the settings file goes last.
        delete m_home;
        delete pLogLoginItems;
        delete pGlobalUninstaller;
        delete pGlobalMemoryCleanUpAnalyseWidget;
        delete m_pGlobalVexilonMacSettings;
        freeDriveList();
        qunsetenv("VEXILON_TOOLS");
        delete m_root;
    }

    void treeListsVolumesOnly()
    {
        QTreeWidget *tree = m_home->DriveTreeWidget;
        QCOMPARE(tree->topLevelItemCount(), 3);
        // The expected name of id 4 holds a backslash and u00a0 as visible characters, so the
        // no-break space of the record has to be written out. The kind is 2 for the removable
        // volume and 3 for the other two; pos counts the rows shown, from 1, not the records.
        const struct { const char *name; const char *id; const char *kind; const char *pos; } rows[] = {
            {"Macintosh HD", "2", "3", "1"}, {"USB\\u00a0STICK", "4", "2", "2"}, {"Vault", "8", "3", "3"}};
        for (int i = 0; i < 3; ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            QVERIFY(item->text(0).startsWith(QString(rows[i].name) + "\nTotal: "));
            QCOMPARE(item->text(1), QString(rows[i].id));
            QCOMPARE(item->text(4), QString(rows[i].kind));
            QCOMPARE(item->text(5), QStringLiteral("OtherVolume"));
            QCOMPARE(item->text(6), QString(rows[i].pos));
            QTextDocument shown; // the tool tip shows the text as it is, never as markup
            shown.setHtml(item->toolTip(0));
            QCOMPARE(shown.toPlainText(), item->text(0));
        }
        QCOMPARE(tree->topLevelItem(0)->text(0),
                 QStringLiteral("Macintosh HD\nTotal: 500.1 GB, Free: 100.2 GB"));
        QCOMPARE(tree->topLevelItem(2)->text(0).section(", ", 1), QStringLiteral("Free: 0 MB"));
    }

    void bootVolumeChosenFirst()
    {
        QVERIFY(m_home->DriveTreeWidget->topLevelItem(0)->isSelected());
        QCOMPARE(pItemforBackfromQScan, m_home->DriveTreeWidget->topLevelItem(0));
        QVERIFY(bBoot);
        QCOMPARE(m_SelectedDrive->dwId, 2u);
        QCOMPARE(m_home->VolTypeLab->text(), QStringLiteral("Boot Volume"));
        QCOMPARE(m_home->VexilonMacLab->text(), QStringLiteral("Vexilon Your Mac"));
        QCOMPARE(strWhere, QStringLiteral("Macintosh HD"));
        QCOMPARE(pApp.strBrowserName, QStringLiteral("firefox"));
    }

    void clickOtherVolumeThenLocked()
    {
        QTreeWidget *tree = m_home->DriveTreeWidget;
        emit tree->itemClicked(tree->topLevelItem(1), 0);
        QCOMPARE(m_SelectedDrive->dwId, 4u);
        QVERIFY(!bBoot);
        QVERIFY(m_home->ContinueButton->isEnabled());
        QCOMPARE(m_home->VolTypeLab->text(), QStringLiteral("External Volume"));
        QCOMPARE(m_home->SummryLabOne->text(), QStringLiteral("Clean USB\\u00a0STICK:"));
        QCOMPARE(m_home->VolNameLab->text(), QStringLiteral("USB\\u00a0STICK"));
        QCOMPARE(m_home->VolFreeLab->text(), QStringLiteral("3 GB"));
        // Choosing another volume leaves strWhere on the boot volume.
        QCOMPARE(strWhere, QStringLiteral("Macintosh HD"));

        emit tree->itemClicked(tree->topLevelItem(2), 0);
        QCOMPARE(m_SelectedDrive->dwId, 8u);
        QVERIFY(!m_home->ContinueButton->isEnabled());
        // The locked volume does become the selection, but the summary line keeps the name of the
        // volume clicked before it.
        QCOMPARE(m_home->SummryLabOne->text(), QStringLiteral("Clean USB\\u00a0STICK:"));

        // A row whose id names a whole disk selects nothing.
        tree->topLevelItem(2)->setText(1, QStringLiteral("1"));
        emit tree->itemClicked(tree->topLevelItem(2), 0);
        QVERIFY(!m_SelectedDrive);
        QVERIFY(!m_home->ContinueButton->isEnabled());
    }

    void diskChangeDuringScanWaitsForTheReturn()
    {
        emit m_home->DriveTreeWidget->itemClicked(m_home->DriveTreeWidget->topLevelItem(0), 0);
        bLargeFile = true;
        // Invoked by name on the window's own thread, the slot runs before the next line, so
        // bLargeFile need only be true around this call.
        QMetaObject::invokeMethod(m_home, "GetDriveRefresh");
        bLargeFile = false;
        QVERIFY(bRefreshExternalVol);
        QCOMPARE(m_home->DriveTreeWidget->topLevelItemCount(), 3);
        QVERIFY(!m_home->volumeListRebuilding());

        // The return starts the rebuild: the old row and record are dropped,
        // not renewed, and the Scan button waits for the new list.
        m_home->OnThisPage(false);
        QVERIFY(!bRefreshExternalVol);
        QVERIFY(!pItemforBackfromQScan);
        QVERIFY(!m_SelectedDrive);
        QVERIFY(!m_home->ContinueButton->isEnabled());
        // A second change while it runs is queued behind it, never run beside it.
        QMetaObject::invokeMethod(m_home, "GetDriveRefresh");
        QTRY_VERIFY_WITH_TIMEOUT(!m_home->volumeListRebuilding(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_home->label->isHidden(), 60000);
    }
};

QTEST_MAIN(TestHomeVolumes)
#include "test_home_volumes.moc"
