// The sample Mac-like tree holds something for every group of the
// trash-and-leftovers and extensions pages.
#include "scan/categories/QThreadManageExtensions.h"
#include "scan/categories/QThreadTrashesLeftOvers.h"
#include "tests/scan/ScanFixture.h"
#include "common/HomeGlobals.h"

#include <QtTest>

using namespace scantest;

// Runs the leftovers worker and then the extensions worker over one sample tree, and checks the
// global lists each leaves behind. Most checks come in pairs, with one file that must be listed
// and a similar one that must not, so a worker that lists too much fails as well as one that lists
// too little. Trash entries are compared as full paths under the temporary root; listPaths is
// given that root, and its results are compared as plain Mac paths.
class TestSampleLeftOvers : public QObject
{
    Q_OBJECT
private slots:
    void everyGroupHasItsFiles()
    {
        Env env;
        QVERIFY(makeSampleRoot(env));

        QThreadTrashesLeftOvers trash;
        QCOMPARE(runWorker(trash, &QThreadTrashesLeftOvers::OnTrashesLeftOversSelected,
                           &QThreadTrashesLeftOvers::ShowTrashesLeftOversEntry)
                     .events.size(),
                 3);
        // User 501's folder of the volume's Trash is read where it is hers:
        // the sample gives it to her where its maker may (as root).
        const QString trash501 = env.host("/Volumes/Backup Disk/.Trashes/501");
        // Compares two truths instead of demanding the entry: the backup must be listed exactly
        // when user 501 owns the folder, so the test holds whether or not the sample could set the
        // owner.
        QCOMPARE(strTrashItemList.contains(trash501 + "/old backup.zip"), QFileInfo(trash501).ownerId() == 501);
        QVERIFY(strTrashItemList.contains(env.home("/.Trash/Old Game.app")));
        QVERIFY(!strTrashItemList.contains(env.host("/Volumes/Backup Disk/.Trashes/501/Old Folder")));
        const QStringList widgets = listPaths(pWidgetLeftOversStart, env.root());
        QVERIFY(widgets.contains("/Users/tester/Library/Preferences/widget-com.apple.widget.stocks.plist"));
        QVERIFY(!widgets.contains("/Users/tester/Library/Preferences/widget-com.apple.widget.worldclock.plist"));
        const QStringList broken = listPaths(pBrokenPreferenceStart, env.root());
        QVERIFY(broken.contains("/Users/tester/Library/Preferences/com.vexilonmac.sample.halfwritten.plist"));
        // This preference file is readable but its application is gone, so it belongs to the
        // application leftovers checked below and not to the broken files.
        QVERIFY(!broken.contains("/Users/tester/Library/Preferences/com.oldvendor.RetiredTool.plist"));
        const QStringList startup = listPaths(pStartupLeftOversStart, env.root());
        QVERIFY(startup.contains("/Users/tester/Library/LaunchAgents/com.retired.updater.plist"));
        QVERIFY(!startup.contains("/Users/tester/Library/LaunchAgents/com.SampleSync.agent.plist"));
        const QStringList apps = listPaths(pApplicationsLeftOversStart, env.root());
        QVERIFY(apps.contains("/Users/tester/Library/Preferences/com.oldvendor.RetiredTool.plist"));
        QVERIFY(apps.contains("/Library/Preferences/com.vanished.LicenseKeeper.plist"));
        QVERIFY(!apps.contains("/Users/tester/Library/Preferences/com.vexilonmac.sample.PhotoLab.plist"));
        // Preferences of the system and of an application present in the sample must stay out of
        // the leftovers.
        QVERIFY(!apps.contains("/Users/tester/Library/Preferences/com.apple.loginwindow.plist"));

        QThreadManageExtensions ext;
        QCOMPARE(runWorker(ext, &QThreadManageExtensions::OnManageExtensionSelected,
                           &QThreadManageExtensions::CreateManageExtensionsTree)
                     .events,
                 QStringList({"start", "tree:14", "finish"}));
        // Widgets are kept in a string list, so they are checked by size here and not among the
        // linked lists below.
        QCOMPARE(strWidget_ManageExtList.size(), 2);
        // Numbers the heads from 0 in the order written, so a failure reading "list 4 is empty"
        // means the Quick Look list. A head added in the middle shifts the later numbers.
        int list = 0;
        for (const ScanItemRecord *head :
             {pPreferencesStart, pSpotLightPluginsStart, pDictionaryPluginsStart, pStartUpItemsPluginsStart,
              pQuickLookPluginsStart, pFinderPluginsStart, pQuickTimePluginsStart, pServicePluginsStart,
              pAddressBookPluginsStart, piTunesPluginsStart, pInternetPluginsStart, pScreenSaverPluginsStart,
              pInputManagerPluginsStart})
            QVERIFY2(head, qPrintable(QString("list %1 is empty").arg(list++)));
        const QStringList panes = listPaths(pPreferencesStart, env.root());
        QVERIFY(panes.contains("/Library/Application Support/Sample Pane"));
        QVERIFY(panes.contains("/Library/Application Support/Flash Helper"));
        // Checked last, so that it covers both worker runs.
        env.verifyNothingRan();
    }
};

QTEST_GUILESS_MAIN(TestSampleLeftOvers)
#include "test_sampleleftovers.moc"
