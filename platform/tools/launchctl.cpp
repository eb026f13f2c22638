// Stand-in for macOS launchctl. There is no launchd here: "load" and "unload"
// are recorded, one line each, in <root>/var/log/launchctl.log, and "list"
// prints the jobs that the recorded calls leave loaded, in launchctl's
// "PID<tab>Status<tab>Label" form. Nothing else is printed; the exit is 0.
#include "platform/Environment.h"
#include "platform/FileOps.h"
#include "platform/Plist.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray rootFolder()
{
    const QByteArray root = vex::environmentOverride("VEXILON_ROOT");
    return root.isEmpty() ? QByteArray("/") : root;
}

QByteArray logPath()
{
    return rootFolder() + "/var/log/launchctl.log";
}

// Like the other tool logs: a link planted in place of the log is never
// followed, and one write keeps concurrent lines whole.
void record(const QByteArray &command, const QByteArray &plist)
{
    if (plist.contains('\n') || plist.contains('\r'))
        return;
    const QByteArray var = rootFolder() + "/var";
    ::mkdir(var.constData(), 0755);
    ::mkdir((var + "/log").constData(), 0755);
    const int fd = ::open(logPath().constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0644);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const QByteArray line = command + ' ' + plist + '\n';
        const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
        (void)written;
    }
    ::close(fd);
}

// The plists loaded by the recorded calls, in the order of their last load.
QVector<QByteArray> loadedPlists()
{
    QByteArray text;
    if (!vex::readFileNoFollow(QFile::decodeName(logPath()), 16 * 1024 * 1024, &text))
        return {};
    QHash<QByteArray, int> loaded;
    QVector<QByteArray> order;
    for (const QByteArray &line : text.split('\n')) {
        const int space = line.indexOf(' ');
        if (space <= 0)
            continue;
        const QByteArray command = line.left(space);
        const QByteArray plist = line.mid(space + 1);
        loaded.remove(plist);
        if (command == "load") {
            order.append(plist);
            loaded.insert(plist, order.size());
        }
    }
    QVector<QByteArray> out;
    for (int i = 0; i < order.size(); ++i)
        if (loaded.value(order.at(i)) == i + 1)
            out.append(order.at(i));
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (command == "load" || command == "unload") {
        if (argc >= 3)
            record(command, QByteArray(argv[argc - 1]));
    } else if (command == "list") {
        std::printf("PID\tStatus\tLabel\n");
        for (const QByteArray &plist : loadedPlists()) {
            const QString label = vex::readPlistFile(QFile::decodeName(plist)).toMap().value(QStringLiteral("Label")).toString();
            if (!label.isEmpty() && !label.contains(QLatin1Char('\n')))
                std::printf("-\t0\t%s\n", label.toUtf8().constData());
        }
    }
    return 0;
}
