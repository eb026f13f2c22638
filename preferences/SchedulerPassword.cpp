/*
 * Keeps the password as one line of text, "sha256$", the salt in hex, "$" and the digest in hex,
 * which store writes and matches takes apart; both get the digest from hashWith, so changing its
 * input order makes saved files stop matching.
 */
#include "preferences/SchedulerPassword.h"

#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace schedpass {

QString path()
{
    return vex::macPath(QLatin1String(kPath));
}

qint64 storedSize()
{
    // A link counts as no file, so it does not read as a saved password.
    const QFileInfo fi(path());
    return fi.exists() && !fi.isSymLink() ? fi.size() : 0;
}

static QByteArray hashWith(const QByteArray &salt, const QString &password)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(password.toUtf8());
    return h.result();
}

bool store(const QString &password)
{
    const QString p = path();
    QDir().mkpath(QFileInfo(p).absolutePath());
    if (password.isEmpty())
        return vex::writeFileNoFollow(p, QByteArray(), 0600);
    QByteArray salt(16, '\0');
    for (char &c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray line = "sha256$" + salt.toHex() + '$' + hashWith(salt, password).toHex();
    return vex::writeFileNoFollow(p, line, 0600);
}

bool matches(const QString &password)
{
    QFile f(path());
    if (QFileInfo(f).isSymLink() || !f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> parts = f.readAll().trimmed().split('$');
    // An emptied file splits into one empty part, so it matches no password, not even an empty
    // one.
    if (parts.size() != 3 || parts[0] != "sha256")
        return false;
    return hashWith(QByteArray::fromHex(parts[1]), password).toHex() == parts[2];
}

} // namespace schedpass
