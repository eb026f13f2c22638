#pragma once
// A plist reader that shares no code with ours: Python's plistlib, its
// result handed over as JSON.
#include <QString>
#include <QVariantMap>

namespace vextest {

/// The top-level dictionary of a plist file; empty when it cannot be read.
QVariantMap readWithPlistlib(const QString &file);

} // namespace vextest
