#pragma once
// Pieces shared by the results window's source files.
#include "common/ButtonLooks.h"
#include "scan/ScanCategories.h"

#include <QList>
#include <QString>

#include <memory>

class MyButton;
class QLabel;
class QMovie;
class QScan;
class QSettings;
class QTreeWidget;

/// The widgets and flags of one category in the results window.
struct ScanCategoryUi
{
    ScanCategory category = ScanCategory::Cache;
    bool *started = nullptr;      ///< bCacheStarted ...
    bool *shown = nullptr;        ///< btreeWidgetCacheHide ...
    QTreeWidget *tree = nullptr;
    MyButton *button = nullptr;
    QLabel *gifLabel = nullptr;
    std::unique_ptr<QMovie> busy; ///< the active animation
    std::unique_ptr<QMovie> idle; ///< the resting animation
    const char *normalPicture = nullptr;
    const char *pressedPicture = nullptr;
};

namespace scanparts {

/// The eight trees in the order languages, large, duplicates, extensions,
/// system junk, caches, logs, trash and leftovers.
QList<QTreeWidget *> allTrees(const QScan &w);
/// Fills the per-category table from the window's widgets.
void bindCategories(QScan &w, ScanCategoryUi *table);
/// The preferences plist, opened afresh.
std::unique_ptr<QSettings> openPreferences();

} // namespace scanparts
