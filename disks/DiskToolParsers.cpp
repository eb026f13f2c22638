/*
 * Turns the printed output of disk tools into nodes, names and identifiers. Nothing here runs a
 * tool: callers pass in the lines, and the callbacks bootName and nameListing are asked only when
 * a line calls for them. The usual path is to find a label in a line, strip it and keep the rest
 * or one word of it. A search without a match mostly ends in an empty, zero or false result,
 * though parsePartitionType falls back to the last line.
 */
#include "disks/DiskToolParsers.h"
#include "disks/Drive.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <climits>

namespace disktools {

namespace {

QString removeAll(QString s, const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return s.remove(text, cs);
}

/// Reads lines on demand; past the end a read gives an empty line.
class Cursor
{
public:
    explicit Cursor(const QStringList &lines) : m_lines(lines) {}
    bool hasMore() const { return m_pos < m_lines.size(); }
    // An empty line past the end lets the fixed windows below run their full count without testing
    // for the end themselves.
    QString next() { return hasMore() ? m_lines.at(m_pos++) : QString(); }
private:
    // Held by reference, so the list has to outlive the cursor.
    const QStringList &m_lines;
    int m_pos = 0;
};

QStringList splitAt(const QString &s, const QString &sep)
{
    return s.split(sep, Qt::SkipEmptyParts);
}

// Zero stands for a real 0 as well as for text that is no number, such as digits with a unit
// behind them or a value beyond 64 bits.
qint64 decimal(const QString &s)
{
    bool ok = false;
    const qint64 v = s.toLongLong(&ok, 10);
    return ok ? v : 0;
}

} // namespace

// Runs of blanks count as one separator, so word positions do not depend on how the tool pads its
// columns. A tab is not a separator here, unlike in awkFields.
QStringList words(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The newline that ends the output would leave one empty entry, which is dropped; blank lines in
// between stay, since mbrIdentifier counts lines by position. Empty output gives an empty list.
QStringList splitLines(const QByteArray &output)
{
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

// Keeps at most width - 1 bytes, the room a character array of that width has beside its closing
// zero: 24 keeps 23. Latin-1 has one byte per character, so the cut cannot split one, but
// characters outside Latin-1 do not survive.
QByteArray fieldValue(const QString &value, int width)
{
    return value.toLatin1().left(width - 1);
}

// Text that isBsdName rejects becomes empty, so callers have one case to test before they build a
// device path from it.
QString checkedBsdName(const QString &value)
{
    return isBsdName(value) ? value : QString();
}

// --- APFS -------------------------------------------------------------------

std::vector<ApfsNode> parseApfsList(const QStringList &lines)
{
    std::vector<ApfsNode> nodes;
    Cursor cur(lines);
    // The line read last, by whichever loop read it. A container header that ended the inner loop
    // is still here when the outer loop comes round, which then uses it instead of reading past
    // it.
    QString inHand;
    // Each volume copies these as they stand when its line is met, so a container's size, free
    // space and store have to be printed above its volumes.
    QString container, containerUuid, sizeText, freeText, store;
    const QString header = QStringLiteral("Container disk");

    // Reads at most seven lines below a volume's line and stops early at the encryption line. It
    // moves the shared cursor, so the loops outside do not see these lines again.
    auto volumeWindow = [&](ApfsNode &node, QString &bsd) {
        for (int i = 0; i < 7; ++i) {
            QString l = cur.next();
            inHand = l;
            if (l.contains(QLatin1String("APFS Volume Disk (Role):"))) {
                l = removeAll(removeAll(l, QStringLiteral("APFS Volume Disk (Role):")), QStringLiteral("|"));
                // With label and bars gone, "disk1s1 (System)" is left, and the first word is the
                // identifier.
                const QStringList w = words(l);
                bsd = w.isEmpty() ? QString() : w.first().trimmed();
            } else if (l.contains(QLatin1String("Name:"))) {
                l = removeAll(removeAll(l, QStringLiteral("Name:")), QStringLiteral("|"));
                // Anything from the first bracket on is cut off, such as the note on case
                // sensitivity that follows the name.
                const QStringList p = splitAt(l, QStringLiteral("("));
                node.VolumeName = fieldValue(p.isEmpty() ? QString() : p.first().trimmed(), 64);
            } else if (l.contains(QLatin1String("Mount Point:"))) {
                l = removeAll(removeAll(l, QStringLiteral("Mount Point:    ")), QStringLiteral("|"));
                node.VolumeMountPoint = fieldValue(l.simplified(), 64);
            } else if (l.contains(QLatin1String("Encrypted:")) || l.contains(QLatin1String("FileVault:"))) {
                // The bracket keeps the two Yes answers apart: "Yes (Unlocked)" does not contain
                // "Yes (Locked)". Any other answer counts as not encrypted.
                if (l.contains(QLatin1String("No"))) {
                    node.Encrypted = node.Locked = false;
                } else if (l.contains(QLatin1String("Yes (Locked)"))) {
                    node.Encrypted = node.Locked = true;
                } else if (l.contains(QLatin1String("Yes (Unlocked)"))) {
                    node.Encrypted = true;
                    node.Locked = false;
                } else {
                    node.Encrypted = node.Locked = false;
                }
                return;
            }
        }
    };

    while (cur.hasMore()) {
        if (!inHand.contains(header))
            inHand = cur.next();
        if (!inHand.contains(header))
            continue;
        const QStringList hw = words(inHand);
        // In "+-- Container disk1 <id>" the last word is the container's id and the one before it
        // its disk name. The header text itself holds a blank, so there are at least two words.
        containerUuid = hw.value(hw.size() - 1).trimmed();
        container = hw.size() >= 2 ? hw.at(hw.size() - 2).trimmed() : QString();
        inHand.clear();
        // B: inside a container.
        while (cur.hasMore()) {
            QString l = cur.next();
            inHand = l;
            if (l.contains(QLatin1String("Capacity Ceiling (Size): ")) || l.contains(QLatin1String("Size (Capacity Ceiling): "))) {
                // "Size (Capacity Ceiling):  500068036608 B (500.1 GB)" is cut before " B (", then
                // loses its label, bars and blanks. Only the bare digits are left, as decimal
                // would turn anything else into 0.
                const QStringList p = splitAt(l, QStringLiteral(" B ("));
                QString v = p.value(0);
                v = removeAll(removeAll(v, QStringLiteral("Capacity Ceiling (Size):")), QStringLiteral("Size (Capacity Ceiling):"));
                v = v.trimmed().remove(QLatin1Char('|')).remove(QLatin1Char(' '));
                sizeText = v;
            } else if (l.contains(QLatin1String("Capacity Available")) || l.contains(QLatin1String("Capacity Not Allocated:"))) {
                const QStringList p = splitAt(l, QStringLiteral(" B ("));
                QString v = p.value(0);
                v = removeAll(removeAll(v, QStringLiteral("Capacity Available:")), QStringLiteral("Capacity Not Allocated:"));
                freeText = v.trimmed().remove(QLatin1Char('|')).simplified();
            } else if (l.contains(QLatin1String("APFS Physical Store Disk: "))) {
                // A Fusion store reads "disk0s2 (Main, "Faster" Disk Use)": the identifier is the first word.
                store = words(removeAll(l, QStringLiteral("APFS Physical Store Disk: ")).remove(QLatin1Char('|'))).value(0);
            } else if (l.contains(QLatin1String("Volume disk")) || l.contains(QLatin1String("No Volumes"))) {
                // A "No Volumes" line makes a node too, so a container without volumes still
                // appears with its size, free space and store.
                ApfsNode node;
                const QStringList w = words(l);
                node.LogicalVolumeUDID = fieldValue(w.value(w.size() - 1), 64);
                QString bsd;
                volumeWindow(node, bsd);
                node.Container = fieldValue(checkedBsdName(container), 24);
                node.ContainerUDID = fieldValue(containerUuid, 64);
                node.AvailableSpace = decimal(freeText);
                node.PhysicalDisk = fieldValue(checkedBsdName(store), 24);
                node.TotalSize = decimal(sizeText);
                // Checked before the prefix goes on: an empty name has to leave VolumeDevice
                // empty, not "/dev/" alone.
                bsd = checkedBsdName(bsd);
                node.VolumeDevice = bsd.isEmpty() ? QByteArray() : fieldValue(QStringLiteral("/dev/") + bsd, 24);
                nodes.push_back(node);
            }
            // Tests inHand and not l, because the volume window may have read on: a header that
            // was its last line also ends this container.
            if (inHand.contains(header))
                break;
        }
    }
    return nodes;
}

// --- CoreStorage ------------------------------------------------------------

std::vector<EfsNode> parseCsList(const QStringList &lines)
{
    // Follows each group downwards in printed order: group, physical volume and its disk, family,
    // encryption type, logical volume and its disk, then status and name. A step that does not
    // find its line goes back to looking for a group header. Once the physical disk is found the
    // node is in the list, so a group that fails further down keeps the fields filled so far.
    std::vector<EfsNode> nodes;
    Cursor cur(lines);
    auto ci = [](const QString &l, const char *t) { return l.contains(QLatin1String(t), Qt::CaseInsensitive); };
    // Takes the text between the first colon and the next one: "Disk: disk0s2" gives disk0s2. No
    // text behind the colon gives an empty string.
    auto afterColon = [](const QString &l) {
        const QStringList p = l.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        return p.size() > 1 ? p.at(1).trimmed() : QString();
    };
    // Reads up to n lines for one that fits; the group ends when none does.
    auto window = [&cur](int n, const std::function<bool(const QString &)> &fits, QString *found) {
        // On a match the cursor stands right behind the line found, where the next window starts.
        // A window without a match has used up its n lines, and they are not read again.
        for (int i = 0; i < n; ++i) {
            const QString l = cur.next().trimmed();
            if (fits(l)) {
                if (found)
                    *found = l;
                return true;
            }
        }
        return false;
    };
    while (cur.hasMore()) {
        const QString line = cur.next().trimmed();
        if (line.isEmpty() || !ci(line, "Logical Volume Group"))
            continue;
        const QStringList hw = words(line);
        const QString groupId = hw.isEmpty() ? QString() : hw.last();
        QString l;
        if (!window(10, [&](const QString &x) { return ci(x, "Physical Volume"); }, nullptr))
            continue;
        if (!window(10, [&](const QString &x) { return ci(x, "Disk:"); }, &l))
            continue;
        nodes.push_back(EfsNode());
        // The reference holds only until the next push_back, which may move the nodes; within one
        // round nothing more is added.
        EfsNode &node = nodes.back();
        node.PhysicalDisk = fieldValue(checkedBsdName(afterColon(l)), 24);
        node.LogicalVolumeGroupUDID = fieldValue(groupId, 64);
        if (!window(10, [&](const QString &x) { return ci(x, "Logical Volume Family"); }, nullptr))
            continue;
        // A gate only, as the type is not stored: a group with another type stops here with its
        // physical disk and group id filled in.
        if (!window(10, [&](const QString &x) {
                return ci(x, "Encryption Type:") && (ci(x, "AES-XTS") || ci(x, "None"));
            }, nullptr))
            continue;
        // The group and family lines contain the words "Logical Volume" too, so they have to be
        // ruled out by name.
        if (!window(10, [&](const QString &x) {
                return ci(x, "Logical Volume") && !ci(x, "Logical Volume Group") && !ci(x, "Logical Volume Family");
            }, &l))
            continue;
        // "+-> Logical Volume 12AB" splits into the tree mark and " 12AB"; the second part,
        // trimmed, is the id.
        node.LogicalVolumeUDID = fieldValue(splitAt(l, QStringLiteral("Logical Volume")).value(1).trimmed(), 64);
        if (!window(8, [&](const QString &x) { return ci(x, "Disk:"); }, &l))
            continue;
        const QString disk = afterColon(l);
        // A volume whose disk reads None has no device at present; LogicalDisk then keeps its
        // default.
        if (!ci(disk, "None"))
            node.LogicalDisk = fieldValue(checkedBsdName(disk), 24);
        for (int i = 0; i < 8; ++i) {
            const QString x = cur.next().trimmed();
            if (ci(x, "Status:")) {
                node.Locked = ci(x, "Locked");
            } else if (ci(x, "LV Name:")) {
                // The name is the last value wanted and ends the loop, so the status has to be
                // printed above it.
                node.LogicalVolumeName = afterColon(x).left(128);
                break;
            }
        }
    }
    return nodes;
}

bool listsCoreStorage(const QStringList &lines)
{
    for (const QString &l : lines)
        if (l.contains(QLatin1String("Apple_CoreStorage")))
            return true;
    return false;
}

// --- Model, serial, USB ---------------------------------------------------------

QStringList registryValues(const QStringList &lines, const QString &label)
{
    QStringList values;
    for (const QString &raw : lines) {
        // The grep pattern is the label followed by one blank.
        if (!raw.contains(label + QLatin1Char(' ')))
            continue;
        const QString l = raw.trimmed();
        if (l.isEmpty() || !l.contains(label))
            continue;
        // Exactly two parts means that the label occurs once with text on both sides, as in a
        // registry line with tree bars in front. A line that begins with the label gives one part
        // and is passed over.
        const QStringList p = splitAt(l, label);
        if (p.size() == 2)
            values << QString(p.at(1)).remove(QLatin1Char('"')).trimmed();
    }
    return values;
}

namespace {
// Unlike fieldValue this does not cut: a text above 127 bytes becomes empty, so a serial number is
// not stored in a shortened form that would match no device.
QByteArray shortValue(const QString &v)
{
    const QByteArray b = v.toLatin1();
    return b.size() >= 1 && b.size() <= 127 ? b : QByteArray();
}
} // namespace

std::vector<ModelSerial> pairModelSerial(const QStringList &models, const QStringList &serials)
{
    // Pairs by position, so serial i has to belong to model i. With unequal counts nothing tells
    // which partner is absent, and three models with two serials give no pairs at all. A value
    // that shortValue blanks still keeps its place.
    std::vector<ModelSerial> out;
    if (models.size() != serials.size())
        return out;
    for (int i = 0; i < models.size(); ++i)
        out.push_back({shortValue(serials.at(i)), shortValue(models.at(i)), false});
    return out;
}

namespace {
// Splits at blanks and tabs as awk does by default. Counting starts at 0 here, so value(2) is
// awk's third field: "Vendor ID: 0x1234" gives 0x1234.
QStringList awkFields(const QString &line)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}
QString afterLastColonBlank(const QString &line)
{
    // sub(/.*: /, "") removes the longest prefix that ends in ": ".
    const int at = line.lastIndexOf(QLatin1String(": "));
    return at < 0 ? line : line.mid(at + 2);
}
} // namespace

QStringList awkBsdNames(const QStringList &profilerLines)
{
    // Disks and their partitions both come through here; usbWholeDiskNames sorts the partitions
    // out afterwards.
    QStringList out;
    for (const QString &l : profilerLines)
        if (l.contains(QLatin1String("BSD Name:")))
            out << awkFields(l).value(2);
    return out;
}

QStringList awkDeviceLines(const QStringList &profilerLines)
{
    QStringList out;
    // The values carry over from line to line, as awk variables do. The Location ID line writes
    // the entry with what has been seen up to then, so a field printed below it counts towards the
    // next entry.
    QString p, v, s, b, m;
    for (QString l : profilerLines) {
        if (l.contains(QLatin1String("Product ID:")))
            p = awkFields(l).value(2);
        if (l.contains(QLatin1String("Vendor ID:")))
            v = awkFields(l).value(2);
        if (l.contains(QLatin1String("Serial Number:")))
            s = awkFields(l).value(2);
        if (l.contains(QLatin1String("BSD Name:")))
            b = awkFields(l).value(2);
        if (l.contains(QLatin1String("Manufacturer:"))) {
            l = afterLastColonBlank(l);
            m = l;
        }
        if (l.contains(QLatin1String("Location ID:"))) {
            l = afterLastColonBlank(l);
            // Gives for example "0x1234:0x5678 ABC123 disk2 0x14100000 / 3 (Maker)".
            // usbDeviceLines and pairUsb find the parts by word position: serial at 1, disk at 2,
            // location at 3 to 5, maker from 6 on. Changing the order or the blanks here breaks
            // both. All values go in with one call, so a percent sign in one of them is not taken
            // for a placeholder.
            out << QStringLiteral("%1:%2 %3 %4 %5 (%6)").arg(v, p, s, b, l, m);
        }
    }
    return out;
}

QStringList usbWholeDiskNames(const QStringList &awkLines)
{
    QStringList names;
    for (const QString &raw : awkLines) {
        const QString l = raw.trimmed();
        // The one "s" is that of "disk": disk2 passes, while disk2s1 has two and is dropped as a
        // partition. Five characters is the shortest full name, "disk" and one digit.
        if (!l.isEmpty() && l.count(QLatin1Char('s')) == 1 && l.size() >= 5)
            names << l;
    }
    return names;
}

QStringList usbDeviceLines(const QStringList &awkLines)
{
    // One of these texts anywhere in an entry drops it; the match is case-sensitive and also looks
    // at the serial and the maker.
    static const char *const builtIn[] = {" en2 ", "(Apple, Inc.)", "(Apple Inc.)", "(Apple, Inc)",
                                          "(Apple Computer, Inc.)", "Apple Computer", "Inc"};
    static const char *const makers[] = {"PixArt", "Microsoft", "Logitech", "Zebronics",
                                         "Quantum", "Rapoo", "LITEON", "Primax"};
    QStringList candidates;
    for (const QString &l : awkLines) {
        if (l.isEmpty())
            continue;
        bool drop = false;
        for (const char *t : builtIn)
            drop = drop || l.contains(QLatin1String(t));
        for (const char *t : makers)
            drop = drop || l.contains(QLatin1String(t));
        if (!drop)
            candidates << l;
    }
    QStringList devices;
    // Keeps one entry per serial. The entry right after a kept one goes at once if it holds the
    // same serial, and the pass below removes repeats that stand further apart. Removing only
    // behind i leaves the index valid.
    for (int i = 0; i < candidates.size(); ++i) {
        const QStringList w = words(candidates.at(i));
        // A full entry has at least six words; with fewer, the word at index 1 need not be the
        // serial.
        if (w.size() < 6 || w.at(1) == QLatin1String("000000000000"))
            continue;
        devices << candidates.at(i);
        if (i + 1 < candidates.size() && candidates.at(i + 1).contains(w.at(1)))
            candidates.removeAt(i + 1);
    }
    for (int i = 0; i < devices.size(); ++i) {
        const QString serial = words(devices.at(i)).at(1);
        // After a removal the next entry has moved to j, so j only advances when nothing was
        // removed.
        for (int j = i + 1; j < devices.size();) {
            if (devices.at(j).contains(serial))
                devices.removeAt(j);
            else
                ++j;
        }
    }
    return devices;
}

std::vector<UsbSerial> pairUsb(const QStringList &names, const QStringList &deviceLines)
{
    // Name i and device line i have to mean the same device, so both lists must come from one
    // report and keep its order. A device entry without a disk makes the counts differ, and then
    // no list is built.
    std::vector<UsbSerial> out;
    if (names.size() != deviceLines.size())
        return out;
    for (int i = 0; i < names.size(); ++i) {
        UsbSerial node;
        node.BSDName = shortValue(checkedBsdName(names.at(i)));
        const QStringList w = words(deviceLines.at(i));
        if (w.size() >= 5) {
            node.SerialNumber = shortValue(w.at(1));
            QString maker;
            // A maker's name of several words was split up with the rest of the entry and is
            // joined again here. With the sample entry of awkDeviceLines, index 6 is "(Maker)",
            // which becomes "Maker". Without an opening bracket the field stays empty.
            for (int k = 6; k < w.size(); ++k)
                maker += w.at(k) + QLatin1Char(' ');
            if (maker.contains(QLatin1Char('('))) {
                maker.remove(QLatin1Char('('));
                if (maker.contains(QLatin1Char(')')))
                    maker.remove(QLatin1Char(')'));
                node.Manufacturer = shortValue(maker.trimmed());
            }
        }
        // Added even when the device line was too short, so the disk is still listed, only without
        // serial and maker.
        out.push_back(node);
    }
    return out;
}

// --- Partition listings --------------------------------------------------------

std::vector<PartitionInfoNode> parseGptShow(const QStringList &lines)
{
    // Keeps the stretch from the first partition line up to the secondary table. The free areas in
    // between belong to it; headings and whatever precedes the first partition do not.
    QStringList collected;
    bool collecting = false;
    for (const QString &l : lines) {
        if (!collecting && l.contains(QLatin1String("GPT part")))
            collecting = true;
        if (!collecting)
            continue;
        if (l.contains(QLatin1String("Sec GPT table")))
            break;
        collected << l;
    }
    std::vector<PartitionInfoNode> out;
    int f = 0;
    for (const QString &l : collected) {
        const QStringList w = words(l);
        if (w.size() < 2)
            continue;
        const qint64 size = decimal(w.at(1));
        // An entry of exactly 409600 sectors, 209715200 bytes, is left out, whether it is a
        // partition or a free area, and a free area skipped this way does not use up a number.
        if (size == 409600)
            continue;
        PartitionInfoNode node;
        node.StartSector = decimal(w.at(0));
        // A size no disk has would overflow the byte count: none is kept.
        node.ByteSize = size >= 0 && size <= LLONG_MAX / 512 ? size * 512 : 0;
        // A line with only a start and a size describes a free area, as partitions have an index
        // and a type behind them. Free areas are numbered from 0 in disk order.
        if (w.size() == 2) {
            node.FreeArea = true;
            node.Name = (QCoreApplication::translate("GetVol", "FreeSpace") + QString::number(f++)).left(128);
        }
        out.push_back(node);
    }
    return out;
}

QString parsePartitionType(const QStringList &lines)
{
    // Holds the current line all along, so a listing with neither label returns its last line. The
    // first label met ends the search. The removed texts include the blanks behind the colon and
    // have to match the tool's spacing, or the label stays in the result.
    QString last;
    for (const QString &l : lines) {
        last = l;
        if (l.contains(QLatin1String("Partition Type:"))) {
            last = removeAll(l, QStringLiteral("Partition Type:           "));
            break;
        }
        if (l.contains(QLatin1String("Content (IOContent):"))) {
            last = removeAll(l, QStringLiteral("Content (IOContent):   "));
            break;
        }
    }
    return last.trimmed();
}

// --- Identifiers -------------------------------------------------------------------

QString apmIdentifier(const QStringList &pdiskLines, long long startSector, const QString &disk)
{
    // Compares whole words, so sector 64 does not match 640. For disk2, a line "2: Apple_HFS Data
    // 1953 @ 64" gives disk2s2. The first line with the number wins.
    const QString number = QString::number(startSector);
    for (const QString &l : pdiskLines) {
        const QStringList w = words(l);
        if (w.contains(number))
            return checkedBsdName(disk + QLatin1Char('s') + QString(w.first()).remove(QLatin1Char(':')));
    }
    return QString();
}

int gptOrdinal(const QStringList &gptLines, long long startSector)
{
    auto isPart = [](const QString &l) { return l.contains(QLatin1String("GPT part")) && words(l).size() >= 3; };
    // Counts the partitions passed so far, so the one that matches has the position count + 1,
    // starting at 1 as gptIdentifierAt expects. With partitions at 40 and 409640, the sector
    // 409640 finds count at 1 and returns 2. No match returns 0.
    int count = 0;
    for (int i = 0; i < gptLines.size(); ++i) {
        const QStringList w = words(gptLines.at(i));
        if (w.isEmpty())
            continue;
        if (decimal(w.first()) == startSector) {
            if (isPart(gptLines.at(i)))
                return count + 1;
            // The sector is that of a line that is no partition, such as a free area. The
            // partition printed directly below is then taken if it starts later: "40 2008"
            // followed by a partition at 2048 gives that partition's position.
            if (i + 1 < gptLines.size()) {
                ++i;
                const QString &n = gptLines.at(i);
                if (isPart(n) && decimal(words(n).first()) > startSector)
                    return count + 1;
            }
        } else if (isPart(gptLines.at(i))) {
            ++count;
        }
    }
    return 0;
}

QString gptIdentifierAt(const QStringList &lines, int ordinal)
{
    // gptOrdinal reports a sector it did not find as 0, which ends here as an empty name.
    if (ordinal <= 0)
        return QString();
    // Rows above "1:", such as the "0:" row of the whole disk, do not count. Ordinal 2 is the row
    // below "1:", and its last word is the identifier.
    int n = 0;
    for (const QString &l : lines) {
        const QStringList w = words(l);
        if (w.size() < 2)
            continue;
        // Counting starts at the first partition's line; a later line whose
        // number ends in 1 ("11:", "21:") is one more line, not a new start.
        if (n != 0) {
            if (++n == ordinal)
                return checkedBsdName(w.last());
        } else if (w.first() == QLatin1String("1:") && ++n == ordinal) {
            return checkedBsdName(w.last());
        }
    }
    return QString();
}

QString mbrIdentifier(const QStringList &lines, long long startSector, const QString &disk)
{
    int n = 0;
    // The first five lines are passed over unread. n counts the lines with one of the four types
    // that came before the match; other lines, an extended partition's among them, do not raise
    // it.
    for (int i = 5; i < lines.size(); ++i) {
        const QString &l = lines.at(i);
        const QStringList w = words(l);
        const bool typed = l.contains(QLatin1String(" 0B ")) || l.contains(QLatin1String(" AF "))
            || l.contains(QLatin1String(" 0C ")) || l.contains(QLatin1String(" 07 "));
        if (!typed || w.size() < 11)
            continue;
        // The bracket stands alone or touches the number, depending on the padding: "[ 2048" has
        // the start at index 10, while "[2048" has it at index 9 behind the bracket.
        const QString start = w.at(9) == QLatin1String("[") ? w.at(10) : w.at(9).mid(1);
        if (decimal(start) == startSector) {
            // From line 13 on the logical partitions follow. A listing that
            // numbers them within their own table (1 to 4) gets n + 2; one
            // that prints the system's own number (5 and up) is taken at its
            // word, as counting would name another partition there.
            QString number = QString(w.first()).remove(QLatin1Char(':'));
            if (i >= 13) {
                // The star has to go before toInt, which would read "*1" as 0. With three typed
                // primaries and an extended entry above, the first logical partition finds n at 3
                // and gets 5.
                const int own = QString(number).remove(QLatin1Char('*')).toInt();
                if (own <= 4)
                    number = QString::number(n + 2);
            }
            // The active partition's star is removed by the caller's rule.
            return disk + QLatin1Char('s') + number;
        }
        ++n;
    }
    return QString();
}

QString mountPoint(const QStringList &infoLines)
{
    for (const QString &l : infoLines)
        if (l.contains(QLatin1String("Mount Point")))
            return QString(l).remove(QStringLiteral("Mount Point:"), Qt::CaseInsensitive).trimmed();
    return QString();
}

// --- Names ------------------------------------------------------------------------

QString partitionName(const QStringList &infoLines)
{
    // The last matching line wins, whereas mountPoint stops at its first.
    QString result;
    for (const QString &l : infoLines) {
        if (!l.contains(QLatin1String("Volume Name")))
            continue;
        result = l;
        if (l.contains(QLatin1String("Volume Name:")))
            result = QString(l).remove(QStringLiteral("Volume Name:"), Qt::CaseInsensitive).trimmed();
    }
    return result;
}

bool isNtfs(const QStringList &infoLines)
{
    // Both texts have to stand in one line, so a volume merely named NTFS does not count.
    for (const QString &l : infoLines)
        if (l.contains(QLatin1String("File System")) && l.contains(QLatin1String("NTFS")))
            return true;
    return false;
}

QString labelValue(const QStringList &infoLines, const QString &label)
{
    // Searches on to the end, so the last line with the label decides; none gives an empty string.
    QString result;
    for (const QString &l : infoLines)
        if (l.contains(label))
            result = QString(l).remove(label).trimmed();
    return result;
}

// --- Volume-list thread --------------------------------------------------------------

bool systemProtectionOn(const QStringList &lines)
{
    // The starting values decide when a line is absent: without a status line the answer is off,
    // and without a Filesystem Protections line the status alone counts. Protection that is
    // enabled but has its file system part disabled gives false.
    int protections = 1, status = 0;
    auto rest = [](const QString &l, const QString &label) {
        return QString(l).remove(label, Qt::CaseInsensitive).trimmed();
    };
    for (const QString &l : lines) {
        if (l.contains(QLatin1String("System Integrity Protection status:"))) {
            const QString r = rest(l, QStringLiteral("System Integrity Protection status:"));
            if (r.contains(QLatin1String("disabled"), Qt::CaseInsensitive))
                status = 0;
            else if (r.contains(QLatin1String("enabled"), Qt::CaseInsensitive))
                status = 1;
        } else if (l.contains(QLatin1String("Filesystem Protections:"))) {
            const QString r = rest(l, QStringLiteral("Filesystem Protections:"));
            if (r.contains(QLatin1String("disabled"), Qt::CaseInsensitive))
                protections = 0;
            else if (r.contains(QLatin1String("enabled"), Qt::CaseInsensitive))
                protections = 1;
        }
    }
    return status == 1 && protections == 1;
}

bool isEjectable(const QStringList &infoLines)
{
    for (const QString &l : infoLines)
        if (l.contains(QLatin1String("Ejectable:")))
            return QString(l).remove(QStringLiteral("Ejectable:"), Qt::CaseInsensitive).trimmed() == QLatin1String("Yes");
    return false;
}

QStringList mountedVolumeNames(const QStringList &mountLines, const std::function<QString()> &bootName)
{
    // Mount options that can stand among the words kept below. The last three words of a line are
    // left out by position, so the table only has to cover the ones before them.
    static const QStringList options = {
        QStringLiteral("local,"), QStringLiteral("nodev,"), QStringLiteral("nosuid,"), QStringLiteral("journaled,"),
        QStringLiteral("noowners)"), QStringLiteral("(ntfs,"), QStringLiteral("read-only,"), QStringLiteral("(msdos,"),
        QStringLiteral("(exfat,"), QStringLiteral("(hfs,")};
    QStringList names;
    for (const QString &l : mountLines) {
        if (!l.contains(QLatin1String("/dev/")))
            continue;
        const QStringList w = words(l);
        // A short line adds nothing (the name of the line before is not repeated).
        if (w.size() < 6)
            continue;
        QString name;
        // In "/dev/disk2s1 on /Volumes/My Disk (hfs, local, nodev, nosuid, journaled)" there are
        // nine words, so 2 to 5 are looked at. The table removes "(hfs," and "local,", leaving
        // "/Volumes/My Disk" and in the end "My Disk".
        for (int i = 2; i <= w.size() - 4; ++i)
            if (!options.contains(w.at(i)))
                name += w.at(i) + QLatin1Char(' ');
        name = name.trimmed().remove(QStringLiteral("/Volumes/"));
        // The boot volume is mounted at "/" and has no name in this listing, so the caller's
        // function supplies it, and is only called when such a line turns up.
        if (name == QLatin1String("/"))
            name = bootName ? bootName() : QString();
        names << name.remove(QStringLiteral("(apfs,"));
    }
    return names;
}

// --- Boot-disk volumes ----------------------------------------------------------------

QString bootContainer(const QStringList &infoLines)
{
    // Either label may name the container. The last such line wins, and both labels are stripped
    // from it whichever it had.
    QString name;
    for (const QString &l : infoLines)
        if (l.contains(QLatin1String("APFS Container:")) || l.contains(QLatin1String("Part of Whole:")))
            name = QString(l).remove(QStringLiteral("Part of Whole:")).remove(QStringLiteral("APFS Container:"))
                       .remove(QLatin1Char(' ')).simplified();
    return checkedBsdName(name);
}

QString physicalStore(const QStringList &lines)
{
    // With several stores the last line wins; its first word is the identifier, without any remark
    // behind it.
    QString store;
    for (const QString &l : lines)
        if (l.contains(QLatin1String("APFS Physical Store Disk:")))
            store = words(QString(l).remove(QStringLiteral("APFS Physical Store Disk:")).remove(QLatin1Char('|'))).value(0);
    return checkedBsdName(store);
}

QStringList bootIdentifiers(const QStringList &listLines)
{
    QStringList ids;
    for (const QString &l : listLines) {
        if (l.contains(QLatin1String("#:")) || l.contains(QLatin1String("APFS Container Scheme"))
            || l.contains(QLatin1String("Physical Store")))
            continue;
        const QStringList w = words(l);
        // Number, type, name, size, unit and identifier make six words. A partition without a name
        // has five and is left out, as is one of type EFI.
        if (w.size() >= 6 && w.at(1) != QLatin1String("EFI")) {
            const QString id = checkedBsdName(w.last());
            if (!id.isEmpty())
                ids << id;
        }
    }
    return ids;
}

QStringList linesForIdentifier(const QStringList &listLines, const QString &identifier)
{
    QStringList out;
    // An empty text is the start of every word, so it has to be answered before the search.
    if (identifier.isEmpty())
        return out;
    // The identifier itself or one of its snapshots (identifier + "s<N>"...).
    auto own = [&identifier](const QString &word) {
        if (!word.startsWith(identifier))
            return false;
        // For disk1s1, the word disk1s1s1 leaves "s1" and belongs to it, while disk1s10 leaves "0"
        // and does not. Putting disk0 in front lets isBsdName judge the remainder as a full name.
        const QString rest = word.mid(identifier.size());
        return rest.isEmpty() || (rest.startsWith(QLatin1Char('s')) && isBsdName(QStringLiteral("disk0") + rest));
    };
    for (const QString &l : listLines) {
        const QStringList w = words(l);
        if (!w.isEmpty() && own(w.last()))
            out << l;
    }
    return out;
}

QString nameFromListing(const QStringList &lines)
{
    // The name is what remains between the fixed words at both ends: number and type in front,
    // size, unit and identifier behind. "1: APFS Volume Macintosh HD 15.0 GB disk1s1" has eight
    // words, so two are taken from index 3. Other types are one word, so there the name starts at
    // index 2. Lines too short to hold a name are passed over.
    for (const QString &l : lines) {
        const QStringList w = words(l);
        const bool apfs = l.contains(QLatin1String("APFS Volume")) || l.contains(QLatin1String("APFS Snapshot"));
        if (apfs && w.size() >= 7)
            return w.mid(3, w.size() - 6).join(QLatin1Char(' '));
        if (!apfs && w.size() >= 6)
            return w.mid(2, w.size() - 5).join(QLatin1Char(' '));
    }
    return QString();
}

BootVolumeReport parseBootVolumeReport(const QStringList &infoLines,
                                       const std::function<QStringList(const QString &identifier)> &nameListing)
{
    BootVolumeReport r;
    for (const QString &l : infoLines) {
        const QStringList w = words(l);
        if (l.contains(QLatin1String("Device Identifier:"))) {
            r.deviceIdentifier = checkedBsdName(QString(l).remove(QStringLiteral("Device Identifier: ")).remove(QLatin1Char(' ')));
        } else if (l.contains(QLatin1String("Volume Name:"))) {
            // Uses the identifier found so far, so the Device Identifier line has to come above
            // the Volume Name line; otherwise an empty one is passed on.
            const QStringList listing = nameListing ? nameListing(r.deviceIdentifier) : QStringList();
            r.sawVolumeName = true;
            r.name = nameFromListing(listing);
            // Two lines are what linesForIdentifier gives for a volume with one snapshot; one line
            // or three do not count as boot.
            r.boot = listing.size() == 2;
        } else if (l.contains(QLatin1String("Partition Type:"))) {
            const QString type = w.mid(2).join(QLatin1Char(' '));
            if (type.contains(QLatin1String("Apple_APFS")) || type.contains(QLatin1String("APFS")))
                r.fileSystem = 7;
        } else if (l.contains(QLatin1String("File System Personality:"))) {
            const QString p = w.mid(3).join(QLatin1Char(' '));
            static const struct { const char *text; int code; } table[] = {
                {"Journaled HFS+", 0}, {"MS-DOS FAT32", 2}, {"MS-DOS FAT16", 2},
                {"ExFAT", 5}, {"NTFS", 3}, {"APFS", 7}};
            // The first row whose text occurs in the personality wins, so a prefix such as
            // "Case-sensitive" does no harm. Without a match the code set by a Partition Type line
            // stays.
            for (const auto &row : table) {
                if (p.contains(QLatin1String(row.text))) {
                    r.fileSystem = row.code;
                    break;
                }
            }
        } else if (l.contains(QLatin1String("Disk Size:"))) {
            // From "Disk Size: 500.1 GB (500068036608 Bytes) (exactly ...)" the part before
            // "Bytes)" is kept, and of that the text behind its last bracket: 500068036608. A line
            // without a byte count in brackets gives 0.
            QString v = splitAt(l, QStringLiteral("Bytes)")).value(0);
            const QStringList p = splitAt(v, QStringLiteral("("));
            v = p.isEmpty() ? QString() : p.last();
            r.diskBytes = decimal(v.remove(QLatin1Char(' ')));
        }
    }
    return r;
}

} // namespace disktools
