/*
 * Cuts a universal binary down to the code for the wanted CPU types and replaces it under its own
 * name. The whole file is read into memory, its big-endian slice table is checked against the real
 * size, and the result is built as a second buffer. That buffer goes to a temporary file in the
 * same folder, which is renamed over the original as the last step, so a failure before then
 * leaves the original in place. A separate helper looks for x86_64 in textual architecture
 * reports.
 */
#include "scan/cleanup/UniversalThin.h"

#include "platform/fileops/FileOps.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace universal {

namespace {

// The caller must have checked that four bytes exist at `at`. Going through quint8 stops a byte of
// 0x80 or more from being sign-extended into the higher bits.
quint32 be32(const QByteArray &b, qint64 at)
{
    return (quint32(quint8(b[int(at)])) << 24) | (quint32(quint8(b[int(at + 1)])) << 16)
        | (quint32(quint8(b[int(at + 2)])) << 8) | quint32(quint8(b[int(at + 3)]));
}

void putBe32(QByteArray &b, quint32 v)
{
    b.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

struct Slice {
    quint32 cpu, subtype, offset, size, align;
};

constexpr quint32 kFatMagic = 0xCAFEBABE;
constexpr qint64 kMaxBinary = qint64(1) << 31;

} // namespace

bool ReportNamesX86_64(const QStringList &reportLines)
{
    for (const QString &line : reportLines) {
        // Only the text after the last colon counts, so x86_64 in a path before it does not match:
        // "/x86_64/tool: arm64" gives false.
        const QStringList parts = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty() && parts.last().contains(QLatin1String("x86_64")))
            return true;
    }
    return false;
}

// `error` and `held` may both be null. `held` becomes true only when madeLinkHold gives a reason,
// which lets the caller tell that refusal from other failures.
bool ThinInPlace(const QString &source, const QList<quint32> &wantedCpus, QString *error, bool *held)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (held)
        *held = false;
    // Everything acts through the binary's folder, reached from the root
    // without passing a link.
    const vex::OpenParent folder = vex::openParentOf(source);
    if (!folder.error.isEmpty() || folder.absent || folder.fd < 0)
        return fail(folder.error.isEmpty() ? QString::fromLocal8Bit(strerror(ENOENT)) : folder.error);
    // O_NONBLOCK keeps the open from waiting on a FIFO; the fstat below then turns away whatever
    // is not a regular file.
    const int in = ::openat(folder.fd, folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxBinary || st.st_size < 8) {
        ::close(in);
        return fail(QStringLiteral("not a universal binary"));
    }
    // A file a made link leads to holds the bytes of the copy it replaced:
    // a rewrite would leave that link a new file under the old name.
    const QString hold = vex::madeLinkHold(source, folder.fd, folder.name);
    if (!hold.isEmpty()) {
        ::close(in);
        if (held)
            *held = true;
        return fail(hold);
    }
    QFile f;
    // AutoCloseHandle hands the descriptor to `f`, so the later returns need no close of `in`.
    if (!f.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return fail(QStringLiteral("cannot read"));
    const QByteArray data = f.readAll();
    f.close();
    if (data.size() != st.st_size || be32(data, 0) != kFatMagic)
        return fail(QStringLiteral("not a universal binary"));
    const quint32 count = be32(data, 4);
    // The header takes 8 bytes and each table entry 20, so two slices need at least 48 bytes. This
    // check keeps the be32 reads in the loop inside the buffer.
    if (count == 0 || count > 64 || 8 + qint64(count) * 20 > data.size())
        return fail(QStringLiteral("not a universal binary"));
    QList<Slice> kept;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 at = 8 + qint64(i) * 20;
        const Slice s{be32(data, at), be32(data, at + 4), be32(data, at + 8), be32(data, at + 12), be32(data, at + 16)};
        // The sum is made in 64 bits so that a large offset plus size cannot wrap round and pass.
        // Unwanted slices are checked too.
        if (qint64(s.offset) + s.size > data.size() || s.align > 15)
            return fail(QStringLiteral("damaged universal binary"));
        if (wantedCpus.contains(s.cpu))
            kept.append(s);
    }
    if (kept.isEmpty())
        return fail(QStringLiteral("none of the wanted code"));

    QByteArray out;
    if (kept.size() == 1) {
        // A lone slice is written bare, without the universal header.
        out = data.mid(int(kept.first().offset), int(kept.first().size));
    } else {
        putBe32(out, kFatMagic);
        putBe32(out, quint32(kept.size()));
        qint64 at = 8 + qint64(kept.size()) * 20;
        QList<quint32> offsets;
        for (const Slice &s : kept) {
            const qint64 a = qint64(1) << s.align;
            // Rounds up to the slice's alignment, a power of two. With two slices and align 14,
            // the first starts at 48 rounded up to 16384; if it is 20000 bytes long, the second
            // moves from 36384 to 49152.
            at = (at + a - 1) / a * a;
            offsets.append(quint32(at));
            at += s.size;
        }
        for (int i = 0; i < kept.size(); ++i) {
            putBe32(out, kept[i].cpu);
            putBe32(out, kept[i].subtype);
            putBe32(out, offsets[i]);
            putBe32(out, kept[i].size);
            putBe32(out, kept[i].align);
        }
        for (int i = 0; i < kept.size(); ++i) {
            // Zero bytes fill the gap up to the offset already written in the table, so slices
            // must be appended in the same order.
            out.append(QByteArray(int(offsets[i] - out.size()), '\0'));
            out.append(data.mid(int(kept[i].offset), int(kept[i].size)));
        }
    }

    // A unique new name beside the binary: nothing of the user's is written over.
    QByteArray tmp;
    int fd = -1;
    for (int i = 0; i < 100 && fd < 0; ++i) {
        tmp = '.' + folder.name + "temp." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (tmp.size() > NAME_MAX)
            tmp = ".vexthin." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL makes a taken name fail with EEXIST, the one error that leads to another try. The
        // mask drops set-id bits and write permission for group and others.
        fd = ::openat(folder.fd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      st.st_mode & 0755);
        if (fd < 0 && errno != EEXIST)
            return fail(QString::fromLocal8Bit(strerror(errno)));
    }
    if (fd < 0)
        return fail(QStringLiteral("no free temporary name"));
    // A short write counts as failure, and fsync comes before the rename so the old file is not
    // replaced by data still unwritten.
    const bool written = ::write(fd, out.constData(), size_t(out.size())) == ssize_t(out.size()) && ::fsync(fd) == 0;
    ::close(fd);
    struct stat made, now;
    if (!written || ::fstatat(folder.fd, tmp.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0
        || made.st_size != out.size()) {
        ::unlinkat(folder.fd, tmp.constData(), 0);
        return fail(QStringLiteral("the thinned file could not be written"));
    }
    // Only over the very file that was read.
    if (::fstatat(folder.fd, folder.name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != st.st_dev
        || now.st_ino != st.st_ino) {
        ::unlinkat(folder.fd, tmp.constData(), 0);
        return fail(QStringLiteral("the binary was replaced meanwhile"));
    }
    if (::renameat(folder.fd, tmp.constData(), folder.fd, folder.name.constData()) != 0) {
        // Saved first because unlinkat may overwrite errno.
        const int e = errno;
        ::unlinkat(folder.fd, tmp.constData(), 0);
        return fail(QString::fromLocal8Bit(strerror(e)));
    }
    return true;
}

} // namespace universal
