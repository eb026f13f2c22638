/*
 * Runs the rebuild thread, announces its result and then starts the one remembered request, if
 * there is one.
 */
#include "disks/DriveRefreshQueue.h"
#include "disks/QGetVolumeThread.h"

DriveRefreshQueue::DriveRefreshQueue(QObject *parent) : QObject(parent) {}

DriveRefreshQueue::~DriveRefreshQueue()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void DriveRefreshQueue::request()
{
    if (m_thread) {
        m_pending = true;
        return;
    }
    start();
}

void DriveRefreshQueue::start()
{
    m_pending = false;
    m_thread = new QGetVolumeThread(nullptr);
    connect(m_thread, &QGetVolumeThread::OnDiskInitialized, this, &DriveRefreshQueue::finished, Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
}

void DriveRefreshQueue::finished()
{
    QGetVolumeThread *done = m_thread;
    done->wait();
    // Receivers read the list here, before any next rebuild frees it.
    emit volumesReady();
    // Cleared only after the signal, so a request() made by a receiver just sets m_pending and
    // cannot start a rebuild while the list is being read.
    m_thread = nullptr;
    done->deleteLater();
    if (m_pending)
        start();
}
