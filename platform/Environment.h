#pragma once
// What the program takes from its environment. In a set-user-ID (or
// set-group-ID) run that kept its rights (an administrator's start, see
// platform/SetIdStart.h), the caller's environment is not to be trusted: it would pick
// the tools we run, the root of what we remove and the user we act for. Every
// override the program reads goes through environmentOverride.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <sys/types.h>

#include "platform/EnvironmentOverride.h"
#include "platform/SetId.h"

namespace vex {

/// The search path a set-id process uses, whatever PATH said.
inline constexpr const char *kTrustedPath = "/usr/sbin:/usr/bin:/sbin:/bin";

/// The user a set-id process acts for, from the password database.
struct Account {
    QByteArray name;
    QByteArray home;
};
/// The environment ("NAME=value" entries) a process with these ids runs with:
/// `current` as it is when the ids agree; otherwise only the entries that
/// choose the display and the language, with HOME, USER and LOGNAME from
/// `account` and PATH fixed.
QList<QByteArray> environmentFor(const ProcessIds &ids, const QList<QByteArray> &current, const Account &account);
/// The password database's entry of the real user (empty when there is none).
Account realUserAccount();
/// Called first in main: when running set-id, replaces the process
/// environment by environmentFor(...). True when it did.
bool confineSetIdEnvironment();
/// The user's home folder: Qt's home path, or, when running set-id, the
/// password database's home of the real user.
QString homeFolder();
/// The home folder of the user `uid` on this machine (under the root): the
/// home of the user the program runs for (homeFolder) when `uid` is the real
/// user and that folder is the user's or root's (or not there yet), else the
/// password database's; empty when there is none, or when it is "/" or no
/// absolute path.
QString homeOf(uid_t uid);
/// Whether the folder `hostPath` (under the root, spelled as homeOf spells
/// it) is a user's home: the running user's (homeOf), or, by the password
/// database, that of the user who owns it.
bool isHomeFolder(const QString &hostPath);
/// The folder of the program's own state of the user `uid`:
/// "Library/Application Support/.VexilonMac" in that user's home itself,
/// wherever the home lies and whatever it is called. Empty without a home.
QString stateFolderOf(uid_t uid);
/// stateFolderOf the user the program runs for (the real user).
QString ownStateFolder();
/// Whether `path` is the state folder of any user or lies in it (the
/// record of links made, its log), or lies in a user's records folder of a
/// shared place (".VexilonMac-<uid>"): the program's own state, which no
/// duplicate set offers and no link step replaces or links to. Told by the
/// folder's place and name, wherever the home lies, so that a root run
/// knows every user's.
bool isProgramState(const QString &path);
/// The folder temporary files go in: Qt's temp path, "/tmp" when running set-id.
inline QString tempFolder()
{
    return runsSetId() ? QStringLiteral("/tmp") : QDir::tempPath();
}

} // namespace vex
