/*
 * Reads the scan preferences and turns them into the set of categories to run, the folders and
 * languages of the language search, and the texts for age and size limits. categoriesOn builds the
 * set from keyOn and junkOn, which both treat missing settings as on. Nothing here writes a
 * setting, so a changed preference shows at the next call.
 */
#include "scan/ScanCategories.h"

#include "common/LanguageTables.h"

#include <QSettings>

namespace scankeys {

namespace {

// junkOn walks this array, so a key added here takes part in both of its tests without further
// change.
const char *const kJunkKeys[] = {"SystemJunkClean", "DownloadFolderClean", "MailAttachmentClean",
                                 "iTuneDownloadClean", "PhotoJunkClean"};

} // namespace

bool keyOn(const QSettings &prefs, const QString &key)
{
    // The presence test is needed because the value of an absent key converts to false, which
    // would switch a category off by default.
    if (!prefs.contains(key))
        return true;
    return prefs.value(key).toBool();
}

bool junkOn(const QSettings &prefs)
{
    bool anyPresent = false;
    bool anyTrue = false;
    for (const char *key : kJunkKeys) {
        if (prefs.contains(key)) {
            anyPresent = true;
            anyTrue = anyTrue || prefs.value(key).toBool();
        }
    }
    // If only DownloadFolderClean is stored, as false, anyPresent is true and anyTrue false, so
    // junk is off even though four keys are absent. Storing PhotoJunkClean as true as well turns
    // it on.
    return !anyPresent || anyTrue;
}

CategorySet categoriesOn(const QSettings &prefs, bool bootVolume)
{
    // The braces set all eight flags to false, so the five categories that the other-volume branch
    // does not assign stay off.
    CategorySet on{};
    if (bootVolume) {
        on[index(ScanCategory::Cache)] = keyOn(prefs, "UserCachesClean");
        on[index(ScanCategory::Log)] = keyOn(prefs, "UserLogsClean");
        on[index(ScanCategory::SystemJunk)] = junkOn(prefs);
        on[index(ScanCategory::TrashLeftOvers)] = keyOn(prefs, "TrashesLeftOversClean");
        on[index(ScanCategory::Extensions)] = keyOn(prefs, "ManageExtensionsClean");
        on[index(ScanCategory::LargeFiles)] = keyOn(prefs, "LargeFileClean");
        on[index(ScanCategory::Duplicates)] = keyOn(prefs, "DuplicateFileClean");
        on[index(ScanCategory::Languages)] = keyOn(prefs, "LanguagesClean");
    } else {
        on[index(ScanCategory::LargeFiles)] = keyOn(prefs, "LargeFileCleanForPurloc");
        on[index(ScanCategory::Duplicates)] = keyOn(prefs, "DuplicateFileCleanForPurloc");
        on[index(ScanCategory::Languages)] = keyOn(prefs, "LanguagesCleanForPurloc");
    }
    return on;
}

QStringList splitFolderList(const QString &text, bool fallback)
{
    QStringList folders;
    if (!text.isEmpty())
        folders = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The test is on the pieces and not on the text, so "," gives the fallback just as an empty
    // text does.
    if (folders.isEmpty() && fallback)
        folders << QStringLiteral("/Applications");
    return folders;
}

QStringList languageFolders(const QSettings &prefs, bool bootVolume, bool driveBootFlag)
{
    // Either flag is enough to select the first setting with its fallback. Without both, an empty
    // setting yields an empty list, and the caller has to cope with no folders.
    if (bootVolume || driveBootFlag)
        return splitFolderList(prefs.value("FolderToBeSearched").toString(), true);
    return splitFolderList(prefs.value("FolderToBeSearchedForLangForClean").toString(), false);
}

QStringList languagesToDelete(const QSettings &prefs)
{
    // English is never chosen, whatever the plist holds for it.
    QStringList names;
    for (const QString &name : languages::languageNames()) {
        // The slash makes QSettings look the name up inside the LanguagesToDelete group. The
        // result keeps the order of the language table.
        if (name != QLatin1String("English")
            && prefs.value(QStringLiteral("LanguagesToDelete/") + name).toBool())
            names << name;
    }
    return names;
}

QString largeFileAgeText(qint64 days) { return QString::number(days); }
// The suffix makes find compare bytes; a bare number would mean 512-byte blocks.
QString largeFileSizeText(qint64 bytes) { return QString::number(bytes) + QLatin1Char('c'); }
QString duplicateSizeText(qint64 bytes) { return QString::number(bytes); }

} // namespace scankeys
