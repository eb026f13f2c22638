// The update check, the offer and the download against a small HTTP server on
// 127.0.0.1: only an archive whose signature verifies is installed, and the
// installed bundle survives every failure.
#include "common/GlobalApp.h"
#include "platform/Plist.h"
#include "tests/support/IndependentPlist.h"
#include "tests/support/TestSupport.h"
#include "update/QCheckUpdate.h"
#include "update/QDownloadApp.h"
#include "update/QMinorUpdate.h"
#include "update/UpdateCore.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

/// Serves fixed bodies by path; a path in `stalled` is read but never answered.
class TinyServer : public QTcpServer
{
public:
    // Keys are whole request paths such as "/up/VexilonMac.txt", because base() ends in "/up/". A
    // path without an entry is answered with 404, while an entry with an empty body still gets a
    // 200.
    QMap<QByteArray, QByteArray> files;
    QSet<QByteArray> stalled;
    // Every path asked for, in order of arrival, including those that end in a 404 or are stalled.
    // An empty list therefore proves that no complete request ever reached the server.
    QList<QByteArray> requested;

    // Port 0 lets the system pick a free port, so base() has a usable address only once listen()
    // has run.
    TinyServer() { listen(QHostAddress(QStringLiteral("127.0.0.1")), 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/up/").arg(serverPort()); }

protected:
    void incomingConnection(qintptr handle) override
    {
        // The server is the parent, so a socket still open when the test ends, such as a stalled
        // one, goes with the server.
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        // One buffer per connection, since a request may arrive in several pieces. It belongs to
        // no object, so the socket's destroyed signal frees it.
        auto *buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            // A blank line ends the request headers. Until it has arrived, the pieces stay in the
            // buffer and the next readyRead tries again.
            if (!buffer->contains("\r\n\r\n") || buffer->isEmpty())
                return;
            // "GET /up/VexilonMac.txt HTTP/1.1" split at the blanks has the path at index 1.
            // value(1) yields an empty path instead of failing when there is no such part.
            const QByteArray path = buffer->split(' ').value(1);
            buffer->clear();
            requested << path;
            // The path is already recorded and the connection stays open without an answer, so the
            // client can only get out through its own time limit.
            if (stalled.contains(path))
                return;
            QByteArray answer;
            if (files.contains(path)) {
                const QByteArray body = files.value(path);
                answer = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                         + "\r\nConnection: close\r\n\r\n" + body;
            } else {
                answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            socket->write(answer);
            // Closes only after the pending answer has been written, so the body is not cut off.
            socket->disconnectFromHost();
        });
    }
};

// Each object makes a fresh signing pair. A second Keys therefore yields signatures that are well
// formed but do not verify against the first one's public key.
struct Keys {
    QByteArray publicKey, secretKey;
    Keys()
    {
        publicKey.resize(crypto_sign_PUBLICKEYBYTES);
        secretKey.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    QByteArray sign(const QByteArray &data) const
    {
        // A detached signature has the fixed length crypto_sign_BYTES, which is why the call below
        // may pass nullptr for the returned length.
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(data.constData()), data.size(),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return sig;
    }
};

struct Entry {
    QByteArray name;
    QByteArray data;
    // Holds the file type as well as the permissions. makeZip adds S_IFDIR as a folder and
    // everything else as a file; with S_IFLNK, `data` is the target of the link.
    mode_t mode = S_IFREG | 0644;
};

// Packs the entries with libzip into a file in a temporary folder and returns its bytes. Nothing
// is written until zip_close(), so the file is read back after that and before `dir` removes it on
// return.
QByteArray makeZip(const QList<Entry> &entries)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path() + "/a.zip");
    int err = 0;
    zip_t *z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const Entry &e : entries) {
        zip_int64_t index;
        if (S_ISDIR(e.mode)) {
            index = zip_dir_add(z, e.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument 0 leaves the buffer with the caller: libzip neither copies nor
            // frees it, so `entries` must not change during the loop.
            zip_source_t *src = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            index = zip_file_add(z, e.name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        }
        // Unix keeps the mode in the upper 16 bits of the attributes: S_IFREG | 0755 is 0x81ED and
        // is stored as 0x81ED0000. Without this, links and executable files would look like plain
        // files to the unpacker.
        zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(e.mode) << 16);
    }
    zip_close(z); // the buffers above live until here
    QFile f(QFile::decodeName(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray infoPlist(const QString &version)
{
    return vex::toXmlPlist(QVariantMap{{"CFBundleShortVersionString", version}});
}

/// A signed bundle naming `version` (none when empty) in its Info.plist.
QByteArray goodArchive(const QString &version = "4.0.0.1")
{
    // An entry without a mode becomes a regular file with 0644. The program gets 0755 because
    // download() checks that the installed copy is executable.
    QList<Entry> entries{{"VexilonMac.app/", {}, S_IFDIR | 0755},
                         {"VexilonMac.app/Contents/marker", "new"},
                         {"VexilonMac.app/Contents/MacOS/VexilonMac", "#!new", S_IFREG | 0755}};
    // An empty version leaves out the whole Info.plist, not just the key in it.
    if (!version.isEmpty())
        entries << Entry{"VexilonMac.app/Contents/Info.plist", infoPlist(version)};
    return makeZip(entries);
}

/// A signed bundle with one file `depth` folders below "VexilonMac.app/".
QByteArray deepArchive(int depth)
{
    // "Contents/" counts as the first folder, so the loop adds depth - 1 more. A depth of 3 gives
    // "VexilonMac.app/Contents/d $(x)/d $(x)/f". The blank and the "$(x)" would not survive a path
    // being handed unquoted to a shell.
    QByteArray name = "VexilonMac.app/Contents/";
    for (int i = 1; i < depth; ++i)
        name += "d $(x)/";
    return makeZip({{"VexilonMac.app/", {}, S_IFDIR | 0755},
                    {"VexilonMac.app/Contents/marker", "new"},
                    {"VexilonMac.app/Contents/MacOS/VexilonMac", "#!new", S_IFREG | 0755},
                    {"VexilonMac.app/Contents/Info.plist", infoPlist("4.0.0.1")},
                    {name + "f", "deep"}});
}

// The checksum zip headers carry, computed bit by bit. 0u - (crc & 1u) is a mask of all ones when
// the lowest bit is set and 0 otherwise, so the constant is mixed in only in the first case.
quint32 crc32Of(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        // The cast keeps a byte such as 0x80 from being sign-extended to 0xffffff80, which would
        // disturb the upper bits.
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // Empty data comes out as 0, since the start value is inverted unchanged. That is the right
    // checksum for a folder entry.
    return ~crc;
}

/// An entry of a stored archive whose headers announce `size` bytes,
/// whatever it holds.
struct Announced {
    QByteArray name;
    QByteArray data;
    // Goes into the headers as the unpacked size. The stored size and the checksum still come from
    // `data`.
    quint64 size;
};

/// A zip archive written by hand, every entry with 64-bit sizes, so that it
/// can announce sizes no packer would.
QByteArray announcingZip(const QList<Announced> &entries)
{
    // Appends the lowest `bytes` bytes of v, least significant first, as zip requires: 0x04034b50
    // in 4 bytes becomes 50 4b 03 04.
    auto le = [](QByteArray &out, quint64 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += char((v >> (8 * i)) & 0xff);
    };
    // Entries with their local headers collect in one buffer and the central directory in the
    // other. They are joined at the end, when the position of the directory is known.
    QByteArray local, central;
    for (const Announced &e : entries) {
        const bool folder = e.name.endsWith('/');
        QByteArray extra; // 64-bit sizes: as announced, as stored
        // Field id 1 followed by the length 16, for the two 8-byte sizes. The unpacked size has to
        // come before the stored one.
        le(extra, 0x0001, 2);
        le(extra, 16, 2);
        le(extra, e.size, 8);
        le(extra, quint64(e.data.size()), 8);
        // Must be taken before the local header is appended, as it tells the central directory
        // where that header starts. After a first folder "VexilonMac.app/" without data the next
        // offset is 30 + 15 + 20 = 65: fixed header, name and extra field.
        const quint64 offset = quint64(local.size());
        // Local and central headers share their middle fields, so one lambda writes both. The
        // central one also has the packer's version in front and the attributes and offset behind
        // the lengths.
        auto header = [&](QByteArray &out, bool inCentral) {
            le(out, inCentral ? 0x02014b50 : 0x04034b50, 4);
            if (inCentral)
                le(out, (3 << 8) | 45, 2); // made on Unix
            le(out, 45, 2);                // needs 64-bit sizes
            le(out, 0x0800, 2);            // UTF-8 names
            le(out, 0, 2);                 // stored
            le(out, 0, 2);
            le(out, 0x21, 2);              // 1980-01-01
            le(out, crc32Of(e.data), 4);
            // All ones in both 32-bit size fields tell the reader to take the sizes from the extra
            // field. With other values here the 64-bit ones would be ignored.
            le(out, 0xffffffffu, 4);
            le(out, 0xffffffffu, 4);
            le(out, quint64(e.name.size()), 2);
            le(out, quint64(extra.size()), 2);
            if (inCentral) {
                // Comment length, disk number and internal attributes, two bytes each, all zero.
                le(out, 0, 6);
                le(out, quint64(folder ? S_IFDIR | 0755 : S_IFREG | 0644) << 16, 4);
                le(out, offset, 4);
            }
            out += e.name + extra;
        };
        header(local, false);
        local += e.data;
        header(central, true);
    }
    QByteArray out = local + central;
    // The end record: disk numbers, the entry count twice (this disk and in total), then the size
    // of the directory and its offset. The offset is local.size(), because `central` directly
    // follows `local`. The last two bytes announce an empty comment.
    le(out, 0x06054b50, 4);
    le(out, 0, 4);
    le(out, quint64(entries.size()), 2);
    le(out, quint64(entries.size()), 2);
    le(out, quint64(central.size()), 4);
    le(out, quint64(local.size()), 4);
    le(out, 0, 2);
    return out;
}

// A missing file reads as an empty string, so comparing with "old" or "new" also fails when the
// bundle has vanished.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The rows share one temporary folder, one key pair and the global pApp. init() resets the flags
// and notices before every row; the link file and the installed bundle are renewed by the tests
// that need them, through writeLink() and makeInstalled().
class TestUpdate : public QObject
{
    Q_OBJECT
    QTemporaryDir work;
    // The public half goes into the link file and the secret half signs the served archives, so
    // both have to come from this one pair.
    Keys keys;
    // Texts caught by the hook set in initTestCase(), so that a test can compare both their number
    // and their wording.
    QStringList failureNotices;

    // Writes the link file and points pApp at it. Call it before creating a dialog, and again for
    // each new server, since the port changes. A failing QVERIFY in here ends only this helper,
    // not the calling test, though the test is still marked as failed.
    void writeLink(const QString &base, const QByteArray &key, bool allowHttp = true)
    {
        QVariantMap link;
        // Both languages get the same address, so the interface language does not decide which
        // server is asked.
        link["UpdateLink_EN"] = base;
        link["UpdateLink_DE"] = base;
        link["UpdatePublicKey"] = QString::fromLatin1(key.toBase64());
        link["UpdateAllowLoopbackHttp"] = allowHttp;
        pApp.strLinkPlistPath = work.path() + "/VexilonMacLink.plist";
        QVERIFY(vex::writePlistFile(pApp.strLinkPlistPath, link));
    }
    /// An installed bundle with a marker the tests look for afterwards.
    QString makeInstalled()
    {
        const QString apps = work.path() + "/Applications";
        // Without this, files of a bundle installed by an earlier row would remain, such as its
        // Info.plist. Only the bundle itself is removed; anything beside it in the folder stays
        // for the next row.
        QDir(apps + "/VexilonMac.app").removeRecursively();
        QDir().mkpath(apps + "/VexilonMac.app/Contents");
        QFile f(apps + "/VexilonMac.app/Contents/marker");
        f.open(QIODevice::WriteOnly);
        f.write("old");
        // Directs the install into the temporary folder.
        QDownloadApp::setInstallFolder(apps);
        return apps;
    }

private slots:
    void initTestCase()
    {
        // sodium_init() returns 0 the first time and 1 when the library is already set up; only a
        // negative value is a failure.
        QVERIFY(sodium_init() >= 0);
        vex::plistFormat();
        // wholeRoadFromCheckToRecord() expects the update record below this folder instead of in
        // the real home folder.
        qputenv("VEXILON_ROOT", QFile::encodeName(work.path() + "/root"));
        QDir().mkpath(work.path() + "/root");
        // Both hooks are static and stay in place for the whole run. The first collects the
        // failure texts; the second does nothing, so the test goes on after a click on OkButton
        // and can read the record.
        QCheckUpdate::failureNotice = [this](const QString &text) { failureNotices << text; };
        QDownloadApp::endProcess = [] {};
    }
    // QtTest runs this before every data row, not just once per test function.
    void init()
    {
        failureNotices.clear();
        pApp.bUpdateCheckByUser = false;
        UpdateVersionAvailable = false;
        // Undoes the short limit of a stalled row, which would otherwise also apply to the tests
        // that set none themselves.
        update::Fetch::setTimeLimitOverride(0);
    }

    void versionsCompareAsFourNumbers_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        const int none = int(update::Kind::None), minor = int(update::Kind::Minor), major = int(update::Kind::Major);
        QTest::newRow("same") << "4.0.0.0" << "4.0.0.0" << none;
        QTest::newRow("build") << "4.0.0.0" << "4.0.0.1" << minor;
        QTest::newRow("patch") << "4.0.0.0" << "4.0.1.0" << minor;
        QTest::newRow("minor") << "4.0.0.0" << "4.1.0.0" << minor;
        QTest::newRow("major") << "4.0.0.0" << "5.0.0.0" << major;
        // As text "10" sorts before "4", so this row and the next pass only if the parts are
        // compared as numbers.
        QTest::newRow("two-digit major") << "4.0.0.0" << "10.0.0.0" << major;
        QTest::newRow("three-digit major") << "4.0.0.0" << "100.0.0.0" << major;
        // The first differing number decides: 3 is below 4, and the nines behind it do not matter.
        QTest::newRow("older") << "4.0.0.0" << "3.9.9.9" << none;
        QTest::newRow("two-digit patch") << "4.0.0.0" << "4.0.10.0" << minor;
        // 10 is above 9, so the offered version is older. Compared as text, "9" would win and an
        // older version would be offered.
        QTest::newRow("two-digit current") << "4.0.10.0" << "4.0.9.0" << none;
        // The first four numbers are equal, and the additional 1 must not turn the text into an
        // update.
        QTest::newRow("fifth part") << "4.0.0.0" << "4.0.0.0.1" << none;
        QTest::newRow("blanks") << "4.0.0.0" << " 4.0.0.1 " << minor;
    }
    void versionsCompareAsFourNumbers()
    {
        QFETCH(QString, current);
        QFETCH(QString, line);
        QFETCH(int, kind);
        QCOMPARE(int(update::compareVersions(current, line)), kind);
    }

    void versionTextMustBeANumber()
    {
        QVERIFY(update::isVersionText(" 4.1.0.0 "));
        QVERIFY(!update::isVersionText(""));
        QVERIFY(!update::isVersionText("<html>404</html>"));
        // A valid version at the start is not enough; the whole text has to be one, apart from
        // blanks around it.
        QVERIFY(!update::isVersionText("4.1.0.0; rm -rf /"));
    }

    void recordSlotsAreBounded()
    {
        // Of the 100 characters 31 are kept, at indexes 0 to 30, so that index 31 is left for the
        // terminating zero checked below.
        setSoftwareUpdateSlot(1, QString(100, 'x'));
        QCOMPARE(softwareUpdateSlot(1), QString(31, 'x'));
        QCOMPARE(softwareUpdate.slot[1][31], '\0');
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("body");     // empty with `missing` = 404
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("allowHttp");
        QTest::addColumn<QString>("outcome");     // offer, none, failed
        QTest::newRow("minor") << QByteArray("4.1.0.0\nnotes\n") << false << false << true << "offer";
        QTest::newRow("major") << QByteArray("5.0.0.0\n") << false << false << true << "offer";
        QTest::newRow("same") << QByteArray("4.0.0.0\n") << false << false << true << "none";
        QTest::newRow("older") << QByteArray("3.9.9.9") << false << false << true << "none";
        QTest::newRow("404") << QByteArray() << true << false << true << "failed";
        // Differs from the row above only in the answer, a 200 with length 0 instead of a 404.
        // Neither may pass for "no updates".
        QTest::newRow("empty body") << QByteArray() << false << false << true << "failed";
        QTest::newRow("not a version") << QByteArray("<html>hello</html>") << false << false << true << "failed";
        // In this row and the next the body would lead to an offer if it were accepted, so the
        // failure has to come from the time limit here and from the refused plain http there.
        QTest::newRow("slow server") << QByteArray("5.0.0.0") << false << true << true << "failed";
        QTest::newRow("plain http refused") << QByteArray("5.0.0.0") << false << false << false << "failed";
    }
    void check()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, missing);
        QFETCH(bool, stall);
        QFETCH(bool, allowHttp);
        QFETCH(QString, outcome);
        TinyServer server;
        if (!missing)
            server.files["/up/VexilonMac.txt"] = body;
        if (stall)
            server.stalled << "/up/VexilonMac.txt";
        // The short limit lets the stalled request fail well within the 20 seconds allowed below.
        update::Fetch::setTimeLimitOverride(stall ? 300 : 0);
        writeLink(server.base(), keys.publicKey, allowHttp);

        // Owns the dialog created below. Declared after the server, it is destroyed first, so no
        // dialog outlives the server it talks to.
        QWidget parent;
        pApp.bUpdateCheckByUser = true;
        auto *check = new QCheckUpdate(&parent);
        // The spies are connected before the waiting below runs the event loop, so they catch the
        // signals sent from it.
        QSignalSpy none(check, &QCheckUpdate::NoUpdates);
        QSignalSpy failed(check, &QCheckUpdate::CheckFailed);
        check->show();
        // The flag was set by hand above, and the code under test clears it when the check is
        // over. That makes it a common end mark for offers, "no updates" and failures.
        QTRY_VERIFY_WITH_TIMEOUT(!pApp.bUpdateCheckByUser, 20000);
        QTRY_VERIFY(!check->isVisible());
        // Looks through all descendants of the dialog and gives a null pointer when no offer was
        // made, which the other two outcomes rely on.
        auto *offer = check->findChild<QMinorUpdate *>();
        if (outcome == "offer") {
            QVERIFY(offer && offer->isVisible());
            QVERIFY(UpdateVersionAvailable);
            QCOMPARE(softwareUpdateSlot(1), QString::fromLatin1(body.split('\n').first()));
            const bool major = body.startsWith("5");
            QCOMPARE(softwareUpdateSlot(0), QString(major ? "Major" : "Minor"));
            QCOMPARE(softwareUpdateSlot(2), QString(major ? "Major Update" : "Minor Update"));
            QVERIFY(offer->textEdit->toPlainText().contains("Update: Vexilon Mac " + softwareUpdateSlot(1)));
            QVERIFY(none.isEmpty() && failed.isEmpty());
            offer->CancelButton->click();
            QVERIFY(!offer->isVisible());
            QVERIFY(!QFile::exists(VersionTxtPath));
        } else if (outcome == "none") {
            QVERIFY(!offer);
            QCOMPARE(none.size(), 1);
            QVERIFY(failed.isEmpty() && failureNotices.isEmpty());
        } else {
            // A failed check never claims the software is up to date.
            QVERIFY(!offer);
            QVERIFY(none.isEmpty());
            // Exactly one signal and one notice, so that the user is not told twice about the same
            // failure.
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failureNotices.size(), 1);
            QVERIFY(!QFile::exists(VersionTxtPath));
        }
        // The refusal has to come before anything is sent, not after an answer has been read.
        if (!allowHttp)
            QVERIFY(server.requested.isEmpty());
    }

    // A failed check says so in whole sentences of the interface language:
    // the failure first, then what went wrong.
    void failureReadsAsWholeSentences_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "EN"
                            << "The check for updates failed. Please try again later.\n"
                               "The server 127.0.0.1 did not accept the connection.";
        QTest::newRow("de") << "DE"
                            << QString::fromUtf8("Die Suche nach Updates ist fehlgeschlagen. Bitte versuchen Sie es "
                                                 "später erneut.\nDer Server 127.0.0.1 hat die Verbindung nicht "
                                                 "angenommen.");
    }
    void failureReadsAsWholeSentences()
    {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        // A QTranslator takes itself out of the application when it is destroyed, so the language
        // does not carry over into the next row.
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(VEX_TR_DIR "/") + lang + "/LANG_" + lang + ".qm"));
        QCoreApplication::installTranslator(&own);
        quint16 closedPort = 0;
        {
            // Finds a port on which nothing listens: the system assigns one, and the end of the
            // block closes the probe again. The check then gets its connection refused at once
            // instead of running into a time limit.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
            closedPort = probe.serverPort();
        }
        writeLink(QStringLiteral("http://127.0.0.1:%1/up/").arg(closedPort), keys.publicKey);
        QWidget parent;
        pApp.bUpdateCheckByUser = true;
        // The pointer is not kept because `parent` owns the dialog and the result arrives through
        // failureNotices.
        new QCheckUpdate(&parent);
        QTRY_VERIFY_WITH_TIMEOUT(!pApp.bUpdateCheckByUser, 20000);
        QCOMPARE(failureNotices, QStringList{expected});
    }

    void networkFailuresAreSentences_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError)
                                        << "The server www.vexilonmac.example was not found. Check the connection "
                                           "to the internet.";
        QTest::newRow("no secure connection") << int(QNetworkReply::SslHandshakeFailedError)
                                              << "No secure connection to the server www.vexilonmac.example could "
                                                 "be made.";
        // This sentence names no server, since without a network the host is not what went wrong.
        QTest::newRow("no network") << int(QNetworkReply::UnknownNetworkError)
                                    << "There is no connection to the internet.";
        // A code without a sentence of its own gets a general one, with the system's text on a
        // second line. The rows above show that this text is otherwise left out.
        QTest::newRow("other: the system's text below")
            << int(QNetworkReply::ProtocolFailure)
            << "The server www.vexilonmac.example could not be reached.\nProtocol error";
    }
    void networkFailuresAreSentences()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(update::networkFailureText(QNetworkReply::NetworkError(code), "www.vexilonmac.example",
                                            "Protocol error"),
                 expected);
    }

    void download_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("signature"); // good, bad, wrongkey, missing
        QTest::addColumn<bool>("archiveMissing");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("installed");
        const QByteArray good = goodArchive();
        QTest::newRow("good") << good << "good" << false << false << true;
        // Has the right length but not the right content, so checking the length alone would let
        // it through.
        QTest::newRow("bad signature") << good << "bad" << false << false << false;
        QTest::newRow("wrong key") << good << "wrongkey" << false << false << false;
        QTest::newRow("no signature") << good << "missing" << false << false << false;
        // download() signs exactly the bytes it serves, so the signature of this half archive
        // verifies and the unpacking has to refuse it. The same holds for the other rows marked
        // "good" whose archive is unusable.
        QTest::newRow("truncated archive") << good.left(good.size() / 2) << "good" << false << false << false;
        QTest::newRow("404") << good << "good" << true << false << false;
        QTest::newRow("empty body") << QByteArray() << "good" << false << false << false;
        QTest::newRow("slow server") << good << "good" << false << true << false;
        QTest::newRow("entry outside the bundle")
            << makeZip({{"VexilonMac.app/Contents/marker", "new"}, {"Evil.app/x", "x"}}) << "good" << false << false
            << false;
        // The name starts with the bundle's folder, yet its two ".." lead to "escaped" beside the
        // folder it is unpacked into. A check of the prefix alone would accept it.
        QTest::newRow("dot-dot name")
            << makeZip({{"VexilonMac.app/Contents/marker", "new"}, {"VexilonMac.app/../../escaped", "x"}}) << "good"
            << false << false << false;
        QTest::newRow("absolute name")
            << makeZip({{"VexilonMac.app/Contents/marker", "new"}, {"/tmp/escaped-update", "x"}}) << "good" << false
            << false << false;
        // The mode makes this a symbolic link to "/etc", whose target is the data of the entry.
        QTest::newRow("link")
            << makeZip({{"VexilonMac.app/Contents/marker", "new"}, {"VexilonMac.app/Contents/up", "/etc", S_IFLNK | 0777}})
            << "good" << false << false << false;
        QTest::newRow("no bundle") << makeZip({{"Other/readme", "x"}}) << "good" << false << false << false;
        // The signed bundle's own version decides, not the offered text.
        QTest::newRow("signed older build") << goodArchive("3.0.0.0") << "good" << false << false << false;
        // An equal version is refused as well: the bundle has to be strictly newer.
        QTest::newRow("signed same build") << goodArchive("4.0.0.0") << "good" << false << false << false;
        QTest::newRow("bundle without a version") << goodArchive("") << "good" << false << false << false;
        QTest::newRow("bundle version not a number") << goodArchive("5.0.0.0; x") << "good" << false << false << false;
        // Folders as deep as an update may hold are copied into place; a
        // signed archive far deeper is refused before it is unpacked.
        QTest::newRow("folders as deep as allowed") << deepArchive(update::kMaxFolderDepth) << "good" << false << false
                                                    << true;
        QTest::newRow("folders 300 deep") << deepArchive(300) << "good" << false << false << false;
    }
    void download()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, signature);
        QFETCH(bool, archiveMissing);
        QFETCH(bool, stall);
        QFETCH(bool, installed);
        TinyServer server;
        if (!archiveMissing)
            server.files["/up/VexilonMac.zip"] = archive;
        // For "missing" none of the branches applies, so the server answers the request for the
        // signature with a 404.
        if (signature == "good")
            server.files["/up/VexilonMac.zip.sig"] = keys.sign(archive);
        else if (signature == "bad")
            server.files["/up/VexilonMac.zip.sig"] = QByteArray(crypto_sign_BYTES, '\x5a');
        else if (signature == "wrongkey")
            server.files["/up/VexilonMac.zip.sig"] = Keys().sign(archive);
        if (stall)
            server.stalled << "/up/VexilonMac.zip";
        update::Fetch::setTimeLimitOverride(stall ? 300 : 0);
        writeLink(server.base(), keys.publicKey);
        const QString apps = makeInstalled();

        // Declared after the server, so it is destroyed before it.
        QDownloadApp dialog;
        dialog.show();
        // Waits for the end of the download whichever way it went. An unexpected result then shows
        // up in the comparison of the state, not as a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.state() != QDownloadApp::State::Downloading, 20000);
        if (installed) {
            QCOMPARE(dialog.state(), QDownloadApp::State::Installed);
            QVERIFY(dialog.OkButton->isVisible() && dialog.RestartLabel->isVisible());
            QCOMPARE(readText(apps + "/VexilonMac.app/Contents/marker"), QString("new"));
            // Shows that the permissions survive packing, unpacking and copying into place.
            QVERIFY(QFileInfo(apps + "/VexilonMac.app/Contents/MacOS/VexilonMac").isExecutable());
        } else {
            QCOMPARE(dialog.state(), QDownloadApp::State::Failed);
            QCOMPARE(readText(apps + "/VexilonMac.app/Contents/marker"), QString("old"));
            QVERIFY(!dialog.OkButton->isVisible());
            QVERIFY(dialog.CloseButton->isVisible());
            QVERIFY(dialog.InfoLabel->text().contains(dialog.failure()));
            dialog.CloseButton->click();
            QVERIFY(!dialog.isVisible());
        }
        // Nothing else is left beside the bundle, and nothing escaped.
        QCOMPARE(QDir(apps).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"VexilonMac.app"});
        // The files that the rows "dot-dot name" and "absolute name" try to create.
        QVERIFY(!QFile::exists(work.path() + "/escaped"));
        QVERIFY(!QFile::exists("/tmp/escaped-update"));
    }

    // The sizes an archive announces are held to the cap before anything is
    // written: each entry's, folders included, and their sum.
    void unpackHoldsAnnouncedSizesToTheCap_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("unpacked");
        const QByteArray info = infoPlist("4.0.0.1");
        const Announced plist{"VexilonMac.app/Contents/Info.plist", info, quint64(info.size())};
        const quint64 gib = quint64(1) << 30;
        // A folder holds no data, so whatever it announces is false unless it is 0.
        auto folder = [](quint64 size) { return Announced{"VexilonMac.app/", {}, size}; };
        // The control row: the same hand-written format with true sizes unpacks, so the rows below
        // fail because of their sizes and not their format.
        QTest::newRow("sizes as held") << announcingZip({folder(0), plist}) << true;
        // Read as a signed 64-bit number, 2^63 is negative and would pass a plain "greater than
        // the cap" test.
        QTest::newRow("folder announcing 2^63 bytes") << announcingZip({folder(quint64(1) << 63), plist}) << false;
        QTest::newRow("folder announcing 3 GiB") << announcingZip({folder(3 * gib), plist}) << false;
        // Adding any further size to 2^64 - 1 wraps round to a small sum, so the entry has to be
        // checked before it is added.
        QTest::newRow("file announcing 2^64 - 1 bytes")
            << announcingZip({folder(0), {"VexilonMac.app/big", "x", ~quint64(0)}, plist}) << false;
        // 2^63 + 2^63 is 2^64, which is 0 in 64 bits. Looking only at the final sum would miss
        // both folders.
        QTest::newRow("two folders whose sum wraps to 0")
            << announcingZip({folder(quint64(1) << 63), {"VexilonMac.app/Contents/", {}, quint64(1) << 63}, plist})
            << false;
        // The two files announce 2 GiB + 1 together, while the larger one, at 1 GiB + 1, is still
        // allowed on its own.
        QTest::newRow("entries each below the cap, together above it")
            << announcingZip({folder(0), {"VexilonMac.app/a", "x", gib + 1}, {"VexilonMac.app/b", "x", gib}, plist})
            << false;
    }
    void unpackHoldsAnnouncedSizesToTheCap()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, unpacked);
        QTemporaryDir dir;
        const QString zip = dir.path() + "/VexilonMac.zip";
        QFile f(zip);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(archive) == archive.size());
        // Writes out what QFile still buffers; unpackBundle() opens the file by its path and would
        // otherwise find it incomplete.
        f.close();
        const QString dest = dir.path() + "/unpacked";
        QVERIFY(QDir().mkpath(dest));
        QString why;
        QCOMPARE(update::unpackBundle(zip, dest, &why), unpacked);
        if (unpacked) {
            QCOMPARE(update::bundleVersion(dest + "/VexilonMac.app"), QString("4.0.0.1"));
        } else {
            QVERIFY(why.contains("too much data"));
            // Not even the harmless Info.plist may have been unpacked, so the sizes have to be
            // added up before the first entry is written.
            QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
    }

    void unpackRefusesFoldersNestedTooDeep_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "EN" << "The application in the update has folders nested more than 64 deep.";
        QTest::newRow("de") << "DE"
                            << QString::fromUtf8("Das Programm im Update hat Ordner, die mehr als 64 Ebenen tief "
                                                 "verschachtelt sind.");
    }
    void unpackRefusesFoldersNestedTooDeep()
    {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(VEX_TR_DIR "/") + lang + "/LANG_" + lang + ".qm"));
        QCoreApplication::installTranslator(&own);
        QTemporaryDir dir;
        const QString zip = dir.path() + "/VexilonMac.zip";
        QFile f(zip);
        // One folder more than the deepest archive that download() still expects to be installed,
        // so the two tests together fix the limit exactly.
        const QByteArray archive = deepArchive(update::kMaxFolderDepth + 1);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(archive) == archive.size());
        f.close();
        const QString dest = dir.path() + "/unpacked";
        QVERIFY(QDir().mkpath(dest));
        QString why;
        QVERIFY(!update::unpackBundle(zip, dest, &why));
        // The text in `why` was made during unpackBundle(), so the translator had to be installed
        // until then and can go now.
        QCoreApplication::removeTranslator(&own);
        QCOMPARE(why, expected);
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A copy that an earlier run left half made beside the bundle (it ended
    // midway) goes at the next install; one whose run still lives stays.
    void installClearsTheCopyAnEarlierRunLeft()
    {
        TinyServer server;
        const QByteArray archive = goodArchive();
        server.files["/up/VexilonMac.zip"] = archive;
        server.files["/up/VexilonMac.zip.sig"] = keys.sign(archive);
        writeLink(server.base(), keys.publicKey);
        const QString apps = makeInstalled();
        // The number at the end is the process id of the run that made the copy. This one is far
        // above the ids the system hands out, so its run counts as ended.
        const QString dead = ".VexilonMac.app.new-999999999";
        // The parent process is certain to be running and is not this test itself, so its copy
        // counts as still in use.
        const QString alive = QStringLiteral(".VexilonMac.app.new-%1").arg(::getppid());
        QVERIFY(vextest::makeDeepTree(apps, dead.toUtf8().constData(), 300, 50, 3) > 0);
        QVERIFY(QDir().mkpath(apps + '/' + alive + "/Contents"));

        QDownloadApp dialog;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.state() != QDownloadApp::State::Downloading, 20000);
        QCOMPARE(dialog.state(), QDownloadApp::State::Installed);
        QCOMPARE(readText(apps + "/VexilonMac.app/Contents/marker"), QString("new"));
        // entryList() sorts by name, which puts the leading dot before the "V". The list also
        // shows that the dead run's copy is gone.
        QCOMPARE(QDir(apps).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{alive, "VexilonMac.app"}));
        // makeInstalled() would leave this folder in place, and later tests expect the bundle to
        // be alone in the install folder.
        QVERIFY(QDir(apps + '/' + alive).removeRecursively());
    }

    // The staged bundle names the version built in, as a release made from it
    // must for the next update to take it.
    void stagedBundleNamesTheBuiltInVersion()
    {
        // The bundle is two levels above the data folder.
        QCOMPARE(update::bundleVersion(QStringLiteral(VEX_DATA_DIR "/../..")), update::currentVersion());
    }

    // The version text offers a newer version; the signed bundle decides
    // whether it is one (an old signed build served as newer is refused).
    void wholeRoadFromCheckToRecord_data()
    {
        QTest::addColumn<QString>("bundleVersion");
        QTest::addColumn<bool>("installed");
        QTest::newRow("newer build") << "4.0.0.1" << true;
        QTest::newRow("old signed build offered as newer") << "3.0.0.0" << false;
    }
    void wholeRoadFromCheckToRecord()
    {
        QFETCH(QString, bundleVersion);
        QFETCH(bool, installed);
        TinyServer server;
        const QByteArray archive = goodArchive(bundleVersion);
        server.files["/up/VexilonMac.txt"] = "4.0.0.1\n";
        server.files["/up/VexilonMac.zip"] = archive;
        server.files["/up/VexilonMac.zip.sig"] = keys.sign(archive);
        writeLink(server.base(), keys.publicKey);
        const QString apps = makeInstalled();
        // These two, appended to the folder in VEXILON_ROOT, give the start of the record's path
        // below.
        pApp.strUserPath = "/Users/";
        pApp.strUserName = "tester";
        const QString recordFile = work.path() + "/root/Users/tester/Library/Preferences/com.apple.VexilonMac.db.plist";
        // A record left by the first row would otherwise make the second one fail, which expects
        // that none exists.
        QFile::remove(recordFile);

        QWidget parent;
        // bUpdateCheckByUser is still false from init(), so unlike in check() nobody has asked for
        // this check. The offer has to appear all the same.
        auto *check = new QCheckUpdate(&parent);
        check->show();
        QMinorUpdate *offer = nullptr;
        // The assignment is part of the condition, so each retry searches again until the offer
        // exists and is visible.
        QTRY_VERIFY_WITH_TIMEOUT((offer = check->findChild<QMinorUpdate *>()) && offer->isVisible(), 20000);
        offer->UpdateButton->click();
        QVERIFY(!offer->isVisible());
        // The click creates the download dialog as a child of the offer before it returns, so
        // there is nothing to wait for here.
        auto *download = offer->findChild<QDownloadApp *>();
        QVERIFY(download);
        QTRY_VERIFY_WITH_TIMEOUT(download->state() != QDownloadApp::State::Downloading, 20000);
        if (!installed) {
            QCOMPARE(download->state(), QDownloadApp::State::Failed);
            // Ties the failure to the version of the bundle; a failed download or signature would
            // end in the same state.
            QVERIFY(download->failure().contains("not newer"));
            QCOMPARE(readText(apps + "/VexilonMac.app/Contents/marker"), QString("old"));
            QCOMPARE(QDir(apps).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"VexilonMac.app"});
            QVERIFY(!download->OkButton->isVisible());
            QVERIFY(!QFileInfo::exists(recordFile));
            // pApp outlives the test, so the name is cleared on this early return as well as at
            // the end.
            pApp.strUserName.clear();
            return;
        }
        QCOMPARE(download->state(), QDownloadApp::State::Installed);
        QCOMPARE(readText(apps + "/VexilonMac.app/Contents/marker"), QString("new"));
        // The record is expected only after this click. Its three values are the ones check()
        // finds in slots 1, 0 and 2.
        download->OkButton->click();
        const QVariantMap record = vextest::readWithPlistlib(recordFile);
        QCOMPARE(record.value("VNo").toString(), QString("4.0.0.1"));
        QCOMPARE(record.value("VInfoType").toString(), QString("Minor"));
        QCOMPARE(record.value("VUpdate").toString(), QString("Minor Update"));
        pApp.strUserName.clear();
    }

    void shellKeepsEscapeAndFollowsLanguage()
    {
        // Serves nothing, so every request gets a 404 and the dialog ends up in the failed state
        // needed here.
        TinyServer server;
        writeLink(server.base(), keys.publicKey);
        makeInstalled();
        QDownloadApp dialog;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.state() == QDownloadApp::State::Failed, 20000);
        // A QDialog closes on Escape by default, so the dialog has to catch the key itself.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        pApp.bSpanish = true;
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the geometry and the text can be compared right after
        // it.
        QApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.ThirdPageImageLabel->geometry(), QRect(7, 0, 134, 351));
        // Setting the texts again for the new language must not lose the reason of the failure.
        QCOMPARE(dialog.InfoLabel->text().contains(dialog.failure()), true);
        // init() does not reset this flag, so the test has to do it.
        pApp.bSpanish = false;
    }
};

// The tests create widgets, so the main function made here runs a QApplication. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestUpdate)
#include "test_update.moc"
