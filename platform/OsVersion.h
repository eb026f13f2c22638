#pragma once
#include <QString>

namespace vex {

/// "ProductVersion" of <root>/System/Library/CoreServices/SystemVersion.plist;
/// empty when the file or key is missing. The sw_vers stand-in prints the same.
QString productVersion();
/// "ProductName" and "ProductBuildVersion" of the same file (empty when missing).
QString productName();
QString productBuildVersion();

} // namespace vex
