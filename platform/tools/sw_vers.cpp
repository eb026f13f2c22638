// sw_vers: prints the system version the way macOS does, from the same
// SystemVersion.plist (under the path root) that the program reads itself.
#include "platform/SetId.h"
#include "platform/tools/common/PlistFile.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// With no root set, the result is the plain absolute path on the machine; otherwise the root is
// put in front of it.
std::string versionFile()
{
    const std::string root = vex::trustedOverride("VEXILON_ROOT");
    return (root.empty() ? std::string() : root) + "/System/Library/CoreServices/SystemVersion.plist";
}

// The result is the exit code: a value that could not be read prints nothing and gives 1, so a
// caller can tell it from an empty line.
int printValue(const std::string &value)
{
    if (value.empty())
        return 1;
    std::printf("%s\n", value.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The three values are held as strings of their own, so the plist can be freed here, before
    // the options are looked at and on behalf of every return below.
    const plist_t version = standin::readPlistFile(versionFile());
    const std::string name = standin::dictString(version, "ProductName");
    const std::string number = standin::dictString(version, "ProductVersion");
    const std::string build = standin::dictString(version, "ProductBuildVersion");
    if (version)
        plist_free(version);
    if (argc == 2) {
        if (!std::strcmp(argv[1], "-productName"))
            return printValue(name);
        if (!std::strcmp(argv[1], "-productVersion"))
            return printValue(number);
        if (!std::strcmp(argv[1], "-buildVersion"))
            return printValue(build);
    }
    // A single unknown option also ends up here, since argc is then 2 and none of the comparisons
    // above returned.
    if (argc != 1) {
        std::fprintf(stderr, "Usage: sw_vers [-productName|-productVersion|-buildVersion]\n");
        return 1;
    }
    // The full listing needs the version number; the name and build lines are simply left out when
    // they are empty.
    if (number.empty())
        return 1;
    if (!name.empty())
        std::printf("ProductName:\t%s\n", name.c_str());
    std::printf("ProductVersion:\t%s\n", number.c_str());
    if (!build.empty())
        std::printf("BuildVersion:\t%s\n", build.c_str());
    return 0;
}
