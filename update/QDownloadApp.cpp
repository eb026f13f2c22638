/*
 * Downloads, verifies and installs an update as a chain of steps. The constructor starts the
 * archive fetch, downloadFinished() then fetches the signature, and signatureFinished() calls
 * install() only with bytes whose signature matched. A failing step ends in showFailure(), which
 * sets State::Failed and offers Close; success sets State::Installed and offers OK, which stores
 * the update record and then ends the process. m_state also steers the layout and what a language
 * change may overwrite.
 */
#include "update/QDownloadApp.h"

#include "common/GlobalApp.h"
#include "platform/fileops/FileOps.h"
#include "platform/Plist.h"
#include "update/QCheckUpdate.h"
#include "update/UpdateCore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace {
// Empty means that installFolder() works the folder out from the program's own path.
QString g_installFolder;
// 512 MB, or 536870912 bytes; the cast comes before the shift so that it is done in 64 bits.
constexpr qint64 kMaxArchive = qint64(512) << 20;
constexpr int kArchiveTimeLimitMs = 30 * 60 * 1000;
constexpr qint64 kMaxSignature = 1024;
constexpr int kSignatureTimeLimitMs = 60 * 1000;
} // namespace

std::function<void()> QDownloadApp::endProcess = [] {
    const qint64 pid = QCoreApplication::applicationPid();
    // SIGKILL ends the process at once, with no destructors or quit handlers, so whatever must
    // last has to be on disk before this call. The test for 0 matters because kill() with pid 0
    // signals the whole process group.
    if (pid != 0)
        ::kill(pid_t(pid), SIGKILL);
    else
        QCoreApplication::quit();
};

QString QDownloadApp::installFolder()
{
    if (!g_installFolder.isEmpty())
        return g_installFolder;
    QDir dir(QCoreApplication::applicationDirPath());
    // Six levels suit a program nested in the bundle. From
    // /Applications/VexilonMac.app/Contents/Resources/X.app/Contents/MacOS the steps pass
    // Contents, X.app, Resources, Contents and VexilonMac.app, and end at /Applications. Moving
    // the program within the bundle means changing this count.
    for (int i = 0; i < 6; ++i)
        dir.cdUp();
    return dir.absolutePath();
}

void QDownloadApp::setInstallFolder(const QString &folder)
{
    g_installFolder = folder;
}

QDownloadApp::QDownloadApp(QWidget *parent) : UpdateShell(parent)
{
    setupUi(this);
    SetFixedSizeWidget();
    // Neither button shows until the outcome is known: install() reveals OK, showFailure() reveals
    // Close.
    OkButton->hide();
    RestartLabel->hide();
    CloseButton->hide();
    connect(OkButton, &QPushButton::clicked, this, &QDownloadApp::OnOk);
    connect(CloseButton, &QPushButton::clicked, this, &QDownloadApp::OnClose);
    downloadExe();
    OkButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_ActiveSmall.png")));
    CloseButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_ActiveSmall.png")));
    ExeDownLoadProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar:horizontal{border: 1px solid gray; border-radius: 3px; "
                       "background-color:#242437;padding: 0px;}QProgressBar::chunk:horizontal{background-color: "
                       "rgb(32,140,254);margin-right: 0px;width: 1px}"));
    ExeDownLoadProgressBar->setTextVisible(false);
    finishShell(m_pTitleLabel, m_pBackgroundFrame);
}

void QDownloadApp::SetFixedSizeWidget()
{
    resize(490, 384);
    // The Spanish layout applies only if none of these three flags is set. It shares their left
    // edge of 130 but has its own picture geometry.
    const bool first = pApp.bGerman || pApp.bFrench || pApp.bItalian;
    const bool spanish = !first && pApp.bSpanish;
    const int x = (first || spanish) ? 130 : 135;
    m_pTitleLabel->setGeometry(0, 0, 490, 30);
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    label->setGeometry(0, 0, 490, 354);
    if (spanish)
        ThirdPageImageLabel->setGeometry(7, 0, 134, 351);
    else
        ThirdPageImageLabel->setGeometry(10, 0, 161, 351);
    DownLoadLabel->setGeometry(x, 43, 354, 25);
    // A failure text needs the room of the hidden progress widgets.
    InfoLabel->setGeometry(x, 86, 354, m_state == State::Failed ? 190 : 48);
    ExeDownLoadProgressBar->setGeometry(x, 144, 341, 20);
    TransferRateLabel->setGeometry(x, 175, 357, 32);
    TimeElapsedLabel->setGeometry(x, 213, 357, 32);
    RestartLabel->setGeometry(x, 30, 341, 261);
    DownLoadProgressLabel->setGeometry(x, 295, 260, 20);
    // Both buttons share one place because just one of them is shown at the end. A failure text
    // ends at 86 + 190 = 276, above this row at 297.
    OkButton->setGeometry(x + 239, 297, 103, 20);
    CloseButton->setGeometry(x + 239, 297, 103, 20);
}

void QDownloadApp::retranslateForm()
{
    // The form's texts would replace what the download shows by now.
    const QString info = InfoLabel->text(), heading = DownLoadLabel->text();
    const QString status = DownLoadProgressLabel->text();
    retranslateUi(this);
    // retranslateUi() has just reset the form's texts, so the failure message is put back as it
    // was, in the language it was built in.
    if (m_state == State::Failed) {
        InfoLabel->setText(info);
        DownLoadLabel->setText(heading);
        DownLoadProgressLabel->setText(status);
    }
}

void QDownloadApp::downloadExe()
{
    // The fallback covers a download started before a check has set VersionTxtPath.
    QFile::remove(VersionTxtPath.isEmpty() ? update::versionTextPath() : VersionTxtPath);
    // Kept in a member so that the signature is later fetched from the same base as the archive.
    m_strBase = update::updateBase();
    const QUrl url(m_strBase + QStringLiteral("VexilonMac.zip"), QUrl::TolerantMode);
    m_pArchive = new update::Fetch(&m_networkManager, this);
    connect(m_pArchive, &update::Fetch::finished, this, &QDownloadApp::downloadFinished);
    connect(m_pArchive, &update::Fetch::progress, this, &QDownloadApp::OnDownloadProgress);
    // Started after both connections are made, so that no signal can be missed.
    m_pArchive->start(url, kMaxArchive, kArchiveTimeLimitMs);
    m_downloadTime.start();
    InfoLabel->setText(tr("Please wait as this process will take several ") + tr("seconds to few minutes "));
}

void QDownloadApp::OnDownloadProgress(qint64 received, qint64 total)
{
    ExeDownLoadProgressBar->reset();
    // The bar counts in kilobytes so that large archives fit its int range.
    ExeDownLoadProgressBar->setMaximum(int(qMax<qint64>(total, 0) / 1024));
    // Same unit as the maximum: 3 MB of 12 MB gives 3072 of 12288. A total of zero or less gives a
    // maximum of 0, which Qt shows as a busy bar.
    ExeDownLoadProgressBar->setValue(int(received / 1024));
    const qint64 seconds = m_downloadTime.elapsed() / 1000;
    TimeElapsedLabel->setText(tr("Time Elapsed: ") + QString::number(seconds) + tr(" sec ") + QStringLiteral("(")
                              + QString::number(double(received) / 1048576, 'f', 2) + tr(" MB of  ")
                              + QString::number(double(qMax<qint64>(total, 0)) / 1048576, 'f', 2)
                              + tr(" MB copied) "));
    // Avoids dividing by zero in the first second. The rate counts whole megabytes: 10.5 MB after
    // 4 seconds gives 10 * 1024 / 4 = 2560 KB/sec, and the label stays untouched until the first
    // megabyte is in.
    if (seconds != 0) {
        const qint64 rate = (received / 1048576) * 1024 / seconds;
        if (rate > 0)
            TransferRateLabel->setText(tr("Transfer Rate: ") + QString::number(rate) + tr(" KB/sec "));
    }
}

void QDownloadApp::downloadFinished()
{
    if (!m_pArchive->ok()) {
        showFailure(m_pArchive->error());
        return;
    }
    const QUrl url(m_strBase + QStringLiteral("VexilonMac.zip.sig"), QUrl::TolerantMode);
    m_pSignature = new update::Fetch(&m_networkManager, this);
    connect(m_pSignature, &update::Fetch::finished, this, &QDownloadApp::signatureFinished);
    m_pSignature->start(url, kMaxSignature, kSignatureTimeLimitMs);
}

void QDownloadApp::signatureFinished()
{
    if (!m_pSignature->ok()) {
        showFailure(tr("The signature of the update cannot be fetched: ") + m_pSignature->error());
        return;
    }
    const QByteArray key = update::publicKey();
    // With no key the signature cannot be checked, so the update is refused.
    if (key.isEmpty()) {
        showFailure(tr("No key to check updates with is set up."));
        return;
    }
    // The bytes checked here are the ones handed to install(); the archive is not fetched or read
    // again in between.
    const QByteArray archive = m_pArchive->data();
    if (!update::verifySignature(archive, m_pSignature->data(), key)) {
        showFailure(tr("The downloaded update is not signed by the publisher."));
        return;
    }
    install(archive);
}

void QDownloadApp::install(const QByteArray &archive)
{
    InfoLabel->setText(QStringLiteral("      "));
    DownLoadLabel->setText(QStringLiteral("      "));
    for (QWidget *w : {static_cast<QWidget *>(InfoLabel), static_cast<QWidget *>(DownLoadLabel),
                       static_cast<QWidget *>(TimeElapsedLabel), static_cast<QWidget *>(TransferRateLabel),
                       static_cast<QWidget *>(ExeDownLoadProgressBar), static_cast<QWidget *>(DownLoadProgressLabel)})
        w->hide();

    m_strParentPath = installFolder();
    m_strBundlePath = m_strParentPath + QStringLiteral("/VexilonMac.app");
    const QString folder = update::updateFolder();
    if (folder.isEmpty()) {
        showFailure(tr("No private folder for the update can be made."));
        return;
    }
    // The folder and everything in it are deleted when `work` goes out of scope, so each return
    // below cleans up. It must live until installBundle() has returned, because the new bundle
    // lies inside it.
    QTemporaryDir work(folder + QStringLiteral("/install-XXXXXX"));
    if (!work.isValid()) {
        showFailure(tr("No private folder for the update can be made."));
        return;
    }
    const QString zipPath = work.path() + QStringLiteral("/VexilonMac.zip");
    QFile zip(zipPath);
    if (!zip.open(QIODevice::WriteOnly) || zip.write(archive) != archive.size() || !zip.flush()) {
        showFailure(tr("The update cannot be stored: ") + zip.errorString());
        return;
    }
    zip.close();
    const QString unpacked = work.path() + QStringLiteral("/unpacked");
    QString why;
    if (!QDir().mkpath(unpacked) || !update::unpackBundle(zipPath, unpacked, &why)) {
        showFailure(tr("The update cannot be unpacked: ") + why);
        return;
    }
    // Frees the archive's disk space before the bundle is put in place.
    QFile::remove(zipPath);
    // The offered version comes from unsigned text; the signed bundle's own
    // version decides, so an old signed build never replaces a newer one.
    const QString newBundle = unpacked + QStringLiteral("/VexilonMac.app");
    const QString version = update::bundleVersion(newBundle);
    if (update::compareVersions(update::currentVersion(), version) == update::Kind::None) {
        showFailure(tr("The downloaded version is not newer than the installed one."));
        return;
    }
    if (!update::installBundle(newBundle, m_strParentPath, &why)) {
        showFailure(tr("The update cannot be put in place: ") + why);
        return;
    }
    m_state = State::Installed;
    OkButton->show();
    RestartLabel->show();
}

void QDownloadApp::showFailure(const QString &why)
{
    // Must be set before SetFixedSizeWidget() below, which gives InfoLabel its larger height only
    // in this state.
    m_state = State::Failed;
    m_failure = why;
    for (QLabel *l : {TimeElapsedLabel, TransferRateLabel})
        l->setText(QStringLiteral(" "));
    ExeDownLoadProgressBar->hide();
    RestartLabel->hide();
    OkButton->hide();
    DownLoadLabel->setText(tr("Update failed"));
    InfoLabel->setText(tr("The update was not installed; Vexilon Mac is unchanged. ") + why);
    DownLoadProgressLabel->setText(QString());
    // install() hides these two labels before its first possible failure, so they have to be shown
    // again for the message to be seen.
    for (QWidget *w : {static_cast<QWidget *>(DownLoadLabel), static_cast<QWidget *>(InfoLabel)})
        w->show();
    SetFixedSizeWidget();
    InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CloseButton->show();
}

void QDownloadApp::OnClose()
{
    // Only hides the window: unlike OnOk(), it stores no record and leaves the process running.
    hide();
}

void QDownloadApp::OnOk()
{
    // The record must be written first, since endProcess() by default kills the process.
    ApplicationSettings();
    if (endProcess)
        endProcess();
}

void QDownloadApp::ApplicationSettings()
{
    auto record = vex::openPlist(update::recordPath(QStringLiteral("VexilonMac.db")));
    // Old entries are dropped, so the record holds just the three values below, taken from the
    // slots that the update check filled.
    record->clear();
    record->setValue(QStringLiteral("VInfoType"), softwareUpdateSlot(0));
    record->setValue(QStringLiteral("VNo"), softwareUpdateSlot(1));
    record->setValue(QStringLiteral("VUpdate"), softwareUpdateSlot(2));
    // Writes the values out now; the kill that follows would leave no later chance.
    record->sync();
}
