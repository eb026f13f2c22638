/*
 * Runs one update check, started by the dialog's own constructor. ConnectingServer() starts the
 * fetch, and its finished signal leads to downloadFinishedTxt(), which keeps the text in a file,
 * tests its first line and ends in a failure, a "no update" or an offer. pApp.bUpdateCheckByUser
 * decides whether a failure notice or NoUpdates() follows, and it is false after each of these
 * endings. The global record outlives the check: QDownloadApp later stores its three slots.
 */
#include "update/QCheckUpdate.h"

#include "common/GlobalApp.h"
#include "platform/Plist.h"
#include "update/QMinorUpdate.h"
#include "update/UpdateCore.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstring>

QString VersionTxtPath;
bool UpdateVersionAvailable = false;
SoftwareUpdateRecord softwareUpdate = {};

namespace {
// Largest version text the check reads.
constexpr qint64 kMaxVersionText = 64 * 1024;
constexpr int kCheckTimeLimitMs = 30 * 1000;
} // namespace

// `slot` must be 0, 1 or 2; it is not checked here.
void setSoftwareUpdateSlot(int slot, const QString &text)
{
    char *target = softwareUpdate.slot[slot];
    std::memset(target, 0, sizeof softwareUpdate.slot[slot]);
    const QByteArray bytes = text.toLatin1();
    // At most 31 of the 32 bytes are copied, so the last zero from the memset stays: a
    // 40-character text keeps its first 31 characters.
    std::memcpy(target, bytes.constData(), size_t(qMin<int>(bytes.size(), sizeof softwareUpdate.slot[slot] - 1)));
}

QString softwareUpdateSlot(int slot)
{
    const char *text = softwareUpdate.slot[slot];
    return QString::fromUtf8(text, int(strnlen(text, sizeof softwareUpdate.slot[slot])));
}

std::function<void(const QString &)> QCheckUpdate::failureNotice = [](const QString &text) {
    // Two lines or more: the text starts one line higher.
    pApp.ShowMessage(3, text, 2, tr("Software Update"));
};

QCheckUpdate::QCheckUpdate(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    setModal(true);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = this->palette();
    // Setting all three groups keeps the background the same when the window loses focus or is
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, QColor(95, 95, 108, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    ConnectingServer();
}

void QCheckUpdate::ConnectingServer()
{
    VersionTxtPath = update::versionTextPath();
    strVersionFile = VersionTxtPath;
    // The last check's text goes first, so a failed fetch cannot leave an old version behind.
    QFile::remove(strVersionFile);
    const QUrl url(update::updateBase() + QStringLiteral("VexilonMac.txt"), QUrl::TolerantMode);
    m_pFetch = new update::Fetch(&networkManager, this);
    connect(m_pFetch, &update::Fetch::finished, this, &QCheckUpdate::downloadFinishedTxt);
    m_pFetch->start(url, kMaxVersionText, kCheckTimeLimitMs);
}

bool QCheckUpdate::CheckIfCurrentVersionLatest(QString line)
{
    auto store = vex::openPlist(update::recordPath(QStringLiteral("VexilonMacInfo.db")));
    const QString stored = store->value(QStringLiteral("VNo")).toString().trimmed();
    // The empty test is needed because contains() is true for an empty string; without it, a store
    // with no version would count as up to date.
    return !stored.isEmpty() && line.contains(stored);
}

void QCheckUpdate::endWithFailure(const QString &why)
{
    QFile::remove(strVersionFile);
    hide();
    UpdateVersionAvailable = false;
    emit CheckFailed(why);
    if (pApp.bUpdateCheckByUser) {
        // Cleared before the notice runs, so code called from the notice already sees the request
        // as finished.
        pApp.bUpdateCheckByUser = false;
        if (failureNotice)
            failureNotice(tr("The check for updates failed. Please try again later.") + QLatin1Char('\n') + why);
    }
}

void QCheckUpdate::endWithoutUpdate()
{
    hide();
    UpdateVersionAvailable = false;
    if (pApp.bUpdateCheckByUser) {
        // Emitted while the flag is still set, so directly connected slots can still read it.
        emit NoUpdates();
        pApp.bUpdateCheckByUser = false;
    }
}

void QCheckUpdate::downloadFinishedTxt()
{
    if (!m_pFetch->ok()) {
        endWithFailure(m_pFetch->error());
        return;
    }
    const QByteArray body = m_pFetch->data();
    QFile file(strVersionFile);
    // The flush brings buffered write errors, such as a full disk, to light here instead of losing
    // them in close().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(body) != body.size() || !file.flush()) {
        endWithFailure(tr("The version text cannot be kept."));
        return;
    }
    file.close();

    // Only the first line counts, and trimming drops a carriage return: "2.5.1\r\nnotes" gives
    // "2.5.1".
    QString line = QString::fromUtf8(body).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!update::isVersionText(line)) {
        endWithFailure(tr("The update service sent no version number."));
        return;
    }
    if (CheckIfCurrentVersionLatest(line)) {
        hide();
        if (pApp.bUpdateCheckByUser) {
            if (!UpdateVersionAvailable)
                emit NoUpdates();
            pApp.bUpdateCheckByUser = false;
        }
        return;
    }
    const update::Kind kind = update::compareVersions(update::currentVersion(), line);
    if (kind == update::Kind::None) {
        endWithoutUpdate();
        return;
    }
    UpdateVersionAvailable = true;
    const bool major = kind == update::Kind::Major;
    setSoftwareUpdateSlot(0, major ? tr("Major") : tr("Minor"));
    setSoftwareUpdateSlot(1, line);
    setSoftwareUpdateSlot(2, major ? tr("Major Update") : tr("Minor Update"));
    hide();
    pApp.bUpdateCheckByUser = false;
    auto *offer = new QMinorUpdate(this);
    offer->show();
}
