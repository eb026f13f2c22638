// Stand-in for "ioreg -l": the model and serial number lines of the disks.
#include "platform/tools/common/DiskToolCommon.h"

#include <QCoreApplication>

using namespace standin;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const Volume &v : volumes()) {
        if (!v.info.whole || v.info.virtualDevice)
            continue;
        out(QStringLiteral("    | |   |   \"Model\" = \"%1\"").arg(v.info.model));
        out(QStringLiteral("    | |   |   \"Serial Number\" = \"%1\"").arg(v.info.serial));
    }
    return 0;
}
