// Placeholder watcher until disk discovery lands: idles until stopped.
#include "disks/QAutoRefreshDriveThread.h"

QAutoRefreshDriveThread::QAutoRefreshDriveThread(QObject *parent) : QThread(parent) {}

QAutoRefreshDriveThread::~QAutoRefreshDriveThread()
{
    requestStop();
    wait();
}

void QAutoRefreshDriveThread::requestStop()
{
    m_stop = true;
    QMutexLocker lock(&m_mutex);
    m_condition.wakeAll();
}

void QAutoRefreshDriveThread::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stop)
        m_condition.wait(&m_mutex, 200);
}
