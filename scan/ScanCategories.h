#pragma once
// The eight scan categories and the preference rules that decide which of
// them a scan starts, with the texts their workers are started with.
#include <QString>
#include <QStringList>

#include <array>

class QSettings;

/// In the order of the start calls on the boot volume.
enum class ScanCategory { Cache, Log, SystemJunk, TrashLeftOvers, Extensions, LargeFiles, Duplicates, Languages };
constexpr int kScanCategoryCount = 8;
using CategorySet = std::array<bool, kScanCategoryCount>;

inline int index(ScanCategory c) { return static_cast<int>(c); }
inline ScanCategory categoryAt(int i) { return static_cast<ScanCategory>(i); }

namespace scankeys {

/// A one-key category: on when the key is absent, else the value's toBool().
bool keyOn(const QSettings &prefs, const QString &key);
/// System junk: on when none of its five keys is present, else when one of
/// the present values is true.
bool junkOn(const QSettings &prefs);
/// The categories a scan starts and whose buttons the results window shows.
/// Another volume offers only large files, duplicates and languages.
CategorySet categoriesOn(const QSettings &prefs, bool bootVolume);

/// Splits a comma list; empty pieces dropped, pieces not trimmed. An empty
/// result becomes "/Applications" when `fallback` is set.
QStringList splitFolderList(const QString &text, bool fallback);
/// The folders handed to the language search.
QStringList languageFolders(const QSettings &prefs, bool bootVolume, bool driveBootFlag);
/// English names of the languages chosen for removal (absent key: not chosen).
QStringList languagesToDelete(const QSettings &prefs);

/// "180": minimum age in days.
QString largeFileAgeText(qint64 days);
/// "104857600c": minimum size in find's byte unit.
QString largeFileSizeText(qint64 bytes);
/// "104857600": minimum size of a duplicate candidate.
QString duplicateSizeText(qint64 bytes);

} // namespace scankeys
