// The volume watch: which volumes count as removable and new, what the junk
// clean-up removes at the top of a real removable mount, and the ways the
// mode ends, down to a start of the program with its task name.
#include "common/Globals.h"
#include "dialogs/QPopupDialog.h"
#include "platform/Plist.h"
#include "tasks/QProcessProgressBar.h"
#include "tasks/VolumeWatch.h"
#include "tasks/VolumeWatchMode.h"
#include "tests/support/TestSupport.h"
#include "tests/tasks/TaskFixture.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <unistd.h>

using namespace tasktest;

namespace {
// This is the path as the code under test sees it; fx.host() turns it into the real path below the
// fixture root. The volume list holds one path per line, so the name must fit on one line.
const QString kStick = QStringLiteral("/Volumes/") + hostileName("Stick");

// The junk of one volume top, and what must stay beside it. Of ".Trashes"
// only the running user's folder is emptied.
const QStringList kJunk{".Spotlight-V100", ".DS_Store", ".fseventsd", "Thumbs.db", "RECYCLED"};

// The running user's (real uid) Trash folder of a volume, and another user's.
QString ownTrash(const QString &vol)
{
    return vol + "/.Trashes/" + QString::number(::getuid());
}
QString otherTrash(const QString &vol)
{
    // Any id other than the runner's will do: 501 normally, or 502 when the tests themselves run
    // as 501.
    return vol + "/.Trashes/" + QString::number(::getuid() == 501 ? 502 : 501);
}

bool emptyFolder(const QString &hostPath)
{
    // Listing a missing folder also gives no entries, so the folder's existence is checked first.
    // lstat() keeps a link to an empty folder from passing as an emptied one, and QDir::System
    // makes broken links count as entries.
    struct stat st;
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && QDir(hostPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

// Plants one volume with both the junk and its look-alikes. A name added here needs its
// counterpart in kJunk and junkGone() if it must go, or in keptIntact() if it must stay.
void makeVolume(const Fixture &fx, const QString &vol)
{
    fx.file(ownTrash(vol) + "/old file");
    fx.file(ownTrash(vol) + "/" + hostileName("-rf") + "/.hidden");
    fx.file(otherTrash(vol) + "/theirs");
    fx.file(vol + "/.Spotlight-V100/Store-V2/index");
    fx.file(vol + "/.DS_Store");
    // The link itself has to go while its target stays, which outsideIntact() checks later.
    fx.link(fx.outside() + "/keep", vol + "/.fseventsd");   // a link under a junk name
    fx.file(vol + "/Thumbs.db");
    fx.file(vol + "/RECYCLED/INFO2");
    fx.link(fx.outside() + "/keep", ownTrash(vol) + "/to outside");
    // Below the top, dot-underscore files and anything else stay.
    fx.file(vol + "/sub/.DS_Store");
    fx.file(vol + "/sub/Thumbs.db");
    fx.file(vol + "/._photo.jpg");
    fx.file(vol + "/" + hostileName("-rf"));
    // The name is put together as bytes because it is not valid UTF-8 and a QString could not
    // carry it unchanged.
    writeBytes(QFile::encodeName(fx.host(vol)) + "/caf\xe9\xff.txt");
}

// True when each junk name is gone and the user's own Trash folder still exists but is empty. The
// negation is weaker: it says that at least one piece is left, not that nothing was removed.
bool junkGone(const Fixture &fx, const QString &vol)
{
    for (const QString &name : kJunk)
        if (existsNoFollow(fx.host(vol + "/" + name)))
            return false;
    return emptyFolder(fx.host(ownTrash(vol)));
}

// Covers what a clean-up must spare: junk names below the top, the dot-underscore file, awkward
// names, the link targets outside the root and the other user's Trash. It holds before a clean-up
// as well, so the tests pair it with junkGone().
bool keptIntact(const Fixture &fx, const QString &vol)
{
    return QFileInfo::exists(fx.host(vol + "/sub/.DS_Store")) && QFileInfo::exists(fx.host(vol + "/sub/Thumbs.db"))
           && QFileInfo::exists(fx.host(vol + "/._photo.jpg")) && QFileInfo::exists(fx.host(vol + "/" + hostileName("-rf")))
           && existsNoFollow(QFile::encodeName(fx.host(vol)) + "/caf\xe9\xff.txt") && fx.outsideIntact()
           && QFileInfo::exists(fx.host(otherTrash(vol) + "/theirs"));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one: a list written with no volumes
    // reads as an empty array, a list never written as "<missing>".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// This user's list (another user's is never read).
QString ownListName()
{
    return vextest::ownRecordPath("/var/tmp/.OldVolumeList");
}

QByteArray listFile(const Fixture &fx)
{
    return readAll(fx.host(ownListName()));
}

using vextest::ScopedEnv;

// Acts once on the first shown top-level widget of class T: the test's way
// of answering a dialog that the code under test creates and runs itself.
template <class T>
void whenShown(std::function<void(T *)> act)
{
    // The dialog does not exist yet when this is called, and the code that creates it blocks until
    // it is closed. The timer therefore has to be set up beforehand, and it fires from inside the
    // dialog's own event loop. It belongs to qApp, so it outlives this function.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) {
                // Stopping first keeps act from running twice if it starts an event loop of its
                // own. deleteLater() rather than delete keeps this lambda and its captured act
                // alive until the call has returned.
                timer->stop();
                timer->deleteLater();
                act(t);
                return;
            }
        }
    });
    timer->start();
}
} // namespace

class TestVolumeWatch : public QObject
{
    Q_OBJECT
private slots:
    // The delay is set to zero for this process; the program started in the last test is a
    // separate process and keeps its own.
    void initTestCase() { volwatch::setSettleDelayMs(0); }

    // The system version chooses which line decides. In these rows 10.9 and 10.11 go by
    // "Ejectable", while 10.8, 10.12, 10.15 and 11.2 go by "Removable Media".
    void infoVerdicts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("optical");
        const QString rm = "   Removable Media:           Removable", fixed = "   Removable Media:           Fixed";
        const QString ej = "   Ejectable:                 Yes";
        // The media is "Fixed", yet the verdict is true because "Ejectable: Yes" decides on this
        // version. The 10.8.5 row below has the same two lines and gives false.
        QTest::newRow("10.9.5 ejectable") << "10.9.5" << QStringList{fixed, ej} << true << false << false;
        QTest::newRow("10.11 not ejectable") << "10.11.6" << QStringList{rm, "   Ejectable:   No"} << false << false << false;
        QTest::newRow("10.12.6 removable") << "10.12.6" << QStringList{rm} << true << false << false;
        // The value has to be the word "Removable": "Yes" does not count, and the "Ejectable" line
        // is no help on this version.
        QTest::newRow("11.2 removable media Yes") << "11.2" << QStringList{"   Removable Media:   Yes", ej} << false << false << false;
        QTest::newRow("10.8.5 uses removable media") << "10.8.5" << QStringList{fixed, ej} << false << false << false;
        // The verdicts are independent, so a disk image is removable as well. A caller that wants
        // real media must ask both questions.
        QTest::newRow("disk image") << "10.15" << QStringList{"   Protocol:   Disk Image", rm} << true << true << false;
        QTest::newRow("USB") << "10.15" << QStringList{"   Protocol:   USB", rm} << true << false << false;
        QTest::newRow("DVD+R DL") << "10.15" << QStringList{"   Optical Drive Type:   DVD+R DL"} << false << false << true;
        QTest::newRow("CD-ROM") << "10.15" << QStringList{"   Optical Drive Type:   CD-ROM"} << false << false << true;
        QTest::newRow("unknown optical type") << "10.15" << QStringList{"   Optical Drive Type:   BD-RE"} << false << false << false;
        QTest::newRow("no output") << "10.15" << QStringList{} << false << false << false;
    }
    void infoVerdicts()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, lines);
        // QTEST compares with the named column of the current row, which is why the three expected
        // values are not fetched above.
        QTEST(volwatch::removableByInfo(lines, version), "removable");
        QTEST(volwatch::diskImageByInfo(lines), "image");
        QTEST(volwatch::opticalByInfo(lines), "optical");
    }

    void changeAndListFile()
    {
        // The first argument is the old list, the second the present one. The result is true when
        // the present list has a volume that the old one lacks, whatever the order.
        const QStringList a{"/Volumes/A"}, ab{"/Volumes/A", "/Volumes/B"};
        QVERIFY(!GetChangeInVolumeFolder(ab, a));                     // an unmounted volume is no change
        QVERIFY(GetChangeInVolumeFolder(a, {"/Volumes/a"}));          // case counts
        // Two empty lists are a special case and count as a change, although no volume is new.
        QVERIFY(GetChangeInVolumeFolder({}, {}));
        QVERIFY(!GetChangeInVolumeFolder(ab, {"/Volumes/B", "/Volumes/A"}));
        QVERIFY(GetChangeInVolumeFolder(a, ab));

        Fixture fx;
        QCOMPARE(GetOldVolumeList(), QStringList());   // no file yet
        // The empty path is dropped, while the blanks at both ends of the other name are part of
        // it and must reach the file.
        WriteToFileVolumeList({"", kStick, "/Volumes/ Blank "});
        QCOMPARE(listFile(fx), QFile::encodeName(kStick) + "\n/Volumes/ Blank \n");
        // Blank lines at the start and in the middle are skipped on reading and yield no empty
        // paths.
        fx.file(ownListName(), "\n/Volumes/A\n\n\n/Volumes/B\n");
        QCOMPARE(GetOldVolumeList(), ab);
        QCOMPARE(QFileInfo(fx.host(ownListName())).permissions() & QFile::WriteOther, QFile::Permissions());

        // A link planted at the list's name is neither read nor written through.
        QFile::remove(fx.host(ownListName()));
        // The target holds a well-formed list, so following the link would return /Volumes/A. The
        // empty result below shows that it was not read.
        writeBytes(QFile::encodeName(fx.outside() + "/victim"), "/Volumes/A\n");
        QVERIFY(fx.link(fx.outside() + "/victim", ownListName()));
        QCOMPARE(GetOldVolumeList(), QStringList());
        WriteToFileVolumeList(a);
        QCOMPARE(readAll(fx.outside() + "/victim"), QByteArray("/Volumes/A\n"));
        QVERIFY(!QFileInfo(fx.host(ownListName())).isSymLink());
        QCOMPARE(GetOldVolumeList(), a);
    }

    void removableMediaFromMountTable()
    {
        Fixture fx;
        // Eight mounts go in and three come back. The disk image, the disc, the fixed disk, the
        // name with a line break and the hidden name are all left out.
        const QStringList mounted{kStick, "/Volumes/-rf", "/Volumes/ Blank ", "/Volumes/Image", "/Volumes/Disc",
                                  "/Volumes/Fixed", "/Volumes/New\nLine", "/Volumes/.hidden"};
        QList<QByteArray> table;
        for (const QString &v : mounted) {
            fx.dir(v);
            table << QFile::encodeName(fx.host(v));
        }
        fx.dir("/Volumes/NotMounted");                          // a folder, not a mount
        QVERIFY(fx.link(fx.outside(), "/Volumes/Linked"));       // the boot volume's kind of entry
        // The link is listed in the mount table too, so being listed there is not enough for an
        // entry to be returned.
        table << QFile::encodeName(fx.host("/Volumes/Linked"));
        // \xff is not valid UTF-8, so the folder is made with mkdir() on the raw bytes. It is
        // mounted as well but must not appear in the result.
        const QByteArray raw = QFile::encodeName(fx.host("/Volumes")) + "/Bad\xff";
        QVERIFY(::mkdir(raw.constData(), 0755) == 0);
        table << raw;
        ScopedEnv tools("VEXILON_TOOLS", QFile::encodeName(vextest::fixturePath("tools/volumes")));
        ScopedEnv mounts("VEXILON_MOUNTINFO", QFile::encodeName(fx.mountTable(table)));

        // The order is part of the check: the result does not follow the mount table, where kStick
        // comes first and the blank name third.
        QCOMPARE(GetRemovableMedia(), (QStringList{"/Volumes/ Blank ", "/Volumes/-rf", kStick}));
        QVERIFY(ISCD_DVD("/Volumes/Disc"));
        QVERIFY(!ISCD_DVD(kStick));
        QVERIFY(!QFileInfo::exists("PWNED") && !QFileInfo::exists(fx.host("/PWNED")));
    }

    // The Trash clean-up of a new volume empties the running user's own
    // folder of ".Trashes" and nothing else: other users' folders stay, and a
    // link on the way (".Trashes" itself, or the user's folder) refuses it.
    void trashCleanUpTakesOnlyOwnFolder_data()
    {
        QTest::addColumn<QString>("linked");   // "", ".Trashes" or the user's folder
        QTest::addColumn<bool>("emptied");
        QTest::newRow("two users' folders") << "" << true;
        QTest::newRow(".Trashes a link") << ".Trashes" << false;
        QTest::newRow("own folder a link") << "own" << false;
    }
    void trashCleanUpTakesOnlyOwnFolder()
    {
        QFETCH(QString, linked);
        QFETCH(bool, emptied);
        // Each row builds one of three layouts, runs the clean-up once, and then checks the user's
        // folder, the other user's folder and the files outside separately.
        Fixture fx;
        // Outside the root: a Trash folder of each user, reached by the links.
        const QString elsewhere = fx.outside() + "/elsewhere";
        const QString own = QString::number(::getuid());
        // Taking the last part of the path reuses the choice made in otherTrash(), so both places
        // name the same user.
        const QString other = QFileInfo(otherTrash(kStick)).fileName();
        // Both folders hold a file, so a clean-up that went through a link would show as a missing
        // "outside file".
        for (const QString &user : {own, other}) {
            QDir().mkpath(elsewhere + "/.Trashes/" + user);
            writeBytes(QFile::encodeName(elsewhere + "/.Trashes/" + user + "/outside file"));
        }
        // With ".Trashes" itself a link, nothing may be planted below it, since the files would
        // land in the folder outside. The checks on the other user's files are skipped for the
        // same reason further down.
        if (linked == ".Trashes") {
            QVERIFY(fx.link(elsewhere + "/.Trashes", kStick + "/.Trashes"));
        } else {
            fx.file(otherTrash(kStick) + "/theirs");
            fx.file(otherTrash(kStick) + "/their folder/" + hostileName("-rf"));
            if (linked == "own") {
                QVERIFY(fx.link(elsewhere + "/.Trashes/" + own, ownTrash(kStick)));
            } else {
                fx.file(ownTrash(kStick) + "/old file");
                // A line break in a folder name and at the start of a file name would split a path
                // handled as lines of text.
                fx.file(ownTrash(kStick) + "/" + hostileName("\nline") + "\n/.hidden");
                QVERIFY(fx.link(fx.outside() + "/keep", ownTrash(kStick) + "/to outside"));
            }
        }
        fx.file(kStick + "/keep.txt");
        ScopedEnv mounts("VEXILON_MOUNTINFO", QFile::encodeName(fx.mountTable({QFile::encodeName(fx.host(kStick))})));

        OnTrashCleanUp({kStick});

        // In both link rows emptyFolder() must be false. When the user's folder is the link,
        // lstat() sees no directory; when ".Trashes" is the link, the path leads to the outside
        // folder, which still holds its file.
        QCOMPARE(emptyFolder(fx.host(ownTrash(kStick))), emptied);
        for (const QString &user : {own, other})
            QVERIFY(QFileInfo::exists(elsewhere + "/.Trashes/" + user + "/outside file"));
        if (linked != ".Trashes") {
            QVERIFY(QFileInfo::exists(fx.host(otherTrash(kStick) + "/theirs")));
            QVERIFY(QFileInfo::exists(fx.host(otherTrash(kStick) + "/their folder/" + hostileName("-rf"))));
        }
        QVERIFY(existsNoFollow(fx.host(kStick + "/.Trashes")));
        QVERIFY(QFileInfo::exists(fx.host(kStick + "/keep.txt")) && fx.outsideIntact());
    }

    // The ways the mode ends, run in this process with the answer given to
    // its own dialog.
    void modePaths_data()
    {
        // An empty oldList means that no list file exists, and an empty answer that no dialog may
        // appear. Otherwise answer names the button to press, with "tick+" in front when the box
        // is to be ticked first.
        QTest::addColumn<QByteArray>("oldList");
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<bool>("keysOn");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ranLoop");
        QTest::addColumn<QByteArray>("listAfter");
        QTest::addColumn<bool>("cleaned");
        QTest::addColumn<bool>("dontAskAfter");
        const QByteArray stick = QFile::encodeName(kStick) + "\n";
        // The stick is already listed, so no question comes. The list is still rewritten, which
        // drops the volume that is gone.
        QTest::newRow("nothing new") << stick + "/Volumes/Gone\n" << true << true << "" << true << stick << false << false;
        // The list is emptied rather than deleted: the expected value is an empty file, not
        // "<missing>".
        QTest::newRow("no volume") << stick << false << true << "" << false << QByteArray() << false << false;
        // The stick is new compared with this list, but with the three clean-ups off there is no
        // question and the list stays as it was.
        QTest::newRow("clean-ups off") << QByteArray("/Volumes/Old\n") << true << false << "" << false
                                       << QByteArray("/Volumes/Old\n") << false << false;
        QTest::newRow("clean") << QByteArray() << true << true << "OkButton" << true << stick << true << false;
        QTest::newRow("clean, do not ask") << QByteArray() << true << true << "tick+OkButton" << true << stick << true
                                           << true;
        // Cancelling still records the stick, so it is no longer new at the next start. The tick
        // is not saved, unlike in the row above where OK confirms it.
        QTest::newRow("cancel, box ticked") << QByteArray() << true << true << "tick+CancelButton" << false << stick
                                            << false << false;
    }
    void modePaths()
    {
        QFETCH(QByteArray, oldList);
        QFETCH(bool, mounted);
        QFETCH(bool, keysOn);
        QFETCH(QString, answer);
        Fixture fx;
        makeVolume(fx, kStick);
        if (!oldList.isEmpty())
            fx.file(ownListName(), oldList);
        ScopedEnv tools("VEXILON_TOOLS", QFile::encodeName(vextest::fixturePath("tools/volumes")));
        ScopedEnv mounts("VEXILON_MOUNTINFO",
                         QFile::encodeName(fx.mountTable(mounted ? QList<QByteArray>{QFile::encodeName(fx.host(kStick))}
                                                                 : QList<QByteArray>{})));
        strPrefFileSettingPath = fx.root() + "/VexilonMacSettings.plist";
        {
            // The inner block destroys the settings object before the mode opens the same file.
            auto prefs = vex::openPlist(strPrefFileSettingPath);
            for (const char *key : {"AutoTrashCleanUp", "AutoMacJunkCleanUp", "AutoWindowJunkCleanUp"})
                prefs->setValue(key, keysOn);
            prefs->setValue("DonotAsk", false);
        }
        bool asked = false, askedPlainly = false;
        if (!answer.isEmpty()) {
            // This must be set up before volumeWatchMode(), which does not return while its dialog
            // is open. The lambda writes to locals by reference, which is sound because they
            // outlive that call.
            whenShown<QProcessProgressBar>([&asked, &askedPlainly, answer](QProcessProgressBar *d) {
                asked = true;
                // Read before the click below, which would change the state of the box.
                askedPlainly = d->label->isVisible() && !d->labelNew->isVisible() && !d->DonotAskCheckBox->isChecked();
                if (answer.startsWith("tick+"))
                    d->DonotAskCheckBox->click();
                // Section -1 is the part after the last plus sign: "tick+OkButton" gives
                // "OkButton", and a plain "OkButton" stays whole.
                d->findChild<QPushButton *>(answer.section('+', -1))->click();
            });
        }
        const ModeOutcome outcome = volumeWatchMode();
        QCOMPARE(asked, !answer.isEmpty());
        // In rows without a dialog both flags are false and the comparison holds; with a dialog it
        // demands the plain form of the question.
        QCOMPARE(askedPlainly, asked);
        QTEST(outcome.ranEventLoop, "ranLoop");
        QCOMPARE(outcome.code, 0);
        QTEST(listFile(fx), "listAfter");
        QTEST(junkGone(fx, kStick), "cleaned");
        QVERIFY(keptIntact(fx, kStick));
        // The file is opened again, so this checks what was saved and not a value held in memory.
        QTEST(vex::openPlist(strPrefFileSettingPath)->value("DonotAsk").toBool(), "dontAskAfter");
    }

    // The program started by its launch agent: a new stick is left alone while
    // nobody can be asked, and cleaned without a question once the user asked
    // not to be asked.
    void programCleansNewVolumeWithoutAsking()
    {
        Fixture fx;
        makeVolume(fx, kStick);
        makeVolume(fx, "/Volumes/Image");       // a disk image: never touched
        makeVolume(fx, "/Volumes/NotMounted");  // a plain folder: never touched
        // The two volumes that must stay untouched fail for different reasons: the image is
        // mounted but is no real medium, and the plain folder is missing from this table.
        const QString mountinfo = fx.mountTable({QFile::encodeName(fx.host(kStick)), QFile::encodeName(fx.host("/Volumes/Image"))});

        QTemporaryDir bundle;
        // The program sits in an app bundle nested inside another, and its settings are placed in
        // the Resources folder of the outer one.
        const QString exeDir = bundle.path() + "/VexilonMac.app/Contents/MacOS/VexilonMac.app/Contents/MacOS";
        QDir().mkpath(exeDir);
        const QString data = bundle.path() + "/VexilonMac.app/Contents/Resources";
        QDir().mkpath(data);
        QVERIFY(QFile::copy(QStringLiteral(VEX_EXE), exeDir + "/VexilonMac"));
        QVERIFY(QFile::setPermissions(exeDir + "/VexilonMac", QFile::permissions(QStringLiteral(VEX_EXE))));
        const QString prefsFile = data + "/VexilonMacSettings.plist";
        {
            auto prefs = vex::openPlist(prefsFile);
            for (const char *key : {"AutoTrashCleanUp", "AutoMacJunkCleanUp", "AutoWindowJunkCleanUp"})
                prefs->setValue(key, true);
            prefs->setValue("DonotAsk", false);
        }
        // Starts the program without waiting, so the caller has to wait before it checks anything.
        // The process is a child of the test object, which deletes it.
        const auto start = [&](bool display) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("VEXILON_ROOT", fx.root());
            env.insert("VEXILON_TOOLS", vextest::fixturePath("tools/volumes"));
            env.insert("VEXILON_MOUNTINFO", mountinfo);
            env.remove("DISPLAY");
            env.remove("WAYLAND_DISPLAY");
            // An inherited platform setting could pass for a display, so it is removed first and
            // set again just for the run that should have one.
            env.remove("QT_QPA_PLATFORM");
            if (display)
                env.insert("QT_QPA_PLATFORM", "offscreen");
            auto *program = new QProcess(this);
            program->setProcessEnvironment(env);
            program->setWorkingDirectory(fx.root());
            program->start(exeDir + "/VexilonMac", {"VolumeWatch"});
            return program;
        };

        // Started by the agent with no display: nobody could answer the
        // question, so nothing is cleaned and the stick stays new.
        QProcess *unseen = start(false);
        QVERIFY(unseen->waitForFinished(120000));
        QCOMPARE(unseen->exitCode(), 0);
        QVERIFY(unseen->readAllStandardError().contains("no display"));
        QVERIFY(!junkGone(fx, kStick) && keptIntact(fx, kStick));
        // No list may be written here at all. Had this run recorded the stick, the second run
        // would find nothing new and clean nothing.
        QCOMPARE(listFile(fx), QByteArray("<missing>"));

        // The temporary settings object is gone at the end of this statement, before the program
        // starts and reads the file.
        vex::openPlist(prefsFile)->setValue("DonotAsk", true);
        QProcess *program = start(true);
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);

        QVERIFY(junkGone(fx, kStick));
        QVERIFY(keptIntact(fx, kStick));
        QVERIFY(!junkGone(fx, "/Volumes/Image") && keptIntact(fx, "/Volumes/Image"));
        QVERIFY(!junkGone(fx, "/Volumes/NotMounted"));
        // Neither the disk image nor the plain folder is recorded, so the list holds nothing but
        // the stick.
        QCOMPARE(listFile(fx), QFile::encodeName(kStick) + "\n");
        QVERIFY(vex::openPlist(prefsFile)->value("DonotAsk").toBool());
        QVERIFY(!QFileInfo::exists(fx.root() + "/PWNED"));
    }
};

// modePaths() clicks through real widgets, so this needs the full application object and not the
// guiless main.
QTEST_MAIN(TestVolumeWatch)
#include "test_volume_watch.moc"
