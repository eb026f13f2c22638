// Names shown or logged cannot pass for something else: every character that
// draws nothing, breaks a line or turns the text around is spelled out, and
// so is the backslash, so two different names never show alike and a name
// never forges a second log line.
#include "platform/fileops/FileOps.h"
#include "platform/ProcessRunner.h"
#include "platform/UserRecords.h"
#include "platform/VisibleText.h"
#include "scan/FolderSize.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Nothing in `text` that breaks a line, draws nothing or turns the text
// around; the character found otherwise.
QString firstHidden(const QString &text)
{
    for (const uint c : text.toUcs4()) {
        const QChar::Category k = QChar::category(c);
        if (k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line
            || k == QChar::Separator_Paragraph || k == QChar::Other_Surrogate || QChar::isNonCharacter(c)
            || c == QChar::ReplacementCharacter)
            return QString::number(c, 16);
    }
    return QString();
}

const char kForged[] = "\nWARNING: forged line";

} // namespace

class TestVisibleText : public QObject
{
    Q_OBJECT
private slots:
    void textIsSpelledOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // fromUcs4 would take a leading U+FEFF for a byte order mark.
        const auto u = [](uint c) { return c > 0xFFFF ? QString::fromUcs4(&c, 1) : QString(QChar(c)); };
        QTest::newRow("plain") << "Downloads" << "Downloads";
        QTest::newRow("zero-width space") << "Down" + u(0x200B) + "loads" << "Down\\u200bloads";
        QTest::newRow("zero-width joiner") << "a" + u(0x200D) + "b" << "a\\u200db";
        QTest::newRow("zero-width non-joiner") << "a" + u(0x200C) + "b" << "a\\u200cb";
        QTest::newRow("word joiner") << "a" + u(0x2060) + "b" << "a\\u2060b";
        QTest::newRow("byte order mark") << u(0xFEFF) + "Movies" << "\\ufeffMovies";
        QTest::newRow("soft hyphen") << "Down" + u(0x00AD) + "loads" << "Down\\u00adloads";
        QTest::newRow("tag characters") << "flag" + u(0xE0067) + u(0xE0062) + u(0xE007F)
                                        << "flag\\U000e0067\\U000e0062\\U000e007f";
        QTest::newRow("right-to-left override") << u(0x202E) + "gpj.exe" << "\\u202egpj.exe";
        QTest::newRow("isolates and marks") << u(0x2067) + "a" + u(0x2069) + u(0x200F) + u(0x061C)
                                            << "\\u2067a\\u2069\\u200f\\u061c";
        QTest::newRow("line and paragraph separators") << "a" + u(0x2028) + "b" + u(0x2029)
                                                       << "a\\u2028b\\u2029";
        QTest::newRow("Hangul filler") << "a" + u(0x3164) + "b" << "a\\u3164b";
        QTest::newRow("line feed") << "a\nb" << "a\\nb";
        QTest::newRow("backslash and n") << "a\\nb" << "a\\\\nb";
        QTest::newRow("backslash") << "C:\\x" << "C:\\\\x";
        QTest::newRow("tab, return, escape, delete") << "\t\r\x1b[31m\x7f" << "\\t\\r\\x1b[31m\\x7f";
        QTest::newRow("next line (C1)") << "a" + u(0x85) + "b" << "a\\u0085b";
        QTest::newRow("replacement character") << "caf" + u(0xFFFD) << "caf\\ufffd";
        QTest::newRow("noncharacter") << "a" + u(0xFFFF) << "a\\uffff";
        QTest::newRow("lone surrogate") << QString("a") + QChar(0xD800) + "b" << "a\\ud800b";
        // Variation selectors and the ignorables no version has given a use
        // yet draw nothing; an unassigned character may draw as anything.
        QTest::newRow("variation selector") << "Down" + u(0xFE0F) + "loads" << "Down\\ufe0floads";
        QTest::newRow("emoji with variation selector") << u(0x2764) + u(0xFE0F) + u(0x1F600)
                                                       << u(0x2764) + "\\ufe0f" + u(0x1F600);
        QTest::newRow("supplementary and Mongolian selectors") << "a" + u(0xE0100) + "b" + u(0x180B)
                                                               << "a\\U000e0100b\\u180b";
        QTest::newRow("unassigned ignorables") << "a" + u(0x2065) + "b" + u(0xE0080) << "a\\u2065b\\U000e0080";
        QTest::newRow("unassigned") << "a" + u(0x0378) + "b" + u(0x2FFFD) << "a\\u0378b\\U0002fffd";
        // Spaces that pass for another space, or for none.
        QTest::newRow("no-break spaces") << "Thesis" + u(0xA0) + "a" + u(0x202F) + "b" + u(0x2007)
                                         << "Thesis\\u00a0a\\u202fb\\u2007";
        QTest::newRow("thin and em space") << "a" + u(0x2009) + "b" + u(0x2003) << "a\\u2009b\\u2003";
        QTest::newRow("leading and trailing spaces") << "  Thesis pdf " << "\\u0020\\u0020Thesis pdf\\u0020";
        QTest::newRow("only spaces") << "  " << "\\u0020\\u0020";
        // What real names hold stays as it is.
        QTest::newRow("emoji") << u(0x2764) + u(0x1F600) << u(0x2764) + u(0x1F600);
        QTest::newRow("Japanese with ideographic space") << QString::fromUtf8("書類\u3000フォルダ")
                                                         << QString::fromUtf8("書類\u3000フォルダ");
        QTest::newRow("decomposed accent") << "e" + u(0x0301) + " $(id) `x` '" << "e" + u(0x0301) + " $(id) `x` '";
    }
    void textIsSpelledOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(visibleText(text), shown);
        QCOMPARE(firstHidden(visibleText(text)), QString());
        // A name that shows as it is comes back as the same string, not a copy.
        if (shown == text)
            QCOMPARE(visibleText(text).constData(), text.constData());
    }

    // A name as the disk holds it: what is UTF-8 reads as text, any other
    // byte shows as itself, so names that decode alike still show apart.
    void namesAreSpelledOut_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9") << "caf\\xe9";
        QTest::newRow("invalid byte") << QByteArray("caf\xff") << "caf\\xff";
        QTest::newRow("a real U+FFFD") << QByteArray("caf\xef\xbf\xbd") << "caf\\ufffd";
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b") << "a\\xc0\\xafb";
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xed\\xa0\\x80";
        QTest::newRow("cut short") << QByteArray("x\xe2\x80") << "x\\xe2\\x80";
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "\\xf4\\x90\\x80\\x80";
        QTest::newRow("tag character") << QByteArray("\xf3\xa0\x80\x81") << "\\U000e0001";
        QTest::newRow("line feed and byte") << QByteArray("new\nline\xfe") << "new\\nline\\xfe";
        QTest::newRow("the spelled form itself") << QByteArray("caf\\xff") << "caf\\\\xff";
        QTest::newRow("plain") << QByteArray("-it's $(id).txt") << "-it's $(id).txt";
        QTest::newRow("space before a byte") << QByteArray(" a \xff") << "\\u0020a \\xff";
        QTest::newRow("space after a byte") << QByteArray("a\xff ") << "a\\xff\\u0020";
        // A C1 control and the invalid byte of the same value show apart.
        QTest::newRow("next line (C1)") << QByteArray("a\xc2\x85") << "a\\u0085";
        QTest::newRow("byte 0x85") << QByteArray("a\x85") << "a\\x85";
        QTest::newRow("control sequence introducer (C1)") << QByteArray("a\xc2\x9b") << "a\\u009b";
        QTest::newRow("byte 0x9b") << QByteArray("a\x9b") << "a\\x9b";
    }
    void namesAreSpelledOut()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, shown);
        QCOMPARE(visibleName(raw), shown);
        QCOMPARE(firstHidden(visibleName(raw)), QString());
    }

    // Every log line that names a name or a path keeps to one line.
    void logLinesKeepToOneLine_data()
    {
        QTest::addColumn<QString>("producer");
        for (const char *p : {"folder-size walk", "another user's file", "tool runner", "record folder"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void logLinesKeepToOneLine()
    {
        QFETCH(QString, producer);
        vextest::TempTree tmp;
        const QString hostile = tmp.path() + "/x" + kForged;
        vextest::LogCapture capture;
        if (producer == "folder-size walk") {
            QVERIFY(QDir().mkpath(hostile));
            const QByteArray raw = QFile::encodeName(hostile) + "/caf\xff";
            QVERIFY(::close(::open(raw.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)) == 0);
            vexscan::walkTree(hostile, [](const QString &, const QString &, vexscan::ItemType) {});
        } else if (producer == "another user's file") {
            QFile f(hostile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            if (::lchown(QFile::encodeName(hostile).constData(), 65534, 65534) != 0)
                QSKIP("giving a file to another user needs root");
            QByteArray data;
            QVERIFY(!vex::readOwnFileNoFollow(hostile, 100, &data));
        } else if (producer == "tool runner") {
            vex::runTool(QStringLiteral("no such tool") + kForged, {});
        } else {
            // A shared place that is no folder.
            QVERIFY(QDir().mkpath(hostile + "/Users"));
            QFile f(hostile + "/Users/Shared");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            const QByteArray old = qgetenv("VEXILON_ROOT");
            qputenv("VEXILON_ROOT", QFile::encodeName(hostile));
            const QString path = vex::userRecordPath(QStringLiteral("/Users/Shared/x.plist"));
            qputenv("VEXILON_ROOT", old);
            QCOMPARE(path, QString());
        }
        const QStringList logged = capture.messages();
        QVERIFY(!logged.isEmpty());
        bool named = false;
        for (const QString &m : logged) {
            QVERIFY2(firstHidden(m).isEmpty() && !m.contains('\n'), qPrintable(visibleText(m)));
            named = named || m.contains(visibleText(QString::fromLatin1(kForged)));
        }
        QVERIFY2(named, qPrintable(visibleText(logged.join(" | "))));
    }
};

QTEST_GUILESS_MAIN(TestVisibleText)
#include "test_visible_text.moc"
