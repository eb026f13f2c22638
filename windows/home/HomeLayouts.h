#pragma once
// The home window's per-language data: sizes and widths of each layout, the
// wait text of the scanning view and the summary texts of the details panel.
#include "common/ToolWindowShell.h"

#include <QString>

namespace homelayout {

enum class Lang { German, French, Italian, Spanish, English };

/// The language whose fixed texts apply: the first of German, French,
/// Italian, Spanish that is flagged, else English (also Japanese, Chinese).
Lang textLanguage();

struct HomeLayout {
    toolshell::FrameLayout frame;
    int volumeCaptionWidth;     ///< VolumeLab and StatusLab; 0 = not set
    int capacityCaptionWidth;   ///< CapacityLab and FreeSpaceLab; 0 = not set
    int categoryWidths[8];      ///< in the order of categorySources()
    const char *waitText;
};
const HomeLayout &layoutFor(Lang lang);

/// Category names of the scanning view in grid order: caches, extensions,
/// logs, duplicates, large files, trash, junk, languages.
const char *const *categorySources();

struct Summary {
    QString title;
    QString caption;      ///< the whole line for the boot volume, the prefix otherwise
    QString description;
};
Summary bootSummary(Lang lang);
Summary otherSummary(Lang lang);

} // namespace homelayout
