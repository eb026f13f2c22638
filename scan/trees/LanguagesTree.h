#pragma once
// The languages tree of the results window, grouped by language or by
// application as the preference LangStyle says.
#include <QtGlobal>

class QScan;
class QTreeWidgetItem;

/// Language folders the entry rows of the languages tree stand for.
extern quint32 nTotalLangItemCount;

namespace languagestree {

/// Builds the languages tree from the language worker's containers.
void BuildLanguagesTree(QScan &window);

} // namespace languagestree
