#include "disks/DiskLists.h"
#include "disks/Drive.h"
#include "platform/ProcessRunner.h"

#include <QDebug>

using namespace disktools;

std::vector<ApfsNode> APFSDriveList;
std::vector<EfsNode> EFSDriveList;
std::vector<ModelSerial> ModelSerialList;
std::vector<UsbSerial> USBSerialNumberList;

QStringList diskToolLines(const QString &tool, const QStringList &args, bool *started)
{
    const vex::RunResult r = vex::runTool(tool, args, vex::Channels::Separate, 120000);
    if (started)
        *started = r.started;
    return r.started ? splitLines(r.rawOut) : QStringList();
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
