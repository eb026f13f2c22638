#pragma once
#include <QString>

/// The size text of a byte count shared by every window: GB, MB or KB by the
/// count as an unsigned number, up to 8 significant digits cut (not rounded)
/// two places after the point, then the unit translated in `context`.
QString sizeTextFor(qint64 bytes, const char *context);
