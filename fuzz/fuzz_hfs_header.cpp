// HFS, HFS wrapper and HFS Plus header examination over arbitrary bytes.
#include "fuzz/FuzzInput.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte only picks the sector size: 6 & 3 is 2, and 512 << 2 gives 2048.
    MemorySectorReader reader(data + 1, size - 1, fuzzinput::sectorSize(data, size));
    Drive record;
    memset(&record, 0, sizeof record);
    record.llSectorCount = 100;
    record.dwNameLength = setWideName(record.wszPartitionName, QStringLiteral("Map Name"));
    CheckVolumeHeader(reader, record);
    (void)wideName(record.wszVolumeName);
    // Zero filled, so an input under 512 bytes is padded; the converters get a copy because the
    // input is const.
    unsigned char copy[512] = {};
    memcpy(copy, data, std::min<size_t>(size, sizeof copy));
    ConvertMDB(copy);
    ConvertVib(copy);
    return 0;
}
