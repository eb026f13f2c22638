#pragma once
// The home window's text rules, as functions of text: size texts, the parsers
// of the disk-tool and defaults output, and the volume-list filter.
#include <QString>
#include <QStringList>

namespace hometext {

/// Capacity text in 1000-based units, one decimal, up to TB; empty for 1000
/// bytes or less. Single-precision steps, each rounding the rounded value.
QString totalSpaceText(qint64 bytes);
/// Free bytes from the "Space:" lines of "diskutil info"; 0 when none is found.
qint64 freeSpaceBytes(const QStringList &lines);
/// The free-space text: "0 MB" for no free bytes, else totalSpaceText.
QString freeSpaceText(const QStringList &lines);
/// The running size of a scan: binary units, cut (not rounded) to two decimals.
QString scanSizeText(qint64 bytes);

/// False for names the volume tree never lists (disk images, system helper
/// volumes, anything containing one of the marker texts, case-sensitive).
bool isListedVolumeName(const QString &name);
/// The mount point in "diskutil info" output: the first "Mount Point" line
/// with the label removed, trimmed.
QString mountPointFromInfo(const QStringList &lines);
/// Volume kind from the "Removable Media:" or "Ejectable:" lines: 1 external,
/// 0 system, -1 when no such line is there (the last line decides).
int externalFromInfo(const QStringList &lines);
/// True when the removable-media query applies to this system version
/// (10.13 to 10.17 and 11); false selects the "Ejectable:" query.
bool usesRemovableMediaLine(const QString &productVersion);
/// The version text of the first "ProductVersion" line of sw_vers.
QString versionFromSwVers(const QStringList &lines);
/// The identifier the mount-point query asks about: "s1" appended on 11.x
/// and 10.16.
QString bootQueryIdentifier(const QString &identifier, const QString &productVersion);
/// The default browser's name from "defaults read" of the LaunchServices
/// preferences: the last part of the http handler's identifier, digits and
/// dots removed, "Google Chrome" and "Internet Explorer" spelled out.
QString browserNameFromDefaults(const QStringList &lines);
/// Column-0 text after the free space has been renewed: cut before the last
/// ", Free: " (if any), then ", Free: " and the new text.
/// `freeWord` is the row's "Free: " in the interface language.
QString renewFreeText(const QString &rowText, const QString &freeText,
                      const QString &freeWord = QStringLiteral("Free: "));
/// The summary line that names the volume a scan of another volume cleans:
/// `caption` ("Clean "), the name spelled out (visibleText), and ":".
QString volumeCaptionLine(const QString &caption, const QString &volumeName);

} // namespace hometext
