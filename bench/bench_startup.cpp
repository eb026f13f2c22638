// Start to home window: VexilonMac on the sample Mac-like tree against a
// minimal Qt widget window, both under one Xvfb display, in alternating
// rounds after one unmeasured round each. A start ends when the window with
// the expected title is viewable. Prints the medians, their ratio and the
// machine's load. Needs Xvfb. Usage: bench_startup [rounds] (default 15).
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

double loadAverage()
{
    double load[1] = {-1};
    return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

/// Ends what a start left running on its own (the tray agent it starts):
/// the processes whose environment names this run's sample tree.
void endLeftovers(const QString &root)
{
    const QByteArray mark = "VEXILON_ROOT=" + QFile::encodeName(root);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == QCoreApplication::applicationPid())
            continue;
        QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
        if (env.open(QIODevice::ReadOnly) && env.readAll().split('\0').contains(mark))
            ::kill(pid_t(pid), SIGKILL);
    }
}

/// The window's title: _NET_WM_NAME, else WM_NAME, in whatever text type.
QByteArray windowTitle(Display *display, Window w)
{
    QByteArray title;
    for (const char *name : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, w, XInternAtom(display, name, False), 0, 1024, False, AnyPropertyType, &type,
                               &format, &items, &after, &data) == Success && data) {
            if (format == 8)
                title = QByteArray(reinterpret_cast<const char *>(data), int(items));
            XFree(data);
        }
        if (!title.isEmpty())
            break;
    }
    return title;
}

/// Milliseconds from the start of `program` until a window titled `title`
/// is viewable on the display; -1 when none is within a minute. The program
/// is ended afterwards.
double timeToWindow(Display *display, const QString &program, const QProcessEnvironment &env, const char *title)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, QStringList());
    double ms = -1;
    // The top-level windows are looked at every few milliseconds: a window
    // counts once it is viewable.
    while (ms < 0 && t.elapsed() < 60000 && p.state() != QProcess::NotRunning) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && ms < 0; ++i) {
                XWindowAttributes a;
                if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable
                    && windowTitle(display, children[i]) == title)
                    ms = t.nsecsElapsed() / 1e6;
            }
            if (children)
                XFree(children);
        }
        if (ms < 0)
            QThread::usleep(2000);
    }
    p.kill();
    p.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 15;
    const QString exe = QStringLiteral(VEX_EXE);
    const QString minimal = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_minimal_window");
    QTemporaryDir base;
    if (!base.isValid() || !QFile::exists(exe) || !QFile::exists(minimal)) {
        std::fprintf(stderr, "needs %s and %s\n", qPrintable(exe), qPrintable(minimal));
        return 1;
    }
    // The sample tree, with the agreement already accepted.
    const QString root = base.path() + QStringLiteral("/sample-root");
    const vex::RunResult made = vex::runTool(QStringLiteral("/bin/bash"),
                                             {QStringLiteral(VEX_SOURCE_DIR) + QStringLiteral("/scripts/make-sample-root"), root});
    QDir().mkpath(root + QStringLiteral("/var/tmp"));
    if (!made.ok() || !vex::writePlistFile(root + QStringLiteral("/var/tmp/QuarnelVexilonMacAgreementSetting.plist"),
                                           QVariantMap{{QStringLiteral("LicenseAgreement"), QStringLiteral("Agree")}})) {
        std::fprintf(stderr, "cannot make the sample tree\n");
        return 1;
    }

    // A display of our own.
    int number = 70;
    while (number < 200 && QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    const QString name = QStringLiteral(":%1").arg(number);
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb.setStandardOutputFile(QProcess::nullDevice());
    xvfb.start(QStringLiteral("Xvfb"), {name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    Display *display = nullptr;
    for (int i = 0; i < 300 && !display && xvfb.state() != QProcess::NotRunning; ++i) {
        QThread::msleep(50);
        display = XOpenDisplay(name.toLatin1().constData());
    }
    if (!display) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("VEXILON_TOOLS"));
    QProcessEnvironment appEnv = env;
    appEnv.insert(QStringLiteral("VEXILON_ROOT"), root);
    auto ours = [&] {
        const double ms = timeToWindow(display, exe, appEnv, "Vexilon Mac");
        endLeftovers(root);
        return ms;
    };
    auto reference = [&] { return timeToWindow(display, minimal, env, "Minimal"); };

    const double loadBefore = loadAverage();
    if (ours() < 0 || reference() < 0) {
        std::fprintf(stderr, "a window did not appear\n");
        return 1;
    }
    QVector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        const bool oursFirst = i % 2 == 0;
        const double first = oursFirst ? ours() : reference();
        const double second = oursFirst ? reference() : ours();
        (oursFirst ? a : b) << first;
        (oursFirst ? b : a) << second;
        if (first < 0 || second < 0)
            return 1;
    }
    std::printf("start to window (medians of %d alternating rounds, load %.1f to %.1f): VexilonMac home window "
                "%.0f ms, minimal Qt window %.0f ms, ratio %.2f\n",
                rounds, loadBefore, loadAverage(), median(a), median(b), median(a) / median(b));
    XCloseDisplay(display);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    return 0;
}
