#pragma once
// The one way to run another program: an argument list, never a shell string.
// macOS tools resolve to our stand-ins (see resolveTool).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vex {

enum class Channels {
    Separate, ///< out holds standard output, err standard error
    Merged    ///< both channels in out, in the order written (the ">&" form)
};

struct RunResult {
    bool started = false;   ///< false when the program could not be started
    bool crashed = false;
    bool timedOut = false;
    int exitCode = -1;
    QByteArray rawOut;      ///< standard output (or both, when merged) as bytes
    QStringList out;        ///< rawOut split into lines, line ends removed
    QStringList err;        ///< standard error lines (Separate only)
    QByteArray rawErr;      ///< standard error as bytes (Separate only)
    bool ok() const { return started && !crashed && !timedOut && exitCode == 0; }
};

/// Where a tool name leads. Names of macOS tools (diskutil, sw_vers, open, ...)
/// resolve to stand-ins: first $VEXILON_TOOLS (test fixtures), then the
/// "tools" folder beside the executable, then, in test builds, the staged
/// build's tools folder. Other names (find, perl, zip, ...) resolve through
/// PATH. Running set-id, only the folder beside the executable and a fixed
/// PATH count. An absolute path is used as it is. Empty when nothing is found.
QString resolveTool(const QString &name);
/// True for the names that must never run a Linux program of the same name.
bool isMacToolName(const QString &name);

/// Runs a program to its end (on the calling thread) and collects its output.
/// The child is registered, so stopOwnChildren() can end it. timeoutMs < 0
/// waits without limit.
RunResult runTool(const QString &program, const QStringList &args,
                  Channels channels = Channels::Separate, int timeoutMs = 300000,
                  const QByteArray &standardInput = QByteArray());

/// Runs a program to its end like runTool, with its standard output (both
/// channels when merged) written to `outputFile` as it comes, so another
/// thread can read the file while the program runs. Separate standard error
/// comes back in `err` and `rawErr`, its first MiB at the most (a last line
/// then says how much was left out). The file is created or truncated first.
RunResult runToolToFile(const QString &program, const QStringList &args, const QString &outputFile,
                        Channels channels = Channels::Separate, int timeoutMs = -1);

/// Starts a program that outlives us; nothing is read from it.
bool startDetachedTool(const QString &program, const QStringList &args, qint64 *pid = nullptr);

/// Ends every child that runTool started and that still runs (SIGTERM, then
/// SIGKILL after graceMs). Processes found by name are never touched.
/// Returns how many children were signalled.
int stopOwnChildren(int graceMs = 2000);
/// Number of registered children running now.
int runningChildCount();

} // namespace vex
