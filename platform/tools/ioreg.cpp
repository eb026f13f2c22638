// Stand-in for "ioreg -l": the model and serial number lines of the disks.
#include "platform/tools/common/DiskToolCommon.h"

using namespace standin;

int main()
{
    for (const Volume &v : volumes()) {
        if (!v.info.whole || v.info.virtualDevice)
            continue;
        out(arg("    | |   |   \"Model\" = \"%1\"", v.info.model));
        out(arg("    | |   |   \"Serial Number\" = \"%1\"", v.info.serial));
    }
    return 0;
}
