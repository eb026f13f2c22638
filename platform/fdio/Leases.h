#pragma once
// Read leases: the kernel's word that no program has a file open for
// writing or mapped writable, broken (and the writer made to wait for the
// holder) as soon as one opens it so. What the link step compares, and what
// the settling of a step cut short compares, is read under them.
#include <QString>

#include <functional>

#include <sys/types.h>

namespace vex {

/// Opening a file failed as another program holds a lease on it.
bool heldByAnother(int err);

class Digester;

/// Whether the two open files hold the same bytes; false as well once
/// `goOn` says no (asked between chunks). The bytes read are added to
/// `digest` when given.
bool sameContentFd(int fa, int fb, const std::function<bool()> &goOn, Digester *digest = nullptr);

/// A read lease on a file open read-only, for the time of a step: had only
/// while no program has the file open for writing or mapped writable, and
/// broken as soon as one opens it so (that program then waits for it, until
/// the step ends). Ends as its descriptor closes.
class ReadLease
{
public:
    /// Empty when held; otherwise why the file is to stay (`kept`: said of
    /// the kept copy).
    QString take(int fd, bool kept);
    /// Still held: no program has opened the file for writing since.
    bool held() const;
    /// Still held and no program is opening the file to write: asked anew,
    /// it is refused while any opener to write is counted, even one whose
    /// open has not reached the lease yet (held for a moment by an
    /// on-access scanner), which held() cannot see. With the owner's
    /// rights, as it was taken.
    bool reasked(uid_t owner) const;
    /// Let go at once, so that a program waiting to write goes on.
    void letGo(uid_t owner);
    static QString inUse(bool kept);

private:
    int m_fd = -1;
};

} // namespace vex
