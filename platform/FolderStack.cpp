/*
 * Keeps one frame for each folder on the walk's path, holding its descriptor and the device and
 * inode read at push(). push() closes the frame that slides out of the window and marks it -1;
 * pop() reopens such a parent through the child. The stack owns each descriptor given to it.
 */
#include "platform/FolderStack.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

FolderStack::FolderStack(int keepOpen)
    : m_keepOpen(size_t(keepOpen < 2 ? 2 : keepOpen))
{
}

FolderStack::~FolderStack()
{
    for (const Frame &f : m_frames) {
        if (f.fd >= 0)
            ::close(f.fd);
    }
}

bool FolderStack::push(int fd)
{
    struct stat st;
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    m_frames.push_back({fd, st.st_dev, st.st_ino});
    // Close the folder that has just left the open window.
    if (m_frames.size() > m_keepOpen) {
        // With m_keepOpen 16, the 17th push closes index 0; after pops this frame may already be
        // -1.
        Frame &old = m_frames[m_frames.size() - 1 - m_keepOpen];
        if (old.fd >= 0) {
            ::close(old.fd);
            old.fd = -1;
        }
    }
    return true;
}

int FolderStack::top() const
{
    return m_frames.empty() ? -1 : m_frames.back().fd;
}

dev_t FolderStack::topDevice() const
{
    return m_frames.empty() ? dev_t(0) : m_frames.back().dev;
}

bool FolderStack::pop()
{
    if (m_frames.empty())
        return true;
    Frame child = m_frames.back();
    m_frames.pop_back();
    bool ok = true;
    if (!m_frames.empty() && m_frames.back().fd < 0) {
        Frame &parent = m_frames.back();
        // Needs the child's descriptor, so the child is closed only after this.
        const int fd = child.fd >= 0 ? ::openat(child.fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == parent.dev && st.st_ino == parent.ino) {
            parent.fd = fd;
        } else {
            if (fd >= 0)
                ::close(fd);
            ok = false;
        }
    }
    if (child.fd >= 0)
        ::close(child.fd);
    if (!ok) {
        // Nothing above can be trusted any more: give every folder up.
        for (const Frame &f : m_frames) {
            if (f.fd >= 0)
                ::close(f.fd);
        }
        // Now top() gives -1 and a further pop() returns true: this one false is the only sign of
        // failure.
        m_frames.clear();
    }
    return ok;
}

} // namespace vex
