#pragma once
// The end of an interactive start: the home window replaces the splash, then
// the update check or the scheduled scan, then the Full Disk Access check.
#include <QString>
#include <QStringList>
#include <functional>

namespace homeopening {

enum class Probe { None, Database, MailFolder };

/// The probe a system version asks for: 10.14 and 10.15 read the privacy
/// database, 11.x and 10.16 list the Mail folder, any other version none.
Probe probeFor(const QString &productVersion);
/// The client identifier the database rows are filtered by.
QString databaseClient(const QString &productVersion);
/// True when one of the filtered rows grants Full Disk Access (the row must
/// begin with a granted pattern).
bool databaseGrantsAccess(const QStringList &queryLines, const QString &productVersion);
/// The Mail-folder probe: access unless the folder exists and cannot be read.
bool mailFolderReadable(const QString &mailFolder);

/// The questions after a missing access: true when the user chose to open the
/// Security pane (the application then ends). Tests replace it.
using PromptFn = std::function<bool()>;
void setFullDiskAccessPrompt(PromptFn fn);

/// Runs the check for this system; true when the application should end.
bool checkFullDiskAccess();

} // namespace homeopening
