/*
 * Builds display texts from byte counts and picks single facts out of command output that arrives
 * as lines. No command is run and nothing is kept between calls here. Free space takes the longest
 * path: freeSpaceText has freeSpaceBytes parse the lines, then totalSpaceText format the count.
 * The line parsers match English labels and report a missing one by an empty text, 0 or -1.
 */
#include "windows/home/VolumeTexts.h"

#include "common/SizeText.h"
#include "platform/VisibleText.h"

#include <QCoreApplication>
#include <cstdio>

namespace hometext {

namespace {
QString tr(const char *source)
{
    return QCoreApplication::translate("QSelectVolume", source);
}

// Rounds by printing one decimal and reading it back: 1234.56 becomes the float nearest 1234.6.
float roundOneDecimal(float v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", double(v));
    float back = 0.0f;
    std::sscanf(text, "%f", &back);
    return back;
}

QString gText(float v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", double(v));
    return QString::fromLatin1(text);
}

// Runs of blanks count as one separator, so the fixed word positions in freeSpaceBytes hold
// whatever the column padding.
QStringList blankParts(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

QString totalSpaceText(qint64 bytes)
{
    if (bytes <= 1000)
        return QString();
    float v = roundOneDecimal(float(bytes / 1000));
    QString text = gText(v) + tr(" KB");
    const char *units[] = {QT_TRANSLATE_NOOP("QSelectVolume", " MB"), QT_TRANSLATE_NOOP("QSelectVolume", " GB"),
                           QT_TRANSLATE_NOOP("QSelectVolume", " TB")};
    for (const char *unit : units) {
        // 500107862016 bytes become 500107.9 MB, then "500.1 GB", which the terabyte step leaves
        // alone. The test sees the rounded value and needs more than 1000, so 999960000 bytes stay
        // at "1000 MB".
        if (v > 1000.0f) {
            v = roundOneDecimal(v / 1000.0f);
            text = gText(v) + tr(unit);
        }
    }
    return text;
}

qint64 freeSpaceBytes(const QStringList &lines)
{
    qint64 bytes = 0;
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("Space:")))
            continue;
        const QStringList parts = blankParts(line);
        // In "Volume Free Space: 12.3 GB (12300000000 Bytes)" the exact count is word 5, counting
        // from 0. The search goes on afterwards, so a later matching line replaces the count.
        if (line.contains(QLatin1String("Container Free Space:")) || line.contains(QLatin1String("Volume Free Space:"))
            || line.contains(QLatin1String("Volume Available Space:"))) {
            if (parts.size() >= 7) {
                QString count = parts.at(5);
                count.remove(QLatin1Char('('));
                bytes = count.toLongLong();
            }
            continue;
        }
        if (parts.size() < 4)
            continue;
        // "Free Space: 12.5 GB" has its number at word 2 and its unit at 3. "Container Total
        // Space: 500.1 GB" has "500.1" in the unit place, so it matches no unit and is passed
        // over.
        const float value = parts.at(2).toFloat();
        const QString &unit = parts.at(3);
        // Drops the fraction, so 12.5 GB counts as 12000000000 bytes; the terabyte branch uses the
        // full value, and 1.5 TB gives 1500000000000.
        const qint64 whole = qint64(value);
        if (unit.contains(QLatin1String("TB")) || unit.contains(QLatin1String("Ti"))) {
            bytes = qint64(double(value) * 1000 * 1000 * 1000 * 1000);
            break;
        }
        if (unit.contains(QLatin1String("GB")) || unit.contains(QLatin1String("Gi"))) {
            bytes = whole * 1000000000LL;
            break;
        }
        if (unit.contains(QLatin1String("MB")) || unit.contains(QLatin1String("Mi"))) {
            bytes = whole * 1000000LL;
            break;
        }
        if (unit.contains(QLatin1String("KB")) || unit.contains(QLatin1String("Ki"))) {
            bytes = whole * 1000LL;
            break;
        }
        // Must come last: "GB" and the other unit names with a B would match here too.
        if (unit.contains(QLatin1Char('B'))) {
            bytes = whole;
            break;
        }
    }
    return bytes;
}

QString freeSpaceText(const QStringList &lines)
{
    const qint64 bytes = freeSpaceBytes(lines);
    return bytes == 0 ? tr("0 MB") : totalSpaceText(bytes);
}

QString scanSizeText(qint64 bytes)
{
    return sizeTextFor(bytes, "QSelectVolume");
}

bool isListedVolumeName(const QString &name)
{
    static const char *const markers[] = {
        "Apple UDIF read-only compressed (bzip2) Media", "Apple UDIF read-only Media",
        "Apple UDIF read-only compressed (zlib) Media", "Apple disk image Media", "Apple sparse disk image Media",
        "SWP", "Apple read/write Media", "Apple read/write compressed (zlib) Media",
        "Apple read/write compressed (bzip2) Media", "Apple UDIF read/write Media",
        "Apple UDIF read/write compressed (zlib) Media", "Apple UDIF read/write compressed (bzip2) Media",
        "Apple read-only Media", "Apple read-only compressed (zlib) Media", "Apple read-only compressed (bzip2) Media",
        "AppleAPFSMedia", "VexilonMac", "Recovery HD", "Recovery", "VM", "Preboot", "Not applicable",
        "Notapplicable", "Container disk", "Data", "com.apple.os"};
    // A marker counts anywhere in the name: "Photo Data" is left out because of "Data", while
    // "photo data" is listed.
    for (const char *m : markers)
        if (name.contains(QLatin1String(m)))
            return false;
    return true;
}

QString mountPointFromInfo(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("Mount Point")))
            continue;
        QString text = line;
        text.remove(QStringLiteral("Mount Point:"), Qt::CaseInsensitive);
        // Only the ends are trimmed, so a path with blanks inside, such as /Volumes/My Disk, stays
        // whole.
        return text.trimmed();
    }
    return QString();
}

int externalFromInfo(const QStringList &lines)
{
    int kind = -1;
    for (const QString &line : lines) {
        QString rest;
        if (line.contains(QLatin1String("Ejectable:")))
            rest = QString(line).remove(QStringLiteral("Ejectable:"));
        else if (line.contains(QLatin1String("Removable Media:")))
            rest = QString(line).remove(QStringLiteral("Removable Media:"));
        else
            continue;
        // Without the padding startsWith sees the value itself: "Removable Media: Fixed" leaves
        // "Fixed" and gives 0.
        rest.remove(QLatin1Char(' '));
        kind = (rest.startsWith(QLatin1String("Yes")) || rest.startsWith(QLatin1String("Removable"))) ? 1 : 0;
    }
    return kind;
}

bool usesRemovableMediaLine(const QString &v)
{
    for (const char *p : {"10.13", "10.14", "10.15", "10.16", "10.17", "11."})
        if (v.startsWith(QLatin1String(p)))
            return true;
    return false;
}

QString versionFromSwVers(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("ProductVersion")))
            continue;
        const QStringList parts = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        return parts.size() >= 2 ? parts.at(1).trimmed() : QString();
    }
    return QString();
}

QString bootQueryIdentifier(const QString &identifier, const QString &v)
{
    // macOS 11 starts from a snapshot of the system volume, which has its own identifier: disk1s5
    // becomes disk1s5s1.
    if (v.startsWith(QLatin1String("11.")) || v.contains(QLatin1String("10.16")))
        return identifier + QStringLiteral("s1");
    return identifier;
}

QString browserNameFromDefaults(const QStringList &lines)
{
    QString previous;
    QString chosen;
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("LSHandlerURLScheme = http"))) {
            // The keys of a dictionary are printed in sorted order, so LSHandlerRoleAll stands
            // before LSHandlerURLScheme; hence the remembered line. The test above also matches
            // https, so whichever scheme comes first decides.
            chosen = line.contains(QLatin1String("LSHandlerRoleAll")) ? line : previous;
            break;
        }
        previous = line;
    }
    QString name;
    // Takes the text between the first two quotes: "org.mozilla.firefox" leaves "firefox". A
    // handler line without quotes leaves the name empty.
    if (chosen.contains(QLatin1String("LSHandlerRoleAll"))) {
        chosen.replace(QLatin1Char('"'), QLatin1Char('*'));
        const int first = chosen.indexOf(QLatin1Char('*'));
        const int second = first < 0 ? -1 : chosen.indexOf(QLatin1Char('*'), first + 1);
        if (second > first) {
            const QStringList parts =
                chosen.mid(first + 1, second - first - 1).split(QLatin1Char('.'), Qt::SkipEmptyParts);
            if (!parts.isEmpty())
                name = parts.last();
        }
    }
    for (int i = 0; i <= 10; ++i)
        name.remove(QString::number(i));
    name.remove(QLatin1Char('.'));
    if (name.contains(QLatin1String("explorer")))
        name = QStringLiteral("Internet Explorer");
    else if (name.contains(QLatin1String("chrome")))
        name = QStringLiteral("Google Chrome");
    return name;
}

QString volumeCaptionLine(const QString &caption, const QString &volumeName)
{
    return caption + visibleText(volumeName) + QStringLiteral(":");
}

// Everything after the last marker is replaced: "Disk, 500 GB, Free: 20 GB" with "18.5 GB" becomes
// "Disk, 500 GB, Free: 18.5 GB". The word must be the one the row was built with; otherwise no
// marker is found and a second free-space part is added.
QString renewFreeText(const QString &rowText, const QString &freeText, const QString &freeWord)
{
    const QString marker = QStringLiteral(", ") + freeWord;
    // The last one: a volume's name may hold the words too.
    const int at = rowText.lastIndexOf(marker);
    return (at >= 0 ? rowText.left(at) : rowText) + marker + freeText;
}

} // namespace hometext
