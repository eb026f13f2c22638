/*
 * Carries an update from the offered version number to the swapped bundle. Version texts are
 * parsed and compared, addresses and the public key come from the link plist, and Fetch brings a
 * file into memory under a size and a time limit. unpackBundle and installBundle do not look at
 * the signature themselves, so verifySignature has to pass on the archive's bytes before either is
 * called. Both return false on failure and word the reason through an optional error pointer.
 */
#include "update/UpdateCore.h"

#include "common/GlobalApp.h"
#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/Scratch.h"
#include "platform/Environment.h"
#include "platform/VisibleText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <csignal>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace update {

namespace {

// Zero leaves each request its own limit; a positive value replaces the limit of every Fetch
// started afterwards.
int g_timeLimitOverride = 0;

// Bounds of what an archive may unpack to.
constexpr quint64 kMaxUnpackedBytes = quint64(2) << 30;
constexpr qint64 kMaxEntries = 200000;
static_assert(kMaxFolderDepth < int(vex::kCopyDepthLimit), "the copy into place must take every bundle unpacked");

struct Numbers {
    qint64 n[4] = {0, 0, 0, 0};
};

// A part that is not a number turns into 0 and parts after the fourth are dropped, so a text from
// outside needs isVersionText first.
Numbers readNumbers(const QString &text)
{
    Numbers v;
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        v.n[i] = parts[i].toLongLong();
    return v;
}

QString linkValue(const QString &key)
{
    auto settings = vex::openPlist(pApp.strLinkPlistPath);
    return settings->value(key).toString();
}

// Returns false in every case, so a caller can report and fail in one statement. A null error
// pointer just drops the text.
bool setError(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

/// A name the archive may hold: relative, below the bundle, no "..".
bool acceptableName(const QString &name)
{
    static const QString top = QStringLiteral("VexilonMac.app/");
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    // The slash at the end of the prefix matters: without it "VexilonMac.app.old/x" would pass
    // too.
    if (!name.startsWith(top))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &p = parts[i];
        if (p == QLatin1String("..") || p == QLatin1String("."))
            return false;
        // An empty part is allowed just at the end, where a folder's name leaves one:
        // "VexilonMac.app/Contents/" passes, "VexilonMac.app//Contents" does not.
        if (p.isEmpty() && i != parts.size() - 1)
            return false;
    }
    return true;
}

// Copies one entry in pieces of up to 64 KiB into a new regular file. On failure a partly written
// file stays in place, for the owner of the destination folder to clear.
bool writeEntry(zip_t *archive, zip_uint64_t index, const QString &path, quint64 size, bool executable,
                QString *error)
{
    zip_file_t *in = zip_fopen_index(archive, index, 0);
    if (!in)
        return setError(error, path + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(archive)));
    // O_EXCL refuses a name that exists already, so an archive naming one file twice fails at the
    // second, and so does unpacking over an earlier result.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          executable ? 0755 : 0644);
    if (fd < 0) {
        zip_fclose(in);
        return setError(error, path + QStringLiteral(": ") + qt_error_string(errno));
    }
    char buffer[65536];
    quint64 total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0) {
            ok = setError(error, path + QStringLiteral(": damaged entry"));
            break;
        }
        if (n == 0)
            break;
        // The announced size is within the cap, so the real one is held to it.
        total += quint64(n);
        if (total > size) {
            ok = setError(error, path + QStringLiteral(": entry larger than announced"));
            break;
        }
        // One write may take less than asked. With n = 65536 and 40000 bytes taken, the next round
        // writes the other 25536 from offset 40000; an interrupted call is simply repeated.
        for (zip_int64_t done = 0; done < n;) {
            const ssize_t w = ::write(fd, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = setError(error, path + QStringLiteral(": ") + qt_error_string(errno));
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    // Catches a stream that ends early without reporting a read error.
    if (ok && total != size)
        ok = setError(error, path + QStringLiteral(": entry shorter than announced"));
    // Both closes run after a failure too, but their errors count only while ok still holds, so
    // the first reason is the one reported.
    if (zip_fclose(in) != 0 && ok)
        ok = setError(error, path + QStringLiteral(": damaged entry"));
    if (::close(fd) != 0 && ok)
        ok = setError(error, path + QStringLiteral(": ") + qt_error_string(errno));
    return ok;
}

} // namespace

QString currentVersion()
{
    return QStringLiteral(VEX_APP_VERSION);
}

// Nine digits per part keep each number well inside qint64. Space around the text is tolerated: "
// 2.10.1 " passes, "2..1" and "2.1b" do not.
bool isVersionText(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    return re.match(line.trimmed()).hasMatch();
}

// The first component that differs decides. From "2.9.1" to "2.10" the second one grows from 9 to
// 10, a minor update; from "2.9" to "3.0" is a major one; from "3.0" to "2.9" the result is None
// at once, without a look at the 9.
Kind compareVersions(const QString &current, const QString &offered)
{
    const Numbers a = readNumbers(current), b = readNumbers(offered);
    for (int i = 0; i < 4; ++i) {
        if (b.n[i] > a.n[i])
            return i == 0 ? Kind::Major : Kind::Minor;
        if (b.n[i] < a.n[i])
            return Kind::None;
    }
    return Kind::None;
}

// The first flag set wins, in the order tested, and English is the fallback. With only bFrench
// set, "UpdateLink" becomes "UpdateLink_FR".
QString linkKey(const QString &prefix)
{
    const char *suffix = "_EN";
    if (pApp.bGerman)
        suffix = "_DE";
    else if (pApp.bFrench)
        suffix = "_FR";
    else if (pApp.bItalian)
        suffix = "_IT";
    else if (pApp.bSpanish)
        suffix = "_ES";
    else if (pApp.bChinese)
        suffix = "_CN";
    else if (pApp.bJapanese)
        suffix = "_JA";
    return prefix + QLatin1String(suffix);
}

QString updateBase()
{
    return linkValue(linkKey(QStringLiteral("UpdateLink")));
}

QString whatsNewAddress()
{
    return linkValue(linkKey(QStringLiteral("WhatsNewLink")));
}

QByteArray publicKey()
{
    // A key of the wrong length becomes an empty one, which verifySignature refuses, so an
    // unusable plist entry makes the signature check fail.
    const QByteArray key = QByteArray::fromBase64(linkValue(QStringLiteral("UpdatePublicKey")).toLatin1());
    return key.size() == crypto_sign_PUBLICKEYBYTES ? key : QByteArray();
}

// A user name or password in the address refuses it even with https. The loopback exception
// compares the literal host, so "localhost" over http is refused; the port plays no part.
bool isAllowedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")) {
        auto settings = vex::openPlist(pApp.strLinkPlistPath);
        return settings->value(QStringLiteral("UpdateAllowLoopbackHttp")).toBool();
    }
    return false;
}

QString updateFolder()
{
    // Without the private folder there is no place for the update, never "/".
    const QString scratch = vex::scratchDir();
    if (scratch.isEmpty())
        return QString();
    const QString folder = scratch + QStringLiteral("/Quarnel");
    return QDir().mkpath(folder) ? folder : QString();
}

// The two user strings are joined without a separator, so strUserPath has to end in a slash.
// Otherwise only the last part of the home folder counts: "/home/guest" gives "/Users/guest". The
// result goes through vex::macPath, so callers get a mapped path.
QString recordPath(const QString &application)
{
    QString home;
    if (!pApp.strUserName.isEmpty())
        home = pApp.strUserPath + pApp.strUserName;
    else
        home = ::getuid() == 0 ? QStringLiteral("/private/var/root")
                               : QStringLiteral("/Users/") + QDir(vex::homeFolder()).dirName();
    return vex::macPath(home + QStringLiteral("/Library/Preferences/com.apple.") + application + QStringLiteral(".plist"));
}

QString versionTextPath()
{
    const QString folder = updateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/VexilonMac.txt");
}

bool verifySignature(const QByteArray &data, const QByteArray &signature, const QByteArray &key)
{
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure. The lengths are checked first because the verify call reads fixed amounts, 64 and
    // 32 bytes, through bare pointers.
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES || key.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(data.constData()),
                                       static_cast<unsigned long long>(data.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData()))
           == 0;
}

// Makes two passes over the entries. A refusal in the first leaves destDir untouched, while a
// failure in the second leaves the files written so far. destDir must not hold an earlier unpacked
// bundle, since writeEntry refuses existing files.
bool unpackBundle(const QString &zipPath, const QString &destDir, QString *error)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        return setError(error, QStringLiteral("the archive cannot be read"));
    // Releases the archive on each return path; discarding is enough because it is only read.
    struct Closer {
        zip_t *z;
        ~Closer() { zip_discard(z); }
    } closer{archive};

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0 || count > kMaxEntries)
        return setError(error, QStringLiteral("the archive holds no usable entries"));

    // Check every name, kind and size before anything is written.
    quint64 total = 0;
    // Sizes add up over the loop. Two entries of 1.5 GiB each stay under the 2 GiB limit alone,
    // yet the second brings the total to 3 GiB and refuses the archive.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE))
            return setError(error, QStringLiteral("the archive is damaged"));
        // The depth check further down counts the slashes in this name: "VexilonMac.app/a/b/file"
        // has 3, so it lies 2 folders below the bundle.
        const QString name = QString::fromUtf8(st.name);
        if (!acceptableName(name))
            return setError(error, QStringLiteral("the archive holds an entry outside the application: ") + name);
        // Folders below the bundle (a folder's name ends in "/").
        if (name.count(QLatin1Char('/')) - 1 > kMaxFolderDepth)
            return setError(error, QCoreApplication::translate("update::Unpack",
                                                               "The application in the update has folders nested "
                                                               "more than %1 deep.")
                                       .arg(kMaxFolderDepth));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX) {
            // Unix archives keep the file mode in the upper 16 bits. Mode 0120777 is a link and is
            // refused, 0100755 is a regular file. Type 0 means none was recorded; it passes, as
            // writeEntry creates nothing but regular files.
            const mode_t mode = attributes >> 16;
            const mode_t type = mode & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                return setError(error, QStringLiteral("the archive holds a link or special file: ") + name);
        }
        // Every entry counts, folders too: an announced size is never trusted
        // to be small, and the sum never wraps.
        if (st.size > kMaxUnpackedBytes || __builtin_add_overflow(total, st.size, &total)
            || total > kMaxUnpackedBytes)
            return setError(error, QStringLiteral("the archive unpacks to too much data"));
    }

    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(archive, zip_uint64_t(i), 0, &st);
        const QString name = QString::fromUtf8(st.name);
        const QString target = destDir + QLatin1Char('/') + name;
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target))
                return setError(error, target + QStringLiteral(": cannot create the folder"));
            continue;
        }
        // An archive may list a file before its folder or leave the folder out, so the parent is
        // made here; mkpath also succeeds when it exists.
        if (!QDir().mkpath(QFileInfo(target).path()))
            return setError(error, target + QStringLiteral(": cannot create the folder"));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        bool executable = false;
        // Any execute bit gives 0755 and none gives 0644; the other mode bits, such as
        // set-user-ID, are not carried over.
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX)
            executable = ((attributes >> 16) & 0111) != 0;
        if (!writeEntry(archive, zip_uint64_t(i), target, st.size, executable, error))
            return false;
    }
    const QFileInfo bundle(destDir + QStringLiteral("/VexilonMac.app"));
    if (!bundle.isDir() || bundle.isSymLink())
        return setError(error, QStringLiteral("the archive holds no application"));
    return true;
}

// A missing key ends as an empty text, which isVersionText turns down like any malformed one.
QString bundleVersion(const QString &bundle)
{
    const QString version = vex::readPlistFile(bundle + QStringLiteral("/Contents/Info.plist"))
                                .toMap()
                                .value(QStringLiteral("CFBundleShortVersionString"))
                                .toString()
                                .trimmed();
    return isVersionText(version) ? version : QString();
}

static void clearStaleStaging(const QString &parentDir)
{
    // A run that died while copying leaves its copy under its own number;
    // one whose run still goes on is left to it.
    static const QRegularExpression staging(QStringLiteral("^\\.VexilonMac\\.app\\.new-([0-9]{1,9})$"));
    const QStringList names = QDir(parentDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = staging.match(name);
        if (!m.hasMatch())
            continue;
        const pid_t pid = pid_t(m.captured(1).toLongLong());
        // Only ESRCH proves that the process is gone; EPERM means it exists under another user.
        // Number 0 is left alone, because kill would take it for the caller's process group. A
        // copy under our own number is stale, since this run has not copied yet.
        if (pid != ::getpid() && (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH))
            continue;
        const vex::RemoveReport r = vex::removePath(parentDir + QLatin1Char('/') + name);
        if (!r.gone)
            qWarning("update: a copy left by an earlier run stays: %s: %s", qUtf8Printable(visibleText(r.path)),
                     qUtf8Printable(visibleText(r.error)));
    }
}

bool installBundle(const QString &newBundleAsGiven, const QString &parentDirAsGiven, QString *error)
{
    // Resolved once, now: from here on, a folder on the way swapped for a
    // link refuses the copy.
    const QString newBundle = QFileInfo(newBundleAsGiven).canonicalFilePath(),
                  parentDir = QFileInfo(parentDirAsGiven).canonicalFilePath();
    if (newBundle.isEmpty() || parentDir.isEmpty())
        return setError(error, (newBundle.isEmpty() ? newBundleAsGiven : parentDirAsGiven)
                                   + QStringLiteral(": it does not exist"));
    const QString target = parentDir + QStringLiteral("/VexilonMac.app");
    // Lies beside the target because a rename cannot cross file systems.
    const QString staging = parentDir + QStringLiteral("/.VexilonMac.app.new-%1").arg(QCoreApplication::applicationPid());
    // The bundle lives outside the mapped root; only its own folder is opened up.
    vex::allowRemovalBelow(parentDir);
    clearStaleStaging(parentDir);
    if (!vex::removePath(staging).gone)
        return setError(error, staging + QStringLiteral(": a leftover cannot be removed"));
    QString why;
    if (!vex::copyTreeNoLinks(newBundle, staging, &why)) {
        vex::removePath(staging);
        return setError(error, QStringLiteral("the new version cannot be copied: ") + why);
    }
    const QByteArray from = QFile::encodeName(staging), to = QFile::encodeName(target);
    struct stat st;
    // lstat looks at the name itself, so even a dangling link counts as present and takes the swap
    // further down. With nothing there, RENAME_NOREPLACE fails rather than overwrite something
    // that appeared in between.
    if (::lstat(to.constData(), &st) != 0) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
            const QString e = qt_error_string(errno);
            vex::removePath(staging);
            return setError(error, target + QStringLiteral(": ") + e);
        }
        return true;
    }
    // One rename swaps the two bundles: there is always an application there.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0) {
        // Taken before the clean-up, whose own system calls may change errno.
        const QString e = qt_error_string(errno);
        vex::removePath(staging);
        return setError(error, target + QStringLiteral(": ") + e);
    }
    // The old version now lies under the staging name; its removal failing
    // leaves a hidden copy but a working application.
    vex::removePath(staging);
    // Success does not depend on that removal. A copy that stays has the name clearStaleStaging
    // looks for, so a later run can remove it once this process has ended.
    return true;
}

QString networkFailureText(QNetworkReply::NetworkError code, const QString &host, const QString &systemText)
{
    // Uses the translation context of Fetch, so a sentence that occurs in both places needs one
    // translation.
    auto tr = [](const char *text) { return QCoreApplication::translate("update::Fetch", text); };
    switch (code) {
    case QNetworkReply::HostNotFoundError:
        return tr("The server %1 was not found. Check the connection to the internet.").arg(host);
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
        return tr("The server %1 did not accept the connection.").arg(host);
    case QNetworkReply::TimeoutError:
    // An abort made by Fetch::fail does not arrive here, as the reply is disconnected first.
    case QNetworkReply::OperationCanceledError:
        return tr("The server did not answer in time.");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("No secure connection to the server %1 could be made.").arg(host);
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return tr("There is no connection to the internet.");
    default:
        return tr("The server %1 could not be reached.").arg(host) + QLatin1Char('\n') + systemText;
    }
}

void Fetch::setTimeLimitOverride(int ms)
{
    g_timeLimitOverride = ms;
}

Fetch::Fetch(QNetworkAccessManager *manager, QObject *parent) : QObject(parent), m_manager(manager)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(tr("The server did not answer in time.")); });
}

// One object serves one request: m_done and m_data are not reset, so a second file needs a second
// Fetch.
void Fetch::start(const QUrl &url, qint64 maxBytes, int timeLimitMs)
{
    m_maxBytes = maxBytes;
    m_clock.start();
    if (!isAllowedAddress(url)) {
        // Reported from the event loop, as a reply would be.
        m_error = tr("The update address is not a secure (https) address.");
        m_done = true;
        QMetaObject::invokeMethod(this, &Fetch::finished, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // Redirects are not followed, so the address checked above is the only one contacted. A 302
    // reaches onFinished and fails there as a status other than 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &Fetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Fetch::onFinished);
    // Stops early when the announced size is too large. An unknown size arrives as -1 and passes,
    // which leaves the limit to onReadyRead.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > m_maxBytes)
            fail(tr("The download is larger than allowed."));
        else
            emit progress(received, total);
    });
    // Started once and not extended by arriving data, so it bounds the whole transfer and not just
    // a silence.
    m_deadline.start(g_timeLimitOverride > 0 ? g_timeLimitOverride : timeLimitMs);
}

void Fetch::onReadyRead()
{
    if (m_done || !m_reply)
        return;
    // Asks for one byte more than fits, which is enough to prove an excess. With a limit of 100
    // and 90 bytes held, up to 11 are read; 101 fails, exactly 100 is accepted.
    const qint64 room = m_maxBytes - m_data.size();
    m_data += m_reply->read(room + 1);
    if (m_data.size() > m_maxBytes)
        fail(tr("The download is larger than allowed."));
}

void Fetch::onFinished()
{
    if (m_done)
        return;
    // Bytes may still be waiting when the reply finishes. Reading them can exceed the limit and
    // call fail, hence the second test of m_done.
    onReadyRead();
    if (m_done)
        return;
    m_deadline.stop();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports a 404 as an error, so it is worded here; the status test below catches replies
    // without an error, such as 204.
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(networkFailureText(m_reply->error(), m_reply->url().host(), m_reply->errorString()));
        return;
    }
    if (status != 200) {
        fail(tr("The server answered with status %1.").arg(status));
        return;
    }
    // Set before the signal, because receivers read ok() and data() in their slots.
    m_ok = true;
    m_done = true;
    m_reply->deleteLater();
    emit finished();
}

// The first reason wins and later calls do nothing. The data is cleared, so a partial download
// cannot be taken for a whole one.
void Fetch::fail(const QString &why)
{
    if (m_done)
        return;
    m_done = true;
    m_ok = false;
    m_error = why;
    m_data.clear();
    m_deadline.stop();
    if (m_reply) {
        // abort emits the reply's signals at once; disconnecting first keeps them from coming back
        // into this object as late progress or a second end.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // Queued because fail can run inside one of the reply's signals; receivers hear of it after
    // that call has returned.
    QMetaObject::invokeMethod(this, &Fetch::finished, Qt::QueuedConnection);
}

} // namespace update
