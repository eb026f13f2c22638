#pragma once
// Which gauge the tray icon shows for a Trash size against its limit.
#include <QString>

namespace tray {

enum class Gauge { None, Normal, Critical, Warning };

/// Start-up rule (`refresh` false) or the 20-second refresh rule (true).
/// A limit of 0 shows no gauge. Below a bound (2^30 - 4 at start-up, 2^30 at
/// a refresh) a Trash under the limit is normal and any other warns; from the
/// bound on, the last fifth below the limit is critical and a Trash exactly at
/// the limit is normal.
Gauge chooseGauge(qint64 size, qint64 limit, bool refresh);
/// The picture resource of a gauge; empty for None.
QString gaugePicture(Gauge gauge);

} // namespace tray
