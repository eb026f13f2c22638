#pragma once
// Builders of small disk images for the reader tests: Apple Partition Maps
// (both layouts), MBR with an extended chain, GUID tables, HFS headers.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace diskimg {

inline void be16(QByteArray &b, qint64 off, quint16 v) { qToBigEndian(v, b.data() + off); }
inline void be32(QByteArray &b, qint64 off, quint32 v) { qToBigEndian(v, b.data() + off); }
inline void le32(QByteArray &b, qint64 off, quint32 v) { qToLittleEndian(v, b.data() + off); }
inline void le64(QByteArray &b, qint64 off, quint64 v) { qToLittleEndian(v, b.data() + off); }
inline void text(QByteArray &b, qint64 off, const QByteArray &t) { memcpy(b.data() + off, t.constData(), size_t(t.size())); }
inline void ensure(QByteArray &b, qint64 size) { if (b.size() < size) b.append(QByteArray(int(size - b.size()), '\0')); }

/// One Apple Partition Map entry at byte offset off.
inline void apmEntry(QByteArray &b, qint64 off, quint32 count, quint32 start, quint32 blocks,
                     const QByteArray &name, const QByteArray &type)
{
    ensure(b, off + 512);
    text(b, off, "PM");
    be32(b, off + 0x04, count);
    be32(b, off + 0x08, start);
    be32(b, off + 0x0C, blocks);
    text(b, off + 0x10, name.left(32));
    text(b, off + 0x30, type.left(32));
}

/// An HFS Plus ("H+") or HFSX ("HX") volume header at the volume's sector 2.
inline void hfsPlusHeader(QByteArray &b, qint64 volumeStartByte, const char sig[2], quint32 blockSize, quint32 totalBlocks)
{
    const qint64 off = volumeStartByte + 1024;
    ensure(b, off + 512);
    b[int(off)] = sig[0];
    b[int(off + 1)] = sig[1];
    be32(b, off + 0x28, blockSize);
    be32(b, off + 0x2C, totalBlocks);
}

/// An HFS Master Directory Block; embedStart >= 0 makes it a wrapper.
inline void hfsMdb(QByteArray &b, qint64 volumeStartByte, const QByteArray &name, quint32 alBlkSiz, quint16 alBlSt,
                   int embedStart = -1)
{
    const qint64 off = volumeStartByte + 1024;
    ensure(b, off + 512);
    text(b, off, "BD");
    be32(b, off + 0x14, alBlkSiz);
    be16(b, off + 0x1C, alBlSt);
    b[int(off + 0x24)] = char(name.size());
    text(b, off + 0x25, name.left(27));
    if (embedStart >= 0) {
        text(b, off + 0x7C, "H+");
        be16(b, off + 0x7E, quint16(embedStart));
    }
}

/// A partition table entry of an MBR or EBR sector.
inline void mbrEntry(QByteArray &b, qint64 sectorByte, int index, quint8 type, quint32 first, quint32 count)
{
    ensure(b, sectorByte + 512);
    const qint64 e = sectorByte + 0x1BE + index * 16;
    b[int(e + 4)] = char(type);
    le32(b, e + 8, first);
    le32(b, e + 12, count);
    b[int(sectorByte + 0x1FE)] = char(0x55);
    b[int(sectorByte + 0x1FF)] = char(0xAA);
}

/// GUID type bytes as stored (first three groups little-endian).
inline QByteArray guid(const char *textForm)
{
    const QByteArray hex = QByteArray(textForm).replace("-", "");
    QByteArray raw = QByteArray::fromHex(hex);
    std::reverse(raw.begin(), raw.begin() + 4);
    std::reverse(raw.begin() + 4, raw.begin() + 6);
    std::reverse(raw.begin() + 6, raw.begin() + 8);
    return raw;
}
constexpr const char *kEfi = "C12A7328-F81F-11D2-BA4B-00A0C93EC93B";
constexpr const char *kHfsPlus = "48465300-0000-11AA-AA11-00306543ECAC";
constexpr const char *kBasic = "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7";
constexpr const char *kCoreStorage = "53746F72-6167-11AA-AA11-00306543ECAC";
constexpr const char *kApfs = "7C3457EF-0000-11AA-AA11-00306543ECAC";
constexpr const char *kLinux = "0FC63DAF-8483-4772-8E79-3D69D8477DE4";

/// Protective MBR and GPT header on 512-byte sectors.
inline void gptHeader(QByteArray &b)
{
    mbrEntry(b, 0, 0, 0xEE, 1, 0xFFFFFFFF);
    ensure(b, 34 * 512);
    text(b, 512, "EFI PART");
}

inline void gptEntry(QByteArray &b, int index, const char *type, quint64 first, quint64 last, const QString &name,
                     const QByteArray &unique = QByteArray(16, '\x11'))
{
    const qint64 e = 1024 + qint64(index) * 128;
    ensure(b, e + 128);
    text(b, e, guid(type));
    text(b, e + 0x10, unique);
    le64(b, e + 0x20, first);
    le64(b, e + 0x28, last);
    for (int i = 0; i < name.size() && i < 36; ++i) {
        b[int(e + 0x38 + i * 2)] = char(name.at(i).unicode() & 0xFF);
        b[int(e + 0x39 + i * 2)] = char(name.at(i).unicode() >> 8);
    }
}

inline bool writeFile(const QString &path, const QByteArray &data, qint64 sparseSize = 0)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(data);
    if (sparseSize > data.size())
        f.resize(sparseSize);
    return true;
}

} // namespace diskimg
