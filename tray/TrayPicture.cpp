/*
 * Turns a Trash size and its limit into a gauge state, and that state into the resource path of
 * its picture.
 */
#include "tray/TrayPicture.h"

namespace tray {

Gauge chooseGauge(qint64 size, qint64 limit, bool refresh)
{
    if (limit == 0)
        return Gauge::None;
    const qint64 bound = refresh ? Q_INT64_C(1073741824) : Q_INT64_C(1073741820);
    if (limit < bound)
        return size < limit ? Gauge::Normal : Gauge::Warning;
    if (size > limit)
        return Gauge::Warning;
    // limit / 5 is limit * 20 / 100 without the overflow of huge limits.
    if (size == limit || size < limit - limit / 5)
        return Gauge::Normal;
    // With a limit of 5000000000, sizes from 4000000000 to 4999999999 end here; 3999999999 and the
    // limit itself are Normal, and 5000000001 is already a Warning.
    return Gauge::Critical;
}

QString gaugePicture(Gauge gauge)
{
    switch (gauge) {
    case Gauge::Normal:
        return QStringLiteral(":/images/img_trayImgTrash.png");
    case Gauge::Critical:
        return QStringLiteral(":/images/img_trayImgTrashCritical.png");
    case Gauge::Warning:
        return QStringLiteral(":/images/img_trayImgTrashWarning.png");
    case Gauge::None:
        break;
    }
    return QString();
}

} // namespace tray
