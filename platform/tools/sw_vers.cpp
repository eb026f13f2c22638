// sw_vers: prints the system version the way macOS does, from the same
// SystemVersion.plist (under the path root) that the program reads itself.
#include "platform/OsVersion.h"

#include <QString>
#include <cstdio>
#include <cstring>

namespace {

int printValue(const QString &value)
{
    if (value.isEmpty())
        return 1;
    std::printf("%s\n", value.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2) {
        if (!std::strcmp(argv[1], "-productName"))
            return printValue(vex::productName());
        if (!std::strcmp(argv[1], "-productVersion"))
            return printValue(vex::productVersion());
        if (!std::strcmp(argv[1], "-buildVersion"))
            return printValue(vex::productBuildVersion());
    }
    if (argc != 1) {
        std::fprintf(stderr, "Usage: sw_vers [-productName|-productVersion|-buildVersion]\n");
        return 1;
    }
    const QString version = vex::productVersion();
    if (version.isEmpty())
        return 1;
    const QString name = vex::productName();
    const QString build = vex::productBuildVersion();
    if (!name.isEmpty())
        std::printf("ProductName:\t%s\n", name.toUtf8().constData());
    std::printf("ProductVersion:\t%s\n", version.toUtf8().constData());
    if (!build.isEmpty())
        std::printf("BuildVersion:\t%s\n", build.toUtf8().constData());
    return 0;
}
