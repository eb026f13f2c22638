#pragma once
// The interactive start: front, the scheduled-run marker, the licence
// agreement gate and the splash window.
#include <QString>
#include <functional>
#include <memory>

class QSettings;
class QWidget;
namespace vex {
class PlistSettings;
}

/// Decides whether the process comes to the front: not when the user setting
/// "LaunchAsAgentApp" (our own settings, default false) is true. Returns the
/// decision and keeps it for bringToFront().
bool CheckApp();
/// Raises and activates a shown window when CheckApp decided so.
void bringToFront(QWidget *window);

/// True when the marker file holds "LaunchVexilonMac-1" up to its first zero
/// byte or its 19th byte. A missing, unreadable or linked file, or one that is
/// not a regular file, is not set.
bool readLauncherMarker(const QString &path);
/// Reads the marker into bScheduleLauncher, rewrites a set one as "-0" and
/// deletes the file. Returns bScheduleLauncher.
bool consumeLauncherMarker();

/// The agreement record that passes between runs: this user's record for
/// "/var/tmp/QuarnelVexilonMacAgreementSetting.plist" (see platform/UserRecords.h).
QString agreementPlistPath();
/// The agreement record as settings, read only when it is a file of ours.
std::unique_ptr<vex::PlistSettings> openAgreement();
/// True when `LicenseAgreement` reads "Agree".
bool isAgreementAccepted(QSettings &agreement);
/// Stores `LicenseAgreement` = "Agree" and saves it, mode 0644. Refuses (false,
/// nothing written) when the file is a symbolic link.
bool storeAgreement(vex::PlistSettings &agreement);
/// The gate: true when the agreement was accepted before, or when `askUser`
/// reports acceptance now (which is then stored).
bool passAgreementGate(vex::PlistSettings &agreement, const std::function<bool()> &askUser);
/// Shows the licence agreement modally; true when the user pressed "I Agree".
bool askLicenseAgreement();

/// The whole interactive start; main returns its result.
int runInteractiveStart();
