#include "app/InteractiveStart.h"

#include "common/Globals.h"
#include "app/QLicenseAgreement.h"
#include "common/QWaitClass.h"
#include "app/TaskDispatch.h"
#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UserRecords.h"
#include "platform/VisibleText.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool comeToFront = true;

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}
} // namespace

bool CheckApp()
{
    const QSettings userDefaults(QSettings::NativeFormat, QSettings::UserScope,
                                 QStringLiteral("Quarnel"), QStringLiteral("VexilonMac"));
    comeToFront = !userDefaults.value(QStringLiteral("LaunchAsAgentApp"), false).toBool();
    return comeToFront;
}

void bringToFront(QWidget *window)
{
    if (comeToFront && window) {
        window->raise();
        window->activateWindow();
    }
}

bool readLauncherMarker(const QString &path)
{
    // Anyone can plant a file here: a link must not start a scan, a FIFO must
    // not stall the start, another user's file is not ours to follow.
    QByteArray text;
    if (!vex::readOwnFileNoFollow(path, 4096, &text))
        return false;
    text.truncate(19);
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return text == "LaunchVexilonMac-1";
}

bool consumeLauncherMarker()
{
    bScheduleLauncher = readLauncherMarker(launcherMarkerPath());
    if (bScheduleLauncher)
        vex::writeUserRecord(QLatin1String(kLauncherMarker), launcherMarkerRecord(false), 0644);
    vex::removeUserRecord(QLatin1String(kLauncherMarker));
    return bScheduleLauncher;
}

namespace {
const char *const kAgreement = vex::records::kAgreement;
} // namespace

QString agreementPlistPath()
{
    return vex::userRecordPath(QLatin1String(kAgreement));
}

std::unique_ptr<vex::PlistSettings> openAgreement()
{
    return vex::openUserRecordPlist(QLatin1String(kAgreement));
}

bool isAgreementAccepted(QSettings &agreement)
{
    return agreement.value(QStringLiteral("LicenseAgreement")).toString() == QLatin1String("Agree");
}

bool storeAgreement(vex::PlistSettings &agreement)
{
    const QString path = agreement.fileName();
    if (isLink(path)) {
        qWarning("not writing the agreement through a symbolic link: %s", qUtf8Printable(visibleText(path)));
        return false;
    }
    agreement.setValue(QStringLiteral("LicenseAgreement"), QStringLiteral("Agree"));
    // The write replaces the file by rename and never follows a link, so a
    // link swapped in after the check above is refused too.
    if (!agreement.sync())
        return false;
    // An old record left with a looser mode gets 0644 back; only a file of
    // ours, wherever its name leads now.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool modeSet = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                         && ::fchmod(fd, 0644) == 0;
    ::close(fd);
    return modeSet;
}

bool passAgreementGate(vex::PlistSettings &agreement, const std::function<bool()> &askUser)
{
    if (isAgreementAccepted(agreement))
        return true;
    if (!askUser || !askUser())
        return false;
    // Accepted even when the record cannot be kept; the next start asks again.
    storeAgreement(agreement);
    return true;
}

bool askLicenseAgreement()
{
    QLicenseAgreement dialog(nullptr);
    dialog.show();
    bringToFront(&dialog);
    const int result = dialog.exec();
    return result == QDialog::Accepted && dialog.AgreeButton->isChecked();
}

int runInteractiveStart()
{
    CheckApp();
    consumeLauncherMarker();
    // Open until main returns.
    auto agreement = openAgreement();
    if (!passAgreementGate(*agreement, askLicenseAgreement))
        return 0;
    QWaitClass splash(nullptr);
    splash.show();
    splash.raise();
    bringToFront(&splash);
    return QApplication::exec();
}
