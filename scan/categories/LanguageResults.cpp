/*
 * Holds the language search's results in global containers and answers questions about them. A
 * lookup takes an application's folders from `languageHashList`, keeps those of the wanted
 * language, and counts or measures them. Clearing is also registered with the shared result lists,
 * so these containers empty together with the others.
 */
#include "scan/categories/LanguageResults.h"

#include "platform/Paths.h"
#include "common/PrefGlobals.h"
#include "scan/FolderSize.h"
#include "scan/ResultLists.h"
#include "scan/ScanGlobals.h"
#include "common/LanguageTables.h"

QMultiHash<QString, QString> lprojHashList;
// Mapping a name to itself makes this hash a set: inserting a language found again adds no second
// entry.
QHash<QString, QString> lprojLangList;
QHash<QString, QString> softwareHashList;
QMultiHash<QString, QString> languageHashList;
QStringList listSoftwareName;
QStringList listLangList;

namespace languages {

namespace {

// Scan clearing and leaving the program free these with every other list.
const bool g_registered = [] {
    resultlists::add({QStringLiteral("language containers"), [] { return AnyLanguageResult(); },
                      [] { ClearLanguagesFiles(); }});
    return true;
}();

/// Where the part of a path below the root begins.
int belowRoot(const QString &path)
{
    // With the root "/mnt/r", "/mnt/r/Applications" gives 6, the index of the slash after the
    // prefix; with the root "/" the answer is 0.
    const QString root = vex::rootFolder();
    if (root != QLatin1String("/") && path.startsWith(root + QLatin1Char('/')))
        return root.size();
    return 0;
}

} // namespace

void ClearContainers()
{
    languageHashList.clear();
    softwareHashList.clear();
    listSoftwareName.clear();
    lprojLangList.clear();
    lprojHashList.clear();
    listLangList.clear();
}

void ClearLanguagesFiles()
{
    ClearContainers();
    lstLanguages.clear();
    LanguagesCount = 0;
    LanguageFileNameLisrCount = 0;
}

bool AnyLanguageResult()
{
    // Has to test the same containers that ClearLanguagesFiles empties; one left out here could
    // still hold results while this reports none.
    return !listSoftwareName.isEmpty() || !listLangList.isEmpty() || !lprojLangList.isEmpty()
        || !lprojHashList.isEmpty() || !lstLanguages.isEmpty() || !languageHashList.isEmpty()
        || !softwareHashList.isEmpty();
}

// The outermost bundle wins: a folder in "/A.app/Contents/Frameworks/B.app/Contents" belongs to
// "/A.app".
QString ApplicationPathOf(const QString &path)
{
    // The first whole component "Contents": a folder merely named like it
    // ("ContentsViewer.app") is no bundle's inside.
    static const QString kContents = QStringLiteral("/Contents");
    for (int at = path.indexOf(kContents, belowRoot(path)); at >= 0; at = path.indexOf(kContents, at + 1)) {
        const int end = at + kContents.size();
        if (end == path.size() || path.at(end) == QLatin1Char('/'))
            return path.left(at);
    }
    return path;
}

QString ApplicationNameOf(const QString &path)
{
    // Equal lengths mean that no component "Contents" was found. For "/Contents/x" the bundle is
    // empty, its size 0 is not above belowRoot's 0, and no name is returned.
    const QString bundle = ApplicationPathOf(path);
    if (bundle.size() == path.size() || bundle.size() <= belowRoot(path))
        return QString();
    return bundle.mid(bundle.lastIndexOf(QLatin1Char('/')) + 1);
}

qint64 LprojBytes(const QString &path, const std::function<void()> &perFolder)
{
    if (vexscan::itemType(path) == vexscan::ItemType::Folder)
        return vexscan::folderTotals(path, perFolder).bytes;
    return vexscan::itemSize(path);
}

QStringList GetAllLProjForLanguages(const QString &language, const QString &application)
{
    QStringList out;
    for (const QString &p : languageHashList.values(application)) {
        if (VerifySameLanguage(p, language))
            out << p;
    }
    return out;
}

int GetTotalLpojForSameLang(const QString &language, const QString &application)
{
    return GetAllLProjForLanguages(language, application).size();
}

qint64 GetTotalSizeOfAllLprojForSameLang(const QString &language, const QString &application,
                                         const std::function<void()> &perFolder)
{
    qint64 total = 0;
    // The loop runs over its own list, built before the first measurement, so events let through
    // by `perFolder` may change `languageHashList` without upsetting it.
    for (const QString &p : GetAllLProjForLanguages(language, application))
        total += LprojBytes(p, perFolder);
    return total;
}

} // namespace languages
