#pragma once
// Test doubles of the results window's neighbours: category workers whose
// signals a test emits in the order it wants, and a home window that records
// what the results window asks of it.
#include "common/Globals.h"
#include "platform/Plist.h"
#include "scan/QScan.h"
#include "scan/ResultLists.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanLinks.h"
#include "scan/ScanWorkers.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QWidget>

namespace scantest {

inline QStringList &eventLog()
{
    static QStringList log;
    return log;
}

inline const char *categoryName(ScanCategory c)
{
    static const char *const names[] = {"cache", "logs", "junk", "trash", "extensions", "large", "duplicates",
                                        "languages"};
    return names[index(c)];
}

/// A worker that runs only when told: start() records its arguments and
/// marks it running; the test emits its signals.
class FakeScanWorker : public ScanWorker
{
public:
    explicit FakeScanWorker(ScanCategory c) : category(c) {}
    QObject *signalSource() override { return &signals_; }
    void start(const CategoryStart &args) override
    {
        starts << args;
        running = true;
        eventLog() << QStringLiteral("start ") + categoryName(category);
    }
    bool isRunning() const override { return running; }
    void waitForEnd() override
    {
        running = false;
        eventLog() << QStringLiteral("wait ") + categoryName(category);
    }

    /// The worker's whole run with nothing found: start, empty tree, end.
    void runEmpty()
    {
        running = false;
        emitEmptyRun(signals_, category);
    }
    void emitStart() { emit signals_.OnProcessStart(); }

    ScanCategory category;
    CategorySignals signals_;
    QList<CategoryStart> starts;
    bool running = false;
};

/// Installs fake workers for every category while it lives; `latest` holds
/// the workers of the newest results window.
class FakeWorkers
{
public:
    FakeWorkers()
    {
        eventLog().clear();
        for (int i = 0; i < kScanCategoryCount; ++i) {
            const ScanCategory c = categoryAt(i);
            scanworkers::setFactory(c, [this, c, i] {
                auto w = std::make_unique<FakeScanWorker>(c);
                latest[i] = w.get();
                return std::unique_ptr<ScanWorker>(std::move(w));
            });
        }
    }
    ~FakeWorkers()
    {
        for (int i = 0; i < kScanCategoryCount; ++i)
            scanworkers::setFactory(categoryAt(i), {});
    }
    FakeScanWorker *operator[](ScanCategory c) const { return latest[index(c)]; }
    FakeScanWorker *latest[kScanCategoryCount] = {};
};

class FakeHome : public ScanHomeLink
{
public:
    QRect homeGeometry() const override { return QRect(10, 20, 960, 650); }
    void markCategoryDone(ScanCategory c) override { done << c; }
    void enableVolumeTree() override { ++volumeTreeEnabled; }
    void showResultsInPlace(QWidget *results) override
    {
        ++handOvers;
        results->show();
        eventLog() << QStringLiteral("hand-over");
    }
    QList<ScanCategory> done;
    int volumeTreeEnabled = 0;
    int handOvers = 0;
};

/// The scan's links for a run through the real workers: `home` is the home
/// window, every question is answered Yes, and a large file is one of 4 KiB
/// or more, last read 10 or more days ago.
inline void linkRealScanTo(FakeHome &home)
{
    resetScanLinks();
    scanLinks().home = &home;
    scanLinks().ask = [](ScanQuestion) { return true; };
    scanLinks().thresholds = [] { return ScanThresholds{4096, 10, 1000}; };
}

/// The categories a run from scan to clean-up covers: caches, logs, system
/// junk, downloads, Trash and leftovers, large files and duplicates; sound off.
inline QVariantMap wholeRunPreferences()
{
    return {{"PlaySound", false}, {"UserCachesClean", true}, {"UserLogsClean", true},
            {"SystemJunkClean", true}, {"DownloadFolderClean", true}, {"MailAttachmentClean", false},
            {"iTuneDownloadClean", false}, {"PhotoJunkClean", false}, {"TrashesLeftOversClean", true},
            {"ManageExtensionsClean", false}, {"LargeFileClean", true}, {"DuplicateFileClean", true},
            {"LanguagesClean", false}};
}

/// Preferences, links and fakes for one test; undone when it ends.
class ScanFixture
{
public:
    ScanFixture()
    {
        resetScanLinks();
        scanLinks().home = &home;
        scanLinks().ask = [this](ScanQuestion q) {
            questions << q;
            return answer;
        };
        scanLinks().quit = [this] { ++quits; };
        scanLinks().soundCutOffMs = 20;
        usePreferences(QVariantMap{{"PlaySound", false}});
    }
    ~ScanFixture()
    {
        for (QScan *w : QScan::Windows())
            delete w;
        resetScanLinks();
        strPrefFileSettingPath.clear();
    }
    void usePreferences(const QVariantMap &keys)
    {
        strPrefFileSettingPath = dir.path() + QStringLiteral("/VexilonMacSettings.plist");
        vex::writePlistFile(strPrefFileSettingPath, keys);
    }
    /// Boot-volume keys: only the named categories on; `extra` keys added.
    void onlyCategories(const QStringList &on, QVariantMap extra = {})
    {
        for (const char *key : {"UserCachesClean", "UserLogsClean", "SystemJunkClean", "DownloadFolderClean",
                                "MailAttachmentClean", "iTuneDownloadClean", "PhotoJunkClean",
                                "TrashesLeftOversClean", "ManageExtensionsClean", "LargeFileClean",
                                "DuplicateFileClean", "LanguagesClean"})
            extra.insert(QLatin1String(key), on.contains(QLatin1String(key)));
        usePreferences(extra);
    }
    void usePreferenceFixture(const QString &name)
    {
        strPrefFileSettingPath = vextest::fixturePath(QStringLiteral("scan/keys/") + name + QStringLiteral(".plist"));
    }
    QScan *startScan(bool boot)
    {
        return QScan::StartNewScan(boot, nullptr);
    }

    QTemporaryDir dir;
    FakeWorkers workers;
    FakeHome home;
    QList<ScanQuestion> questions;
    bool answer = true;
    int quits = 0;
};

} // namespace scantest
