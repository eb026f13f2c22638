#pragma once
// The digest of the bytes a link step compared, put on record before its
// swap: what the step left is later judged against them, never against the
// other file, since two files that differ never say which of them changed.
#include <QByteArray>

#include <functional>
#include <memory>

namespace vex {

/// XXH3-128 under a seed of the step's own (drawn at random, kept in the
/// user's own record), so that no one who cannot read that record can make
/// other bytes read the same; fast enough to take as the compare reads.
class Digester
{
public:
    explicit Digester(quint64 seed);
    ~Digester();
    Digester(const Digester &) = delete;
    Digester &operator=(const Digester &) = delete;
    void add(const char *bytes, size_t size);
    /// The 16 bytes of the digest of all that was added.
    QByteArray value() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

enum class Holds { Same, Other, Unknown };

/// Whether the open file `fd` holds exactly the `size` bytes of `digest`
/// (under `seed`): a file of another size is Other without a byte read, so a
/// look never reads more than the step compared. Unknown when a read fails
/// or `goOn` says no (asked between chunks).
Holds holdsDigest(int fd, qint64 size, const QByteArray &digest, quint64 seed, const std::function<bool()> &goOn);

} // namespace vex
