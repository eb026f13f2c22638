#include "platform/Environment.h"

#include "platform/Paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace vex {

namespace {

// What a set-id process keeps of the caller's environment: where to show its
// windows and in which language. Nothing here names a file we would run,
// read as configuration or remove.
bool keptWhenSetId(const QByteArray &name)
{
    static const char *const kept[] = {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "LANG", "LANGUAGE",
                                       "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "TERM"};
    for (const char *k : kept)
        if (name == k)
            return true;
    return false;
}

} // namespace

QList<QByteArray> environmentFor(const ProcessIds &ids, const QList<QByteArray> &current, const Account &account)
{
    if (!privilegedBySetId(ids))
        return current;
    QList<QByteArray> out;
    for (const QByteArray &entry : current) {
        const int eq = entry.indexOf('=');
        if (eq > 0 && keptWhenSetId(entry.left(eq)))
            out << entry;
    }
    out << QByteArray("PATH=") + kTrustedPath;
    if (!account.home.isEmpty())
        out << "HOME=" + account.home;
    if (!account.name.isEmpty())
        out << "USER=" + account.name << "LOGNAME=" + account.name;
    return out;
}

Account realUserAccount()
{
    Account account;
    std::vector<char> buffer(16384);
    struct passwd pw;
    struct passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found) {
        account.name = QByteArray(found->pw_name);
        account.home = QByteArray(found->pw_dir);
    }
    return account;
}

bool confineSetIdEnvironment()
{
    const ProcessIds ids = currentProcessIds();
    if (!privilegedBySetId(ids))
        return false;
    QList<QByteArray> current;
    for (char **e = environ; e && *e; ++e)
        current << QByteArray(*e);
    const QList<QByteArray> confined = environmentFor(ids, current, realUserAccount());
    ::clearenv();
    for (const QByteArray &entry : confined) {
        const int eq = entry.indexOf('=');
        ::setenv(entry.left(eq).constData(), entry.mid(eq + 1).constData(), 1);
    }
    if (!qEnvironmentVariableIsSet("HOME"))
        ::setenv("HOME", "/", 1);
    return true;
}

QString homeFolder()
{
    if (!runsSetId())
        return QDir::homePath();
    const Account account = realUserAccount();
    return account.home.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(QFile::decodeName(account.home));
}

namespace {
// The home as the program shows it (root's as "/private/var/root", a
// machine's home as "/Users/<name>"), mapped once: the record and the
// folders the user sees are the same ones, under any root.
QString usable(QString home)
{
    home = QDir::cleanPath(home);
    if (!home.startsWith(QLatin1Char('/')) || home == QLatin1String("/"))
        return QString();
    return macPath(macHomePath(home));
}

/// The password database's home of `uid`, usable; empty without one.
QString accountHome(uid_t uid)
{
    std::vector<char> buffer(16384);
    struct passwd pw;
    struct passwd *found = nullptr;
    if (::getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &found) == 0 && found)
        return usable(QFile::decodeName(found->pw_dir));
    return QString();
}
} // namespace

QString homeOf(uid_t uid)
{
    if (uid == ::getuid()) {
        // A home the environment names that is someone else's (root run by
        // a tool that kept the caller's HOME) is not this user's home.
        const QString home = usable(homeFolder());
        struct stat st;
        if (!home.isEmpty()
            && (::stat(QFile::encodeName(home).constData(), &st) != 0 || st.st_uid == uid || st.st_uid == 0))
            return home;
    }
    return accountHome(uid);
}

bool isHomeFolder(const QString &hostPath)
{
    if (hostPath.isEmpty())
        return false;
    if (homeOf(::getuid()) == hostPath)
        return true;
    struct stat st;
    if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The running user's entry counts too when the environment names
    // another home.
    return accountHome(st.st_uid) == hostPath;
}

namespace {
// The state folder's place in a home, one name a component.
const char *const kStateFolderInHome[] = {"Library", "Application Support", ".VexilonMac"};
} // namespace

QString stateFolderOf(uid_t uid)
{
    const QString home = homeOf(uid);
    if (home.isEmpty())
        return QString();
    QString folder = home;
    for (const char *part : kStateFolderInHome)
        folder += QLatin1Char('/') + QLatin1String(part);
    return folder;
}

QString ownStateFolder()
{
    return stateFolderOf(::getuid());
}

namespace {
/// Whether the names `folders` follow each other among `parts`, matched
/// without case, as the Mac's volumes do: in doubt, a file stays.
template <int N>
bool holdsFolders(const QStringList &parts, const char *const (&folders)[N])
{
    for (int i = 0; i + N <= parts.size(); ++i) {
        int same = 0;
        while (same < N && parts.at(i + same).compare(QLatin1String(folders[same]), Qt::CaseInsensitive) == 0)
            ++same;
        if (same == N)
            return true;
    }
    return false;
}
} // namespace

bool isProgramState(const QString &path)
{
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A user's records folder in a shared place (/var/tmp, /Users/Shared).
    static const QRegularExpression recordsFolder(QStringLiteral("^\\.VexilonMac-[0-9]+(-[A-Za-z0-9]+)?$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    for (const QString &part : parts) {
        if (recordsFolder.match(part).hasMatch())
            return true;
    }
    return holdsFolders(parts, kStateFolderInHome);
}

} // namespace vex
