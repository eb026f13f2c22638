// An application uninstalled from the uninstaller window while a link made
// in place of a duplicate copy leads into it: the linked copy's bytes go
// back to the link's place, or stay with the reason when they cannot.
#include <QtTest>

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/HomeGlobals.h"
#include "common/UninstallerGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "platform/Environment.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/TestSupport.h"
#include "tests/uninstaller/UninstallerFixtures.h"
#include "uninstaller/DropArea.h"
#include "uninstaller/QUninstaller.h"

#include <QSaveFile>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace uninstfix;

namespace {
const QByteArray kMovie = "frames of the holiday\n";
const QString kClip = QStringLiteral("/Contents/Resources/clip.mov");

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}
bool reads(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
}
bool isFileHolding(const QString &path, const QByteArray &bytes)
{
    return !isLink(path) && reads(path, bytes);
}
/// Replaces `copy` by a link to `kept` as the clean-up does, and records it.
bool linkAsACleanUpDoes(const QString &copy, const QString &kept)
{
    const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
    return r.replaced && vex::recordMadeLinks({{copy, kept, r.keptDev, r.keptIno}});
}
} // namespace

class TestUninstallMadeLinks : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    QUninstaller *m_win = nullptr;
    QString r(const QString &mac) const { return m_root->path() + mac; }

    /// Uninstalls the bundle `app` through the drop page, every row of it checked.
    void uninstall(const QString &app)
    {
        m_win->m_pDropArea->clearDropArea();
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(app)});
        QWidget *target = m_win->m_pDropArea->pLabel;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        delete data;
        QTRY_VERIFY_WITH_TIMEOUT(!bUninstallerScan && m_win->m_ScriptThread.pendingCount() == 0
                                     && m_win->m_pDropArea->topLevelItemCount() == 1,
                                 60000);
        QCOMPARE(m_win->m_pDropArea->topLevelItem(0)->checkState(0), Qt::Checked);
        QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
        QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
    }

private slots:
    void initTestCase()
    {
        m_root = new vextest::ScopedRoot;
        GetUserName();
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
        m_win = new QUninstaller(nullptr);
        m_win->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_win));
    }
    void cleanupTestCase()
    {
        delete m_win;
        delete m_root;
    }
    void init()
    {
        QPopupDialog::clearQueuedAnswers();
        // The record and the log of its changes.
        const QDir state(vex::ownStateFolder());
        for (const QString &name : state.entryList({"MadeLinks.*"}, QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(state.filePath(name)));
    }

    // Two applications hold the same file; the one holding the kept copy is
    // uninstalled. The names sort either way round.
    void keptCopysApplicationUninstalled_data()
    {
        QTest::addColumn<QString>("keptApp");
        QTest::addColumn<QString>("linkApp");
        QTest::addColumn<QString>("hindrance");
        const QString a = QStringLiteral("/Applications/Alpha -$(touch pwned).app");
        const QString z = QStringLiteral("/Applications/Zulu `id` \"q\"\n.app");
        QTest::newRow("kept copy in the first name") << a << z << "";
        QTest::newRow("kept copy in the last name") << z << a << "";
        QTest::newRow("link's folder not writable") << a << z << "read-only";
        QTest::newRow("link's folder another user's") << a << z << "other user";
        QTest::newRow("link on another volume") << a << "/Volumes/Spare/Zulu 'q'.app" << "other volume";
    }
    void keptCopysApplicationUninstalled()
    {
        QFETCH(QString, keptApp);
        QFETCH(QString, linkApp);
        QFETCH(QString, hindrance);
        if (!hindrance.isEmpty() && hindrance != "read-only" && ::geteuid() != 0)
            QSKIP("another user's folder and a second volume need root");
        std::unique_ptr<vextest::TestMount> volume;
        if (hindrance == "other volume") {
            const QString why = vextest::privateMountNamespace();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(QDir().mkpath(r("/Volumes/Spare")));
            QCOMPARE(::mount("tmpfs", QFile::encodeName(r("/Volumes/Spare")).constData(), "tmpfs", 0, "size=1m"), 0);
        }
        const auto unmount = qScopeGuard([&] {
            if (hindrance == "other volume")
                ::umount2(QFile::encodeName(r("/Volumes/Spare")).constData(), MNT_DETACH);
        });
        const QString kept = r(keptApp), other = r(linkApp);
        makeBundle(kept);
        makeBundle(other);
        touch(kept + kClip);
        touch(other + kClip);
        for (const QString &c : {kept + kClip, other + kClip}) {
            QFile f(c);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kMovie) == kMovie.size());
        }
        QVERIFY(linkAsACleanUpDoes(other + kClip, kept + kClip));
        const QByteArray linkFolder = QFile::encodeName(other + "/Contents/Resources");
        if (hindrance == "read-only")
            QCOMPARE(::chmod(linkFolder.constData(), 0555), 0);
        if (hindrance == "other user")
            QCOMPARE(::chown(linkFolder.constData(), 4242, 4242), 0);

        uninstall(kept);

        const QString placeOfBytes = hindrance.isEmpty() ? other + kClip : kept + kClip;
        QVERIFY(isFileHolding(placeOfBytes, kMovie));
        QVERIFY(reads(other + kClip, kMovie));
        if (hindrance.isEmpty()) {
            // The bytes went back: nothing of the application is left, and no
            // link of the record leads anywhere any more.
            QVERIFY(!QFileInfo::exists(kept));
            QVERIFY(m_win->m_lastFailures.isEmpty());
            QVERIFY(vex::liveMadeLinks().isEmpty());
        } else {
            // The file stays, named with the reason; the rest of the item went.
            QVERIFY(isLink(other + kClip));
            QVERIFY(!QFileInfo::exists(kept + "/Contents/Info.plist"));
            QCOMPARE(m_win->m_lastFailures.size(), 1);
            QCOMPARE(m_win->m_lastFailures.first().first, kept);
            const QString why = m_win->m_lastFailures.first().second;
            QVERIFY2(why.contains(kept + kClip), qPrintable(why));
            const char *reason = hindrance == "read-only" ? "no right to write"
                : hindrance == "other user"               ? "not the user's own"
                                                          : "another volume";
            QVERIFY2(why.contains(reason), qPrintable(why));
            QCOMPARE(vex::liveMadeLinks().size(), 1);
        }
        QVERIFY(!QFileInfo::exists(r("/pwned")));
        ::chmod(linkFolder.constData(), 0755);
        ::chown(linkFolder.constData(), ::geteuid(), ::getegid());
        QVERIFY(vex::removePath(other).gone && vex::removePath(kept).gone);
    }

    // Three applications held the file; two were made links to the third.
    // When the third goes, one link's place takes the file and the other
    // link leads there, and so does the record.
    void severalLinksLeadToTheOneThatTakesTheFile()
    {
        const QString kept = r("/Applications/Kept.app"), first = r("/Applications/First -x.app"),
                      second = r("/Applications/Second\\.app");
        for (const QString &app : {kept, first, second}) {
            makeBundle(app);
            touch(app + kClip);
            QFile f(app + kClip);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kMovie) == kMovie.size());
        }
        QVERIFY(linkAsACleanUpDoes(first + kClip, kept + kClip));
        QVERIFY(linkAsACleanUpDoes(second + kClip, kept + kClip));
        uninstall(kept);
        QVERIFY(!QFileInfo::exists(kept));
        const bool firstTook = !isLink(first + kClip);
        const QString took = (firstTook ? first : second) + kClip, leads = (firstTook ? second : first) + kClip;
        QVERIFY(isFileHolding(took, kMovie));
        QCOMPARE(QFile::symLinkTarget(leads), took);
        QVERIFY(reads(leads, kMovie));
        const QVector<vex::MadeLink> record = vex::liveMadeLinks();
        QCOMPARE(record.size(), 1);
        QCOMPARE(record.first().link, leads);
        QCOMPARE(record.first().target, took);
        QVERIFY(m_win->m_lastFailures.isEmpty());
    }

    // An application whose own two copies were linked goes whole: every
    // link to the file goes with it.
    void applicationWithItsOwnCopiesLinkedGoesWhole()
    {
        const QString app = r("/Applications/Twice -n.app");
        makeBundle(app);
        touch(app + kClip);
        touch(app + "/Contents/Resources/again/clip.mov");
        QVERIFY(linkAsACleanUpDoes(app + "/Contents/Resources/again/clip.mov", app + kClip));
        uninstall(app);
        QVERIFY(!QFileInfo::exists(app));
        QVERIFY(m_win->m_lastFailures.isEmpty());
    }

    // Two of the user's copies were made links to a file of an application;
    // then the user renamed or moved one of them, or an editor saved the
    // file anew (a new file renamed over it), at its place or through a
    // link. The application is uninstalled. A link no longer at its place
    // may have been moved and would lead nowhere: the file stays, named with
    // the reason. A file saved anew is still the links' file: it goes back
    // to one of them, the other leads there, and the record follows it.
    void aLinkMovedOrItsFileSavedAnew_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("inWindow"); // else by a removal as the uninstaller runs it
        QTest::newRow("link renamed") << "renamed" << false;
        QTest::newRow("link moved into another folder") << "moved" << false;
        QTest::newRow("link moved, uninstalled in the window") << "moved" << true;
        QTest::newRow("file saved anew") << "saved" << false;
        QTest::newRow("file saved anew through the link") << "saved through the link" << false;
        QTest::newRow("saved through the link, uninstalled in the window") << "saved through the link" << true;
    }
    void aLinkMovedOrItsFileSavedAnew()
    {
        QFETCH(QString, change);
        QFETCH(bool, inWindow);
        const QString home = vex::homeOf(::getuid());
        const QString app = r("/Applications/Kept -$(touch pwned).app"), kept = app + kClip;
        const QString clip = home + "/Movies/clip `id`.mov", other = home + "/Documents/-rf clip\n.mov";
        const auto cleanUp = qScopeGuard([&] {
            for (const QString &f : {app, home + "/Movies", home + "/Documents"})
                QDir(f).removeRecursively();
        });
        makeBundle(app);
        for (const QString &c : {kept, clip, other}) {
            QVERIFY(QDir().mkpath(QFileInfo(c).path()));
            QFile f(c);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kMovie) == kMovie.size());
        }
        QVERIFY(madelinks::linkAsACleanUpDoes(clip, kept));
        QVERIFY(madelinks::linkAsACleanUpDoes(other, kept));

        // Each place of the user's, as the change leaves it, and what it reads.
        QMap<QString, QByteArray> places{{clip, kMovie}, {other, kMovie}};
        const QByteArray cut = "frames of the holiday, cut\n";
        const bool saved = change.startsWith("saved");
        if (saved) {
            struct stat was, now;
            QCOMPARE(::stat(QFile::encodeName(kept).constData(), &was), 0);
            QSaveFile f(change == "saved" ? kept : clip);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(cut) == cut.size() && f.commit());
            QCOMPARE(::stat(QFile::encodeName(kept).constData(), &now), 0);
            QVERIFY(now.st_ino != was.st_ino && isLink(clip));
            places = {{clip, cut}, {other, cut}};
        } else {
            const QString to = change == "renamed" ? home + "/Movies/holiday $(x).mov"
                                                   : home + "/Documents/Trips/clip `id`.mov";
            QVERIFY(QDir().mkpath(QFileInfo(to).path()));
            QCOMPARE(::rename(QFile::encodeName(clip).constData(), QFile::encodeName(to).constData()), 0);
            places.remove(clip);
            places.insert(to, kMovie);
        }

        QString notice;
        if (inWindow) {
            uninstall(app);
            for (const auto &failure : qAsConst(m_win->m_lastFailures))
                notice += failure.first + ": " + failure.second + "\n";
        } else {
            notice = vex::removePath(app).error;
        }

        for (auto it = places.constBegin(); it != places.constEnd(); ++it)
            QVERIFY2(madelinks::readThrough(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(!QFileInfo::exists(r("/pwned")));
        if (saved) {
            // Gone whole; no place leads into it any more.
            QVERIFY2(notice.isEmpty(), qPrintable(notice));
            QVERIFY(!QFileInfo::exists(app));
            QVERIFY2(madelinks::givenBackWhole(places.keys(), cut).isEmpty(),
                     qPrintable(madelinks::givenBackWhole(places.keys(), cut)));
        } else {
            // The file stays where the moved link still leads, and so do the
            // entries: the rest of the application went.
            QVERIFY(isFileHolding(kept, kMovie));
            QVERIFY(!QFileInfo::exists(app + "/Contents/Info.plist"));
            QVERIFY2(notice.contains(kept) && notice.contains("no longer in its place"), qPrintable(notice));
            QCOMPARE(vex::recordedMadeLinks().size(), 2);
        }
    }
};

QTEST_MAIN(TestUninstallMadeLinks)
#include "test_uninstall_made_links.moc"
