/*
 * Turns drops on the picture label or the tree into path lists, and turns the result of the later
 * search back into rows. Both drop handlers go through droppedPaths and end in the tree's
 * itemdropped signal, since the constructor relays the label's. The found lines come back through
 * EnterItemInTreeWidget, which groups them, has addFoundRows make the rows and ends in closeFill.
 * Events run during that fill, so m_clears and the shared stop flag tell it when to end.
 */
#include "uninstaller/DropArea.h"

#include "common/GlobalApp.h"
#include "dialogs/DialogGlobals.h"
#include "common/UninstallerGlobals.h"
#include "scan/trees/ResultRow.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileIconProvider>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QMovie>
#include <QScrollBar>
#include <QUrl>

namespace {
QString byLanguage(const char *de, const char *fr, const char *it, const char *es, const char *other)
{
    if (pApp.bGerman) return QLatin1String(de);
    if (pApp.bFrench) return QLatin1String(fr);
    if (pApp.bItalian) return QLatin1String(it);
    if (pApp.bSpanish) return QLatin1String(es);
    return QLatin1String(other);
}
} // namespace

QString dropPicture()
{
    return byLanguage(":/images/img_Drag_DE.png", ":/images/img_Drag_FR.png", ":/images/img_Drag_IT.png",
                      ":/images/img_Drag_ES.png", ":/images/img_Drag.png");
}

QString dropHalfPicture()
{
    return byLanguage(":/images/img_DragHalf_DE.png", ":/images/img_DragHalf_FR.png",
                      ":/images/img_DragHalf_IT.png", ":/images/img_DragHalf_ES.png", ":/images/img_DragHalf.png");
}

QString progressAnimation()
{
    return byLanguage(":/images/img_ScanProgressGif_DE.gif", ":/images/img_ScanProgressGif_FR.gif",
                      ":/images/img_ScanProgressGif_IT.gif", ":/images/img_ScanProgressGif_ES.gif",
                      ":/images/img_ScanProgressGif.gif");
}

QStringList droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    const QList<QUrl> urls = data->urls();
    // The limit counts the URLs looked at, not the paths kept: of 40 URLs with our own bundle once
    // among the first 32, 31 paths come back.
    for (int i = 0; i < urls.size() && i < 32; ++i) {
        const QString path = urls.at(i).path(QUrl::FullyDecoded);
        if (!path.endsWith(QStringLiteral("VexilonMac.app")))
            paths.append(path);
    }
    return paths;
}

QFont DropArea::labelFont()
{
    QFont f(QStringLiteral("Lucida Grande"), 15);
    f.setWeight(QFont::Bold);
    return f;
}

DropAreaLabel::DropAreaLabel(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(0);
    setAcceptDrops(true);
    pMovie = new QMovie(progressAnimation(), QByteArray(), this);
}

// Setting a pixmap takes a movie off the label, so this also ends the display of the progress
// animation. The form is remembered because changeEvent has to redraw the same one.
void DropAreaLabel::showPicture(bool half)
{
    m_half = half;
    setPixmap(QPixmap(half ? dropHalfPicture() : dropPicture()));
}

void DropAreaLabel::changeEvent(QEvent *event)
{
    // The pictures carry their caption: the one of the new language takes
    // the place of the one showing, whichever shows.
    if (event->type() == QEvent::LanguageChange) {
        if (QMovie *movie = this->movie()) {
            if (movie->fileName() != progressAnimation()) {
                // The movie must stand still while its file is exchanged, so its running state is
                // noted first and restored afterwards.
                const bool running = movie->state() == QMovie::Running;
                movie->stop();
                movie->setFileName(progressAnimation());
                setMovie(movie);
                if (running)
                    movie->start();
            }
        } else if (!pixmap(Qt::ReturnByValue).isNull()) {
            showPicture(m_half);
        }
    }
    QLabel::changeEvent(event);
}

// A stop left over from an earlier search is withdrawn when a drag enters, so that the fill of the
// coming drop does not end at once.
void DropAreaLabel::dragEnterEvent(QDragEnterEvent *event)
{
    bRiroZuzedovStop = false;
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void DropAreaLabel::dragMoveEvent(QDragMoveEvent *event) { event->acceptProposedAction(); }
void DropAreaLabel::dragLeaveEvent(QDragLeaveEvent *event) { event->accept(); }

void DropAreaLabel::dropEvent(QDropEvent *event)
{
    clear();
    setAlignment(Qt::AlignCenter);
    pMovie->setFileName(progressAnimation());
    setMovie(pMovie);
    pMovie->start();
    setFont(DropArea::labelFont());
    const QStringList paths = droppedPaths(event->mimeData());
    if (!paths.isEmpty()) {
        pMovie->stop();
        pMovie->start();
        event->acceptProposedAction();
        emit itemdropped(paths);
    } else {
        showPicture();
        pMovie->stop();
    }
}

DropArea::DropArea(QWidget *parent) : QTreeWidget(parent)
{
    setFrameStyle(0);
    setAlternatingRowColors(true);
    pLabel = new DropAreaLabel(this);
    auto *box = new QHBoxLayout;
    box->addWidget(pLabel, 1);
    box->setContentsMargins(0, 0, 0, 0);
    setLayout(box);
    pLabel->setAlignment(Qt::AlignCenter);
    connect(pLabel, SIGNAL(itemdropped(QStringList)), this, SIGNAL(itemdropped(QStringList)));
    pScrollBar = verticalScrollBar();
    connect(pScrollBar, SIGNAL(sliderMoved(int)), this, SLOT(OnSliderMoved(int)));
    setAcceptDrops(true);
    clearDropArea();
    pMovie = new QMovie(progressAnimation(), QByteArray(), this);
}

void DropArea::clearDropArea()
{
    // Counted before the rows go, so a fill interrupted by this call finds a changed number as
    // soon as it looks.
    ++m_clears;
    clear();
    // Listed paths go with the rows; otherwise a file shown before would count as covered and be
    // missing from the next fill.
    strListItemPath.clear();
    strRootList.clear();
    setHeaderLabels({QString(), QString(), QString(), QString(), QString(), QString()});
    pLabel->show();
    pLabel->showPicture();
    pLabel->setFont(labelFont());
    emit changed(nullptr);
}

void DropArea::OnSliderMoved(int)
{
    QCoreApplication::processEvents();
}

void DropArea::dragEnterEvent(QDragEnterEvent *event)
{
    bRiroZuzedovStop = false;
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void DropArea::dragMoveEvent(QDragMoveEvent *event) { event->acceptProposedAction(); }
void DropArea::dragLeaveEvent(QDragLeaveEvent *event) { event->accept(); }

// Unlike the label's handler, this one runs the tree's own pMovie inside the label and sends
// ScanInProgress before the paths are read.
void DropArea::dropEvent(QDropEvent *event)
{
    pLabel->clear();
    pLabel->setFont(labelFont());
    emit ScanInProgress();
    const QStringList paths = droppedPaths(event->mimeData());
    if (!paths.isEmpty()) {
        pMovie->setFileName(progressAnimation());
        pLabel->setMovie(pMovie);
        pMovie->start();
        event->acceptProposedAction();
        emit itemdropped(paths);
    } else {
        pLabel->showPicture();
        pMovie->stop();
    }
}

bool DropArea::RootExist(const QStringList &list, const QString &name)
{
    for (const QString &entry : list)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The roots are made first, then the files, because a file names its root by its index in `roots`.
// With two roots shown and one new one, index 2 is the new row, so `roots` must line up with the
// names given to the grouping. look.mark is called for each row made and must not be empty.
FoundRowsFill addFoundRows(QTreeWidget *tree, const uninst::Grouping &g, QList<QTreeWidgetItem *> &roots,
                           const uninst::FoundSizes &sizes, const FoundRowsLook &look,
                           const std::function<bool()> &cancelled)
{
    FoundRowsFill fill;
    // Events run between rows: whatever takes rows out of the tree meanwhile
    // (a stop and a page change, an uninstall) may take the roots this fill
    // adds to, so the fill ends there.
    bool removed = false;
    // Serves as the context of both connections: when it goes out of scope they end, before
    // `removed`, which the lambdas hold by reference, is gone.
    QObject watch;
    QObject::connect(tree->model(), &QAbstractItemModel::rowsAboutToBeRemoved, &watch, [&removed] { removed = true; });
    QObject::connect(tree->model(), &QAbstractItemModel::modelAboutToBeReset, &watch, [&removed] { removed = true; });
    const auto stop = [&] { return removed || cancelled(); };
    const QBrush white(Qt::white);
    QFileIconProvider icons;
    const auto common = [&](QTreeWidgetItem *row, const QString &line) {
        row->setIcon(0, icons.icon(QFileInfo(line)));
        row->setForeground(0, white);
        row->setForeground(2, white);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        row->setCheckState(0, Qt::Checked);
        row->setSizeHint(0, look.sizeHint);
    };
    for (const QString &line : g.newRoots) {
        // Events come first and the check after them, so a root pointer is not used once its row
        // may have been deleted.
        QCoreApplication::processEvents();
        if (stop()) {
            fill.complete = false;
            return fill;
        }
        auto *root = new QTreeWidgetItem(tree);
        ResultRow::SetRowName(root, uninst::lastPart(line));
        common(root, line);
        root->setFont(0, look.rootFont);
        root->setExpanded(true);
        look.mark(root, true);
        strRootList.append(ResultRow::RowName(root));
        bItem = true;
        roots.append(root);
    }
    for (const auto &file : g.files) {
        QCoreApplication::processEvents();
        if (stop()) {
            fill.complete = false;
            return fill;
        }
        if (file.first < 0 || file.first >= roots.size() || !roots.at(file.first))
            continue;
        const QString &line = file.second;
        // Asked with contains because a measured size of 0 is valid. A line without an entry is
        // measured here, on the calling thread, which for a big folder takes a full walk.
        const qint64 bytes = sizes.contains(line) ? sizes.value(line) : uninst::bytesOfPath(line);
        auto *row = new QTreeWidgetItem(roots.at(file.first));
        row->setText(0, ResultRow::VisibleText(uninst::lastPart(line)));
        row->setToolTip(0, ResultRow::PlainToolTip(line));
        common(row, line);
        row->setText(2, uninst::SizeOfFolder(bytes, look.sizeContext) + QStringLiteral("   "));
        for (int c = 0; c < 3; ++c)
            row->setFont(c, look.fileFont);
        row->setText(3, line);
        look.mark(row, false);
        if (!fill.firstFile)
            fill.firstFile = row;
    }
    return fill;
}

void DropArea::EnterItemInTreeWidget(const QStringList &lines, const QStringList &searched,
                                     const uninst::FoundSizes &sizes)
{
    const quint64 clears = m_clears;
    // Events run during the fill; a clear meanwhile removes the rows it adds to.
    auto cleared = [this, clears] { return m_clears != clears; };
    // Columns 0 to 10 exist, and 0 and 2 stay visible. The root mark goes to column 11, beyond the
    // last one, so the item carries it without the view showing it.
    setColumnCount(11);
    setIconSize(QSize(20, 20));
    for (int c : {1, 3, 4, 5, 6, 7, 8, 9, 10})
        setColumnHidden(c, true);
    if (bRiroZuzedovStop) {
        closeFill();
        return;
    }
    QList<QTreeWidgetItem *> roots;
    QStringList rootNames;
    // `roots` and `rootNames` grow in step here; groupAssociated then appends names and
    // addFoundRows appends rows in the same order, which keeps the file indexes valid.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        if (item->text(11).compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0) {
            roots.append(item);
            rootNames.append(ResultRow::RowName(item));
        }
    }
    const uninst::Grouping g = uninst::groupAssociated(lines, searched, rootNames, strListItemPath, &bRiroZuzedovStop);
    if (!lines.isEmpty())
        pLabel->setMinimumHeight(200);
    const QFont rowFont(QStringLiteral("Helvetica Neue"), 11);
    FoundRowsLook look{rowFont, rowFont, QSize(26, 26), nullptr, [this](QTreeWidgetItem *row, bool root) {
                           row->setText(5, QStringLiteral("1"));
                           row->setText(11, root ? QStringLiteral("YES") : QStringLiteral("NO"));
                           if (root)
                               pRootItem = row;
                       }};
    const FoundRowsFill fill =
        addFoundRows(this, g, roots, sizes, look, [&cleared] { return cleared() || bRiroZuzedovStop; });
    // After a clear the page has been reset already and must not be closed again. A fill cut short
    // without a stop means rows were taken away, and it ends the same way. A stop goes on to
    // closeFill, so the rows made so far stay on show.
    if (cleared() || (!fill.complete && !bRiroZuzedovStop))
        return;
    closeFill();
}

// With no rows the page goes back to its empty state. OnButtonShow follows in both cases, and the
// half picture comes last because clearDropArea has just set the whole one.
void DropArea::closeFill()
{
    if (topLevelItemCount() > 0) {
        retranslateHeader();
        setAutoFillBackground(true);
        setAlternatingRowColors(true);
        setUniformRowHeights(true);
    } else {
        emit OnButtonHide();
        clearDropArea();
    }
    emit OnButtonShow();
    pLabel->showPicture(true);
}

void DropArea::retranslateHeader()
{
    if (topLevelItemCount() == 0)
        return;
    setHeaderLabels({tr("Name") + QString(117, QLatin1Char(' ')), QStringLiteral("  #"),
                     tr("File Size") + QString(6, QLatin1Char(' '))});
}
