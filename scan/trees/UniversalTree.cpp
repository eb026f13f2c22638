// The universal-binary rows of the results window: one root row beside the
// language resources in treeWidget, one checked row per file whose `file`
// report names the other processor family, sized by the half it would free.
#include "scan/QScan.h"

#include "platform/ProcessRunner.h"
#include "scan/BundleIdentity.h"
#include "scan/FileNodes.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/QThreadUniversal.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"
#include "scan/trees/TreeFrame.h"
#include "scan/trees/TreeHelpers.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Rows added under m_pUniversalRoot since UniversalRoot last ran. OnCreateUniversalFilesTree keeps
// a local count instead, so the two ways of building the group do not disturb each other's
// numbers.
unsigned int nUniversalCheckCount = 0;

const QFont &universalFont()
{
    static const QFont f(QStringLiteral("Helvetica Neue"), 11);
    return f;
}

// Runs the `file` tool on the path and looks for the word in the second colon-separated part of
// each output line. For "/x/ppc/Foo: Mach-O executable i386" that part is " Mach-O executable
// i386", so the folder name "ppc" does not count as a match.
bool checkArchitecture(const QString &path, const QString &word)
{
    const vex::RunResult r = vex::runTool(QStringLiteral("file"), {path},
                                          ProgramRunningOnPowerPc ? vex::Channels::Merged : vex::Channels::Separate);
    for (const QString &line : r.out) {
        const QStringList parts = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.size() < 2)
            continue;
        // Lets other slots run in the middle of a check, so callers must expect shared scan state
        // to have changed when this returns.
        QCoreApplication::processEvents();
        if (parts.at(1).contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Asks for the processor family the program is not running on: i386 on a PowerPC, ppc elsewhere.
bool architectureCheck(const QString &path)
{
    return ProgramRunningOnPowerPc ? QScan::CheckIfUniversalOrIntelBinary(path)
                                   : QScan::CheckIfUniversalOrPPCBinaary(path);
}

/// A node the tree may show: texts present, the file there and no link.
bool usableNode(const UniversalBinaryNode *n)
{
    if (n->strName.isEmpty() || n->strPath.isEmpty())
        return false;
    const QFileInfo fi(n->strPath);
    // exists() looks through a link to its target, so a link to a present file passes it and has
    // to be caught by the second test.
    return fi.exists() && !fi.isSymLink();
}

QTreeWidgetItem *makeUniversalRoot(QTreeWidget *tree, const QString &title)
{
    // Passing the tree as parent hands it the ownership and shows the row at once; deleting the
    // item later takes it out of the tree again.
    auto *root = new QTreeWidgetItem(tree);
    root->setText(ResultRow::ColName, title);
    root->setIcon(ResultRow::ColName, QIcon(QStringLiteral(":/images/img_UniversalIcon.png")));
    root->setSizeHint(ResultRow::ColName, QSize(36, 36));
    root->setFont(ResultRow::ColName, universalFont());
    ResultRow::SetCheck(root, Qt::Checked);
    return root;
}

void addUniversalRow(QTreeWidget *tree, QTreeWidgetItem *root, const UniversalBinaryNode *n, bool pathCopy,
                     QFileIconProvider &icons)
{
    auto *item = new QTreeWidgetItem(root);
    // For a file inside a bundle this is the bundle's folder, so the row shows the application's
    // icon and not that of a bare executable.
    const QString iconPath = QScan::GetPathOfIcon(n->strPath);
    QIcon icon = icons.icon(QFileInfo(iconPath));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/img_File.png"));
    item->setIcon(ResultRow::ColName, icon);
    item->setText(ResultRow::ColName,
                  ResultRow::VisibleText(n->strName) + QLatin1Char('\n') + ResultRow::VisibleText(n->strPath));
    item->setSizeHint(ResultRow::ColName, QSize(35, 35));
    item->setToolTip(ResultRow::ColName,
                     ResultRow::PlainToolTip(QCoreApplication::translate("QScan", "FileName: ")
                                             + ResultRow::VisibleText(n->strName) + QLatin1Char('\n')
                                             + QCoreApplication::translate("QScan", "FilePath: ")
                                             + ResultRow::VisibleText(n->strPath)));
    ResultRow::SetCheck(item, Qt::Checked);
    item->setText(ResultRow::ColSizeText, ResultRow::GetSize(n->llSaving));
    // Holds the path exactly as the node has it, while the name column and the tooltip show it
    // passed through VisibleText. Code that needs the real file must read this column.
    item->setText(ResultRow::ColEntryPath, n->strPath);
    item->setText(ResultRow::ColLayoutCode, QStringLiteral("1"));
    item->setText(ResultRow::ColEntrySize, QString::number(n->llSaving));
    item->setText(ResultRow::ColCategory, QString::number(ResultRow::CategoryUniversal));
    item->setText(ResultRow::ColParentId, QString::number(ResultRow::RowUniversal));
    item->setIcon(ResultRow::ColPreview, QIcon(QStringLiteral(":/images/img_Preview.png")));
    for (int c = 0; c <= ResultRow::ColCountText; ++c)
        item->setFont(c, universalFont());
    item->setText(ResultRow::ColSizeBytes, QString::number(n->llSaving));
    // The copy is the icon path, which for a file in a bundle differs from the entry path. Only
    // UniversalFileTree asks for it.
    if (pathCopy)
        item->setText(ResultRow::ColPathCopy, iconPath);
    tree->setIconSize(QSize(32, 32));
}

// Meant to run after the last row has been added, since the root's figures are written here once
// and not row by row.
void writeRootTotals(QTreeWidgetItem *root)
{
    treefigures::WriteFigures(root, treefigures::BytesColumn);
    root->setFont(ResultRow::ColSizeText, universalFont());
    // The same number that each child row carries in ColParentId, which ties the rows to this
    // root.
    root->setText(ResultRow::ColRowId, QString::number(ResultRow::RowUniversal));
}

void setUniversalWidths(QTreeWidget *tree)
{
    tree->setColumnWidth(0, 370);
    tree->setColumnWidth(1, 50);
    tree->setColumnWidth(2, 100);
    tree->setColumnWidth(9, 50);
}

} // namespace

// Rebuilds the path component by component and stops before the first "Contents":
// "/Applications/Foo.app/Contents/MacOS/Foo" gives "/Applications/Foo.app/". With bundles nested
// in one another the outermost wins. A path without that component comes back unchanged.
QString QScan::GetPathOfIcon(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return path;
    QString built = QStringLiteral("/");
    for (const QString &part : parts) {
        if (part.compare(QLatin1String("Contents"), Qt::CaseInsensitive) == 0)
            return built;
        built += part + QLatin1Char('/');
    }
    return path;
}

bool QScan::CheckIfUniversalOrIntelBinary(const QString &path)
{
    return checkArchitecture(path, QStringLiteral("i386"));
}

bool QScan::CheckIfUniversalOrPPCBinaary(const QString &path)
{
    // A substring test, so longer names such as "ppc7400" and "ppc64" match too.
    return checkArchitecture(path, QStringLiteral("ppc"));
}

// Has to run before UniversalFileTree, which adds nothing without a root; UniversalProcessFinish
// then writes the totals and drops the root if it stayed empty.
void QScan::UniversalRoot()
{
    m_pUniversalRoot = makeUniversalRoot(treeWidget, QString());
    ResultRow::SetGroupTitle(m_pUniversalRoot, "Universal Binary Files");
    nUniversalCheckCount = 0;
    bIsUniversalProcessing = false;
}

void QScan::UniversalFileTree()
{
    if (m_pUniversalRoot) {
        QFileIconProvider icons;
        const BlackListSnapshot blackList = TakeBlackListSnapshot();
        // Prepared once for the whole loop, with blank keys already removed, as the list form of
        // IsIgnoreFile requires.
        const QStringList ignoreKeys = TreeHelpers::IgnoreKeys(m_FileIgnoreMapList);
        for (const UniversalBinaryNode *n = pUniversalBinaryStart; n; n = n->pNext) {
            QCoreApplication::processEvents();
            // A slot run by the event processing above may have cleared the root, as
            // UniversalProcessFinish does when there are no rows; the pointer is therefore read
            // again.
            if (!m_pUniversalRoot)
                break;
            // These tests come before architectureCheck because that one starts a process for each
            // file.
            if (!usableNode(n) || TreeHelpers::IsIgnoreFile(n->strPath, ignoreKeys)
                || vexscan::CheckIfIgnoreFromResults(n->strPath, blackList, vexscan::NameTest::Contains))
                continue;
            if (architectureCheck(n->strPath)) {
                QCoreApplication::processEvents();
                ++nUniversalCheckCount;
                addUniversalRow(treeWidget, m_pUniversalRoot, n, true, icons);
                treeframe::TreeFrame::expandOnRow(m_pUniversalRoot, int(nUniversalCheckCount));
                ++nUniversalItemCount;
                // Tested before the count goes up, so the display is refreshed at counts 0, 5, 10
                // and so on, that is with the first, sixth and eleventh item.
                if (m_llItemFound % 5 == 0)
                    OnSizeInfoShow();
                ++m_llItemFound;
            }
            treeWidget->setColumnWidth(0, 370);
        }
    }
    bIsUniversalProcessing = false;
}

void QScan::UniversalProcessFinish(unsigned int)
{
    // Must be cleared before the test of all flags below, or this scan would itself keep
    // CompleteScan from being called.
    bUniversal = false;
    if (m_pUniversalRoot) {
        writeRootTotals(m_pUniversalRoot);
        m_pUniversalRoot->setExpanded(false);
        if (m_pUniversalRoot->childCount() == 0) {
            delete m_pUniversalRoot;
            // Nulled along with the delete, because UniversalFileTree takes a null root as its
            // sign to stop.
            m_pUniversalRoot = nullptr;
        }
    }
    // Whichever category finishes last finds all flags down and completes the scan.
    if (!(bLogStarted || bCacheStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
          || bLargeFile || bDuplicateFile || bUniversal || bLanguages))
        CompleteScan();
    setUniversalWidths(treeWidget);
}

// Builds the whole group in one call with a root of its own and leaves m_pUniversalRoot alone.
// Without any nodes it creates no root and only tidies the labels once the other categories are
// idle.
void QScan::OnCreateUniversalFilesTree(unsigned int, unsigned int)
{
    // Reads the flags at each call, not once: other categories may finish while the loop below
    // processes events. bUniversal is left out, being this function's own flag.
    auto othersIdle = [] {
        return !(bLogStarted || bCacheStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
                 || bLargeFile || bDuplicateFile || bLanguages);
    };
    if (!pUniversalBinaryStart) {
        bUniversal = false;
        if (othersIdle()) {
            ScanningLabel->clear();
            InfoLabel->clear();
            updateCleanupButton();
            if (treeWidget->topLevelItemCount() == 0)
                DotLabel->hide();
        }
        return;
    }
    QTreeWidgetItem *root = makeUniversalRoot(treeWidget, QStringLiteral("Universal Binary Files"));
    unsigned int rows = 0;
    QFileIconProvider icons;
    for (const UniversalBinaryNode *n = pUniversalBinaryStart; n; n = n->pNext) {
        QCoreApplication::processEvents();
        if (!usableNode(n) || !architectureCheck(n->strPath))
            continue;
        QCoreApplication::processEvents();
        addUniversalRow(treeWidget, root, n, false, icons);
        treeframe::TreeFrame::expandOnRow(root, int(++rows));
        if (m_llItemFound % 5 == 0)
            OnSizeInfoShow();
        ++m_llItemFound;
    }
    writeRootTotals(root);
    root->setExpanded(false);
    // An empty group goes before the top-level rows are counted below; otherwise it would keep
    // DotLabel visible over a tree without results.
    if (root->childCount() == 0)
        delete root;
    bUniversal = false;
    if (othersIdle()) {
        ScanningLabel->clear();
        InfoLabel->clear();
        updateCleanupButton();
        bStartScan = false;
        if (treeWidget->topLevelItemCount() == 0)
            DotLabel->hide();
    }
    setUniversalWidths(treeWidget);
}

// Accepts the maximum and does nothing with it; progress values are dropped in the same way.
void QScan::OnSetMaxProgress(unsigned int) {}
void QScan::OnSetProgressValue(unsigned int, unsigned int) {}
