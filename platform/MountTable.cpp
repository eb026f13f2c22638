#include "platform/MountTable.h"

#include "platform/Environment.h"
#include "platform/RootMount.h"

#include <QDir>
#include <QFile>

namespace vex {

namespace {
// mountinfo writes blanks, tabs, line ends and backslashes as \ooo.
QByteArray unescapeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = oct.size() == 3;
            for (char d : oct)
                ok = ok && d >= '0' && d <= '7';
            if (ok) {
                out.append(char(oct.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}
} // namespace

QList<MountEntry> parseMountTable(const QByteArray &text)
{
    QList<MountEntry> table;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        const int dash = parts.indexOf("-");
        if (parts.size() < 6 || dash < 6 || dash + 2 >= parts.size())
            continue;
        MountEntry e;
        e.devNumber = QString::fromLatin1(parts.at(2));
        e.mountPoint = unescapeField(parts.at(4));
        e.options = QString::fromUtf8(parts.at(5)).split(QLatin1Char(','));
        e.fsType = QString::fromUtf8(unescapeField(parts.at(dash + 1)));
        e.source = QString::fromUtf8(unescapeField(parts.at(dash + 2)));
        // Split before the escapes are decoded: a comma in a value is one.
        if (dash + 3 < parts.size())
            for (const QByteArray &o : parts.at(dash + 3).split(','))
                e.superOptions.append(unescapeField(o));
        if (e.mountPoint.startsWith('/'))
            table.append(e);
    }
    return table;
}

QList<MountEntry> readMountTable()
{
    const QByteArray fixture = environmentOverride("VEXILON_MOUNTINFO");
    QFile f(fixture.isEmpty() ? QStringLiteral("/proc/self/mountinfo") : QFile::decodeName(fixture));
    QList<MountEntry> table;
    // The table of the kernel has no size; read to the end, within reason.
    if (f.open(QIODevice::ReadOnly))
        table = parseMountTable(f.read(16 * 1024 * 1024));
    addRootWhenMissing(table);
    return table;
}

void addRootWhenMissing(QList<MountEntry> &table)
{
    for (const MountEntry &e : table)
        if (e.mountPoint == "/")
            return;
    RootMountFigures root;
    if (!rootMountFigures(root))
        return;
    MountEntry e;
    e.mountPoint = "/";
    e.devNumber = QString::fromStdString(root.devNumber);
    e.fsType = QString::fromStdString(root.fsType);
    e.source = QString::fromStdString(root.source);
    for (const std::string &o : root.options)
        e.options << QString::fromStdString(o);
    table.prepend(e);
}

bool isMountPoint(const QString &hostPath, const QList<MountEntry> &table)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(hostPath));
    for (const MountEntry &e : table)
        if (e.mountPoint == path)
            return true;
    return false;
}

} // namespace vex
