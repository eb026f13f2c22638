// The results window's clean-up asked to quit from outside (a SIGTERM, caught
// as the program catches it) while the duplicate phase links 400 pairs of
// 64 KiB: the progress window says the clean-up is ending until the end, the
// pair under way is the last one touched, every link made is on the record,
// and the application leaves its event loop with no notice of a stopped run. A process quits once, so this program
// holds this one case.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/RunsUnderWay.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/trees/ResultRow.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/cleanup/DialogSpy.h"
#include "tests/scan/ScanTestSupport.h"
#include "tests/support/MadeLinkChecks.h"
#include "common/HomeGlobals.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <ctime>
#include <unistd.h>

using namespace cleanuptest;
using namespace ResultRow;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestQuitDuringCleanup : public QObject
{
    Q_OBJECT
private slots:
    void aQuitEndsTheDuplicatePhaseAfterThePairUnderWay()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        runs::quitOnSignals("test_quit_during_cleanup");
        const int pairs = 400;
        const int underWay = 100; // the pair being linked when the signal comes
        QStringList copies, kept;
        QVector<QByteArray> bytes;
        QTreeWidgetItem *root = MakeGroupRow(scan.treeWidgetDuplicate, QStringLiteral("group"), RowDuplicate, 0);
        root->setText(ColParentId, QString());
        SetCheck(root, Qt::PartiallyChecked);
        for (int i = 0; i < pairs; ++i) {
            // Each pair its own 64 KiB, so a link to another pair's file shows.
            bytes << QByteArray::number(i).rightJustified(8, '-').repeated(8192);
            kept << t.file(QString("/Users/tester/Pictures/kept $(id)/%1").arg(i), bytes.last());
            copies << t.file(QString("/Users/tester/Downloads/-rf `copy`\n%1").arg(i), bytes.last());
            QTreeWidgetItem *g = new QTreeWidgetItem(root);
            g->setText(ColRowId, QString::number(FirstDuplicateSet + 1 + i));
            g->setText(ColParentId, "33");
            SetCheck(g, Qt::PartiallyChecked);
            for (const QString &p : {kept.last(), copies.last()}) {
                FileRow r;
                r.name = p.mid(p.lastIndexOf('/') + 1);
                r.path = p;
                r.bytes = bytes.last().size();
                r.category = CategoryDuplicate;
                QTreeWidgetItem *row = MakeFileRow(g, r);
                SetCheck(row, p == kept.last() ? Qt::Unchecked : Qt::Checked);
                row->setText(ColKeepFlag, p == kept.last() ? "1" : "0");
                row->setText(ColEntrySize, QString::number(r.bytes));
                row->setText(ColLayoutCode, "1");
            }
        }

        // On the worker's thread, as the pair under way begins: the signal
        // goes, and the step waits until the program has taken it in.
        std::atomic<int> begun{0};
        connect(scan.m_RemoveFileThread, &QThreadRemoveFile::IsCopy, scan.m_RemoveFileThread,
                [&begun, underWay] {
                    if (begun++ != underWay)
                        return;
                    ::kill(::getpid(), SIGTERM);
                    const timespec moment{0, 2000000};
                    while (!bRiroZuzedovStop)
                        ::nanosleep(&moment, nullptr);
                },
                Qt::DirectConnection);
        DialogSpy spy({"QSlimsWarning"});
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        scan.OnSlimsFiles();
        // Ends when the application quits (every event loop ends then).
        bool waitedTooLong = false;
        QEventLoop untilQuit;
        QTimer::singleShot(120000, &untilQuit, [&] {
            waitedTooLong = true;
            untilQuit.quit();
        });
        untilQuit.exec();
        QVERIFY(!waitedTooLong);
        QTRY_VERIFY_WITH_TIMEOUT(!scan.m_RemoveFileThread->isRunning(), 60000);

        // Each pair counted: those before the signal linked, the one under
        // way linked whole or left as it was, none after it touched.
        QStringList wrong;
        int linked = 0;
        for (int i = 0; i < pairs; ++i) {
            const bool link = isLink(copies.at(i));
            linked += link ? 1 : 0;
            if (link && QFile::symLinkTarget(copies.at(i)) != kept.at(i))
                wrong << QString("%1 leads elsewhere").arg(i);
            else if (!link && i < underWay)
                wrong << QString("%1 was not linked before the signal").arg(i);
            else if (!link && readFile(copies.at(i)) != bytes.at(i))
                wrong << QString("%1 is not as it was").arg(i);
            else if (link && i > underWay)
                wrong << QString("%1 linked after the signal").arg(i);
            if (link)
                t.forget(copies.at(i));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(", ")));
        QVERIFY2(madelinks::unrecordedLink(copies).isEmpty(), qPrintable(madelinks::unrecordedLink(copies)));
        QCOMPARE(vex::recordedMadeLinks().size(), linked);
        t.verify({});
        // The window says so until the program is gone, with no notice of
        // a stopped run to lay out first.
        QVERIFY(scan.ProgressInfoDialog->isVisible());
        QCOMPARE(scan.ProgressInfoDialog->LabelComplete->text(), QString("Ending the clean-up..."));
        QCOMPARE(spy.shown, QStringList{"QSlimsWarning"});
    }
};

QTEST_MAIN(TestQuitDuringCleanup)
#include "test_quit_during_cleanup.moc"
