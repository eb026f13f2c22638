/*
 * Turns disk arrivals and departures into signals on one global emitter. run() keeps the monitor
 * on its stack and lends its address through m_monitor, so requestStop() can interrupt a wait from
 * another thread. A name table filled before listening starts lets a departed disk still be
 * reported by name.
 */
#include "disks/QAutoRefreshDriveThread.h"
#include "disks/DriveInsertEjectInfo.h"
#include "platform/DeviceMap.h"
#include "platform/DiskEvents.h"

#include <QHash>

DriveInsertEjectInfo m_driveInsertEjectInfo;

QAutoRefreshDriveThread::QAutoRefreshDriveThread(QObject *parent) : QThread(parent) {}

QAutoRefreshDriveThread::~QAutoRefreshDriveThread()
{
    requestStop();
    wait();
}

void QAutoRefreshDriveThread::requestStop()
{
    // Set before the interrupt, so the loop finds it once the wait ends.
    m_stop = true;
    {
        QMutexLocker lock(&m_monitorMutex);
        if (m_monitor)
            m_monitor->interrupt();
    }
    m_condition.wakeOne();
}

void QAutoRefreshDriveThread::run()
{
    QMutexLocker lock(&m_mutex);
    vex::DiskEventMonitor monitor;
    {
        QMutexLocker ml(&m_monitorMutex);
        m_monitor = &monitor;
    }
    // Names of the disks present, so a disk that has left still has its name.
    QHash<QString, QString> names;
    auto remember = [&names] {
        names.clear();
        const auto devices = vex::enumerateBlockDevices();
        for (const vex::MappedDevice &m : vex::mapDevices(devices))
            names.insert(devices.at(m.index).node, m.bsdName);
    };
    remember();
    m_listening = true;
    while (!m_stop) {
        vex::DiskEvent event;
        if (!monitor.wait(event, 500))
            continue;
        // Looked up before any rebuild, as a new enumeration may lack the departed node.
        QString bsd = names.value(event.node);
        if (event.kind == vex::DiskEvent::Appeared) {
            remember();
            bsd = names.value(event.node, bsd);
            if (bsd.contains(QLatin1String("null")))
                continue;
            emit m_driveInsertEjectInfo.OnDriveRefresh();
        } else {
            if (bsd.contains(QLatin1String("null")))
                continue;
            // Tab closing comes before the refresh; a node without a known name causes only the
            // refresh.
            if (!bsd.isEmpty())
                m_driveInsertEjectInfo.emitForTabClose(bsd);
            emit m_driveInsertEjectInfo.OnDriveRefresh();
            remember();
        }
    }
    {
        // Cleared under the mutex before monitor leaves scope, so requestStop() cannot interrupt a
        // destroyed one.
        QMutexLocker ml(&m_monitorMutex);
        m_monitor = nullptr;
    }
    m_listening = false;
}
