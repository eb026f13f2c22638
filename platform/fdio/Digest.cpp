/*
 * Takes a seeded running digest of bytes in memory and judges by it whether an open file still
 * holds recorded content. holdsDigest checks kind and size first, feeds the file to a Digester in
 * chunks of up to 64 KiB, and looks at the size again before it compares.
 */
#include "platform/fdio/Digest.h"

#include "platform/fdio/FileIo.h"

#include <xxhash.h>

#include <vector>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace vex {

struct Digester::State {
    XXH3_state_t *s = XXH3_createState();
    ~State() { XXH3_freeState(s); }
};

Digester::Digester(quint64 seed) : m_state(new State)
{
    XXH3_128bits_reset_withSeed(m_state->s, seed);
}

Digester::~Digester() = default;

void Digester::add(const char *bytes, size_t size) { XXH3_128bits_update(m_state->s, bytes, size); }

QByteArray Digester::value() const
{
    // The canonical form has a fixed byte order, so a recorded digest compares equal whatever the
    // machine's own order.
    XXH128_canonical_t c;
    XXH128_canonicalFromHash(&c, XXH3_128bits_digest(m_state->s));
    return QByteArray(reinterpret_cast<const char *>(c.digest), int(sizeof c.digest));
}

Holds holdsDigest(int fd, qint64 size, const QByteArray &digest, quint64 seed, const std::function<bool()> &goOn)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Holds::Unknown;
    if (st.st_size != size)
        return Holds::Other;
    static constexpr size_t kChunk = 1 << 16;
    std::vector<char> buf(kChunk);
    Digester d(seed);
    for (qint64 at = 0; at < size;) {
        if (!goOn())
            return Holds::Unknown;
        // pread leaves the descriptor's own position alone, and the count is capped at what
        // remains of `size`, so bytes appended meanwhile are not digested.
        const ssize_t n = ::pread(fd, buf.data(), size_t(qMin<qint64>(qint64(kChunk), size - at)), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Holds::Unknown;
        // Cut short meanwhile: other bytes than the step's.
        if (n == 0)
            return Holds::Other;
        d.add(buf.data(), size_t(n));
        at += n;
    }
    // Grown meanwhile: more than the step's bytes.
    if (::fstat(fd, &st) != 0 || st.st_size != size)
        return Holds::Other;
    return d.value() == digest ? Holds::Same : Holds::Other;
}

} // namespace vex
