#pragma once
// State the uninstaller window shares between its page tabs, its search
// workers and its tree readers. Written in the GUI thread; the workers take
// copies of what they need with each request.
#include <QString>
#include <QStringList>
#include <atomic>

extern int TabIndex;                 ///< 0 drop, 1 Apps, 2 Widgets, 3 Plugins
extern bool bApplication, bWidget, bPlugin; ///< the page may be selected by its tab
extern bool bUninstallerScan;        ///< a listing or search runs
extern bool bProcessCompleted;       ///< no drop search is under way
extern bool bItem;                   ///< the drop tree holds an application root
extern bool bBundle;                 ///< the last dropped item was a bundle
extern bool bVolume;                 ///< the last dropped folder was a volume root
extern bool bStopFlag;
extern QStringList strRootList;      ///< bundle names that have a root row
extern qint64 FileSizeValue;         ///< byte total of the last folder walk
