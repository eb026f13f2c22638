/*
 * Turns udev's block-device messages into events about whole disks appearing and leaving, handed
 * out one per wait() call. Each monitor sleeps in poll() on two descriptors: the udev socket, and
 * an eventfd that other threads write to after setting a flag or queueing an event under the
 * monitor's mutex. A process-wide registry lets an injected event reach each live monitor. The
 * wait loop checks flag and queue before it polls, so a wake-up that comes early is not lost.
 */
#include "platform/DiskEvents.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QQueue>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vex {

struct DiskEventMonitor::Private
{
    udev *u = nullptr;
    udev_monitor *mon = nullptr;
    int wakeFd = -1;
    QMutex mutex;
    QQueue<DiskEvent> injected;
    bool interrupted = false;
    // Read and written by wait() outside the mutex, so one thread at a time may wait on a monitor.
    QHash<QString, qint64> sizes;   // whole disks seen, for media changes
};

namespace {
QMutex registryMutex;
QList<DiskEventMonitor *> monitors;
QList<DiskEventMonitor::Private *> privates;

qint64 sysSize(udev_device *dev)
{
    const char *v = udev_device_get_sysattr_value(dev, "size");
    // The kernel counts this attribute in 512-byte units whatever the disk's own block size:
    // "2048" gives 1048576 bytes.
    return v ? QByteArray(v).trimmed().toLongLong() * 512 : 0;
}

bool ignoredName(const QString &name)
{
    return name.startsWith(QLatin1String("zram")) || name.startsWith(QLatin1String("ram"));
}
} // namespace

DiskEventMonitor::DiskEventMonitor() : d(new Private)
{
    d->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    d->u = udev_new();
    if (d->u) {
        // Without a udev daemon only the kernel's own events arrive.
        const char *source = QFile::exists(QStringLiteral("/run/udev/control")) ? "udev" : "kernel";
        d->mon = udev_monitor_new_from_netlink(d->u, source);
        if (d->mon) {
            // Partitions have another devtype, so the filter drops them; it is set before
            // receiving starts so that it holds from the first message.
            udev_monitor_filter_add_match_subsystem_devtype(d->mon, "block", "disk");
            if (udev_monitor_enable_receiving(d->mon) < 0) {
                udev_monitor_unref(d->mon);
                d->mon = nullptr;
            }
        }
    }
    QMutexLocker lock(&registryMutex);
    monitors << this;
    privates << d;
}

DiskEventMonitor::~DiskEventMonitor()
{
    {
        // Leaving the registry comes first: injectForTest holds the same lock while it uses a
        // Private, so none is freed under it.
        QMutexLocker lock(&registryMutex);
        monitors.removeAll(this);
        privates.removeAll(d);
    }
    if (d->mon)
        udev_monitor_unref(d->mon);
    if (d->u)
        udev_unref(d->u);
    if (d->wakeFd >= 0)
        ::close(d->wakeFd);
    delete d;
}

bool DiskEventMonitor::isOpen() const
{
    return d->mon != nullptr;
}

void DiskEventMonitor::interrupt()
{
    {
        // The flag is set before the write, so the woken wait() finds it. With nobody waiting it
        // stays set and ends the next wait().
        QMutexLocker lock(&d->mutex);
        d->interrupted = true;
    }
    const uint64_t one = 1;
    if (d->wakeFd >= 0)
        (void)::write(d->wakeFd, &one, sizeof one);
}

void DiskEventMonitor::injectForTest(const DiskEvent &event)
{
    QMutexLocker lock(&registryMutex);
    for (Private *p : privates) {
        {
            QMutexLocker l(&p->mutex);
            p->injected.enqueue(event);
        }
        const uint64_t one = 1;
        if (p->wakeFd >= 0)
            (void)::write(p->wakeFd, &one, sizeof one);
    }
}

bool DiskEventMonitor::wait(DiskEvent &event, int timeoutMs)
{
    for (;;) {
        {
            QMutexLocker lock(&d->mutex);
            // An interrupt goes ahead of queued events, which stay for later calls.
            if (d->interrupted) {
                d->interrupted = false;
                return false;
            }
            if (!d->injected.isEmpty()) {
                event = d->injected.dequeue();
                return true;
            }
        }
        pollfd fds[2];
        int n = 0;
        if (d->wakeFd >= 0)
            fds[n++] = {d->wakeFd, POLLIN, 0};
        if (d->mon)
            fds[n++] = {udev_monitor_get_fd(d->mon), POLLIN, 0};
        const int rc = ::poll(fds, static_cast<nfds_t>(n), timeoutMs);
        if (rc == 0)
            return false;
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (d->wakeFd >= 0 && (fds[0].revents & POLLIN)) {
            // One read resets the counter however many writes it gathered; the queue, not the
            // counter, tells how many events are left.
            uint64_t v;
            (void)::read(d->wakeFd, &v, sizeof v);
            continue;
        }
        if (!d->mon)
            continue;
        udev_device *dev = udev_monitor_receive_device(d->mon);
        if (!dev)
            continue;
        const QString action = QString::fromUtf8(udev_device_get_action(dev));
        event.sysName = QString::fromUtf8(udev_device_get_sysname(dev));
        const char *node = udev_device_get_devnode(dev);
        event.node = node ? QString::fromUtf8(node) : QStringLiteral("/dev/") + event.sysName;
        const qint64 size = action == QLatin1String("remove") ? 0 : sysSize(dev);
        udev_device_unref(dev);
        if (ignoredName(event.sysName))
            continue;
        // A disk not seen before counts as size 0. A card reader added empty is recorded without a
        // report; a change to 1048576 bytes then reports Appeared, and a change back to 0
        // Disappeared. A change between two non-zero sizes reports nothing.
        const qint64 before = d->sizes.value(event.sysName, 0);
        d->sizes.insert(event.sysName, size);
        if (action == QLatin1String("add") && size > 0) {
            event.kind = DiskEvent::Appeared;
            return true;
        }
        if (action == QLatin1String("remove")) {
            event.kind = DiskEvent::Disappeared;
            return true;
        }
        // A medium or image that comes or goes in a drive that stays.
        if (action == QLatin1String("change") && (before > 0) != (size > 0)) {
            event.kind = size > 0 ? DiskEvent::Appeared : DiskEvent::Disappeared;
            return true;
        }
    }
}

} // namespace vex
