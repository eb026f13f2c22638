// The volume tree, the selection of a volume and its details panel: the part
// of the home window that reads the global Drive list.
#include "windows/home/QSelectVolume.h"

#include "common/GlobalApp.h"
#include "disks/DiskLists.h"
#include "disks/QGetVolumeThread.h"
#include "platform/OsVersion.h"
#include "platform/ProcessRunner.h"
#include "platform/VisibleText.h"
#include "common/HomeGlobals.h"
#include "windows/home/HomeLayouts.h"
#include "windows/home/VolumeTexts.h"
#include "dialogs/DialogGlobals.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"

#include <QMovie>
#include <QTextDocument>
#include <QTreeWidget>

#include "disks/Drive.h"
#include "disks/DriveInsertEjectInfo.h"

void QSelectVolume::connectDriveWatcher()
{
    connect(&m_driveInsertEjectInfo, SIGNAL(OnDriveRefresh()), this, SLOT(GetDriveRefresh()));
}

QString QSelectVolume::selectedDriveIdentifier() const
{
    if (m_SelectedDrive)
        return QString::fromLatin1(fieldText(m_SelectedDrive->szDeviceIdentifier));
    return QString();
}

bool QSelectVolume::selectedVolumeMounted() const
{
    // Mounted means that the disk query names a mount point. With no drive selected the identifier
    // is empty and so is the answer. The query may run system tools, so this is no cheap check to
    // repeat in a loop.
    return !GetBootDisk(selectedDriveIdentifier()).isEmpty();
}

bool QSelectVolume::volumeListRebuilding() const
{
    // Stays true until the thread has really ended, not merely until it has reported its result;
    // OnInitializeVolume waits for that reason.
    return m_pVolumeThread && !m_pVolumeThread->isFinished();
}

void QSelectVolume::ShowVolume()
{
    DriveTreeWidget->clear();
    DriveTreeWidget->setHeaderLabels(QStringList() << tr("      Select Volume "));
    DriveTreeWidget->setIconSize(QSize(46, 46));
    DriveTreeWidget->clearSelection();
    DriveTreeWidget->setColumnWidth(0, 150);
    int row = 0;
    const QFont font(QStringLiteral("Helvetica Neue"), 12);
    // Entries without a parent and stretches of free space get no row. Since rows are built from
    // this list alone, a skipped entry cannot be selected for a scan either.
    for (Drive *d = pDriveListStart; d; d = d->pNext) {
        if (d->dwParentId == 0 || d->bFreeSpace != 0 || d->nFileSystem == 3 || d->nFileSystem == 4)
            continue;
        const QString name = wideName(d->wszVolumeName);
        qDebug("Volume Names: %s", qUtf8Printable(visibleText(name)));
        if (!hometext::isListedVolumeName(name))
            continue;
        auto *item = new QTreeWidgetItem(DriveTreeWidget);
        ++row;
        const QString id = QString::fromLatin1(fieldText(d->szDeviceIdentifier));
        const QString text = volumeRowText(d);
        item->setText(0, text);
        // A volume name is shown as it is, never taken for markup.
        item->setToolTip(0, Qt::convertFromPlainText(text, Qt::WhiteSpacePre));
        item->setIcon(0, QIcon(d->bRemovable == 1 ? QStringLiteral(":/images/img_Removable.png")
                                                  : QStringLiteral(":/images/img_Volume.png")));
        item->setSizeHint(0, QSize(60, 60));
        item->setFont(0, font);
        item->setForeground(0, QBrush(Qt::white));
        // The row keeps the record's id in hidden column 1 instead of a pointer. OnDriveSelection
        // and retranslateVolumeRows search the list by it, so a row never leads into a freed
        // record.
        item->setText(1, QString::number(d->dwId));
        item->setFont(2, font);
        item->setFont(3, font);
        // Columns 4 and 5 are what OnDriveSelection tests before it accepts a click; the values
        // written here pass both tests.
        item->setText(4, d->bRemovable == 1 ? QStringLiteral("2") : QStringLiteral("3"));
        item->setText(5, QStringLiteral("OtherVolume"));
        item->setText(6, QString::number(row));
        // The volume mounted at "/" is chosen in advance. GetVolumeDetails also sets
        // m_SelectedDrive, and OnInitializeVolume enables the Continue button by that pointer
        // afterwards.
        if (GetBootDisk(id) == QLatin1String("/")) {
            bBoot = true;
            item->setSelected(true);
            pItemforBackfromQScan = item;
            GetVolumeDetails(d, true);
        }
    }
}

QString QSelectVolume::volumeRowText(const Drive *d) const
{
    const QString id = QString::fromLatin1(fieldText(d->szDeviceIdentifier));
    // Sizes count sectors of 512 bytes: 1000000 sectors give 512000000 bytes. The name passes
    // through visibleText before it becomes a line of the row.
    return visibleText(wideName(d->wszVolumeName)) + QStringLiteral("\n") + tr("Total: ") + GetTotalSpace(d->llSectorCount * 512)
        + QStringLiteral(", ") + tr("Free: ") + GetFreeSpace(id);
}

void QSelectVolume::retranslateVolumeRows()
{
    // The rows hold their words in the language of the last listing.
    for (int i = 0; i < DriveTreeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = DriveTreeWidget->topLevelItem(i);
        const uint id = item->text(1).toUInt();
        for (Drive *d = pDriveListStart; d; d = d->pNext) {
            if (d->dwId == id) {
                item->setText(0, volumeRowText(d));
                item->setToolTip(0, item->text(0));
                break;
            }
        }
    }
}

void QSelectVolume::startVolumeRebuild()
{
    // The rebuild frees the list: nothing may keep pointing into it or into
    // the rows that are deleted now.
    ContinueButton->setEnabled(false);
    DriveTreeWidget->clear();
    m_SelectedDrive = nullptr;
    pItemforBackfromQScan = nullptr;
    for (QLabel *l : {MovieLabel, MovieLabel_3, MovieLabel_2, label, label_2, label_3})
        l->show();
    if (volumeListRebuilding()) {
        // One rebuild at a time: this request runs when the current one ends.
        m_bRebuildPending = true;
        return;
    }
    // Deleted through the event loop, because the label still shows the old animation until the
    // new one is set below.
    if (m_pRefreshMovie)
        m_pRefreshMovie->deleteLater();
    m_pRefreshMovie = new QMovie(QStringLiteral(":/images/img_Scan.gif"), QByteArray(), this);
    m_pRefreshMovie->start();
    MovieLabel->setMovie(m_pRefreshMovie);
    // The check above has made sure that this thread is finished, so it can be deleted.
    if (m_pVolumeThread)
        m_pVolumeThread->deleteLater();
    m_pVolumeThread = new QGetVolumeThread(nullptr);
    // Connected before the start, so the end cannot be missed.
    connect(m_pVolumeThread, SIGNAL(OnDiskInitialized()), this, SLOT(OnInitializeVolume()));
    m_pVolumeThread->start(QThread::InheritPriority);
}

void QSelectVolume::GetDriveRefresh()
{
    // A running scan works on the selected Drive record, which a rebuild would free. The request
    // is only noted, and OnThisPage carries it out on the return from the results.
    if (anyCategoryStarted()) {
        bRefreshExternalVol = true;
        return;
    }
    bRefreshExternalVol = false;
    startVolumeRebuild();
}

void QSelectVolume::OnInitializeVolume()
{
    // The signal may come while the thread is still winding down. Without the wait, a pending
    // rebuild below would find it unfinished and only be put off again.
    if (m_pVolumeThread)
        m_pVolumeThread->wait();
    // Another change came during the build, so the fresh list is already out of date: it is built
    // again without being shown, and the waiting labels stay up.
    if (m_bRebuildPending) {
        m_bRebuildPending = false;
        startVolumeRebuild();
        return;
    }
    if (m_pRefreshMovie)
        m_pRefreshMovie->stop();
    for (QLabel *l : {MovieLabel, MovieLabel_3, MovieLabel_2, label, label_2, label_3})
        l->hide();
    DriveTreeWidget->clear();
    ShowVolume();
    // Without a volume chosen there is nothing to scan.
    ContinueButton->setEnabled(m_SelectedDrive != nullptr);
}

void QSelectVolume::OnDriveSelection(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    if (item->text(4).contains(QLatin1String("20")) || item->text(5).contains(QLatin1String("BootVolume")))
        return;
    pItemforBackfromQScan = item;
    const uint id = item->text(1).toUInt();
    // Cleared before the search, so that each early return below leaves no selection and a
    // disabled Continue button.
    m_SelectedDrive = nullptr;
    ContinueButton->setEnabled(false);
    if (volumeListRebuilding())
        return;
    Drive *found = nullptr;
    for (Drive *d = pDriveListStart; d; d = d->pNext) {
        if (d->dwId == id && d->dwParentId != 0) {
            found = d;
            break;
        }
    }
    if (!found)
        return;
    m_SelectedDrive = found;
    bBoot = GetBootDisk(QString::fromLatin1(fieldText(found->szDeviceIdentifier))) == QLatin1String("/");
    // A CoreStorage volume that is still locked does not get past this point: Continue stays
    // disabled and its details are not loaded.
    if (!found->bCoreStorageVolume || found->bUnlocked) {
        ContinueButton->setEnabled(true);
        GetVolumeDetails(found, bBoot);
    }
}

void QSelectVolume::OnLabelClicked()
{
    for (int i = 0; i < DriveTreeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = DriveTreeWidget->topLevelItem(i);
        if (item->isSelected()) {
            OnDriveSelection(item, 0);
            return;
        }
    }
}

void QSelectVolume::GetVolumeDetails(Drive *drive, bool boot)
{
    if (!drive)
        return;
    strVolName.clear();
    strVolCapacity.clear();
    strVolStaus.clear();
    strVolFreeSpace.clear();
    // The name field holds 128 units; a full field is shown whole.
    const QString name = wideName(drive->wszVolumeName);
    VolNameLab->setText(visibleText(name));
    // The raw name is kept for later captions; visibleText is applied only on the way to a label.
    strVolName = name;
    const QString capacity = GetTotalSpace(drive->llSectorCount * 512);
    VolSizeLab->setText(capacity);
    strVolCapacity = capacity;
    const QString id = QString::fromLatin1(fieldText(drive->szDeviceIdentifier));
    const QString free = GetFreeSpace(id);
    VolFreeLab->setText(free);
    strVolFreeSpace = free;
    // Showing details also makes the drive the selected one, on which ShowVolume's preselection
    // relies.
    m_SelectedDrive = drive;
    const homelayout::Lang lang = homelayout::textLanguage();
    if (boot) {
        // False stands for the boot volume and true for another one; applyHomeLayout picks the
        // summary by this flag after a language switch.
        bSelectedBoot = false;
        const homelayout::Summary s = homelayout::bootSummary(lang);
        SummryLab->setText(s.description);
        VexilonMacLab->setText(s.title);
        SummryLabOne->setText(s.caption);
        // The words as written: a language switch says them anew.
        strVolStaus = QLatin1String(QT_TR_NOOP("Boot Volume"));
        VolTypeLab->setText(tr(QT_TR_NOOP("Boot Volume")));
        strWhere = name;
        return;
    }
    bSelectedBoot = true;
    const QString version = vex::productVersion();
    bool started = false;
    // The started flag tells a tool that could not be run from one whose report has no matching
    // line.
    const QStringList report = diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("info"), id}, &started);
    if (started) {
        QStringList lines;
        const QString label =
            hometext::usesRemovableMediaLine(version) ? QStringLiteral("Removable Media:") : QStringLiteral("Ejectable:");
        for (const QString &line : report)
            if (line.contains(label))
                lines << line;
        // 1 means external and another non-negative answer a system volume; a negative one means
        // the report did not say, and no status is stored.
        const int kind = hometext::externalFromInfo(lines);
        if (kind >= 0) {
            // The English source word is stored and its translation shown, so that applyHomeLayout
            // can translate the word again.
            const char *status = kind == 1 ? QT_TR_NOOP("External Volume") : QT_TR_NOOP("System Volume");
            strVolStaus = QLatin1String(status);
            VolTypeLab->setText(tr(status));
        }
    } else {
        return;
    }
    const homelayout::Summary s = homelayout::otherSummary(lang);
    SummryLab->setText(s.description);
    VexilonMacLab->setText(s.title);
    SummryLabOne->setText(hometext::volumeCaptionLine(s.caption, name));
}
