/*
 * Ties each scan category to its widgets, global flags and button pictures in the results window,
 * and lists the window's trees. bindCategories writes one table row per category, and QScan then
 * looks rows up by category, so the widgets must exist before the binding. The rows hold the
 * addresses of global flags: a write through a row changes the same flag that other code tests by
 * name. openPreferences gives the caller a settings object of its own at each call.
 */
#include "scan/QScanParts.h"

#include "common/Globals.h"
#include "platform/Plist.h"
#include "scan/MyButton.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"

#include <QMovie>

namespace scanparts {

QList<QTreeWidget *> allTrees(const QScan &w)
{
    return {w.treeWidget, w.treeWidget11, w.treeWidgetDuplicate, w.treeWidgetManageExtension,
            w.treeWidgetSystemJunk, w.treeWidgetCache, w.treeWidgetLog, w.treeWidgetTrashLeftOver};
}

void bindCategories(QScan &w, ScanCategoryUi *t)
{
    auto set = [&](ScanCategory c, bool *started, bool *shown, QTreeWidget *tree, MyButton *button,
                   QLabel *gif, const char *normal, const char *pressed) {
        // The row is picked by category, not by the order of the calls below. A category left out
        // would keep null flag pointers, which the start of a scan writes through.
        ScanCategoryUi &u = t[index(c)];
        u.category = c;
        u.started = started;
        u.shown = shown;
        u.tree = tree;
        u.button = button;
        u.gifLabel = gif;
        // Kept as bare pointers: the names passed in are string literals, which live as long as
        // the program.
        u.normalPicture = normal;
        u.pressedPicture = pressed;
    };
    set(ScanCategory::Cache, &bCacheStarted, &btreeWidgetCacheHide, w.treeWidgetCache, w.CacheButton,
        w.CacheGifLabel, "img_CacheNormal.png", "img_CachePressed.png");
    set(ScanCategory::Log, &bLogStarted, &btreeWidgetLogHide, w.treeWidgetLog, w.LogButton, w.LogGifLabel,
        "img_LogNormal.png", "img_LogPressed.png");
    set(ScanCategory::SystemJunk, &bSystemJunkStarted, &btreeWidgetSystemJunkHide, w.treeWidgetSystemJunk,
        w.JunkButton, w.JunkGifLabel, "img_JunkNormal.png", "img_JunkPressed.png");
    set(ScanCategory::TrashLeftOvers, &bTrashesLeftOversStarted, &btreeWidgetTrashLeftOverHide,
        w.treeWidgetTrashLeftOver, w.TrashButton, w.TrashGifLabel, "img_TrashNormal.png", "img_TrashPressed.png");
    set(ScanCategory::Extensions, &bManageExtensions, &btreeWidgetManageExtensionHide,
        w.treeWidgetManageExtension, w.ExtensionButton, w.ExtensionGifLabel, "img_ExtensionNormal.png",
        "img_ExtensionPressed.png");
    set(ScanCategory::LargeFiles, &bLargeFile, &btreeWidget11Hide, w.treeWidget11, w.LargeButton,
        w.LargeGifLabel, "img_LargeNormal.png", "img_LargePressed.png");
    set(ScanCategory::Duplicates, &bDuplicateFile, &btreeWidgetDuplicateHide, w.treeWidgetDuplicate,
        w.DuplicateButton, w.DuplicateGifLabel, "img_DuplicateNormal.png", "img_DuplicatePressed.png");
    set(ScanCategory::Languages, &bLanguages, &btreeWidgetHide, w.treeWidget, w.LanguageButton,
        w.LanguageGifLabel, "img_LanguageNormalScan.png", "img_LanguagePressedScan.png");
}


std::unique_ptr<QSettings> openPreferences()
{
    return vex::openPlist(strPrefFileSettingPath);
}

} // namespace scanparts
