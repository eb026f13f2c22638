/*
 * Picks the unit by size, prints the quotient and cuts that text before the unit is attached.
 */
#include "common/SizeText.h"

#include <QCoreApplication>
#include <cstdio>

QString sizeTextFor(qint64 bytes, const char *context)
{
    const quint64 u = quint64(bytes);
    double value;
    const char *unit;
    if (u > 1073741823ULL) {
        value = double(u) / 1073741824.0;
        unit = " GB";
    } else if (u > 1048575ULL) {
        value = double(u) / 1048576.0;
        unit = " MB";
    } else {
        value = double(u) / 1024.0;
        unit = " KB";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.8g ", value);
    QString text = QString::fromLatin1(buffer);
    const int point = text.indexOf(QLatin1Char('.'));
    // 1234567 bytes print as 1.1773748 and end as 1.17; a whole number has no point and is not
    // cut.
    if (point >= 0)
        text = text.left(point + 3);
    return text + QCoreApplication::translate(context, unit);
}
