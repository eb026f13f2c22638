// What a notice says of what a removal left, the items it could not remove,
// move or link and the files made links led to: each reason once, with the
// items or files it holds under it; hostile names each on a line of its own; and
// a notice of many files that scrolls within the screen, its button below
// the text.
#include "TextFit.h"
#include "common/ExtendedSmallMessageDlg.h"
#include "common/GlobalApp.h"
#include "common/MacFont.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/UninstallerDialogs.h"
#include "platform/Paths.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/FileOpsText.h"
#include "scan/cleanup/RemovalRun.h"

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <memory>

using vex::GivenBack;
using vex::LeftItem;
// The tables below carry these vectors as columns, and addColumn and QFETCH pass values through
// the meta-type system, so both types are declared to it before a test uses them.
Q_DECLARE_METATYPE(QVector<GivenBack>)
Q_DECLARE_METATYPE(QVector<LeftItem>)

// The program's own font resolution: the forms' point sizes are pixels.
static void useFormFontResolution()
{
    // A value already set from outside is kept; an unset or empty one becomes 72, at which one
    // point is one pixel.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}
// Runs while the program loads, before the main of QTEST_MAIN creates the application. Set as late
// as initTestCase, the resolution would come after the application has started up its fonts.
Q_CONSTRUCTOR_FUNCTION(useFormFontResolution)

namespace {
// The wording for one file. The tables hand it in as the reason and expect it unchanged in a
// heading over one, but as kLinkedMany in a heading over two or more.
const QString kLinked = QStringLiteral("a link a clean-up made leads to it");
const QString kLinkedMany = QStringLiteral("links a clean-up made lead to them"); // the same said of many
// A reason with a path in it. It is used for a single file only, so it is expected back word for
// word.
const QString kUnread = QStringLiteral("the record of links made in /Users/al cannot be read");

const QString kLocked = QStringLiteral("the operation is not permitted");

// The middle field is the link's place, left empty here: the file has nowhere to go back to. The
// tables use two more shapes: a link with an empty reason is a file that went back, and a link
// with a reason is one that could not.
GivenBack stays(const QString &file, const QString &why) { return {file, QString(), why}; }
// The act picks the heading: Removal gives "not removed", Move "not moved", Link "not replaced by
// a link".
LeftItem left(const QString &path, const QString &why, LeftItem::Act act = LeftItem::Removal)
{
    return {path, why, act};
}

/// `reasons` reasons with `each` files apiece, as a removal of many
/// folders meets them.
QVector<GivenBack> many(int reasons, int each)
{
    // The reason carries the number r, so no two groups share a heading: many(30, 3) gives 90
    // files under 30 different reasons, with the files of one reason next to each other.
    QVector<GivenBack> out;
    for (int r = 0; r < reasons; ++r)
        for (int f = 0; f < each; ++f)
            out << stays(QStringLiteral("/Users/al/Movies/clip %1-%2.mov").arg(r).arg(f),
                         QStringLiteral("the folder %1 cannot be opened (the operation is not permitted)").arg(r));
    return out;
}
} // namespace

// Checks the notice from its words to its windows. The first tests compare the lines of
// vex::heldNotice, or the wording of vex::reasonOfMany behind its headings, with literal text; the
// last two put such lines into the real dialogs and measure them. Expected texts are English
// because initTestCase installs that catalogue for the whole run; the language test lays another
// one over it for a single call.
class TestHeldNotice : public QObject
{
    Q_OBJECT
    QTranslator m_english; // the plural forms of the interface's English
private slots:
    // Qt Test calls this once before the other slots. The font substitutes must be in place before
    // a dialog is measured, and the catalogue before a heading is counted, since "1 file stays"
    // and "3 files stay" are plural forms taken from it.
    void initTestCase()
    {
        addMacFontSubstitutes();
        QVERIFY(m_english.load(QStringLiteral(VEX_TR_DIR "/EN/LANG_EN.qm")));
        // Installing does not hand over ownership, so the translator is a member and lives as long
        // as the test object.
        QCoreApplication::installTranslator(&m_english);
    }
    // Each row gives the held files, the left items and the exact lines expected: a heading with
    // the count and the reason, then one bulleted line for each path.
    void eachReasonOnceWithItsFiles_data()
    {
        QTest::addColumn<QVector<GivenBack>>("files");
        QTest::addColumn<QVector<LeftItem>>("items");
        QTest::addColumn<QStringList>("lines");
        const QVector<LeftItem> none;
        QTest::newRow("three files, one reason")
            << QVector<GivenBack>{stays("/T/a.mov", kLinked), stays("/T/b.mov", kLinked), stays("/T/c.mov", kLinked)} << none
            << QStringList{"3 files stay: " + kLinkedMany, "\u2022 /T/a.mov", "\u2022 /T/b.mov",
                           "\u2022 /T/c.mov"};
        // Groups stand in the order their reason is first met, and a later file joins its earlier
        // group: a and c share a heading although b came between them.
        QTest::newRow("two reasons, in the order met")
            << QVector<GivenBack>{stays("/T/a", kLinked), stays("/T/b", kUnread), stays("/T/c", kLinked)} << none
            << QStringList{"2 files stay: " + kLinkedMany, "\u2022 /T/a", "\u2022 /T/c",
                           "1 file stays: " + kUnread, "\u2022 /T/b"};
        // The kind of outcome goes before the order of input. The file that merely stays is given
        // first but comes last, after the two that went back and the one that could not. An arrow
        // joins the two places of a file that went back; a file that stays names its link in
        // brackets.
        QTest::newRow("gone back first, then beside a link, then the others")
            << QVector<GivenBack>{stays("/T/held", kLinked), {"/T/in.app/x.mov", "/T/Movies/x.mov", "no room"},
                                  {"/T/y.mov", "/T/Movies/y.mov", QString()},
                                  {"/T/z.mov", "/T/Movies/z.mov", QString()}} << none
            << QStringList{"2 files went back to the places of the links a clean-up had made to them:",
                           "\u2022 /T/y.mov \u2192 /T/Movies/y.mov", "\u2022 /T/z.mov \u2192 /T/Movies/z.mov",
                           "1 file stays, as the link a clean-up made leads to it and it cannot go back there: no room",
                           "\u2022 /T/in.app/x.mov (link: /T/Movies/x.mov)",
                           "1 file stays: a link a clean-up made leads to it", "\u2022 /T/held"};
        QTest::newRow("hostile names and reasons")
            << QVector<GivenBack>{stays("/T/-rf \"$(id)\"\nx.mov", "it's\nodd"), stays("/T/`id`\u202Egpj.mov", "it's\nodd")} << none
            << QStringList{"2 files stay: it's\\nodd", "\u2022 /T/-rf \"$(id)\"\\nx.mov", "\u2022 /T/`id`\\u202egpj.mov"};
        QVector<GivenBack> lots;
        // The heading counts all 23 files, but only the first 20 are listed; the row then adds one
        // closing line for the other 23 - 20 = 3.
        QStringList lotsLines{"23 files stay: " + kLinkedMany};
        for (int i = 0; i < 23; ++i) {
            lots << stays(QString("/T/%1").arg(i), kLinked);
            if (i < 20)
                lotsLines << QString("\u2022 /T/%1").arg(i);
        }
        QTest::newRow("more files than a reason shows") << lots << none << (lotsLines << "\u2022 and 3 more");
        QTest::newRow("several items, one reason of their own")
            << QVector<GivenBack>{}
            << QVector<LeftItem>{left("/T/Beach.mov", kLocked), left("/T/-rf $(id)\nx", kLocked),
                                 left("/T/Caches", kLocked)}
            << QStringList{"3 items were not removed: " + kLocked, "\u2022 /T/Beach.mov", "\u2022 /T/-rf $(id)\\nx",
                           "\u2022 /T/Caches"};
        // Items are grouped by act first (removal, move, link) and by reason within it, whatever
        // order they came in; the held files follow. Items a and d share a reason with b but not
        // its act, so they get a heading of their own. The item with an empty reason gets no line
        // at all.
        QTest::newRow("items by what was not done, then the held files")
            << QVector<GivenBack>{stays("/T/held", kLinked)}
            << QVector<LeftItem>{left("/T/a", kLocked, LeftItem::Move), left("/T/b", kLocked),
                                 left("/T/c", "no room", LeftItem::Link), left("/T/d", kLocked, LeftItem::Move),
                                 left("/T/quiet", QString())}
            << QStringList{"1 item was not removed: " + kLocked, "\u2022 /T/b",
                           "2 items were not moved: " + kLocked, "\u2022 /T/a", "\u2022 /T/d",
                           "1 item was not replaced by a link: no room", "\u2022 /T/c",
                           "1 file stays: " + kLinked, "\u2022 /T/held"};
        // With nothing to tell there is no heading either, just an empty list.
        QTest::newRow("nothing") << QVector<GivenBack>{} << none << QStringList{};
    }
    void eachReasonOnceWithItsFiles()
    {
        QFETCH(QVector<GivenBack>, files);
        QFETCH(QVector<LeftItem>, items);
        QFETCH(QStringList, lines);
        QCOMPARE(vex::heldNotice(files, items), lines);
    }

    // A place reads as the program's rows and tips show it: without a
    // mapped root the machine's homes as the Mac's, under one without its
    // prefix; the file and the link of one line alike.
    void aPlaceReadsAsTheRowsShowIt_data()
    {
        // An empty root stands for the variable being unset, not for its being set to an empty
        // value.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QVector<GivenBack>>("files");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a home, no mapped root")
            << QString() << QVector<GivenBack>{stays("/home/al/Movies/-rf $(id).mov", kLinked)}
            << QStringList{"1 file stays: " + kLinked, "\u2022 /Users/al/Movies/-rf $(id).mov"};
        // The home of root is not under /home and has its own place on the Mac, /private/var/root.
        // The line break is still spelled out after the path is translated.
        QTest::newRow("root's home, no mapped root")
            << QString() << QVector<GivenBack>{stays("/root/Desktop/a\nb", kLinked)}
            << QStringList{"1 file stays: " + kLinked, "\u2022 /private/var/root/Desktop/a\\nb"};
        QTest::newRow("went back and beside its link, no mapped root")
            << QString()
            << QVector<GivenBack>{{"/home/al/Downloads/x.mov", "/home/al/Movies/x.mov", QString()},
                                  {"/root/A.app/y.mov", "/root/Movies/y.mov", "no room"}}
            << QStringList{"1 file went back to the place of the link a clean-up had made to it:",
                           "\u2022 /Users/al/Downloads/x.mov \u2192 /Users/al/Movies/x.mov",
                           "1 file stays, as the link a clean-up made leads to it and it cannot go back there: no room",
                           "\u2022 /private/var/root/A.app/y.mov (link: /private/var/root/Movies/y.mov)"};
        // Here only the prefix is taken off: "/tmp/mac root/Users/al/x" reads "/Users/al/x". The
        // root has a space in it, and the test does not create the folder, so the words come from
        // the path alone.
        QTest::newRow("a mapped root")
            << QStringLiteral("/tmp/mac root") << QVector<GivenBack>{stays("/tmp/mac root/Users/al/x", kLinked)}
            << QStringList{"1 file stays: " + kLinked, "\u2022 /Users/al/x"};
    }
    void aPlaceReadsAsTheRowsShowIt()
    {
        QFETCH(QString, root);
        QFETCH(QVector<GivenBack>, files);
        QFETCH(QStringList, lines);
        const QByteArray before = qgetenv("VEXILON_ROOT");
        // qgetenv gives an empty array both for an unset variable and for an empty one, so whether
        // it was set is kept apart, to restore exactly what was there.
        const bool had = qEnvironmentVariableIsSet("VEXILON_ROOT");
        if (root.isEmpty())
            qunsetenv("VEXILON_ROOT");
        else
            qputenv("VEXILON_ROOT", QFile::encodeName(root));
        // The lines are made while the root is in force but compared only after the environment is
        // restored: a failing QCOMPARE leaves the function at once and would hand the changed root
        // to the tests that follow.
        const QStringList got = vex::heldNotice(files);
        if (had)
            qputenv("VEXILON_ROOT", before);
        else
            qunsetenv("VEXILON_ROOT");
        QCOMPARE(got, lines);
    }

    // A heading over many says its reason of as many, in every language;
    // over one, and where the words do not change, the reason is as it was.
    void aReasonAgreesWithItsNumber_data()
    {
        // The reason column holds the English source text, which the test translates into the
        // row's language. The held column decides whether the paths go in as held files or as left
        // items, and so which heading is expected.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("heading");
        // A long reason where several words change with the number; the German rows for four and
        // for one show that pronoun, verbs and nouns all agree.
        const QByteArray named = "it bears the name of the file a made link leads to, which is no longer there, "
                                 "and may be that file saved anew";
        QTest::newRow("de four held by name")
            << "DE" << named << 4 << true
            << QString::fromUtf8("4 Dateien bleiben: sie tragen die Namen von Dateien, auf die angelegte Links "
                                 "verweisen und die nicht mehr dort sind, und könnten diese Dateien sein, neu gespeichert");
        QTest::newRow("de one held by name")
            << "DE" << named << 1 << true
            << QString::fromUtf8("1 Datei bleibt: sie trägt den Namen der Datei, auf die ein angelegter Link verweist "
                                 "und die nicht mehr dort ist, und könnte diese Datei sein, neu gespeichert");
        QTest::newRow("de two in use") << "DE" << QByteArray("it is in use") << 2 << false
                                       << QString::fromUtf8("2 Objekte wurden nicht entfernt: sie werden gerade verwendet");
        QTest::newRow("en three in use") << "EN" << QByteArray("it is in use") << 3 << false
                                         << "3 items were not removed: they are in use";
        QTest::newRow("en two made links") << "EN" << QByteArray("a made link may lead to it") << 2 << true
                                           << "2 files stay: made links may lead to them";
        // The ".." is a filled-in part of the sentence: the words around it turn plural while the
        // part itself is carried over unchanged.
        QTest::newRow("en a part of many") << "EN" << QByteArray("the path has a \"..\" component") << 2 << false
                                           << "2 items were not removed: the paths have a \"..\" component";
        QTest::newRow("fr two made links") << "FR" << QByteArray("a link a clean-up made leads to it") << 2 << true
                                           << QString::fromUtf8("2 fichiers restent : des liens créés par un nettoyage y mènent");
        QTest::newRow("it three moved links") << "IT" << QByteArray("the link is no longer in its place and may have been moved")
                                              << 3 << true
                                              << "3 file restano: i collegamenti non sono più al loro posto e potrebbero "
                                                 "essere stati spostati";
        QTest::newRow("es two not existing") << "ES" << QByteArray("it does not exist") << 2 << false
                                             << "2 elementos no se han eliminado: no existen";
        QTest::newRow("cn two made links") << "CN" << QByteArray("a made link may lead to it") << 2 << true
                                           << QString::fromUtf8("2 个文件保留: 可能有已创建的链接指向它们");
        // This wording has no singular to change, so even five items keep it as it is.
        QTest::newRow("en words of any number") << "EN" << QByteArray("permission denied") << 5 << false
                                                << "5 items were not removed: permission denied";
    }
    void aReasonAgreesWithItsNumber()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, reason);
        QFETCH(int, count);
        QFETCH(bool, held);
        QFETCH(QString, heading);
        QTranslator language;
        QVERIFY(language.load(QStringLiteral(VEX_TR_DIR "/") + lang + "/LANG_" + lang + ".qm"));
        // Qt asks the translator installed last first, so this language goes before the English
        // one that initTestCase installed.
        QCoreApplication::installTranslator(&language);
        // The reason as the module words it for one, in that language; a
        // reason with a part of its own gets the part as the module fills it.
        const QString why = reason.contains("\"..\"")
            ? QCoreApplication::translate("FileOps", "the path has a \"%1\" component").arg("..")
            : QCoreApplication::translate("FileOps", reason.constData());
        // All paths share one reason, so they fall under a single heading whose number is the
        // row's count.
        QVector<GivenBack> files;
        QVector<LeftItem> items;
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/T/%1").arg(i);
            if (held)
                files << stays(path, why);
            else
                items << left(path, why);
        }
        // Must run while the language is installed, since both the heading and the plural wording
        // depend on it. The translator is taken out again before the checks, so a failing one does
        // not leave it in place.
        const QStringList lines = vex::heldNotice(files, items);
        QCoreApplication::removeTranslator(&language);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), heading);
    }

    // A reason made of parts is said of many part by part; the module's own
    // reason for a busy item, so the reason and the table cannot drift apart.
    void aReasonOfPartsAgreesPartByPart()
    {
        const QString stopped = QCoreApplication::translate("FileOps", "it was stopped before the move was finished");
        // One reason is nested in another: the inner sentence fills %1 of the outer one. Both
        // halves must turn plural, "it was stopped" to "they were stopped" and "the item" to "each
        // item".
        const QString whole = QCoreApplication::translate("FileOps", "%1; part of the item went, its archive stays").arg(stopped);
        QCOMPARE(vex::reasonOfMany(whole, 2),
                 QString("they were stopped before the move was finished; part of each item went, its archive stays"));
        QCOMPARE(vex::reasonOfMany(vex::errorReason(EBUSY), 2), QString("they are in use"));
        // A count of one gives the reason back unchanged.
        QCOMPARE(vex::reasonOfMany(vex::errorReason(EBUSY), 1), QString("it is in use"));
    }

    // A name the file system holds that is not UTF-8 shows its bytes
    // spelled out, on its own line, never as a replacement character.
    void aNameThatIsNotUtf8()
    {
        // The byte e9 followed by a space and the byte ff are not valid UTF-8, and a real line
        // break follows them, so the name tests both kinds of spelling out at once.
        const QByteArray raw("/T/caf\xe9 \xff\n.mov");
        const QStringList lines = vex::heldNotice({stays(QFile::decodeName(raw), kLinked)});
        // One heading and one file: the line break in the name must not make a third line.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).startsWith("\u2022 /T/caf\\") && lines.at(1).endsWith("\\n.mov"), qPrintable(lines.at(1)));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QChar(0xFFFD)) && !line.contains('\n'), qPrintable(line));
    }

    // An item kept for its held files alone needs no line of its own.
    void anItemLeftForHeldFilesAlone()
    {
        // The report counts as left for its held files when its error is the very line
        // givenBackLine makes for the first of them. An error of another kind is news of its own
        // and must still be told, and so must a report whose file went back to its link's place.
        vex::RemoveReport r;
        r.givenBack = {stays("/T/a", kLinked)};
        r.error = vex::givenBackLine(r.givenBack.first());
        QVERIFY(vex::leftForHeldFiles(r));
        r.error = "the operation is not permitted";
        QVERIFY(!vex::leftForHeldFiles(r));
        r.givenBack = {{"/T/a", "/T/b", QString()}};
        QVERIFY(!vex::leftForHeldFiles(r));
    }

    // Many files and reasons: the notices the uninstaller and the clean-up
    // show stay within half the screen; the text scrolls, the button stays
    // below it and in sight, and no text is cut.
    void aLongNoticeScrollsWithinTheScreen_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::newRow("uninstaller") << "QUninstallFinishInfo";
        QTest::newRow("clean-up") << "QProgressInfo";
    }
    void aLongNoticeScrollsWithinTheScreen()
    {
        QFETCH(QString, notice);
        // With a heading over each three files this makes 120 lines, far more than half a screen
        // is meant to hold.
        const QVector<GivenBack> files = many(30, 3);
        // Owns whichever dialog the row asks for; the button is the dialog's own and must not be
        // used after it.
        std::unique_ptr<QPopupDialog> d;
        QPushButton *button = nullptr;
        if (notice == "QUninstallFinishInfo") {
            auto *u = new QUninstallFinishInfo;
            u->fitToLanguage();
            u->listNotRemoved(true, vex::heldNotice(files, {left("/Applications/Foo.app", kLocked)}));
            button = u->ButtonOkUninstall;
            d.reset(u);
        } else {
            auto *p = new QProgressInfo;
            // The clean-up's dialog gets its text as the program makes it: the held files travel
            // in the run, and completionSentence turns them into the notice.
            cleanup::RemovalRun run;
            run.givenBack = files;
            p->prepareCompletion(cleanup::completionSentence(run, 3, "12 KB"));
            button = p->ButtonOKRemove;
            d.reset(p);
        }
        d->show();
        // Sizes and places are read only once the window is up, when its layout has settled.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const QRect screen = d->screen()->availableGeometry();
        QVERIFY2(d->height() <= screen.height() / 2, qPrintable(QString("%1 of %2").arg(d->height()).arg(screen.height())));
        QVERIFY(screen.contains(d->frameGeometry()));
        const QList<QScrollArea *> areas = d->findChildren<QScrollArea *>();
        QCOMPARE(areas.size(), 1);
        // The scroll area and the button may sit in different parents, so both are mapped to the
        // dialog before they are compared.
        const QRect text(areas.first()->mapTo(d.get(), QPoint(0, 0)), areas.first()->size());
        const QRect ok(button->mapTo(d.get(), QPoint(0, 0)), button->size());
        // QRect::bottom() is the last row inside the rectangle: an area of height 100 starting at
        // 20 ends at 119.
        QVERIFY2(ok.top() >= text.bottom(), qPrintable(QString("%1 / %2").arg(ok.top()).arg(text.bottom())));
        QVERIFY(d->rect().contains(ok));
        QVERIFY(button->isVisible());
        // For text in a scroll area, misfits measures against the label's full size rather than
        // the part in view, and also asks that the area's shown part keeps clear of the buttons.
        // Scrolled-off text is therefore no misfit, but a line cut by its own label is.
        const QStringList misfits = textfit::misfits(d.get());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
        d->hide();
    }

    // The Trash's notice box (the tray agent's and the task mode's): a few
    // lines keep the box's size; more make it grow, no taller than half the
    // screen, beyond which the text scrolls; never is a line cut at the
    // text's lower edge as it opens, and the button stays below the text.
    void theTrashNoticeShowsWholeLines_data()
    {
        // Growing and scrolling are separate answers: eight items make the box taller without a
        // scroll bar, ninety need both.
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("two") << 2 << false << false;
        QTest::newRow("eight") << 8 << true << false;
        QTest::newRow("ninety") << 90 << true << true;
    }
    void theTrashNoticeShowsWholeLines()
    {
        QFETCH(int, items);
        QFETCH(bool, grows);
        QFETCH(bool, scrolls);
        QVector<LeftItem> left;
        for (int i = 0; i < items; ++i)
            left << LeftItem{QStringLiteral("/Users/al/.Trash/Beach %1.mov").arg(i), kLocked, LeftItem::Removal};
        const QStringList lines = vex::heldNotice({}, left);
        // These start as failures, so if the timer never finds the box the test cannot pass by
        // default.
        bool seen = false, cut = true;
        int scrollMax = -1;
        QRect text, ok, box;
        QSize size;
        // ShowMessage is expected to hold the test until the box is closed, so the measuring is
        // queued beforehand and runs from the box's own event loop. The results go into locals by
        // reference and are checked afterwards: a QVERIFY in here would leave only the lambda.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<ExtendedSmallMessageDlg *>(QApplication::activeModalWidget());
            if (!d)
                return;
            seen = true;
            size = d->size();
            box = d->rect();
            text = QRect(d->textEdit->mapTo(d, QPoint(0, 0)), d->textEdit->size());
            ok = QRect(d->OkButton->mapTo(d, QPoint(0, 0)), d->OkButton->size());
            // The maximum is above 0 just when the text is taller than its view.
            scrollMax = d->textEdit->verticalScrollBar()->maximum();
            // A line that starts within the text's view must end within it.
            const int view = d->textEdit->viewport()->height();
            const QTextDocument *doc = d->textEdit->document();
            cut = false;
            // Goes through the laid-out lines, not the paragraphs, since a long path may wrap into
            // several.
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
                    // A line's rectangle is relative to its block, so the block's position is
                    // added to compare it with the view, which opens at the top of the text. In a
                    // view 100 high, a line from 90 to 104 is cut, one from 86 to 100.4 passes by
                    // the half-pixel allowance, and one starting at 100 is wholly out of sight and
                    // does not count.
                    const QRectF line = b.layout()->lineAt(i).rect().translated(b.layout()->position());
                    cut = cut || (line.top() < view && line.bottom() > view + 0.5);
                }
            // Closes the box so that ShowMessage can return; everything needed from it has been
            // copied by now.
            d->OkButton->click();
        });
        pApp.ShowMessage(3, lines.join('\n'), lines.size(), "Empty Trash");
        QVERIFY(seen);
        QVERIFY2(!cut, qPrintable(QString("%1 high").arg(text.height())));
        QCOMPARE(scrollMax > 0, scrolls);
        // 177 is the height the box keeps for a few lines; anything taller counts as grown.
        QCOMPARE(size.height() > 177, grows);
        const int half = QGuiApplication::primaryScreen()->availableGeometry().height() / 2;
        // On a low screen half the height may be less than the box's usual size, which then is the
        // limit: 300 high allows 177, 1080 high allows 540.
        QVERIFY2(size.height() <= qMax(177, half), qPrintable(QString("%1 of %2").arg(size.height()).arg(half)));
        QVERIFY2(ok.top() >= text.bottom(), qPrintable(QString("%1 / %2").arg(ok.top()).arg(text.bottom())));
        QVERIFY(box.contains(ok) && box.contains(text));
    }
};

// Supplies main with an application object, which the dialogs need. The moc output is included
// below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHeldNotice)
#include "test_held_notice.moc"
