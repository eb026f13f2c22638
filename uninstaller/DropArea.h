#pragma once
// The drop target of the uninstaller's Drag && Drop App page: a tree that
// turns a drop into paths and shows, under one root per application, the
// files found for it; and the picture label laid above it.
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

#include "uninstaller/AppSearch.h"

class QMimeData;
class QMovie;

/// The paths of a drop: at most the first 32 URLs, without our own bundle.
QStringList droppedPaths(const QMimeData *data);
/// The drop picture, its half-size form and the progress animation of the
/// interface language.
QString dropPicture();
QString dropHalfPicture();
QString progressAnimation();

/// How the rows of found files look in one tree, and the marks its readers
/// know them by.
struct FoundRowsLook {
    QFont rootFont, fileFont;
    QSize sizeHint;
    const char *sizeContext;   ///< translation context of the size units, none for null
    /// Writes a row's hidden marks; `root` for an application's root row.
    std::function<void(QTreeWidgetItem *row, bool root)> mark;
};
struct FoundRowsFill {
    bool complete = true;                  ///< false: ended by `cancelled`
    QTreeWidgetItem *firstFile = nullptr;  ///< the first file row made
};
/// Puts the files a search found into `tree` as the drop page shows them: a
/// checked root row per new application (it names no path: it stands for its
/// rows), under each root the files that carry its name, checked, with their
/// sizes. `roots` holds the roots shown already, in the order `g` counts
/// them; the new ones are appended. Events run before every row; once
/// `cancelled` says so, or rows have left the tree meanwhile, the fill ends
/// at once.
FoundRowsFill addFoundRows(QTreeWidget *tree, const uninst::Grouping &g, QList<QTreeWidgetItem *> &roots,
                           const uninst::FoundSizes &sizes, const FoundRowsLook &look,
                           const std::function<bool()> &cancelled);

class DropAreaLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DropAreaLabel(QWidget *parent = nullptr);
    QMovie *pMovie = nullptr;
    /// Shows the drop picture of the interface language, whole or its half
    /// form; after a language change it shows in the new language at once.
    void showPicture(bool half = false);

signals:
    void changed(const QMimeData *mimeData = nullptr);
    void itemdropped(QStringList paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_half = false; ///< the picture last shown was the half form
};

class DropArea : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DropArea(QWidget *parent = nullptr);

    DropAreaLabel *pLabel = nullptr;
    QMovie *pMovie = nullptr;
    uninst::ListedPaths strListItemPath;
    QTreeWidgetItem *pRootItem = nullptr;
    QScrollBar *pScrollBar = nullptr;

    /// Fills the tree from the lines of a drop search: a root per application
    /// bundle, under it every file that carries its name. A clear during the
    /// fill (Stop, a page change, a new drop) ends the fill at once.
    void EnterItemInTreeWidget(const QStringList &lines, const QStringList &searched,
                               const uninst::FoundSizes &sizes = {});
    static bool RootExist(const QStringList &list, const QString &name);
    /// Label font of the drop picture.
    static QFont labelFont();
    /// The column titles in the interface language, once rows are listed.
    void retranslateHeader();

signals:
    void OnButtonHide();
    void OnButtonShow();
    void changed(const QMimeData *mimeData = nullptr);
    void itemdropped(QStringList paths);
    void ScanInProgress();

public slots:
    void clearDropArea();
    void OnItemSelect() {}
    void OnSliderMoved(int);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void closeFill();
    quint64 m_clears = 0;
};
