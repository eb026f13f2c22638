#pragma once
// Trees of many one-byte files for the benches, made through one folder
// descriptor per folder so the set-up stays quick at any size.

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

inline bool makeFlatFolder(const QString &folder, int files)
{
    if (!QDir().mkpath(folder))
        return false;
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    for (int i = 0; i < files; ++i) {
        const int fd = ::openat(dir, QByteArray::number(i).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, "x", 1) != 1) {
            if (fd >= 0)
                ::close(fd);
            ::close(dir);
            return false;
        }
        ::close(fd);
    }
    ::close(dir);
    return true;
}
