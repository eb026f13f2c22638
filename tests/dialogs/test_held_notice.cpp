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
#include "platform/fileops/HeldNotice.h"
#include "scan/cleanup/RemovalRun.h"

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <memory>

using vex::GivenBack;
using vex::LeftItem;
Q_DECLARE_METATYPE(QVector<GivenBack>)
Q_DECLARE_METATYPE(QVector<LeftItem>)

// The program's own font resolution: the forms' point sizes are pixels.
static void useFormFontResolution()
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}
Q_CONSTRUCTOR_FUNCTION(useFormFontResolution)

namespace {
const QString kLinked = QStringLiteral("a link a clean-up made leads to it");
const QString kUnread = QStringLiteral("the record of links made in /Users/al cannot be read");

const QString kLocked = QStringLiteral("the operation is not permitted");

GivenBack stays(const QString &file, const QString &why) { return {file, QString(), why}; }
LeftItem left(const QString &path, const QString &why, LeftItem::Act act = LeftItem::Removal)
{
    return {path, why, act};
}

/// `reasons` reasons with `each` files apiece, as a removal of many
/// folders meets them.
QVector<GivenBack> many(int reasons, int each)
{
    QVector<GivenBack> out;
    for (int r = 0; r < reasons; ++r)
        for (int f = 0; f < each; ++f)
            out << stays(QStringLiteral("/Users/al/Movies/clip %1-%2.mov").arg(r).arg(f),
                         QStringLiteral("the folder %1 cannot be opened (the operation is not permitted)").arg(r));
    return out;
}
} // namespace

class TestHeldNotice : public QObject
{
    Q_OBJECT
    QTranslator m_english; // the plural forms of the interface's English
private slots:
    void initTestCase()
    {
        addMacFontSubstitutes();
        QVERIFY(m_english.load(QStringLiteral(VEX_TR_DIR "/EN/LANG_EN.qm")));
        QCoreApplication::installTranslator(&m_english);
    }
    void eachReasonOnceWithItsFiles_data()
    {
        QTest::addColumn<QVector<GivenBack>>("files");
        QTest::addColumn<QVector<LeftItem>>("items");
        QTest::addColumn<QStringList>("lines");
        const QVector<LeftItem> none;
        QTest::newRow("three files, one reason")
            << QVector<GivenBack>{stays("/T/a.mov", kLinked), stays("/T/b.mov", kLinked), stays("/T/c.mov", kLinked)} << none
            << QStringList{"3 files stay: a link a clean-up made leads to it", "\u2022 /T/a.mov", "\u2022 /T/b.mov",
                           "\u2022 /T/c.mov"};
        QTest::newRow("two reasons, in the order met")
            << QVector<GivenBack>{stays("/T/a", kLinked), stays("/T/b", kUnread), stays("/T/c", kLinked)} << none
            << QStringList{"2 files stay: a link a clean-up made leads to it", "\u2022 /T/a", "\u2022 /T/c",
                           "1 file stays: " + kUnread, "\u2022 /T/b"};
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
        QStringList lotsLines{"23 files stay: a link a clean-up made leads to it"};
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
        QTest::newRow("items by what was not done, then the held files")
            << QVector<GivenBack>{stays("/T/held", kLinked)}
            << QVector<LeftItem>{left("/T/a", kLocked, LeftItem::Move), left("/T/b", kLocked),
                                 left("/T/c", "no room", LeftItem::Link), left("/T/d", kLocked, LeftItem::Move),
                                 left("/T/quiet", QString())}
            << QStringList{"1 item was not removed: " + kLocked, "\u2022 /T/b",
                           "2 items were not moved: " + kLocked, "\u2022 /T/a", "\u2022 /T/d",
                           "1 item was not replaced by a link: no room", "\u2022 /T/c",
                           "1 file stays: " + kLinked, "\u2022 /T/held"};
        QTest::newRow("nothing") << QVector<GivenBack>{} << none << QStringList{};
    }
    void eachReasonOnceWithItsFiles()
    {
        QFETCH(QVector<GivenBack>, files);
        QFETCH(QVector<LeftItem>, items);
        QFETCH(QStringList, lines);
        QCOMPARE(vex::heldNotice(files, items), lines);
    }

    // A name the file system holds that is not UTF-8 shows its bytes
    // spelled out, on its own line, never as a replacement character.
    void aNameThatIsNotUtf8()
    {
        const QByteArray raw("/T/caf\xe9 \xff\n.mov");
        const QStringList lines = vex::heldNotice({stays(QFile::decodeName(raw), kLinked)});
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).startsWith("\u2022 /T/caf\\") && lines.at(1).endsWith("\\n.mov"), qPrintable(lines.at(1)));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QChar(0xFFFD)) && !line.contains('\n'), qPrintable(line));
    }

    // An item kept for its held files alone needs no line of its own.
    void anItemLeftForHeldFilesAlone()
    {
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
        const QVector<GivenBack> files = many(30, 3);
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
            cleanup::RemovalRun run;
            run.givenBack = files;
            p->prepareCompletion(cleanup::completionSentence(run, 3, "12 KB"));
            button = p->ButtonOKRemove;
            d.reset(p);
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const QRect screen = d->screen()->availableGeometry();
        QVERIFY2(d->height() <= screen.height() / 2, qPrintable(QString("%1 of %2").arg(d->height()).arg(screen.height())));
        QVERIFY(screen.contains(d->frameGeometry()));
        const QList<QScrollArea *> areas = d->findChildren<QScrollArea *>();
        QCOMPARE(areas.size(), 1);
        const QRect text(areas.first()->mapTo(d.get(), QPoint(0, 0)), areas.first()->size());
        const QRect ok(button->mapTo(d.get(), QPoint(0, 0)), button->size());
        QVERIFY2(ok.top() >= text.bottom(), qPrintable(QString("%1 / %2").arg(ok.top()).arg(text.bottom())));
        QVERIFY(d->rect().contains(ok));
        QVERIFY(button->isVisible());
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
        bool seen = false, cut = true;
        int scrollMax = -1;
        QRect text, ok, box;
        QSize size;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<ExtendedSmallMessageDlg *>(QApplication::activeModalWidget());
            if (!d)
                return;
            seen = true;
            size = d->size();
            box = d->rect();
            text = QRect(d->textEdit->mapTo(d, QPoint(0, 0)), d->textEdit->size());
            ok = QRect(d->OkButton->mapTo(d, QPoint(0, 0)), d->OkButton->size());
            scrollMax = d->textEdit->verticalScrollBar()->maximum();
            // A line that starts within the text's view must end within it.
            const int view = d->textEdit->viewport()->height();
            const QTextDocument *doc = d->textEdit->document();
            cut = false;
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
                    const QRectF line = b.layout()->lineAt(i).rect().translated(b.layout()->position());
                    cut = cut || (line.top() < view && line.bottom() > view + 0.5);
                }
            d->OkButton->click();
        });
        pApp.ShowMessage(3, lines.join('\n'), lines.size(), "Empty Trash");
        QVERIFY(seen);
        QVERIFY2(!cut, qPrintable(QString("%1 high").arg(text.height())));
        QCOMPARE(scrollMax > 0, scrolls);
        QCOMPARE(size.height() > 177, grows);
        const int half = QGuiApplication::primaryScreen()->availableGeometry().height() / 2;
        QVERIFY2(size.height() <= qMax(177, half), qPrintable(QString("%1 of %2").arg(size.height()).arg(half)));
        QVERIFY2(ok.top() >= text.bottom(), qPrintable(QString("%1 / %2").arg(ok.top()).arg(text.bottom())));
        QVERIFY(box.contains(ok) && box.contains(text));
    }
};

QTEST_MAIN(TestHeldNotice)
#include "test_held_notice.moc"
