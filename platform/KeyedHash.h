#pragma once
// Hashes of what a user's records name, for the indexes that find their
// entries: keyed once a process, so that no record can be written whose
// entries crowd one bucket, as they could under a hash anyone can compute.
#include <QString>
#include <QtEndian>

#include <cstring>

namespace vex {

/// SipHash-1-3 of the bytes added, under a key drawn once a process: the
/// rounds hash tables use against chosen keys, cheap enough for the indexes
/// a removal builds of a large record.
class KeyedHash
{
public:
    KeyedHash()
    {
        const quint64 *key = processKey();
        m_v[0] = 0x736f6d6570736575ull ^ key[0];
        m_v[1] = 0x646f72616e646f6dull ^ key[1];
        m_v[2] = 0x6c7967656e657261ull ^ key[0];
        m_v[3] = 0x7465646279746573ull ^ key[1];
    }
    void add(const void *data, size_t n)
    {
        const uchar *p = static_cast<const uchar *>(data);
        m_total += n;
        for (; n > 0 && m_have > 0; --n)
            take(*p++);
        for (; n >= 8; p += 8, n -= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            compress(qFromLittleEndian(w));
        }
        for (; n > 0; --n)
            take(*p++);
    }
    quint64 finish()
    {
        const quint64 last = (quint64(m_total) << 56) | m_word;
        compress(last);
        m_v[2] ^= 0xff;
        for (int i = 0; i < 3; ++i)
            round();
        return m_v[0] ^ m_v[1] ^ m_v[2] ^ m_v[3];
    }

private:
    static const quint64 *processKey();
    static quint64 rotl(quint64 x, int b) { return (x << b) | (x >> (64 - b)); }
    void round()
    {
        m_v[0] += m_v[1];
        m_v[1] = rotl(m_v[1], 13) ^ m_v[0];
        m_v[0] = rotl(m_v[0], 32);
        m_v[2] += m_v[3];
        m_v[3] = rotl(m_v[3], 16) ^ m_v[2];
        m_v[0] += m_v[3];
        m_v[3] = rotl(m_v[3], 21) ^ m_v[0];
        m_v[2] += m_v[1];
        m_v[1] = rotl(m_v[1], 17) ^ m_v[2];
        m_v[2] = rotl(m_v[2], 32);
    }
    void compress(quint64 m)
    {
        m_v[3] ^= m;
        round();
        m_v[0] ^= m;
    }
    void take(uchar b)
    {
        m_word |= quint64(b) << (8 * m_have);
        if (++m_have == 8) {
            compress(m_word);
            m_word = 0;
            m_have = 0;
        }
    }
    quint64 m_v[4];
    quint64 m_word = 0;
    int m_have = 0;
    size_t m_total = 0;
};

/// The keyed hash of `size` bytes.
quint64 keyedHash(const void *data, size_t size);
/// The keyed hash of a string's characters.
inline quint64 keyedHash(const QChar *text, int size)
{
    return keyedHash(static_cast<const void *>(text), size_t(size) * sizeof(QChar));
}
inline quint64 keyedHash(const QString &text) { return keyedHash(text.constData(), text.size()); }

} // namespace vex
