// file: tells what kind of file each argument is, the way macOS prints it
// for executables: a universal binary gets one line for the whole file and
// one per architecture it carries ("PATH (for architecture ppc):\tMach-O
// executable ppc"); a single-architecture executable one line. Anything
// else is "data", "empty" or "directory". Nothing is followed or run.
#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The caller must make sure that at + 3 is inside the array. The cast through quint8 stops a byte
// such as 0xCA from being sign-extended where char is signed.
quint32 be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
        | quint32(quint8(b[at + 3]));
}

quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) | (quint32(quint8(b[at + 2])) << 16)
        | (quint32(quint8(b[at + 3])) << 24);
}

QByteArray archName(quint32 cpu)
{
    // The bit 0x01000000 marks the 64-bit variant of a CPU type: 7 is i386 and 0x01000007 is
    // x86_64.
    switch (cpu) {
    case 7: return "i386";
    case 0x01000007: return "x86_64";
    case 18: return "ppc";
    case 0x01000012: return "ppc64";
    case 12: return "arm";
    case 0x0100000c: return "arm64";
    default: return "unknown";
    }
}

QByteArray kind(quint32 cpu)
{
    return QByteArray(cpu & 0x01000000 ? "Mach-O 64-bit executable " : "Mach-O executable ") + archName(cpu);
}

// Goes from the cheapest test to the contents, and returns after the first one that settles the
// answer. lstat reports a link itself, not its target, and special files are turned away before
// the open, so a FIFO cannot block it.
void describe(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        std::printf("%s: cannot open `%s' (No such file or directory)\n", path.constData(), path.constData());
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        std::printf("%s: symbolic link\n", path.constData());
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        std::printf("%s: directory\n", path.constData());
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        std::printf("%s: special\n", path.constData());
        return;
    }
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly)) {
        std::printf("%s: regular file, no read permission\n", path.constData());
        return;
    }
    // Enough for a universal header of 8 bytes and 30 entries of 20 bytes, 608 in all.
    const QByteArray head = f.read(8 + 20 * 30);
    if (head.isEmpty()) {
        std::printf("%s: empty\n", path.constData());
        return;
    }
    // Universal headers are big-endian on any machine. Java class files start with the same four
    // bytes, but their version follows, 52 for example, which is above 30, so they fall through to
    // "data". The size test keeps the entry reads below inside head.
    if (head.size() >= 8 && be32(head, 0) == 0xCAFEBABE) {
        const quint32 count = be32(head, 4);
        if (count >= 1 && count <= 30 && head.size() >= int(8 + 20 * count)) {
            QByteArray line = path + ": Mach-O universal binary with " + QByteArray::number(count) + " architectures:";
            for (quint32 i = 0; i < count; ++i) {
                // The CPU type is the first field of an entry; for entry 2 it lies at 8 + 20 * 2 =
                // 48.
                const quint32 cpu = be32(head, int(8 + 20 * i));
                line += " [" + archName(cpu) + ":" + kind(cpu) + "]";
            }
            std::printf("%s\n", line.constData());
            for (quint32 i = 0; i < count; ++i) {
                const quint32 cpu = be32(head, int(8 + 20 * i));
                std::printf("%s (for architecture %s):\t%s\n", path.constData(), archName(cpu).constData(),
                            kind(cpu).constData());
            }
            return;
        }
    }
    // The magic number shows the file's byte order, and the CPU type after it must be read in the
    // same order. An x86_64 file starts with CF FA ED FE and matches as little-endian, a ppc one
    // with FE ED FA CE as big-endian.
    if (head.size() >= 8) {
        const quint32 le = le32(head, 0), be = be32(head, 0);
        if (le == 0xFEEDFACE || le == 0xFEEDFACF) {
            std::printf("%s: %s\n", path.constData(), kind(le32(head, 4)).constData());
            return;
        }
        if (be == 0xFEEDFACE || be == 0xFEEDFACF) {
            std::printf("%s: %s\n", path.constData(), kind(be32(head, 4)).constData());
            return;
        }
    }
    std::printf("%s: data\n", path.constData());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: file file ...\n");
        return 1;
    }
    // A path that cannot be read gets its own line and does not stop the rest or change the exit
    // code.
    for (int i = 1; i < argc; ++i)
        describe(QByteArray(argv[i]));
    return 0;
}
