/*
 * Copies a Drive record bytewise into memory shared by all copies of the ScanVolume.
 */
#include "scan/ScanVolume.h"

#include "disks/Drive.h"

#include <cstdlib>
#include <cstring>

ScanVolume::ScanVolume(const void *drive)
{
    if (!drive)
        return;
    auto *copy = static_cast<Drive *>(std::calloc(1, sizeof(Drive)));
    if (!copy)
        return;
    std::memcpy(copy, drive, sizeof(Drive));
    // The list this points into may be freed before the copy.
    copy->pNext = nullptr;
    m_record = std::shared_ptr<void>(copy, [](void *p) { std::free(p); });
    m_identifier = QString::fromLatin1(fieldText(copy->szDeviceIdentifier));
    m_bootFlag = copy->bBootVolume != 0;
}
