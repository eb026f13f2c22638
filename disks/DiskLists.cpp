/*
 * Runs the disk tools and turns their output into four global lists by way of the disktools
 * parsers. Lookups go through diskToolLines, which takes a prefetched answer when the calling
 * thread holds one and otherwise runs the tool. The Get functions replace a list as a whole.
 */
#include "disks/DiskLists.h"
#include "disks/Drive.h"
#include "platform/ProcessRunner.h"

#include <QDebug>
#include <QHash>
#include <QThread>
#include <QVector>

#include <memory>
#include <vector>

using namespace disktools;

std::vector<ApfsNode> APFSDriveList;
std::vector<EfsNode> EFSDriveList;
std::vector<ModelSerial> ModelSerialList;
std::vector<UsbSerial> USBSerialNumberList;

namespace {

struct Answer
{
    // Tells a tool that printed nothing from one that could not run: only the second leaves the
    // serial lists untouched.
    bool started = false;
    QByteArray out;
};

// Answers fetched ahead, per thread: a rebuild and a lookup of the home
// window never take each other's.
QHash<QStringList, Answer> &prefetched()
{
    static thread_local QHash<QStringList, Answer> answers;
    return answers;
}

Answer runDiskTool(const QStringList &call)
{
    const vex::RunResult r = vex::runTool(call.first(), call.mid(1), vex::Channels::Separate, 120000);
    return {r.started, r.rawOut};
}

} // namespace

QStringList diskToolLines(const QString &tool, const QStringList &args, bool *started)
{
    const QStringList call = QStringList{tool} + args;
    const auto it = prefetched().constFind(call);
    // The answer is copied and stays in the store, so asking again gives the same output until the
    // store is cleared.
    const Answer a = it != prefetched().constEnd() ? it.value() : runDiskTool(call);
    if (started)
        *started = a.started;
    return a.started ? splitLines(a.out) : QStringList();
}

void prefetchDiskTools(const QList<QStringList> &calls)
{
    QList<QStringList> wanted;
    for (const QStringList &call : calls)
        if (!call.isEmpty() && !wanted.contains(call) && !prefetched().contains(call))
            wanted << call;
    // Each tool spends most of its time starting: one thread per call, the
    // first on this one.
    QVector<Answer> answers(wanted.size());
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 1; i < wanted.size(); ++i) {
        // The vector has its final size before the first thread starts, and each thread writes
        // only its own slot.
        threads.emplace_back(QThread::create([&answers, &wanted, i] { answers[i] = runDiskTool(wanted.at(i)); }));
        threads.back()->start();
    }
    if (!wanted.isEmpty())
        answers[0] = runDiskTool(wanted.first());
    // The threads hold references to the local lists, so they have to end before this function
    // returns.
    for (const auto &t : threads)
        t->wait();
    // The store is per thread: an insert made inside a worker would land in that worker's own
    // store.
    for (int i = 0; i < wanted.size(); ++i)
        prefetched().insert(wanted.at(i), answers.at(i));
}

void clearDiskToolPrefetch()
{
    prefetched().clear();
}

void GetAPFSDriveList()
{
    APFSDriveList = parseApfsList(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("apfs"), QStringLiteral("list")}));
}

void GetEFSDriveList()
{
    EFSDriveList = parseCsList(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("cs"), QStringLiteral("list")}));
}

bool InAnyVolumeEncrypted(const QString &device)
{
    if (!isDevicePath(device))
        return false;
    return listsCoreStorage(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("list"), device}));
}

void GetSerialNumberInfo()
{
    bool started = false;
    const QStringList registry = diskToolLines(QStringLiteral("ioreg"), {QStringLiteral("-l")}, &started);
    if (!started)
        return;
    const QStringList models = registryValues(registry, QStringLiteral("\"Model\" ="));
    const QStringList serials = registryValues(registry, QStringLiteral("\"Serial Number\" ="));
    // Unequal counts give an empty list here, which replaces the previous one.
    ModelSerialList = pairModelSerial(models, serials);
}

void GetUSBSerialNumber()
{
    bool started = false;
    const QStringList report = diskToolLines(QStringLiteral("system_profiler"), {QStringLiteral("SPUSBDataType")}, &started);
    if (!started)
        return;
    const QStringList names = usbWholeDiskNames(awkBsdNames(report));
    if (names.isEmpty())
        return;
    USBSerialNumberList = pairUsb(names, usbDeviceLines(awkDeviceLines(report)));
}
