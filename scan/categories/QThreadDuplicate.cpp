#include "scan/categories/QThreadDuplicate.h"

#include "disks/Drive.h"
#include "platform/ContainerStores.h"
#include "platform/Environment.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/Scratch.h"
#include "platform/VisibleText.h"
#include "common/PrefGlobals.h"
#include "scan/BundleIdentity.h"
#include "scan/FileNodes.h"
#include "scan/FolderSize.h"
#include "scan/categories/DuplicateOwners.h"
#include "scan/categories/GrowingOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

int QThreadDuplicate::pollIntervalMs = 10000;

namespace {

/// The places of `shown` whose files still have `size`, the size the finder
/// compared them at: a copy of another size now has changed since (a
/// download, a growing log) and is no copy any more, whatever the others
/// did.
QList<int> CopiesOfSize(const QList<int> &shown, const QVector<vexscan::FoundFile> &found, qint64 size)
{
    QList<int> out;
    for (int at : shown) {
        if (found.at(at).size == size)
            out << at;
    }
    return out;
}

} // namespace

QThreadDuplicate::QThreadDuplicate(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadDuplicate::~QThreadDuplicate()
{
    WaitForSearch();
    for (const QString &f : {m_scriptFile, m_outputFile}) {
        if (!f.isEmpty())
            QFile::remove(f);
    }
}

QStringList QThreadDuplicate::SearchFolders(bool bootVolume, const QString &mountPoint)
{
    QStringList folders;
    if (bootVolume) {
        for (const char *f : {"/Users", "/private", "/Applications"})
            folders << vex::macPath(QLatin1String(f));
    } else if (mountPoint.startsWith(QLatin1Char('/'))) {
        folders << QDir::cleanPath(mountPoint);
    }
    return folders;
}

void QThreadDuplicate::OnDuplicateFileSelected(void *drive, QString minimumSize, bool bootWithoutDrive)
{
    // The drive list may be rebuilt during the scan: only its flag is kept.
    m_bootVolume = drive ? static_cast<const Drive *>(drive)->bBootVolume != 0 : bootWithoutDrive;
    m_minimumText = minimumSize;
    m_minimumSize = qMax<qint64>(0, minimumSize.toLongLong());
    m_scanType = strScanType;
    m_doNotScanApp = bDoNotScanApp;
    m_folders = SearchFolders(m_bootVolume, strSelectedVolumeMountPoint);
    m_stores = vex::ContainerStores();
    nDuplicateCheckOnce = 0;
    m_offset = 0;
    bIsDuplicateTree = false;
    FreeNodes(pDupEntryStart, pDupEntryEnd);
    const QString tag = QString::number(quintptr(this), 16);
    m_scriptFile = vex::scratchFile(QStringLiteral(".DupScpt-") + tag);
    m_outputFile = vex::scratchFile(QStringLiteral(".DupTempFile-") + tag);
    bDuplicateProcessing = true;
    m_poll.start(this, SLOT(OnDuplicateFileTimer()), pollIntervalMs);
    StartCategory();
}

bool QThreadDuplicate::WriteScript(const dupscript::Variant &variant)
{
    if (m_scriptFile.isEmpty())
        return false;
    QFile::remove(m_scriptFile);
    QFile f(m_scriptFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray text = dupscript::Script(variant, m_minimumSize);
    const bool ok = f.write(text) == text.size();
    f.close();
    return ok && f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool QThreadDuplicate::OnGenerateAttrScriptWithoutApp()
{
    return WriteScript({dupscript::Grouping::Attributes, false, m_bootVolume});
}

bool QThreadDuplicate::OnGenerateAttrScriptWithApp()
{
    return WriteScript({dupscript::Grouping::Attributes, true, m_bootVolume});
}

bool QThreadDuplicate::OnGenerateStrictScriptWithoutApp()
{
    return WriteScript({dupscript::Grouping::Content, false, m_bootVolume});
}

bool QThreadDuplicate::OnGenerateStrictScriptWithApp()
{
    return WriteScript({dupscript::Grouping::Content, true, m_bootVolume});
}

void QThreadDuplicate::GetDuplicateFiles()
{
    const dupscript::Variant v = dupscript::ChooseVariant(m_scanType, m_doNotScanApp, m_bootVolume);
    bool written;
    if (v.grouping == dupscript::Grouping::Attributes)
        written = v.withApps ? OnGenerateAttrScriptWithApp() : OnGenerateAttrScriptWithoutApp();
    else
        written = v.withApps ? OnGenerateStrictScriptWithApp() : OnGenerateStrictScriptWithoutApp();
    QStringList folders;
    for (const QString &f : qAsConst(m_folders)) {
        if (QFileInfo(f).isDir())
            folders << f;
    }
    // A script that could not be written, or nothing to search, ends the
    // category as one that found nothing.
    if (written && !m_outputFile.isEmpty() && !folders.isEmpty() && !bScanStop.load()) {
        emit SetIndefiniteProgressForDuplicate();
        QStringList args{m_scriptFile, m_bootVolume && vex::hasMappedRoot() ? vex::rootFolder() : QString()};
        args << folders;
        const vex::RunResult r = vex::runToolToFile(QStringLiteral("/usr/bin/perl"), args, m_outputFile);
        // The finder's warnings (folders it could not list, a limit it met)
        // go to the log, names in them byte for byte; its output holds
        // groups alone.
        for (const QByteArray &line : r.rawErr.split('\n')) {
            if (!line.isEmpty())
                qWarning("duplicate finder: %s", qUtf8Printable(visibleName(line)));
        }
    }
    bDuplicateProcessing = false;
    QMetaObject::invokeMethod(this, "OnDuplicateFileTimer", Qt::QueuedConnection);
}

bool QThreadDuplicate::CheckIfIgnoreFromResults(const QString &path) const
{
    return vexscan::CheckIfIgnoreFromResults(path, blackList(), vexscan::NameTest::EndsWith);
}

quint64 QThreadDuplicate::MakeRecords(const QList<QList<QByteArray>> &groups, bool finalPass)
{
    int lines = 0;
    for (const auto &g : groups)
        lines += g.size() + 1;
    quint64 k = 0;
    vex::KeptFolders known;
    for (const QList<QByteArray> &records : groups) {
        // The group opens with the size its copies had when they were compared.
        const qint64 compared = records.isEmpty() ? -1 : dupscript::GroupSize(records.first());
        const QList<QByteArray> group = records.mid(1);
        if (compared < 0) {
            qWarning("leaving out a set of %d duplicates: the search told no size for it", int(group.size()));
            continue;
        }
        // A set is shown whole or not at all: a copy whose name the file-system
        // encoding cannot carry could be neither shown nor linked or removed
        // by its name, so its whole set is left out.
        QStringList paths;
        for (const QByteArray &record : group) {
            QString path;
            if (!vex::decodeExactly(record, &path)) {
                qWarning("leaving out a set of %d duplicates: the file-system encoding cannot carry the name %s",
                         group.size(), qUtf8Printable(visibleName(record)));
                paths.clear();
                break;
            }
            paths << path;
        }
        // Each file is looked at once: its owner parts the set, its type
        // and size say whether it is still a copy.
        QVector<vexscan::FoundFile> found;
        QVector<qint64> owners;
        found.reserve(paths.size());
        owners.reserve(paths.size());
        for (const QString &path : qAsConst(paths)) {
            found.append(vexscan::StatFoundFile(path));
            owners.append(found.last().seen ? qint64(found.last().owner) : -1);
        }
        // Each owner's copies are a set of their own, opened by a copy that
        // may be kept.
        for (const QList<int> &set : dupowners::SplitByOwner(paths, owners, known)) {
            // The copies still there that still qualify.
            QList<int> shown;
            for (int at : set) {
                const QString &path = paths.at(at);
                if (bScanStop.load())
                    return k;
                m_poll.pumpEvents();
                if (!vexscan::UnderSearchRoot(path, m_folders) || !vexscan::isOfferablePath(path)
                    || vex::isProgramState(path) || m_stores.holds(path))
                    continue;
                const vexscan::FoundFile &f = found.at(at);
                if (!f.regular || f.size <= 0 || f.size < m_minimumSize)
                    continue;
                if (finalPass && CheckIfIgnoreFromResults(path))
                    continue;
                shown << at;
            }
            // A set is shown of two copies or more, all of the size the
            // finder compared.
            const QList<int> unchanged = CopiesOfSize(shown, found, compared);
            if (unchanged.size() < shown.size()) {
                int changed = shown.first();
                for (int at : qAsConst(shown)) {
                    if (!unchanged.contains(at)) {
                        changed = at;
                        break;
                    }
                }
                qInfo("leaving out %d of a set of %d duplicates: sizes changed since the search, such as %s",
                      int(shown.size() - unchanged.size()), int(shown.size()),
                      qUtf8Printable(visibleText(paths.at(changed))));
            }
            shown = unchanged;
            if (shown.size() < 2)
                continue;
            // The set opens with the copy it keeps; when the one chosen is
            // left out, the next one fit to be kept takes its place, never
            // merely the next one.
            if (shown.first() != set.first()) {
                const int opener = dupowners::KeptCopyOf(paths, shown, found.at(set.first()).owner, known);
                if (opener < 0) {
                    qInfo("leaving out a set of %d duplicates: others may change, rename or remove each copy left, "
                          "such as %s",
                          int(shown.size()), qUtf8Printable(visibleText(paths.at(shown.first()))));
                    continue;
                }
                shown.move(shown.indexOf(opener), 0);
            }
            for (int at : qAsConst(shown)) {
                const QString &path = paths.at(at);
                const vexscan::FoundFile &f = found.at(at);
                emit SetProgForDuplicate(uint(lines));
                DuplicateFileNode *n = AppendNode(pDupEntryStart, pDupEntryEnd);
                n->dwIndex = k++;
                n->llSize = f.size;
                n->strPath = path;
                n->strName = NodeNameOf(path);
                n->dwFirstOfGroup = at == shown.first() ? 1 : 0;
                emit CSDuplicateSize(f.size, path);
                if (finalPass)
                    ++DuplicateFileCount;
                if (nDuplicateCheckOnce == 0)
                    emit OnDuplicateRoot();
                ++nDuplicateCheckOnce;
            }
        }
    }
    return k;
}

void QThreadDuplicate::OnDuplicateFileTimer()
{
    if (bIsDuplicateTree || !m_poll.enter())
        return;
    if (!bDuplicateProcessing.load()) {
        GetLastEntryTree();
        return;
    }
    bIsDuplicateTree = true;
    const QList<QList<QByteArray>> groups = vexscan::ReadNewGroups(m_outputFile, m_offset, dupscript::GroupEnd());
    emit GetDuplicateFilesInfo();
    if (!groups.isEmpty()) {
        FreeNodes(pDupEntryStart, pDupEntryEnd);
        if (!bScanStop.load())
            MakeRecords(groups, false);
        emit OnDuplicateTree();
    }
    // The tree slot has copied the batch when the emission returns.
    bIsDuplicateTree = false;
    m_poll.leave();
}

void QThreadDuplicate::GetLastEntryTree()
{
    m_poll.stopTicks();
    if (!bScanStop.load()) {
        const QList<QList<QByteArray>> groups =
            vexscan::ReadNewGroups(m_outputFile, m_offset, dupscript::GroupEnd());
        if (!groups.isEmpty()) {
            FreeNodes(pDupEntryStart, pDupEntryEnd);
            if (MakeRecords(groups, true) > 0)
                emit OnDuplicateTree();
        }
    }
    EndSearch();
}

void QThreadDuplicate::EndSearch()
{
    for (const QString &f : {m_outputFile, m_scriptFile}) {
        if (!f.isEmpty())
            QFile::remove(f);
    }
    m_poll.end();
    // The folders of the last look are let go with the run.
    m_stores = vex::ContainerStores();
    bIsDuplicateTree = false;
    emit OnDuplicateFileProcessFinish();
}
