/*
 * Gathers widgets, preference panes with their related files, and plug-ins in fourteen steps that
 * Search() runs in a fixed order, after emptying the record lists. A plug-in step only fills in a
 * Pass with folders, name patterns and rules; RunPass turns it into paths and names and hands them
 * to RecordItem, which filters, measures and appends. Panes use RecordItem directly, while widgets
 * are kept as a plain path list. The set m_recorded, cleared for each step that makes records,
 * keeps a path from being recorded twice within a step. The last step finishes the category.
 */
#include "scan/categories/QThreadManageExtensions.h"

#include "platform/Paths.h"
#include "preferences/LaunchAgents.h"
#include "scan/EntryTotals.h"
#include "scan/FolderSize.h"
#include "scan/trees/TreeHelpers.h"
#include "common/HomeGlobals.h"

#include <QFileInfo>

using vexscan::ItemType;

namespace {

/// A related-file search needs this many characters, or it finds everything.
constexpr int kMinRelatedNameLength = 3;

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text; a path ending in a slash
// gives an empty name.
QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Empty pieces are skipped, so "Foo.bar.plugin" gives "Foo" and ".DS_Store" gives "DS_Store". A
// name made of dots alone gives an empty string, which RunPass passes over.
QString firstDotPiece(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first();
}

/// `text` as a `find -name` pattern that matches only itself.
QString escapeGlob(const QString &text)
{
    QString out;
    for (QChar c : text) {
        // "a[1]*" becomes "a\[1\]\*". The backslash is escaped as well, or it would take away the
        // meaning of the character after it.
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

/// A folder's entries as a plain `ls` lists them: hidden names (".localized",
/// "._Foo.qlgenerator", ".hidden.prefPane") are not among them.
QStringList withoutHidden(const QStringList &names)
{
    QStringList out;
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            out.append(name);
    }
    return out;
}

} // namespace

QThreadManageExtensions::QThreadManageExtensions(QObject *parent) : QCategoryWorker(parent) {}

QThreadManageExtensions::~QThreadManageExtensions()
{
    // Search() is overridden here and fills m_recorded, so it has to be over before this part of
    // the object is destroyed.
    WaitForSearch();
}

void QThreadManageExtensions::OnManageExtensionSelected()
{
    StartCategory();
}

bool QThreadManageExtensions::CheckIfIgnoreFromResults(const QString &path) const
{
    return vexscan::CheckIfIgnoreFromResults(path, blackList(), vexscan::NameTest::EndsWith);
}

void QThreadManageExtensions::Search()
{
    // Records of an earlier scan are never shown twice.
    for (auto list : {std::make_pair(&pPreferencesStart, &pPreferencesEnd),
                      std::make_pair(&pSpotLightPluginsStart, &pSpotLightPluginsEnd),
                      std::make_pair(&pDictionaryPluginsStart, &pDictionaryPluginsEnd),
                      std::make_pair(&pStartUpItemsPluginsStart, &pStartUpItemsPluginsEnd),
                      std::make_pair(&pQuickLookPluginsStart, &pQuickLookPluginsEnd),
                      std::make_pair(&pFinderPluginsStart, &pFinderPluginsEnd),
                      std::make_pair(&pQuickTimePluginsStart, &pQuickTimePluginsEnd),
                      std::make_pair(&pServicePluginsStart, &pServicePluginsEnd),
                      std::make_pair(&pAddressBookPluginsStart, &pAddressBookPluginsEnd),
                      std::make_pair(&piTunesPluginsStart, &piTunesPluginsEnd),
                      std::make_pair(&pInternetPluginsStart, &pInternetPluginsEnd),
                      std::make_pair(&pScreenSaverPluginsStart, &pScreenSaverPluginsEnd),
                      std::make_pair(&pInputManagerPluginsStart, &pInputManagerPluginsEnd)})
        FreeRecordList(*list.first, *list.second);
    GetUserName();
    // Widgets are step 1, preferences 2, the table in GetPlugins 3 to 13 and the input managers
    // 14. A new step changes this number and the 14 given to GetInputManagerPlugins.
    emit SetMaxProgress(14);
    OnGetWidgetFiles();
    emit SetProgressValue(1);
    GetPreferencesFiles();
    emit SetProgressValue(2);
    GetPlugins();
}

bool QThreadManageExtensions::RecordItem(ScanItemRecord *&head, ScanItemRecord *&tail, const QString &path,
                                         const QString &name, quint32 index, bool blackList)
{
    // exists() follows links, so a link whose target is gone is left out.
    if (!QFileInfo::exists(path) || m_recorded.contains(path))
        return false;
    // A finding inside one already recorded is counted in that one's size.
    for (int slash = path.lastIndexOf(QLatin1Char('/')); slash > 0;
         slash = path.lastIndexOf(QLatin1Char('/'), slash - 1)) {
        // For "/A/B/C" this looks up "/A/B" and then "/A". The loop ends at the leading slash,
        // which also keeps the start position from becoming -1, which lastIndexOf reads as the end
        // of the text. Only folders recorded earlier in the step are noticed.
        if (m_recorded.contains(path.left(slash)))
            return false;
    }
    if (blackList && CheckIfIgnoreFromResults(path))
        return false;
    if (IsIgnoreFile(vex::unmapPath(path)))
        return false;
    ScanItemRecord *r = AppendRecord(head, tail);
    if (!r)
        return false;
    // Entered only once a record exists, so an ignored folder does not hold back findings inside
    // it.
    m_recorded.insert(path);
    // A link is measured as itself, never through its target.
    const vexscan::EntryTotals t = vexscan::entryTotals(path);
    const qint64 size = t.bytes;
    FillRecord(r, size, index, path, name);
    r->nFileCount = t.files;
    ReportCacheSize(size, path);
    return true;
}

// ---------------------------------------------------------------- steps 1 and 2

void QThreadManageExtensions::OnGetWidgetFiles()
{
    const QStringList widgets =
        FindNamed({HomePath(QStringLiteral("/Library/Widgets"))}, {QStringLiteral("*.wdgt")});
    // The list keeps each widget found, also those the loop below leaves out of the total.
    strWidget_ManageExtList = widgets;
    // Every widget that gets a row counts in the found total, measured as its
    // row measures it; one without a row (no name, ignored) counts nowhere.
    for (const QString &path : widgets) {
        const QString shown = TreeHelpers::WidgetName(path);
        if (shown.isEmpty() || IsIgnoreFile(shown))
            continue;
        ReportCacheSize(vexscan::entryTotals(path).bytes, path);
    }
}

QString QThreadManageExtensions::RelatedFilesName(const QString &paneName)
{
    QString base = paneName;
    // ".prefPane" has nine characters; the case of the ending does not matter.
    if (base.endsWith(QLatin1String(".prefPane"), Qt::CaseInsensitive))
        base.chop(9);
    // Dots do not count towards the minimum but stay in the result: "Foo.prefPane" gives "Foo",
    // while "a.b.prefPane" has only two characters that count and gives an empty string.
    QString meaningful = base;
    meaningful.remove(QLatin1Char('.'));
    if (meaningful.trimmed().size() < kMinRelatedNameLength)
        return QString();
    return base;
}

QStringList QThreadManageExtensions::GetAllPrefEntry(const QString &name) const
{
    // Also catches the empty string from RelatedFilesName, which would otherwise turn into the
    // pattern "**" and match each name in the six folders.
    if (name.trimmed().size() < kMinRelatedNameLength)
        return QStringList();
    const QString home = strUserPath + strUserName;
    QStringList folders;
    for (const QString &rel : {QStringLiteral("/Library/Preferences"), QStringLiteral("/Library/Application Support"),
                               QStringLiteral("/Library/Logs")})
        folders << vex::macPath(rel) << vex::macPath(home + rel);
    // The name comes from disk: it is matched literally, never as a pattern.
    return FindNamed(folders, {QLatin1Char('*') + escapeGlob(name) + QLatin1Char('*')});
}

void QThreadManageExtensions::GetPreferencesFiles()
{
    m_recorded.clear();
    // Each pane name once; its paths the system's first. A pane present in
    // both folders is recorded once per path, and its related files once.
    QStringList names;
    QHash<QString, QStringList> paths;
    const QString userPanes = HomePath(QStringLiteral("/Library/PreferencePanes"));
    const QString systemPanes = vex::macPath(QStringLiteral("/Library/PreferencePanes"));
    for (const QString &folder : {userPanes, systemPanes}) {
        for (const QString &l : withoutHidden(PlainEntries(folder))) {
            if (!paths.contains(l))
                names.append(l);
            // The user's folder is read first and the system's path is put in front of it, so a
            // pane in both ends up as system, then user. The order of `names` is still that of the
            // first sighting.
            paths[l].prepend(folder + QLatin1Char('/') + l);
        }
    }
    for (const QString &l : qAsConst(names)) {
        for (const QString &p : paths.value(l))
            RecordItem(pPreferencesStart, pPreferencesEnd, p, l, 0, true);
    }
    // A second loop, so that all panes come before the related files in the list. Panes "Foo" and
    // "FooBar" both find "FooBar.plist"; m_recorded lets it in once.
    for (const QString &l : qAsConst(names)) {
        for (const QString &r : GetAllPrefEntry(RelatedFilesName(l)))
            RecordItem(pPreferencesStart, pPreferencesEnd, r, lastComponent(r), 0, true);
    }
}

// ---------------------------------------------------------------- plug-in steps

void QThreadManageExtensions::RunPass(const Pass &pass, ScanItemRecord *&head, ScanItemRecord *&tail)
{
    QStringList paths;
    if (pass.patterns.isEmpty()) {
        // A folder listing: the folder's own entries; a folder reached only
        // through a link is not listed.
        for (const QString &folder : pass.hostFolders) {
            for (const QString &line : withoutHidden(PlainEntries(folder)))
                paths << folder + QLatin1Char('/') + line;
        }
    } else {
        paths = FindNamed(pass.hostFolders, pass.patterns);
    }
    // Numbers only the recorded findings and starts at 0 in each call, so a step that calls
    // RunPass twice into one list repeats its indexes.
    quint32 index = 0;
    for (const QString &path : qAsConst(paths)) {
        if (bScanStop.load())
            break;
        const QString entry = lastComponent(path);
        const QString name = pass.naming == Naming::FileName ? entry : firstDotPiece(entry);
        if (name.isEmpty())
            continue;
        if (pass.leaveOwnAgents && agents::isOwnAgentFile(vex::unmapPath(path), strUserPath, strUserName))
            continue;
        if (pass.patterns.isEmpty()) {
            // The Spotlight step compares the shown name, so an entry "DS_Store.x" is left out
            // there as well, because its first piece is "DS_Store". Other listings compare the
            // whole entry.
            if (pass.spotlightDsStore ? name == QLatin1String("DS_Store") : entry == QLatin1String(".DS_Store"))
                continue;
        }
        if (RecordItem(head, tail, path, name, index, pass.blackList))
            ++index;
    }
}

namespace {
QString sys(const char *mac)
{
    return vex::macPath(QLatin1String(mac));
}
} // namespace

void QThreadManageExtensions::GetPlugins()
{
    using Step = void (QThreadManageExtensions::*)();
    // The order here fixes the progress values: eleven steps report 3 to 13, each after it has
    // run.
    const Step steps[] = {&QThreadManageExtensions::GetSpotLightPlugins, &QThreadManageExtensions::GetDictionaryPlugins,
                          &QThreadManageExtensions::GetStartUpItemPlugins, &QThreadManageExtensions::GetQuickLooksPlugins,
                          &QThreadManageExtensions::GetFinderPlugins, &QThreadManageExtensions::GetQuickTimePlugins,
                          &QThreadManageExtensions::GetServicesPlugins, &QThreadManageExtensions::GetAddressBookPlugins,
                          &QThreadManageExtensions::GetiTunesPlugins, &QThreadManageExtensions::GetInternetPlugins,
                          &QThreadManageExtensions::GetScreensaversPlugins};
    uint n = 3;
    for (Step s : steps) {
        // Cleared per step, not per pass: a path may appear under two kinds of plug-in, but the
        // two passes of one step cannot record it twice.
        m_recorded.clear();
        (this->*s)();
        emit SetProgressValue(n++);
    }
    m_recorded.clear();
    // Kept out of the table because it takes the count and finishes the category, so nothing may
    // run after it.
    GetInputManagerPlugins(14);
}

void QThreadManageExtensions::GetSpotLightPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/Spotlight")};
    p.spotlightDsStore = true;
    RunPass(p, pSpotLightPluginsStart, pSpotLightPluginsEnd);
}

void QThreadManageExtensions::GetDictionaryPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/Dictionaries")};
    RunPass(p, pDictionaryPluginsStart, pDictionaryPluginsEnd);
}

void QThreadManageExtensions::GetStartUpItemPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/LaunchDaemons"), HomePath(QStringLiteral("/Library/LaunchDaemons")),
                     sys("/Library/LaunchAgents"), HomePath(QStringLiteral("/Library/LaunchAgents"))};
    p.patterns = QStringList{QStringLiteral("*.plist")};
    // Shown by the full file name: the first piece of "com.example.agent.plist" would be just
    // "com".
    p.naming = Naming::FileName;
    p.leaveOwnAgents = true;
    RunPass(p, pStartUpItemsPluginsStart, pStartUpItemsPluginsEnd);
}

void QThreadManageExtensions::GetQuickLooksPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/QuickLook")};
    RunPass(p, pQuickLookPluginsStart, pQuickLookPluginsEnd);
}

void QThreadManageExtensions::GetFinderPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/Contextual Menu Items")};
    RunPass(p, pFinderPluginsStart, pFinderPluginsEnd);
    // The user's own items are listed whatever the exclusion list says.
    p.hostFolders = QStringList{HomePath(QStringLiteral("/Library/Contextual Menu Items"))};
    // Turns off only the CheckIfIgnoreFromResults test; RecordItem still asks IsIgnoreFile.
    p.blackList = false;
    RunPass(p, pFinderPluginsStart, pFinderPluginsEnd);
}

void QThreadManageExtensions::GetQuickTimePlugins()
{
    Pass p;
    // Both folders go into one pass, so the index runs on from one to the other.
    p.hostFolders = QStringList{sys("/Library/QuickTime"), HomePath(QStringLiteral("/Library/QuickTime"))};
    p.patterns = QStringList{QStringLiteral("*.component")};
    p.naming = Naming::FirstDotPiece;
    RunPass(p, pQuickTimePluginsStart, pQuickTimePluginsEnd);
}

void QThreadManageExtensions::GetServicesPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/Services")};
    RunPass(p, pServicePluginsStart, pServicePluginsEnd);
}

void QThreadManageExtensions::GetAddressBookPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/Address Book Plug-Ins")};
    RunPass(p, pAddressBookPluginsStart, pAddressBookPluginsEnd);
    // The same Pass is used again with only the folder changed, so the exclusion test stays on for
    // the user's plug-ins.
    p.hostFolders = QStringList{HomePath(QStringLiteral("/Library/Address Book Plug-Ins"))};
    RunPass(p, pAddressBookPluginsStart, pAddressBookPluginsEnd);
}

void QThreadManageExtensions::GetiTunesPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/iTunes/iTunes Plug-ins")};
    RunPass(p, piTunesPluginsStart, piTunesPluginsEnd);
}

void QThreadManageExtensions::GetInternetPlugins()
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/Internet Plug-Ins")};
    // The search goes below the folder, so a bundle inside a plug-in can turn up as well;
    // RecordItem drops it when the outer one is already recorded.
    p.patterns = QStringList{QStringLiteral("*.plugin"), QStringLiteral("*.bundle"), QStringLiteral("*.webplugin")};
    p.naming = Naming::FirstDotPiece;
    RunPass(p, pInternetPluginsStart, pInternetPluginsEnd);
}

void QThreadManageExtensions::GetScreensaversPlugins()
{
    Pass p;
    // Here the user's folder is read first, so its entries stand before the system's in the list.
    p.hostFolders = QStringList{HomePath(QStringLiteral("/Library/Screen Savers"))};
    RunPass(p, pScreenSaverPluginsStart, pScreenSaverPluginsEnd);
    p.hostFolders = QStringList{sys("/Library/Screen Savers")};
    RunPass(p, pScreenSaverPluginsStart, pScreenSaverPluginsEnd);
}

void QThreadManageExtensions::GetInputManagerPlugins(unsigned int count)
{
    Pass p;
    p.hostFolders = QStringList{sys("/Library/InputManagers"), HomePath(QStringLiteral("/Library/InputManagers"))};
    p.patterns = QStringList{QStringLiteral("*.bundle")};
    p.naming = Naming::FirstDotPiece;
    // Input managers from both folders skip the exclusion list, not only the user's own as in
    // GetFinderPlugins.
    p.blackList = false;
    RunPass(p, pInputManagerPluginsStart, pInputManagerPluginsEnd);
    // The count is in place before the tree is built, and the tree signal
    // always goes out.
    ManageExtensionsCount = count;
    // `count` is the number of the last step, 14, and not the number of records found.
    FinishCategory(count);
}
