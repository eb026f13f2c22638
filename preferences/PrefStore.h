#pragma once
// The preferences plist VexilonMacSettings.plist: its keys, the first-run
// defaults, the absent-key rules and the arithmetic the window and the scan
// share. Nothing here touches a widget, so the scan side and tests use it too.
#include "platform/Plist.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>
#include <QtGlobal>
#include <memory>
#include <utility>

namespace prefs {

// Scan categories of the boot volume, in the order the window loads them.
inline const char *const kBootCategoryKeys[] = {
    "UserCachesClean", "UserLogsClean", "SystemJunkClean", "DownloadFolderClean",
    "MailAttachmentClean", "iTuneDownloadClean", "PhotoJunkClean", "ManageExtensionsClean",
    "TrashesLeftOversClean", "LanguagesClean", "LargeFileClean", "DuplicateFileClean"};
// Scan categories of any other volume.
inline const char *const kOtherCategoryKeys[] = {
    "LargeFileCleanForPurloc", "DuplicateFileCleanForPurloc", "LanguagesCleanForPurloc"};

/// The 44 language keys of the group LanguagesToDelete, in first-run order.
const QStringList &languageKeyNames();

/// The marker of a completed first run. Start-up creates the file before any
/// preferences window exists, so the file's existence proves nothing.
inline constexpr const char *kFirstRunMarker = "CheckedPreferences";

/// Opens the preferences plist (strPrefFileSettingPath) in the plist format.
std::unique_ptr<vex::PlistSettings> openPreferences();

/// Every first-run default, as (settings key, value), in writing order.
/// `soundFilesPath` is the data folder's Glass.wav.
QVector<std::pair<QString, QVariant>> firstRunDefaults(const QString &soundFilesPath);
/// True when the marker key is missing (whatever else the file holds).
bool isFirstRun(const QSettings &s);
/// Writes every default into `s`.
void writeFirstRunDefaults(QSettings &s, const QString &soundFilesPath);

/// A switch as the window reads it: absent = off.
bool readSwitch(const QSettings &s, const QString &key);
/// A switch as the scan reads it: absent = on.
bool readScanSwitch(const QSettings &s, const QString &key);

/// A stored list: split at "," with empty parts dropped.
QStringList splitList(const QString &stored);
/// The stored form of a list: every entry followed by ",".
QString joinList(const QStringList &items);

/// Why a folder may not join a search-folder list; empty when it may.
/// Refuses an empty path, a path holding "," (the stored form cannot keep
/// it), a path under "/Volumes/" when `bootVolumeList`, and a path already
/// listed (letter case ignored).
QString folderRefusal(const QString &path, const QStringList &listed, bool bootVolumeList);

// --- thresholds -------------------------------------------------------------

struct SizeItem { const char *text; const char *number; int shift; };
struct AgeItem { const char *text; const char *number; int days; };
inline constexpr SizeItem kSizeItems[] = {
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "100 MB"), "100", 20}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "250 MB"), "250", 20}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "500 MB"), "500", 20}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "1 GB"), "1", 30},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "5 GB"), "5", 30}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "10 GB"), "10", 30}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "25 GB"), "25", 30}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "50 GB"), "50", 30}};
inline constexpr AgeItem kAgeItems[] = {
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "6 Month"), "6", 180}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "9 Month"), "9", 270}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "1 Year"), "1", 365},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "1.5 Year"), "1.5", 547}, {QT_TRANSLATE_NOOP("QVexilonMacSettings", "2 Year"), "2", 730}};
inline constexpr const char *kUnitItems[] = {QT_TRANSLATE_NOOP("QVexilonMacSettings", "MB"),
                                           QT_TRANSLATE_NOOP("QVexilonMacSettings", "GB")};

/// Item chosen by a stored size text: equal ignoring case; -1 for none.
int selectSizeItem(const QString &stored, const QStringList &items);
/// Item chosen by a stored age text: first item found in it as a
/// case-sensitive substring; -1 for none.
int selectAgeItem(const QString &stored, const QStringList &items);
/// Unit chosen by a stored unit text: "MB" found first, then "GB"; -1 none.
int selectUnitItem(const QString &stored, const QStringList &items);
/// The three lists whose chosen text the preferences store.
enum class ThresholdList { Size, Age, Unit };
/// The item a stored text of `list` names, whichever interface language
/// stored it: the list's own rule (above) against the texts of the current
/// language, then English, then each language's translation as loaded at
/// start; -1 when none names one.
int storedThresholdItem(ThresholdList list, const QString &stored);
/// Bytes of size item i (0..7), days of age item i (0..4).
qint64 sizeItemBytes(int index);
qint64 ageItemDays(int index);
/// Duplicate threshold: a decimal number of MB (unit 0) or GB (unit 1). Text
/// that is no number counts 0; the number is clamped so the shift never
/// overflows and a negative never becomes a negative threshold.
qint64 duplicateThresholdBytes(const QString &number, int unitIndex);
/// The save's correction of the duplicate size field: empty text, or a value
/// below 1 as a 32-bit integer, becomes "10" (and the unit MB).
bool duplicateFieldNeedsReset(const QString &text);

// --- Trash limit ------------------------------------------------------------

/// Limit in bytes for spin value v (1..100, twentieths of a GiB).
long double trashLimitForSpin(int v);
/// The number shown for spin value v and whether it is in GB.
QString trashLimitNumber(int v, bool *gigabytes);
/// Spin value for a stored TrashLimit text (not clamped; bad text gives 0).
int spinForTrashLimit(const QString &stored);

// --- scheduler interval words -------------------------------------------------

/// Interval words of the five interface languages (0 English, 1 German,
/// 2 French, 3 Italian, 4 Spanish): daily, weekly, monthly.
const QStringList &intervalWords(int language);
/// Interval (0 daily, 1 weekly, 2 monthly) of a word of any of the five
/// languages, letter case counting; -1 for none.
int intervalOfAnyLanguage(const QString &word);
/// The word of `language` for what `word` names in another language; empty
/// when `word` is none of the other languages' words (nothing to rewrite).
QString retranslateInterval(const QString &word, int language);

/// The time of day the scheduled run was saved for: the "SchedulerTime" key
/// ("HH:mm"), else the hour and minute in `agent` (the scheduled-run agent's
/// description, which an earlier version's save left alone). Invalid before
/// the first save, and for a time no clock has.
QTime savedRunTime(const QSettings &s, const QVariant &agent);
/// Stores `time` as the scheduled run's time of day.
void saveRunTime(QSettings &s, const QTime &time);

/// "1" Monday ... "7" Sunday for weekly, the day of the month for monthly,
/// the daily word for daily; empty for no interval.
QString lastLaunchText(int interval, const QString &dailyWord);

} // namespace prefs
