/*
 * Exercises the scratch folder that vex::scratchDir hands out and the file names vex::scratchFile
 * builds in it. The first test asks for the folder while TMPDIR is unusable, so the later ones get
 * that same folder below /tmp. They then look at its mode, at the answer given to a second thread
 * and at how awkward names are flattened.
 */
#include "platform/Scratch.h"

#include <QtTest>

#include <sys/stat.h>

class TestScratch : public QObject
{
    Q_OBJECT
private slots:
    // Must run first: the folder is made once per process.
    void missingTempFolderFallsBackToTmp()
    {
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/nonexistent/vexilon-tmp");
        const QString dir = vex::scratchDir();
        // A null array means the variable was not set, an empty one that it was set to nothing, so
        // each state is restored as it was.
        if (old.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", old);
        QCOMPARE(QFileInfo(dir).absolutePath(), QString("/tmp"));
        QVERIFY(QFileInfo(dir).isDir());
        QCOMPARE(vex::scratchFile("volList"), dir + "/volList");
    }

    void privateFolderOncePerProcess()
    {
        const QString dir = vex::scratchDir();
        QVERIFY(QFileInfo(dir).isDir());
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(dir).constData(), &st), 0);
        // The mask keeps the set-id and sticky bits too, so a stray one fails the test as well as
        // group or other access.
        QCOMPARE(int(st.st_mode & 07777), 0700);

        QString fromThread;
        QThread *t = QThread::create([&fromThread] { fromThread = vex::scratchDir(); });
        t->start();
        QVERIFY(t->wait());
        delete t;
        QCOMPARE(fromThread, dir);
    }

    void namesStayInFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "volList" << "volList";
        QTest::newRow("hidden") << ".TemFile" << ".TemFile";
        QTest::newRow("climbing") << "../../etc/passwd" << ".._.._etc_passwd";
        QTest::newRow("absolute") << "/var/tmp/TempFile" << "_var_tmp_TempFile";
        // Dots alone get a leading underscore, since as they stand they would name the folder
        // itself or its parent.
        QTest::newRow("dot") << "." << "_.";
        QTest::newRow("dot dot") << ".." << "_..";
        QTest::newRow("empty") << "" << "_";
        // Joined from parts because a NUL inside a literal would end the string; NUL and slash
        // each turn into one underscore.
        QTest::newRow("nul") << QString("a") + QChar(0) + "/b" << "a__b";
    }
    void namesStayInFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QString path = vex::scratchFile(name);
        QCOMPARE(path, vex::scratchDir() + '/' + fileName);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("x") == 1);
        f.close();
        QCOMPARE(QFileInfo(path).absolutePath(), vex::scratchDir());
        QVERIFY(f.remove());
    }
};

QTEST_GUILESS_MAIN(TestScratch)
#include "test_scratch.moc"
