#include "scan/categories/QThreadLanguages.h"

#include "disks/Drive.h"
#include "platform/Paths.h"
#include "common/PrefGlobals.h"
#include "scan/categories/LanguageResults.h"
#include "common/LanguageTables.h"
#include "scan/categories/LprojSearch.h"

#include <QFileInfo>
#include <QSet>

namespace {

/// A folder of the preferences as the host sees it: absolute macOS paths
/// under the root; others below the search's own root, as the search's
/// working folder made them.
QString hostFolder(const QString &folder, const QString &base)
{
    if (folder.startsWith(QLatin1Char('/')))
        return vex::macPath(folder);
    return base + QLatin1Char('/') + folder;
}

/// The mount point of another volume: a macOS path under the root when it
/// is there, else the mount point itself.
QString hostMountPoint(const QString &mount)
{
    if (mount.isEmpty())
        return mount;
    const QString mapped = vex::macPath(mount);
    return QFileInfo::exists(mapped) ? mapped : mount;
}

} // namespace

QThreadLanguages::QThreadLanguages(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadLanguages::~QThreadLanguages()
{
    WaitForSearch();
}

void QThreadLanguages::OnLanguagesSelected(void *drive, const QStringList &folders)
{
    {
        QMutexLocker lock(&mutex);
        if (!isRunning()) {
            m_bootFlag = drive && static_cast<const Drive *>(drive)->bBootVolume == 1;
            m_folders = folders;
            m_languages = lstLanguages;
            m_mountPoint = strSelectedVolumeMountPoint;
        }
    }
    StartCategory();
}

bool QThreadLanguages::VeirfySelected(const QString &language) const
{
    for (const QString &l : m_languages) {
        if (l.compare(language, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString QThreadLanguages::GetLprojName(const QString &path) { return languages::GetLprojName(path); }

bool QThreadLanguages::VerifySameLanguage(const QString &path, const QString &language)
{
    return languages::VerifySameLanguage(path, language);
}

qint64 QThreadLanguages::GetTotalSizeOfAllLprojForSameLang(const QString &language, const QString &application)
{
    return languages::GetTotalSizeOfAllLprojForSameLang(language, application);
}

QStringList QThreadLanguages::SearchFolders() const
{
    const QString root = m_bootFlag ? vex::rootFolder() : hostMountPoint(m_mountPoint);
    QStringList out;
    if (m_bootFlag || !m_folders.isEmpty()) {
        for (const QString &f : m_folders)
            out << hostFolder(f, root);
        if (m_folders.isEmpty())
            out << root; // no folder given: the search's own root
    } else if (!root.isEmpty()) {
        out << root;
    }
    return out;
}

QStringList QThreadLanguages::ExcludedPaths() const
{
    // The volume form leaves these out as written: they are matched against
    // the whole path, which begins with the mount point.
    if (m_bootFlag || !m_folders.isEmpty())
        return {};
    return {QStringLiteral("/System*"), QStringLiteral("/Developer*")};
}

void QThreadLanguages::Search()
{
    if (m_languages.isEmpty())
        return; // the frame sends ShowLanguagesFiles(0, 0); nothing is touched
    OnGetLanguagesFiles();
}

void QThreadLanguages::OnGetLanguagesFiles()
{
    emit SetIndefiniteProgress();
    languages::LprojSearch search;
    search.folders = SearchFolders();
    search.excludedPaths = ExcludedPaths();
    search.stop = &bScanStop;
    const QStringList found = languages::FindLprojFolders(search);
    if (found.isEmpty())
        return; // nothing to read: the containers keep what they held

    emit GetLanguagesList();
    emit SetMaximumProgress(unsigned(found.size()));
    const QStringList lines = bScanStop.load() ? QStringList() : found;
    languages::ClearContainers();
    emit SetMaximumProgress(unsigned(lines.size()));

    uint n = 0;
    for (const QString &line : lines) {
        if (bScanStop.load())
            break;
        emit SetLangProgressValue(++n);
        const QString language = GetLprojName(line);
        if (!VeirfySelected(language))
            continue;
        lprojHashList.insert(language, line);
        lprojLangList.insert(language, language);
        const QString application = languages::ApplicationNameOf(line);
        if (!application.isEmpty()) {
            softwareHashList.insert(application, application);
            languageHashList.insert(application, line);
        }
    }
    for (auto it = softwareHashList.constBegin(); it != softwareHashList.constEnd() && !bScanStop.load(); ++it)
        listSoftwareName << it.key();
    for (auto it = lprojLangList.constBegin(); it != lprojLangList.constEnd() && !bScanStop.load(); ++it)
        listLangList << it.key();
    emit SetMaximumProgress(unsigned(listSoftwareName.size()));

    // One report per language and application, with one of its folders.
    for (const QString &language : listLangList) {
        if (bScanStop.load())
            break;
        QSet<QString> reported;
        for (const QString &path : lprojHashList.values(language)) {
            if (bScanStop.load())
                break;
            const QString application = languages::ApplicationNameOf(path);
            // A folder outside any bundle stands for itself.
            const QString key = application.isEmpty() ? path : application;
            if (reported.contains(key))
                continue;
            reported.insert(key);
            emit CSLanguageSize(application.isEmpty() ? languages::LprojBytes(path)
                                                      : GetTotalSizeOfAllLprojForSameLang(language, application),
                                path);
        }
    }
    LanguagesCount = quint32(listLangList.size());
    LanguageFileNameLisrCount = quint32(listSoftwareName.size());
    SetFallbackTreeCount(uint(listSoftwareName.size()));
}
