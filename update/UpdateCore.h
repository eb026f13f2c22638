#pragma once
// What the update dialogs need besides their windows: the version decision,
// the link-plist settings, bounded downloads, the signature check, the
// unpacking of the archive and the swap of the installed bundle.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace update {

/// The version built into the application.
QString currentVersion();

enum class Kind { None, Minor, Major };
/// True when `line` is up to four dot-separated decimal numbers.
bool isVersionText(const QString &line);
/// Compares the four numbers component by component; a greater major number
/// is a major update, any other greater version a minor one.
Kind compareVersions(const QString &current, const QString &offered);

/// One of the language keys of the link plist: `prefix` + "_DE" ... "_EN",
/// chosen by the interface-language flags.
QString linkKey(const QString &prefix);
/// Base address of the update service for the interface language.
QString updateBase();
/// Release-notes address for the interface language.
QString whatsNewAddress();
/// Ed25519 public key (32 bytes) from the link plist; empty when unusable.
QByteArray publicKey();
/// Only https; plain http only to 127.0.0.1 and only when the link plist
/// allows it (`UpdateAllowLoopbackHttp`).
bool isAllowedAddress(const QUrl &url);

/// The private folder of the update files (the version text, the archive and
/// the unpacked bundle); created when missing. Empty when it cannot be made.
QString updateFolder();
/// The user's preferences plist of the settings domain "apple" / `application`.
QString recordPath(const QString &application);
/// The downloaded version text; empty when there is no update folder.
QString versionTextPath();

/// True only when `signature` is a detached Ed25519 signature of `data` by
/// `key`.
bool verifySignature(const QByteArray &data, const QByteArray &signature, const QByteArray &key);

/// Folders an archive's entry may lie below "VexilonMac.app/".
inline constexpr int kMaxFolderDepth = 64;

/// Unpacks the zip archive at `zipPath` into `destDir`. Every entry must lie
/// under "VexilonMac.app/"; links, absolute names, ".." components, an entry
/// more than kMaxFolderDepth folders deep (said in the interface language) and
/// any entry (folders too) or a total announced or found larger than the cap
/// refuse the whole archive. On failure `error` says why.
bool unpackBundle(const QString &zipPath, const QString &destDir, QString *error);

/// The version an application bundle names in its "Contents/Info.plist"
/// (`CFBundleShortVersionString`); empty when there is no version text.
QString bundleVersion(const QString &bundle);

/// Puts `newBundle` in place of `parentDir`/VexilonMac.app: it is copied beside
/// it under a temporary name and swapped in with one rename, so the folder
/// never lacks the application; the old copy is removed afterwards. A copy
/// left beside it by an earlier run that ended midway is removed first.
bool installBundle(const QString &newBundle, const QString &parentDir, QString *error);

/// A failed request worded for the user: a whole sentence in the interface
/// language for the usual faults, the system's own text on a second line
/// for the rarer ones.
QString networkFailureText(QNetworkReply::NetworkError code, const QString &host, const QString &systemText);

/// One GET with a time limit and a size limit, kept in memory.
class Fetch : public QObject
{
    Q_OBJECT
public:
    Fetch(QNetworkAccessManager *manager, QObject *parent = nullptr);
    void start(const QUrl &url, qint64 maxBytes, int timeLimitMs);
    bool ok() const { return m_ok; }
    QByteArray data() const { return m_data; }
    QString error() const { return m_error; }
    qint64 elapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }

    /// Tests shorten every time limit with this (milliseconds, 0 = off).
    static void setTimeLimitOverride(int ms);

signals:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &why);

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QElapsedTimer m_clock;
    QByteArray m_data;
    QString m_error;
    qint64 m_maxBytes = 0;
    bool m_ok = false;
    bool m_done = false;
};

} // namespace update
