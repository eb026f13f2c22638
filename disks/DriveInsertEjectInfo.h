#pragma once
#include <QObject>
#include <QString>

/// Carries the watcher's events to the GUI thread.
class DriveInsertEjectInfo : public QObject
{
    Q_OBJECT
public:
    explicit DriveInsertEjectInfo(QObject *parent = nullptr) : QObject(parent) {}
    void emitForTabClose(const QString &bsdName) { emit closeOpenedTab(bsdName); }
signals:
    /// The set of disks has changed.
    void OnDriveRefresh();
    void closeOpenedTab(QString bsdName);
};

extern DriveInsertEjectInfo m_driveInsertEjectInfo;
