#include "scan/ScanVolume.h"

#if __has_include("disks/Drive.h")
#include "disks/Drive.h"
#include <cstdlib>
#include <cstring>

ScanVolume::ScanVolume(const void *drive)
{
    if (!drive)
        return;
    auto *copy = static_cast<Drive *>(std::calloc(1, sizeof(Drive)));
    std::memcpy(copy, drive, sizeof(Drive));
    copy->pNext = nullptr;
    m_record = std::shared_ptr<void>(copy, [](void *p) { std::free(p); });
    m_identifier = QString::fromLatin1(fieldText(copy->szDeviceIdentifier));
    m_bootFlag = copy->bBootVolume != 0;
}
#else
// Until the drive records are part of the build the record stays opaque.
ScanVolume::ScanVolume(const void *drive)
{
    if (drive)
        m_record = std::shared_ptr<void>(const_cast<void *>(drive), [](void *) {});
}
#endif
