// The parsers of the disk tools' reports over arbitrary text.
#include "fuzz/FuzzInput.h"

using namespace disktools;

// Each parser gets the same lines, whatever report it expects. Results are dropped, so a failure
// shows only as a crash, hang or sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList l = fuzzinput::lines(data, size);
    parseApfsList(l);
    parseCsList(l);
    listsCoreStorage(l);
    parseGptShow(l);
    parsePartitionType(l);
    apmIdentifier(l, 64, QStringLiteral("disk2"));
    // The ordinal found for 40 goes straight into the lookup, including whatever gptOrdinal()
    // returns when nothing matches.
    gptIdentifierAt(l, gptOrdinal(l, 40));
    mbrIdentifier(l, 63, QStringLiteral("disk2"));
    mountPoint(l);
    partitionName(l);
    isNtfs(l);
    labelValue(l, QStringLiteral("Device / Media Name:"));
    systemProtectionOn(l);
    isEjectable(l);
    mountedVolumeNames(l, [] { return QStringLiteral("Macintosh HD"); });
    bootContainer(l);
    physicalStore(l);
    // The identifiers are looked up in the lines they came from, so the body runs only when
    // bootIdentifiers() finds some.
    for (const QString &id : bootIdentifiers(l))
        nameFromListing(linesForIdentifier(l, id));
    parseBootVolumeReport(l, [&l](const QString &id) { return linesForIdentifier(l, id); });
    pairModelSerial(registryValues(l, QStringLiteral("\"Model\" =")), registryValues(l, QStringLiteral("\"Serial Number\" =")));
    pairUsb(usbWholeDiskNames(awkBsdNames(l)), usbDeviceLines(awkDeviceLines(l)));
    return 0;
}
