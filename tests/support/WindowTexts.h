#pragma once
// The words a window shows, and the German words of the program's catalogs:
// a switch of the interface language leaves none of one in the other.
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace vextest {

/// Every text the window shows: labels (rich text as its words) and
/// buttons line by line, and the column titles of its trees, each trimmed.
QStringList shownTexts(QWidget *window);
/// The German words of the program's catalogs that are not English too,
/// line by line and trimmed.
QSet<QString> germanTexts();

} // namespace vextest
