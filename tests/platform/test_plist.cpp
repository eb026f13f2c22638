/*
 * Checks that settings and whole files survive the way to a plist and back, and that broken or
 * oversized input reads as invalid. The helpers at the top write binary plists byte by byte, so
 * that tests can build reference graphs no ordinary writer would produce. Settings tests open a
 * file through openPlist() and cross-check it with readPlistFile(), which shows the stored keys
 * without the settings key rules. Many of them close the settings object in an inner block before
 * looking at the file, as what counts is what reached the disk.
 */
#include "platform/Plist.h"
#include "platform/PlistCheck.h"
#include "tests/support/TestSupport.h"

#include <QColor>
#include <QtTest>

#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// relies on the content has to check for emptiness itself.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// A second path for a file we wrote, so reading it goes through the file and
// not through the settings cache of this process.
QString freshCopy(const QString &path)
{
    // QFile::copy() does not overwrite, so a second call for the same path gives a null string.
    const QString copy = path + ".copy.plist";
    return QFile::copy(path, copy) ? copy : QString();
}

// Fixed to UTC, so the expected dates do not depend on the time zone of the machine.
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// A binary plist of the given objects (each its marker and payload, references
// one byte), the first object at the top.
QByteArray binaryPlist(const QVector<QByteArray> &objects, int refSize = 1)
{
    // The header is eight bytes long, so the first object lies at offset 8. Each offset is noted
    // before its object is appended.
    QByteArray out("bplist00");
    QVector<quint32> offsets;
    for (const QByteArray &o : objects) {
        offsets << quint32(out.size());
        out += o;
    }
    const quint32 table = quint32(out.size());
    // The offset table holds one big-endian number of four bytes per object; a reference is an
    // index into this table, not a position in the file.
    for (quint32 o : offsets)
        for (int b = 3; b >= 0; --b)
            out += char((o >> (8 * b)) & 0xff);
    // The trailer is the last 32 bytes: byte 6 holds the width of an offset, byte 7 the width of a
    // reference, bytes 8 to 15 the object count, 16 to 23 the index of the top object (left at 0)
    // and 24 to 31 the start of the offset table.
    QByteArray trailer(32, '\0');
    trailer[6] = 4;
    trailer[7] = char(refSize);
    // Both numbers are big-endian: b = 0 puts the lowest byte at index 15 or 31, b = 7 the highest
    // at 8 or 24.
    for (int b = 0; b < 8; ++b) {
        trailer[8 + 7 - b] = char((quint64(objects.size()) >> (8 * b)) & 0xff);
        trailer[24 + 7 - b] = char((quint64(table) >> (8 * b)) & 0xff);
    }
    return out + trailer;
}

// A container marker with its count (an extra int object when above 14).
QByteArray counted(int type, int n)
{
    // The low half of the marker holds the count itself: counted(0xA, 2) is the single byte A2.
    if (n < 15)
        return QByteArray(1, char((type << 4) | n));
    // A low half of 15 says that the count follows as an int object, whose marker 12 announces
    // four bytes: counted(0xA, 300) is AF 12 00 00 01 2C.
    return QByteArray(1, char((type << 4) | 15)) + char(0x12) + char((n >> 24) & 0xff) + char((n >> 16) & 0xff)
           + char((n >> 8) & 0xff) + char(n & 0xff);
}

// Big-endian index of `size` bytes: ref(300, 2) is 01 2C. The size must match the refSize given to
// binaryPlist(), or the reader splits the references at the wrong places.
QByteArray ref(int index, int size)
{
    QByteArray r;
    for (int b = size - 1; b >= 0; --b)
        r += char((index >> (8 * b)) & 0xff);
    return r;
}

// Arrays nested `depth` deep, one object each.
QByteArray deepBinary(int depth)
{
    // Object i holds a reference to object i + 1, and the last one is an empty array that ends the
    // chain. References take three bytes because 200000 objects do not fit the 65536 indexes of
    // two.
    QVector<QByteArray> objects;
    for (int i = 0; i < depth - 1; ++i)
        objects << counted(0xA, 1) + ref(i + 1, 3);
    objects << counted(0xA, 0);
    return binaryPlist(objects, 3);
}

// A dictionary whose one array refers `times` times to the same value: a
// short file that libplist expands to `times` copies of it.
QByteArray sharedValue(const QByteArray &value, int times)
{
    // Four objects in all: 0 is the dictionary, 1 its key "k", 2 the array and 3 the value. Each
    // array entry is the same reference to 3, so a copy more costs the file only two bytes.
    QByteArray array = counted(0xA, times);
    for (int i = 0; i < times; ++i)
        array += ref(3, 2);
    // A dictionary lists its key references first and its value references after them; 51 marks an
    // ASCII text of one character.
    return binaryPlist({counted(0xD, 1) + ref(1, 2) + ref(2, 2), "\x51k", array, value}, 2);
}

// Text or data of `units` characters (two bytes each for UTF-16, type 6).
QByteArray payload(int type, int units)
{
    // The count is in characters, not bytes. The UTF-16 unit is U+4E2D, so 32768 units take 65536
    // bytes in the file.
    const QByteArray unit = type == 0x6 ? QByteArray("\x4e\x2d") : QByteArray("a");
    return counted(type, units) + unit.repeated(units);
}

QByteArray xmlPlist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

} // namespace

class TestPlist : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vex::plistFormat(); }

    // Every value type goes through a file and back, and lands under the
    // top-level plist key Qt uses on macOS.
    void settingsRoundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("expected");
        // The key as it stands in the file, where the group separator "/" has become ".".
        QTest::addColumn<QString>("plistKey");

        // The length is given because the data begins with a NUL, at which a plain C string would
        // end.
        const QByteArray binary("\x00\x01\xff@x", 5);
        QVariantMap nested{{"name", "n"}, {"list", QVariantList{qint64(1), "two"}},
                           {"inner", QVariantMap{{"b", true}}}};
        // QSettings uses a leading "@" for its text forms, so a string that looks like one must
        // come back as a string and not as a QRect.
        QTest::newRow("string") << "s" << QVariant("hello") << QVariant("hello") << "s";
        QTest::newRow("string starting with @") << "s" << QVariant("@Rect(1 2 3 4)") << QVariant("@Rect(1 2 3 4)")
                                                << "s";
        QTest::newRow("string holding NUL") << "s" << QVariant(QString::fromLatin1("a\0b", 3)) << QVariant(QString::fromLatin1("a\0b", 3))
                                            << "s";
        QTest::newRow("true") << "b" << QVariant(true) << QVariant(true) << "b";
        QTest::newRow("false") << "b" << QVariant(false) << QVariant(false) << "b";
        // A plist integer has no width of its own, so a value written as int is expected back as
        // qint64.
        QTest::newRow("int") << "i" << QVariant(-42) << QVariant(qint64(-42)) << "i";
        QTest::newRow("qint64 min") << "i" << QVariant(std::numeric_limits<qint64>::min())
                                    << QVariant(std::numeric_limits<qint64>::min()) << "i";
        // 4000000000 is above the largest int, 2147483647, and would turn negative if cut to 32
        // bits.
        QTest::newRow("uint") << "i" << QVariant(4000000000u) << QVariant(qint64(4000000000u)) << "i";
        // Above the range of qint64 the type stays quint64; read as signed, the same 64 bits would
        // be -1.
        QTest::newRow("quint64 above signed range")
            << "i" << QVariant(std::numeric_limits<quint64>::max())
            << QVariant(std::numeric_limits<quint64>::max()) << "i";
        QTest::newRow("real") << "r" << QVariant(0.1) << QVariant(0.1) << "r";
        QTest::newRow("real large") << "r" << QVariant(-1.5e300) << QVariant(-1.5e300) << "r";
        QTest::newRow("date") << "d" << QVariant(utc(2021, 5, 6, 7, 8, 9)) << QVariant(utc(2021, 5, 6, 7, 8, 9))
                              << "d";
        QTest::newRow("date before 1970") << "d" << QVariant(utc(1950, 1, 2, 3, 4, 5))
                                          << QVariant(utc(1950, 1, 2, 3, 4, 5)) << "d";
        QTest::newRow("date after 2038") << "d" << QVariant(utc(2500, 7, 1, 12, 0, 1))
                                         << QVariant(utc(2500, 7, 1, 12, 0, 1)) << "d";
        QTest::newRow("date outside plist range")
            << "d" << QVariant(utc(1850, 1, 1, 0, 0, 0)) << QVariant(utc(1850, 1, 1, 0, 0, 0)) << "d";
        QTest::newRow("bytes") << "x" << QVariant(binary) << QVariant(binary) << "x";
        // Bytes must stay bytes even when they spell a text form.
        QTest::newRow("bytes like a text form")
            << "x" << QVariant(QByteArray("@Rect(1 2 3 4)")) << QVariant(QByteArray("@Rect(1 2 3 4)")) << "x";
        // A plist array does not record that its entries were all strings, so a QStringList comes
        // back as a QVariantList.
        QTest::newRow("string list") << "l" << QVariant(QStringList{"a", "b"}) << QVariant(QVariantList{"a", "b"})
                                     << "l";
        QTest::newRow("empty list") << "l" << QVariant(QVariantList()) << QVariant(QVariantList()) << "l";
        QTest::newRow("mixed list") << "l" << QVariant(QVariantList{qint64(1), "a", QVariantMap{{"k", "v"}}})
                                    << QVariant(QVariantList{qint64(1), "a", QVariantMap{{"k", "v"}}}) << "l";
        QTest::newRow("nested map") << "m" << QVariant(nested) << QVariant(nested) << "m";
        QTest::newRow("rect") << "g" << QVariant(QRect(1, -2, 30, 40)) << QVariant(QRect(1, -2, 30, 40)) << "g";
        QTest::newRow("size") << "g" << QVariant(QSize(640, 480)) << QVariant(QSize(640, 480)) << "g";
        QTest::newRow("point") << "g" << QVariant(QPoint(-5, 7)) << QVariant(QPoint(-5, 7)) << "g";
        // A plist has no type for a colour; the test still asks for the same QVariant type and
        // value back.
        QTest::newRow("other type") << "c" << QVariant(QColor(10, 20, 30)) << QVariant(QColor(10, 20, 30)) << "c";
        QTest::newRow("group") << "LanguagesToDelete/English" << QVariant(true) << QVariant(true)
                               << "LanguagesToDelete.English";
        // A dot in a key would read as a group separator, so it is stored as a middle dot:
        // "Grp/file.name" has one of each.
        QTest::newRow("dot in key") << "Grp/file.name" << QVariant("v") << QVariant("v")
                                    << QString("Grp.file") + QChar(0xB7) + "name";
        // The middle dot in turn is stored as "/", which is free because no separator is stored
        // that way. The three characters swap in a ring, so each key can be turned back without
        // loss.
        QTest::newRow("middle dot in key") << QString("a") + QChar(0xB7) + "b" << QVariant("v") << QVariant("v")
                                           << "a/b";
    }
    void settingsRoundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, written);
        QFETCH(QVariant, expected);
        QFETCH(QString, plistKey);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.plist");
        {
            auto s = vex::openPlist(path);
            s->setValue(key, written);
            s->setValue("other", 1);
            s->sync();
            QCOMPARE(s->status(), QSettings::NoError);
        }
        const QVariant raw = vex::readPlistFile(path);
        QVERIFY(raw.toMap().contains(plistKey));
        // Just the tested key and "other": a value must not leave helper keys beside it.
        QCOMPARE(raw.toMap().size(), 2);

        auto s = vex::openPlist(freshCopy(path));
        const QVariant read = s->value(key);
        QCOMPARE(s->status(), QSettings::NoError);
        // The type is compared by itself because QVariant may convert when it compares, so that an
        // int 1 equals a qint64 1.
        QCOMPARE(read.userType(), expected.userType());
        QCOMPARE(read, expected);
        QCOMPARE(s->value("other").toInt(), 1);
    }

    // A binary plist made by plistutil reads with the same key and type rules.
    void readsBinary_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("group") << "Window/Title" << QVariant("Vexilon");
        QTest::newRow("integer") << "Count" << QVariant(qint64(42));
        QTest::newRow("negative") << "Offset" << QVariant(qint64(-7));
        QTest::newRow("real") << "Ratio" << QVariant(0.25);
        QTest::newRow("bool") << "Enabled" << QVariant(true);
        QTest::newRow("date") << "Stamp" << QVariant(utc(2020, 1, 2, 3, 4, 5));
        QTest::newRow("data") << "Blob" << QVariant(QByteArray("\x00\x01\x02\xff", 4));
        QTest::newRow("array") << "Names" << QVariant(QVariantList{"a", "b"});
        QTest::newRow("dict") << "Opts" << QVariant(QVariantMap{{"k", qint64(1)}});
        // The name is looked up with a plain dot, which by the key rules is a middle dot in the
        // file.
        QTest::newRow("middle dot") << "Lib.Name" << QVariant("dot");
        // A string holding a text form comes back as the QRect it describes.
        QTest::newRow("text form") << "Frame" << QVariant(QRect(1, 2, 3, 4));
    }
    void readsBinary()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        auto s = vex::openPlist(vextest::fixturePath("plist/settings-binary.plist"));
        const QVariant read = s->value(key);
        QCOMPARE(s->status(), QSettings::NoError);
        QCOMPARE(read.userType(), expected.userType());
        QCOMPARE(read, expected);
    }

    // What is not a settings plist reads as empty and stays on disk as it was.
    void invalidFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("broken xml") << fileBytes(vextest::fixturePath("plist/broken.plist"));
        // The trailer, which leads to the offset table and the top object, sits at the end of a
        // binary plist, so cutting the end off leaves no way into the objects.
        QTest::newRow("truncated binary") << fileBytes(vextest::fixturePath("plist/settings-binary.plist")).left(60);
        QTest::newRow("plain text") << QByteArray("Count=3\n");
        // A sound plist, but settings need a dictionary at the top to hold their keys.
        QTest::newRow("root is an array") << vex::toXmlPlist(QVariantList{"a"});
    }
    void invalidFileIsKept()
    {
        QFETCH(QByteArray, content);
        // fileBytes() gives an empty array for a fixture it cannot open, and the test would then
        // pass or fail for the wrong reason.
        QVERIFY(!content.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.plist");
        QVERIFY(writeBytes(path, content));
        {
            auto s = vex::openPlist(path);
            // The default has to come back, even for the plain text row that spells "Count=3".
            QCOMPARE(s->value("Count", 7).toInt(), 7);
            QVERIFY(s->allKeys().isEmpty());
            QCOMPARE(s->status(), QSettings::FormatError);
            // Nothing was set, so neither this call nor the end of the settings object may touch
            // the file.
            s->sync();
        }
        QCOMPARE(fileBytes(path), content);
        // A later write replaces the file, but the unreadable bytes stay beside it.
        vex::openPlist(path)->setValue("Count", 1);
        // The object that set the value was a temporary, gone at the end of its statement; the
        // value must have been saved without a sync().
        QCOMPARE(vex::openPlist(path)->value("Count").toInt(), 1);
        QCOMPARE(fileBytes(path + ".unreadable"), content);
    }

    // A write puts a new file in place: a second link to the old file keeps
    // the old content, so a reader never sees a half-written file.
    void writeReplacesFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.plist");
        const QString other = dir.filePath("old.plist");
        {
            auto s = vex::openPlist(path);
            s->setValue("v", 1);
        }
        // No sync() was called, yet the file must exist by now: link() below fails without it.
        const QByteArray before = fileBytes(path);
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        {
            auto s = vex::openPlist(path);
            s->setValue("v", 2);
        }
        // Both names led to the same file on disk, so writing in place would have changed this one
        // too. Only a new file put under the first name leaves the old bytes here.
        QCOMPARE(fileBytes(other), before);
        QCOMPARE(vex::openPlist(path)->value("v").toInt(), 2);
    }

    // Qt settings arrays are stored as an array of dictionaries, the layout of
    // hand-made lists, and such lists read as settings arrays.
    void settingsArrays()
    {
        auto fixture = vex::openPlist(vextest::fixturePath("plist/apps.plist"));
        QCOMPARE(fixture->beginReadArray("Applications"), 2);
        // Array indexes count from 0, so this is the second application.
        fixture->setArrayIndex(1);
        QCOMPARE(fixture->value("AppName").toString(), QString("Notes & More"));
        // The second entry has no path; a missing key gives an invalid value, whose text is empty.
        QCOMPARE(fixture->value("AppPath").toString(), QString());
        fixture->endArray();

        QTemporaryDir dir;
        const QString path = dir.filePath("list.plist");
        {
            auto s = vex::openPlist(path);
            // This array stays in the flat QSettings layout, with a size key and numbered groups,
            // because its entries hold the subgroup "Flags".
            s->beginWriteArray("Lists/Apps");
            for (int i = 0; i < 2; ++i) {
                s->setArrayIndex(i);
                s->setValue("AppName", QString("App%1").arg(i));
                s->setValue("Flags/x", i); // a subgroup keeps the flat layout
            }
            s->endArray();
            s->beginWriteArray("Applications");
            s->setArrayIndex(0);
            s->setValue("AppName", "Mail");
            s->setValue("AppPath", "/Applications/Mail.app");
            s->endArray();
            // With the size given, QSettings notes 0 even though no entry follows, so an empty
            // array can be told from one never written.
            s->beginWriteArray("Empty", 0);
            s->endArray();
        }
        const QVariantMap raw = vex::readPlistFile(path).toMap();
        // Entries with plain keys alone fold into one array of dictionaries, which
        // beginReadArray() below must unfold again.
        QCOMPARE(raw.value("Applications"),
                 QVariant(QVariantList{QVariantMap{{"AppName", "Mail"}, {"AppPath", "/Applications/Mail.app"}}}));
        // The stored groups count from 1, so setArrayIndex(1) wrote its subgroup value under
        // "Lists.Apps.2".
        QVERIFY(raw.contains("Lists.Apps.size") && raw.contains("Lists.Apps.2.Flags.x"));
        QCOMPARE(raw.value("Empty.size").toInt(), 0);

        auto s = vex::openPlist(freshCopy(path));
        QCOMPARE(s->beginReadArray("Applications"), 1);
        s->setArrayIndex(0);
        QCOMPARE(s->value("AppPath").toString(), QString("/Applications/Mail.app"));
        s->endArray();
        QCOMPARE(s->beginReadArray("Lists/Apps"), 2);
        s->setArrayIndex(1);
        QCOMPARE(s->value("AppName").toString(), QString("App1"));
        QCOMPARE(s->value("Flags/x").toInt(), 1);
        s->endArray();
    }

    // Whole files keep their keys and plain texts as they are.
    void wholeFiles()
    {
        const QVariant apps = vex::readPlistFile(vextest::fixturePath("plist/apps.plist"));
        const QVariantList list = apps.toMap().value("Applications").toList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toMap().value("BundleIdentifier").toString(), QString("org.example.mail"));
        QCOMPARE(list.at(1).toMap().value("AppName").toString(), QString("Notes & More"));
        // Broken and missing files look the same to the caller: both give an invalid QVariant.
        QVERIFY(!vex::readPlistFile(vextest::fixturePath("plist/broken.plist")).isValid());
        QVERIFY(!vex::readPlistFile(vextest::fixturePath("plist/missing.plist")).isValid());

        QTemporaryDir dir;
        const QString target = dir.filePath("target.plist");
        const QString link = dir.filePath("agent.plist");
        QVERIFY(writeBytes(target, "keep"));
        QVERIFY(QFile::link(target, link));
        // None of the settings rules apply to whole files: the array may stand at the top,
        // "@at.start" is no text form and the dot in "Dotted.Key" stays a dot.
        const QVariantList root{QVariantMap{{"Label", "@at.start"}, {"Dotted.Key", "x"}}, "/Users/x"};
        // The write has to replace the link itself; following it would overwrite the target, which
        // the checks below look for.
        QVERIFY(vex::writePlistFile(link, root));
        QCOMPARE(vex::readPlistFile(link), QVariant(root));
        QCOMPARE(fileBytes(target), QByteArray("keep"));
        QVERIFY(!QFileInfo(link).isSymLink());
        // Qt keeps owner, current user, group and others in one hex digit each, so 0x6644 is mode
        // 0644 with the owner's rights repeated for the user running the test.
        QCOMPARE(QFileInfo(link).permissions() & 0x7777, QFileDevice::Permissions(0x6644));
        // A lone number is refused: the top of a file has to be a container.
        QVERIFY(!vex::writePlistFile(dir.filePath("scalar.plist"), QVariant(3)));
    }

    // What we write is a plist to an independent reader too.
    void independentReader()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.plist");
        {
            auto s = vex::openPlist(path);
            s->setValue("Paths/Home", "/Users/a & <b>");
            s->setValue("Count", 3);
            s->setValue("Ratio", 0.5);
            s->setValue("On", true);
            s->setValue("When", utc(2021, 5, 6, 7, 8, 9));
            s->setValue("Raw", QByteArray("\x00\xff", 2));
            s->setValue("Langs", QStringList{"de", "fr"});
            s->setValue("Frame", QRect(1, 2, 3, 4));
            s->beginWriteArray("Applications");
            s->setArrayIndex(0);
            s->setValue("AppName", "Mail");
            s->endArray();
        }
        // JSON has neither bytes nor dates, so enc() turns bytes into hex and dates into ISO text.
        // Sorted keys make the output one fixed string to compare.
        const QString script = QStringLiteral(
            "import plistlib, sys, json\n"
            "d = plistlib.load(open(sys.argv[1], 'rb'))\n"
            "def enc(o):\n"
            "    return o.hex() if isinstance(o, bytes) else o.isoformat()\n"
            "print(json.dumps(d, default=enc, sort_keys=True))\n");
        QProcess p;
        p.start(python, {"-c", script, path});
        QVERIFY(p.waitForFinished(60000));
        // Compared before the exit code, so that a failure shows Python's own message.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QCOMPARE(p.exitCode(), 0);
        // The stored forms show here: "Paths/Home" is "Paths.Home", the two raw bytes are "00ff",
        // the QRect is its text form, and the escaped "&" and "<b>" are plain characters again.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 QString("{\"Applications\": [{\"AppName\": \"Mail\"}], \"Count\": 3, \"Frame\": \"@Rect(1 2 3 4)\", "
                         "\"Langs\": [\"de\", \"fr\"], \"On\": true, \"Paths.Home\": \"/Users/a & <b>\", "
                         "\"Ratio\": 0.5, \"Raw\": \"00ff\", \"When\": \"2021-05-06T07:08:09\"}"));
    }

    // Files that crashed or hung the reader read as invalid, whatever reads them.
    void hostileFilesReadAsInvalid_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("XML nested 100000 deep")
            << xmlPlist("<dict><key>k</key>" + QByteArray("<array>").repeated(100000)
                        + QByteArray("</array>").repeated(100000) + "</dict>");
        // The dictionary is a level of its own, so with kMaxPlistDepth arrays inside it the
        // nesting is one above the cap.
        QTest::newRow("XML nested just too deep")
            << xmlPlist("<dict><key>k</key>" + QByteArray("<array>").repeated(vex::kMaxPlistDepth)
                        + QByteArray("</array>").repeated(vex::kMaxPlistDepth) + "</dict>");
        QTest::newRow("binary nested 100000 deep") << deepBinary(100000);
        QTest::newRow("XML NUL in a string")
            << xmlPlist(QByteArray("<dict><key>k</key><string>a\0b</string></dict>", 42));
        QTest::newRow("XML NUL in a key") << xmlPlist(QByteArray("<dict><key>a\0b</key><string>v</string></dict>", 42));
        // Marker 62 announces two UTF-16 units, here "a" and U+0000. A C string would end at the
        // second and silently lose the rest.
        QTest::newRow("binary U+0000 in a string")
            << binaryPlist({counted(0xD, 1) + ref(1, 1) + ref(2, 1), "\x51k", QByteArray("\x62\x00\x61\x00\x00", 5)});
        QTest::newRow("binary U+0000 in a key")
            << binaryPlist({counted(0xD, 1) + ref(1, 1) + ref(2, 1), QByteArray("\x62\x00\x61\x00\x00", 5), "\x51v"});
        // The literal is in two parts because the "a" is a hex digit and would otherwise join the
        // escape before it. Marker 53 announces the three characters a, NUL and b.
        QTest::newRow("binary NUL in an ASCII key")
            << binaryPlist({counted(0xD, 1) + ref(1, 1) + ref(2, 1), QByteArray("\x53" "a\0b", 4), "\x51v"});
        // The array's one entry is object 0, the array itself, so a reader that follows references
        // blindly never comes to an end.
        QTest::newRow("binary array holding itself") << binaryPlist({counted(0xA, 1) + ref(0, 1)});
        // Each level refers twice to the next: 2^40 nodes once copied out.
        QVector<QByteArray> doubling{counted(0xD, 1) + ref(1, 1) + ref(2, 1), "\x51k"};
        // Objects 2 to 41 each name the next one twice, which makes 40 doublings; object 42 is the
        // empty array that ends them. The file has only 43 objects, so one byte per reference is
        // enough.
        for (int i = 2; i < 42; ++i)
            doubling << counted(0xA, 2) + ref(i + 1, 1) + ref(i + 1, 1);
        doubling << counted(0xA, 0);
        QTest::newRow("binary references doubling 40 times") << binaryPlist(doubling);
        // Short files whose one value, referred to again and again, expands
        // to more bytes than the cap (each more than 16 MiB once copied out).
        QTest::newRow("binary 64 KiB text referred to 300 times") << sharedValue(payload(0x5, 65536), 300);
        // 65536 bytes times 300 is 19660800, above the 16777216 bytes of 16 MiB, while the file
        // itself stays a little over 64 KiB.
        QTest::newRow("binary 64 KiB data referred to 300 times") << sharedValue(payload(0x4, 65536), 300);
        // U+4E2D takes three bytes in UTF-8 against two in the file: 32768 times 3 times 200 is
        // 19660800. Counted at its UTF-16 size the text would come to 13107200 and slip under 16
        // MiB.
        QTest::newRow("binary UTF-16 text referred to 200 times") << sharedValue(payload(0x6, 32768), 200);
        QTest::newRow("XML nested 200000 deep")
            << xmlPlist(QByteArray("<array>").repeated(200000) + QByteArray("</array>").repeated(200000));
        QTest::newRow("binary nested 200000 deep") << deepBinary(200000);
    }
    void hostileFilesReadAsInvalid()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("Info.plist");
        QVERIFY(writeBytes(path, content));
        // The same bytes go to each of the three readers in turn, as each must refuse them itself.
        QVERIFY(!vex::readPlistFile(path).isValid());
        {
            auto s = vex::openPlist(path);
            QVERIFY(s->allKeys().isEmpty());
            QCOMPARE(s->status(), QSettings::FormatError);
        }
        // The scan's validity check refuses them unparsed.
        QCOMPARE(vex::checkPlistFile(path), vex::PlistCheck::Broken);
        // Checked last, after the settings object is gone, so a write by any of the readers would
        // show.
        QCOMPARE(fileBytes(path), content);
    }

    // A value referred to many times reads while its copies stay within the
    // byte cap.
    void sharedValuesBelowTheByteCapRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("shared.plist");
        // 65536 bytes times 200 is 13107200, below 16 MiB; the row with 300 copies of the same
        // value is refused.
        QVERIFY(writeBytes(path, sharedValue(payload(0x5, 65536), 200)));
        const QVariantList list = vex::readPlistFile(path).toMap().value("k").toList();
        QCOMPARE(list.size(), 200);
        QCOMPARE(list.last().toString(), QString(65536, 'a'));
        QCOMPARE(vex::checkPlistFile(path), vex::PlistCheck::Valid);
    }

    // Nesting up to the cap still reads.
    void nestingBelowTheCapReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("deep.plist");
        // Counts all containers, the dictionary included: one dictionary and depth - 1 arrays make
        // kMaxPlistDepth - 1 levels.
        const int depth = vex::kMaxPlistDepth - 1;
        QVERIFY(writeBytes(path, xmlPlist("<dict><key>k</key>" + QByteArray("<array>").repeated(depth - 1)
                                          + "<string>leaf</string>" + QByteArray("</array>").repeated(depth - 1)
                                          + "</dict>")));
        QVariant v = vex::readPlistFile(path).toMap().value("k");
        // v starts as the outermost of depth - 1 arrays, so depth - 2 steps reach the innermost;
        // at a depth of 4 that is two steps through three arrays. If a level were lost, value(0)
        // would give an invalid value and the comparison below would fail rather than crash.
        for (int i = 1; i < depth - 1; ++i)
            v = v.toList().value(0);
        QCOMPARE(v.toList().value(0).toString(), QString("leaf"));
        // The binary form has no dictionary around it, so deepBinary() gets the full depth to
        // reach the same nesting.
        QVERIFY(writeBytes(path, deepBinary(depth)));
        QVERIFY(vex::readPlistFile(path).isValid());
    }

    // Values libplist's own getters cut short survive a read-modify-write.
    void fullRangeValuesSurviveARewrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.plist");
        // The integers come in pairs with the same 64 bits: 18446744073709551615 and -1,
        // 9223372036854775808 and -9223372036854775808. Only a reader and writer that keep the
        // sign apart from the bits get all four right.
        const QByteArray values = "<key>early</key><date>1800-01-01T00:00:00Z</date>"
                                  "<key>late</key><date>2500-06-30T23:59:59Z</date>"
                                  "<key>top</key><integer>18446744073709551615</integer>"
                                  "<key>half</key><integer>9223372036854775808</integer>"
                                  "<key>minusOne</key><integer>-1</integer>"
                                  "<key>min</key><integer>-9223372036854775808</integer>";
        QVERIFY(writeBytes(path, xmlPlist("<dict>" + values + "</dict>")));
        {
            auto s = vex::openPlist(path);
            QCOMPARE(s->value("early").toDateTime(), utc(1800, 1, 1, 0, 0, 0));
            QCOMPARE(s->value("late").toDateTime(), utc(2500, 6, 30, 23, 59, 59));
            QCOMPARE(s->value("top").toULongLong(), std::numeric_limits<quint64>::max());
            QCOMPARE(s->value("half").toULongLong(), quint64(1) << 63);
            QCOMPARE(s->value("minusOne").toLongLong(), qint64(-1));
            QCOMPARE(s->value("min").toLongLong(), std::numeric_limits<qint64>::min());
            // The new key makes the file be written anew, so the six untouched values have to pass
            // through the writer as well.
            s->setValue("touched", true);
            QVERIFY(s->sync());
        }
        // The text itself is searched, since reading the file back with the same code could hide
        // an error made both ways.
        const QByteArray text = fileBytes(path);
        for (const char *kept : {"<date>1800-01-01T00:00:00Z</date>", "<date>2500-06-30T23:59:59Z</date>",
                                 "<integer>18446744073709551615</integer>", "<integer>9223372036854775808</integer>",
                                 "<integer>-1</integer>", "<integer>-9223372036854775808</integer>"})
            QVERIFY2(text.contains(kept), kept);
    }
};

// Runs with a QCoreApplication only, so the tests need no display; QColor works without one.
QTEST_GUILESS_MAIN(TestPlist)
#include "test_plist.moc"
