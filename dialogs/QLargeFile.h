#pragma once
// Re-check of the checked large files before they are removed or moved: a
// list with a check box per file and the choice between archive-and-move
// and permanent removal. Both buttons accept; the checked one tells which.
#include "dialogs/QPopupDialog.h"
#include "ui_LargeFileDialog.h"

class QLargeFile : public PopupForm<Ui::LargeFileDialog>
{
    Q_OBJECT
public:
    explicit QLargeFile(QWidget *parent = nullptr);
    /// Styles the two choices and the list and sets up its 14 columns.
    void SetPaletLarge();

    /// Paths (column 4) of the rows still checked whose parent row id
    /// (column 8) is the large-file category, in list order.
    QStringList checkedLargeFilePaths() const;

};
