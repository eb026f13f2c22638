// MBR and extended boot record chain over arbitrary disk bytes.
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    MemorySectorReader reader(data + 1, size - 1, fuzzinput::sectorSize(data, size));
    ChainState state;
    std::vector<LogicalDriveNode> nodes;
    ReturnLogicalDrivesInfo(reader, 0, state, nodes);
    return 0;
}
