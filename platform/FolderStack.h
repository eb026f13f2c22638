#pragma once
// The open folders of a depth-first walk, with only the deepest few kept open,
// so a tree of any depth needs a bounded number of descriptors. A folder that
// was closed is reached again through ".." of its child, and only when it is
// still the very folder that was left (same device and inode).
#include <sys/types.h>
#include <vector>

namespace vex {

class FolderStack
{
public:
    explicit FolderStack(int keepOpen = 16);
    ~FolderStack();
    FolderStack(const FolderStack &) = delete;
    FolderStack &operator=(const FolderStack &) = delete;

    /// Takes the open folder `fd` as the new deepest folder. False (and `fd`
    /// closed) when it cannot be looked at.
    bool push(int fd);
    /// The descriptor of the deepest folder; -1 when the stack is empty.
    int top() const;
    /// Device and inode of the deepest folder.
    dev_t topDevice() const;
    /// Closes the deepest folder. False when its parent had to be opened again
    /// and is no longer where it was (moved or replaced): the walk must end.
    bool pop();
    bool empty() const { return m_frames.empty(); }
    size_t depth() const { return m_frames.size(); }

private:
    struct Frame
    {
        int fd;
        dev_t dev;
        ino_t ino;
    };
    std::vector<Frame> m_frames;
    size_t m_keepOpen;
};

} // namespace vex
