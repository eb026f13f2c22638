// The plist reader over arbitrary bytes, XML and binary: whatever it accepts is
// written again, and what it writes reads back with the same keys. The same
// bytes as a file go through the scan's validity check, which must neither
// crash nor call broken what the reader accepts.
#include "platform/Plist.h"
#include "platform/PlistCheck.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// One file per process, rewritten for every input.
struct CheckFile {
    QByteArray dir, path;
    CheckFile()
    {
        const char *tmp = std::getenv("TMPDIR");
        dir = QByteArray(tmp && *tmp ? tmp : "/tmp") + "/fuzz-plist-XXXXXX";
        if (!::mkdtemp(dir.data()))
            std::abort();
        path = dir + "/input.plist";
    }
    ~CheckFile()
    {
        ::unlink(path.constData());
        ::rmdir(dir.constData());
    }
};

vex::PlistCheck checkBytes(const QByteArray &bytes)
{
    static const CheckFile file;
    const int fd = ::open(file.path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::close(fd) != 0)
        std::abort();
    return vex::checkPlistFile(QFile::decodeName(file.path));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const vex::PlistCheck check = checkBytes(bytes);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    if (!vex::readPlistDevice(in, map))
        return 0;
    if (check == vex::PlistCheck::Broken)
        std::abort();
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!vex::writePlistDevice(out, map))
        return 0; // refused as too large to be read again
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    QSettings::SettingsMap reread;
    if (!vex::readPlistDevice(again, reread) || reread.keys() != map.keys())
        std::abort();
    return 0;
}
