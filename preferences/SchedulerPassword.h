#pragma once
// The scheduler password file. It keeps its name and its meaning for OK
// ("size > 0 means a password was saved") but holds a salted hash, never the
// password, and only its owner can read it.
#include <QString>

namespace schedpass {

inline constexpr const char *kPath = "/Library/Application Support/.VexilonMac/.Launcher/.VexilonSetting";

QString path();
/// Size of the file; 0 when it is missing.
qint64 storedSize();
/// Stores a salted hash of `password` (mode 0600); an empty password
/// empties the file. False on failure.
bool store(const QString &password);
/// True when the file holds the hash of `password`.
bool matches(const QString &password);

} // namespace schedpass
