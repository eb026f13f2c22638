#pragma once
// What the language search leaves for the languages tree and the removal:
// the language folders found, by language and by application, and the
// lookups and measurements the tree makes of them. Written by the language
// worker in its thread; read in the GUI thread only after its tree signal.
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>

#include <functional>

/// Language name -> every folder path of that language (most recent first).
extern QMultiHash<QString, QString> lprojHashList;
/// Language name -> itself: the languages found.
extern QHash<QString, QString> lprojLangList;
/// Application name -> itself: the applications found.
extern QHash<QString, QString> softwareHashList;
/// Application bundle name -> every language folder path inside it.
extern QMultiHash<QString, QString> languageHashList;
/// The keys of softwareHashList and lprojLangList, in their hashes' order.
extern QStringList listSoftwareName;
extern QStringList listLangList;

namespace languages {

/// Empties the six containers (the search does this before it refills them).
void ClearContainers();
/// After a removal that leaves no language row: the containers, the counts
/// and the chosen languages.
void ClearLanguagesFiles();
/// True while any container or the chosen-language list holds something.
bool AnyLanguageResult();

/// The application bundle a found folder lies in: the path before its first
/// component "Contents" (components of the VEXILON_ROOT prefix never
/// count); the whole path when it has none.
QString ApplicationPathOf(const QString &path);
/// That bundle's folder name; empty when the path has no component
/// "Contents" or nothing stands before it.
QString ApplicationNameOf(const QString &path);

/// Bytes one found folder frees: the regular files below it, a file's or a
/// link's own size (a link is never followed), 0 when it is gone. `perFolder`
/// runs before each folder is read (the GUI thread lets events through).
qint64 LprojBytes(const QString &path, const std::function<void()> &perFolder = nullptr);

/// The folders of `language` filed under `application` (languageHashList,
/// most recent first), kept by VerifySameLanguage.
QStringList GetAllLProjForLanguages(const QString &language, const QString &application);
/// Their number.
int GetTotalLpojForSameLang(const QString &language, const QString &application);
/// Their bytes; each call has its own total, so a measurement started from
/// events let through inside another never disturbs it.
qint64 GetTotalSizeOfAllLprojForSameLang(const QString &language, const QString &application,
                                         const std::function<void()> &perFolder = nullptr);

} // namespace languages
