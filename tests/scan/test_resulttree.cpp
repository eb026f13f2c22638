// The result row shared by the result trees, and the helpers of the tree
// builders: ignore test, file count, application lookup.
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeHelpers.h"
#include "tests/scan/ScanFixture.h"

#include <QTreeWidget>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace scantest;
using namespace ResultRow;

// Feeds the row builders and the TreeHelpers functions known input and compares cells, tooltips,
// painted pixels, counts and looked-up names with values written out by hand. The row tests set up
// a QTreeWidget with SetUpResultTree first, then hang a group row in it and file rows under the
// group, since a file row takes its parent id from its group. Slots ending in _data supply the
// table that Qt Test runs through the slot of the same name. The file count and application tests
// use real files in temporary folders instead of a tree.
class TestResultTree : public QObject
{
    Q_OBJECT
private slots:
    void sizeText_data();
    void sizeText();
    void rowsCarryTheirIdsAndWholePath();
    void twoLineNamesShowTheirFirstLineWhole();
    void namesThatDifferDrawApart();
    void namesShowAsPlainText_data();
    void namesShowAsPlainText();
    void checkMirrorFollowsTheState();
    void ignoreTest_data();
    void ignoreTest();
    void itemCountCountsFilesOnce();
    void applicationLookup_data();
    void applicationLookup();
    void installedApplications();
};

void TestResultTree::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0  KB";
    QTest::newRow("whole KB") << qint64(2048) << "2  KB";
    QTest::newRow("cut, not rounded") << qint64(1500) << "1.46 KB";
    // The number and unit are two blanks apart unless two decimals are shown: 1536 / 1024 is 1.5
    // and gives "1.5  KB", while 1.46 is followed by a single blank.
    QTest::newRow("one decimal keeps its blank") << qint64(1536) << "1.5  KB";
    // 1048575 / 1024 is 1023.999. Rounding to two decimals would show 1024 KB, a value that
    // belongs to the next unit; cutting leaves 1023.99.
    QTest::newRow("last KB") << qint64(1048575) << "1023.99 KB";
    // 5000000 / 1048576 is 4.768, so cutting gives 4.76 where rounding would give 4.77. The units
    // step by 1024, not by 1000.
    QTest::newRow("MB") << qint64(5000000) << "4.76 MB";
    QTest::newRow("GB") << qint64(3344682261) << "3.11 GB";
}

void TestResultTree::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(GetSize(bytes), text);
    // The cell text is the GetSize text plus three trailing blanks, so code that compares a size
    // cell has to include them.
    QCOMPARE(SizeText(bytes), text + "   ");
}

void TestResultTree::twoLineNamesShowTheirFirstLineWhole()
{
    // The rows are one line high: a name with its path below is drawn as its
    // first line alone, as wide and high as that line, never cut short.
    QTreeWidget tree;
    SetUpResultTree(&tree);
    QTreeWidgetItem *group = MakeGroupRow(&tree, "User Caches", GroupUserCaches, RootCaches);
    FileRow twoLines{"iPod Photo Cache", "/Users/tester/Pictures/iPod Photo Cache", 540, 2, CategoryCaches};
    // Setting secondLine is what puts a line break into the name cell; the second row below has
    // the same name without one.
    twoLines.secondLine = twoLines.path;
    QTreeWidgetItem *both = MakeFileRow(group, twoLines);
    QTreeWidgetItem *one = MakeFileRow(group, {"iPod Photo Cache", "/elsewhere", 540, 2, CategoryCaches});
    QVERIFY(both->text(ColName).contains(QLatin1Char('\n')));
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    QAbstractItemDelegate *names = tree.itemDelegateForColumn(ColName);
    QVERIFY(names);
    // The group is the only top-level row, so model index 0 is the group and the file rows are
    // addressed as its children.
    const QModelIndex groupIndex = tree.model()->index(0, ColName);
    // The drawing below picks rows by number, so these two checks make sure that numbers 0 and 1
    // stand for the two rows just made.
    QCOMPARE(group->child(0), both);
    QCOMPARE(group->child(1), one);
    // Drawn into a one-line row, both look the same: no second line, no "…".
    option.rect = QRect(0, 0, 400, option.fontMetrics.height() + 6);
    auto drawn = [&](int row) {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        names->paint(&painter, option, tree.model()->index(row, ColName, groupIndex));
        return image;
    };
    QCOMPARE(drawn(0), drawn(1));
}

void TestResultTree::namesThatDifferDrawApart()
{
    // Names a user could take for one another, each drawn in its row with
    // the rows' own font: no two draw alike.
    const auto u = [](uint c) { return QString::fromUcs4(&c, 1); };
    // Three families of look-alikes: "Downloads" with a code point inside that fonts commonly draw
    // as nothing, "Thesis.pdf" with blanks of several kinds and places, and a heart with and
    // without a variation selector. A new look-alike can simply be added here.
    const QStringList names{
        "Downloads", "Down" + u(0xFE0F) + "loads", "Down" + u(0xFE00) + "loads", "Down" + u(0xE0100) + "loads",
        "Down" + u(0x180B) + "loads", "Down" + u(0x200B) + "loads", "Down" + u(0x2065) + "loads",
        "Down" + u(0xE0080) + "loads", "Down" + u(0x0378) + "loads", "Down" + u(0x3164) + "loads",
        "Thesis.pdf", "Thesis.pdf ", " Thesis.pdf", "Thesis.pdf  ", "Thesis pdf", "Thesis" + u(0xA0) + "pdf",
        "Thesis" + u(0x202F) + "pdf", "Thesis" + u(0x2000) + "pdf", "Thesis" + u(0x2002) + "pdf",
        u(0x2764), u(0x2764) + u(0xFE0F)};
    QTreeWidget tree;
    SetUpResultTree(&tree);
    QTreeWidgetItem *group = MakeGroupRow(&tree, "User Caches", GroupUserCaches, RootCaches);
    // Rows are added in list order, so row number and index in names stay equal; the failure
    // message further down relies on that.
    for (const QString &name : names)
        MakeFileRow(group, {name, "/p/" + name, 1, 1, CategoryCaches});
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = QRect(0, 0, 600, 22);
    QAbstractItemDelegate *cells = tree.itemDelegateForColumn(ColName);
    const QModelIndex groupIndex = tree.model()->index(0, ColName);
    // Maps the pixels of each drawn cell to the name that produced them, so a repeat can report
    // both names.
    QHash<QByteArray, QString> drawn;
    for (int row = 0; row < names.size(); ++row) {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(QColor(0x60, 0x60, 0x6d)); // the rows' ground; their text is white
        QPainter painter(&image);
        cells->paint(&painter, option, tree.model()->index(row, ColName, groupIndex));
        // Painting is ended before the bytes are read, so the copy taken next holds the finished
        // image.
        painter.end();
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
        const QString name = names.at(row);
        // Percent-encoding makes invisible characters readable in the failure message; U+200B, for
        // example, prints as %E2%80%8B.
        QVERIFY2(!drawn.contains(pixels), qPrintable(QString::fromLatin1(name.toUtf8().toPercentEncoding()) + " draws as "
                                                      + QString::fromLatin1(drawn.value(pixels).toUtf8().toPercentEncoding())));
        drawn.insert(pixels, name);
    }
}

void TestResultTree::rowsCarryTheirIdsAndWholePath()
{
    QTreeWidget tree;
    SetUpResultTree(&tree);
    QCOMPARE(tree.columnCount(), kColumns);
    for (int c = 0; c < kColumns; ++c)
        QCOMPARE(tree.isColumnHidden(c), c != ColName && c != ColSizeText && c != ColCountText);
    QCOMPARE(tree.headerItem()->text(ColName).size(), 115);

    QTreeWidgetItem *group = MakeGroupRow(&tree, "User Caches", GroupUserCaches, RootCaches);
    // 29 characters of folder plus 300 of name make a path of 329 characters, long enough to show
    // up shortening in either path cell.
    const QString longPath = "/Users/tester/Library/Caches/" + QString(300, QLatin1Char('x'));
    QTreeWidgetItem *file = MakeFileRow(group, {"x", longPath, 1536, 4, CategoryCaches, true, true, {}, {}});
    SetGroupTotals(group, 1536, 4);

    QCOMPARE(file->text(ColEntryPath), longPath); // never cut: a cut path can name an ancestor
    QCOMPARE(file->text(ColPathCopy), longPath);
    QCOMPARE(file->text(ColSizeText), QString("1.5  KB   "));
    QCOMPARE(file->text(ColCountText), QString("4   "));
    // The count cell holds "4   " with its trailing blanks, and RowNumber still has to read 4 from
    // it.
    QCOMPARE(RowNumber(file, ColCountText), 4ull);
    // A file row stores its group's code as parent id and leaves its own row id empty. FindRow at
    // the end of this test uses these two columns to tell the group from its file.
    QCOMPARE(RowNumber(file, ColParentId), qulonglong(GroupUserCaches));
    QCOMPARE(RowNumber(file, ColSizeBytes), 1536ull);
    QCOMPARE(RowNumber(file, ColCategory), 1ull);
    QVERIFY(file->text(ColRowId).isEmpty());
    QCOMPARE(shownToolTip(file->toolTip(ColName)), "FileName: x\nFilePath: " + longPath);
    QCOMPARE(file->textAlignment(ColSizeText), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(group->text(ColCountText), QString("4   "));
    // SetGroupTotals also fills the remaining size, which starts out equal to the full size.
    QCOMPARE(RowNumber(group, ColRemainingSize), 1536ull);

    // What a clean-up writes into a row wins over what the row was made with.
    file->setText(ColRemainingSize, QStringLiteral("0"));
    file->setText(ColSizeText, QString());
    QCOMPARE(RowNumber(file, ColRemainingSize), 0ull);
    QVERIFY(file->text(ColSizeText).isEmpty());
    // The byte size is kept apart from the remaining size and the shown text, so it still reads
    // 1536 after both were overwritten.
    QCOMPARE(RowNumber(file, ColSizeBytes), 1536ull);

    QCOMPARE(FindRow(&tree, ColRowId, GroupUserCaches), group);
    QCOMPARE(FindRow(&tree, ColParentId, GroupUserCaches), file);
    // A file row's empty id reads 0 and matches nothing; a root code is no row.
    QVERIFY(!FindRow(&tree, ColRowId, 0));
    QVERIFY(!FindRow(&tree, ColRowId, RootCaches));
}

void TestResultTree::namesShowAsPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Markup has to reach the cell unchanged. The tooltip matters too, because Qt renders tooltip
    // text that looks like HTML as rich text.
    QTest::newRow("image tag") << "<img src=x>" << "<img src=x>";
    QTest::newRow("bold and entity") << "<b>a</b>&amp;" << "<b>a</b>&amp;";
    // A raw line break would let one file name imitate a second "FileName:" row in the tooltip, so
    // it is shown as a backslash and an n.
    QTest::newRow("fake second row") << "a.log\nFileName: b.log" << "a.log\\nFileName: b.log";
    QTest::newRow("tab and return") << "a\tb\rc" << "a\\tb\\rc";
    // Control characters without a short escape are shown by their hex code, and U+2028 is
    // included because it breaks lines just as a newline does.
    QTest::newRow("escape and separator") << QString("a\x1b[31m") + QChar(0x2028) << "a\\x1b[31m\\u2028";
}

void TestResultTree::namesShowAsPlainText()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QTreeWidget tree;
    SetUpResultTree(&tree);
    QTreeWidgetItem *group = MakeGroupRow(&tree, "User Logs", GroupUserLogs, RootLogs);
    QTreeWidgetItem *file = MakeFileRow(group, {name, "/p/" + name, 1, 1, CategoryLogs, false, true, {}, {}});
    QCOMPARE(file->text(ColName), shown);
    QCOMPARE(shownToolTip(file->toolTip(ColName)), "FileName: " + shown + "\nFilePath: /p/" + shown);
    // The path a clean-up acts on keeps the name as it is.
    QCOMPARE(file->text(ColEntryPath), "/p/" + name);
}

void TestResultTree::checkMirrorFollowsTheState()
{
    QTreeWidget tree;
    SetUpResultTree(&tree);
    QTreeWidgetItem *group = MakeGroupRow(&tree, "Logs", GroupUserLogs, RootLogs);
    QCOMPARE(group->checkState(0), Qt::Checked);
    QCOMPARE(group->text(ColCheckMirror), QString("1"));
    SetCheck(group, Qt::PartiallyChecked);
    // The mirror digits are not the Qt::CheckState values: Qt numbers partially checked 1 and
    // checked 2, while the mirror writes 2 and 1. Casting the state to a number would swap the
    // two.
    QCOMPARE(group->text(ColCheckMirror), QString("2"));
    SetCheck(group, Qt::Unchecked);
    QCOMPARE(group->text(ColCheckMirror), QString("0"));
    QCOMPARE(group->checkState(0), Qt::Unchecked);

    // A file row keeps its mirror itself, not in a cell of a 13th column;
    // a mirror written apart from the state (as a removal does) reads back.
    QTreeWidgetItem *file = MakeFileRow(group, {"a.log", "/p/a.log", 1, 1, CategoryLogs});
    QCOMPARE(file->text(ColCheckMirror), QString("1"));
    SetCheck(file, Qt::Unchecked);
    QCOMPARE(file->text(ColCheckMirror), QString("0"));
    file->setText(ColCheckMirror, QStringLiteral("2"));
    QCOMPARE(file->text(ColCheckMirror), QString("2"));
    QCOMPARE(file->data(ColCheckMirror, Qt::EditRole).toString(), QString("2"));
    // Writing the mirror does not touch the check box, which is still unchecked from the SetCheck
    // call above.
    QCOMPARE(file->checkState(ColName), Qt::Unchecked);
    // A plain QTreeWidgetItem grows its column count when a later column is written, so a count of
    // 1 shows that the mirror went elsewhere.
    QCOMPARE(file->columnCount(), 1);
}

void TestResultTree::ignoreTest_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("empty map") << QStringList() << "Safari" << false;
    // The key matches anywhere in the text and without regard to letter case: "safari" is found
    // inside "com.apple.SafariBookmarksSyncAgent". Each text doubles as its row name.
    for (const char *t : {"Safari", "com.apple.Safari", "com.apple.SafariBookmarksSyncAgent"})
        QTest::newRow(t) << QStringList{"safari"} << t << true;
    QTest::newRow("Firefox") << QStringList{"safari"} << "Firefox" << false;
    // An empty entry in the list must not hide every finding.
    QTest::newRow("empty key") << QStringList{"", "  "} << "Firefox" << false;
}

void TestResultTree::ignoreTest()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(bool, ignored);
    QMap<QString, QString> map;
    for (const QString &k : keys)
        map.insert(k, "Ignore");
    QCOMPARE(TreeHelpers::IsIgnoreFile(text, map), ignored);
}

void TestResultTree::itemCountCountsFilesOnce()
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/folder";
    // Only the exact name .DS_Store is left out, at both levels; .ds_store and ._DS_Store count.
    // The two spellings in sub need a file system that distinguishes letter case, or they would be
    // one file.
    for (const char *f : {"a", "b", "c", ".DS_Store", "sub/d", "sub/e", "sub/.hidden", "sub/.DS_Store",
                          "sub/.ds_store", "sub/._DS_Store"})
        makeFile(d + "/" + f, 1);
    makeFile(dir.path() + "/outside/1", 1);
    makeFile(dir.path() + "/outside/2", 1);
    // The target folder holds two files, so following this link would add 2 to the count where the
    // link itself adds 1.
    QVERIFY(makeLink(dir.path() + "/outside", d + "/toOutside"));
    // Points back to the folder being counted; a walk that followed it would come round to the
    // same files again.
    QVERIFY(makeLink(d, d + "/sub/loop"));
    QVERIFY(makeLink(dir.path() + "/gone", d + "/broken"));
    QDir().mkpath(dir.path() + "/empty");
    // 3 + (2 + .hidden + .ds_store + ._DS_Store) + 3 links taken as themselves.
    QCOMPARE(TreeHelpers::GetItemCount(d), 11u);
    QCOMPARE(TreeHelpers::GetItemCount(d), 11u); // nothing carried between calls
    QCOMPARE(TreeHelpers::GetItemCount(dir.path() + "/empty"), 0u);
    QCOMPARE(TreeHelpers::GetItemCount(dir.path() + "/missing"), 0u);
    QCOMPARE(TreeHelpers::EntryFileCount(d + "/a"), 1u);
    // A link given as the entry itself also counts as one, whatever its target holds.
    QCOMPARE(TreeHelpers::EntryFileCount(d + "/toOutside"), 1u);
    QCOMPARE(TreeHelpers::EntryFileCount(dir.path() + "/missing"), 0u);
}

void TestResultTree::applicationLookup_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no list") << QStringList() << "com.apple.Safari" << "" << "com.apple.Safari";
    // The line is cut after the bundle folder and given a closing slash; the display name is the
    // last dotted piece of the entry.
    QTest::newRow("bundle line") << QStringList{"/Applications/Safari.app/Contents/MacOS/Safari"}
                                 << "com.apple.Safari" << "/Applications/Safari.app/" << "Safari";
    // The first line contains the name as well, but a line with the matching bundle wins over an
    // earlier line that merely holds the name in its path.
    QTest::newRow("later bundle line")
        << QStringList{"/Users/u/Library/Safari/History.db", "/Applications/Safari.app"} << "com.apple.Safari"
        << "/Applications/Safari.app/" << "Safari";
    // Without a bundle line the path holding the name is taken whole, and the slash is added even
    // though it ends in a file name.
    QTest::newRow("only a path holding the name")
        << QStringList{"/Users/u/Library/Safari/History.db"} << "com.apple.Safari"
        << "/Users/u/Library/Safari/History.db/" << "Safari";
    QTest::newRow("no dot") << QStringList{"/Applications/Safari.app"} << "Safari" << "/Applications/Safari.app/"
                            << "Safari";
    // Matching ignores letter case, but nothing is converted: the folder keeps the spelling of the
    // line and the name that of the entry.
    QTest::newRow("letter case") << QStringList{"/Applications/SAFARI.APP"} << "com.apple.safari"
                                 << "/Applications/SAFARI.APP/" << "safari";
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("/Applications/Tool%1.app").arg(i);
    QTest::newRow("one of many") << many << "com.example.tool42" << "/Applications/Tool42.app/" << "tool42";
    // With no match the folder is empty and the full entry is shown, not just its last piece
    // "Editor".
    QTest::newRow("no line of many") << many << "com.example.Editor" << "" << "com.example.Editor";
    // The piece after the last dot is empty, and an empty text is contained in every line; the
    // lookup has to report no match instead of the first line.
    QTest::newRow("dots only") << QStringList{"/Applications/Safari.app"} << "..." << "" << "...";
}

void TestResultTree::applicationLookup()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, entry);
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    QCOMPARE(TreeHelpers::GetIconPath(entry, lines), folder);
    QCOMPARE(TreeHelpers::UserCacheDisplayName(entry, lines), shown);
}

void TestResultTree::installedApplications()
{
    Env env;
    QDir().mkpath(env.host("/Applications/Safari.app/Contents"));
    // Bundles in the Utilities subfolder belong in the list, while the plain text file made below
    // does not.
    QDir().mkpath(env.host("/Applications/Utilities/Terminal.app"));
    QDir().mkpath(env.home("/Applications/Mine.app"));
    makeFile(env.host("/Applications/readme.txt"), 1);
    const QStringList list = TreeHelpers::InstalledApplicationList("/Users/tester");
    // The comparison is ordered, with the shared applications ahead of the user's own, and the
    // paths come back without the temporary root that Env puts in front.
    QCOMPARE(list, QStringList({"/Applications/Safari.app", "/Applications/Utilities/Terminal.app",
                                "/Users/tester/Applications/Mine.app"}));
    QCOMPARE(TreeHelpers::UserCacheDisplayName("com.apple.Terminal", list), QString("Terminal"));
}

// The tree widgets and the painting need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestResultTree)
#include "test_resulttree.moc"
