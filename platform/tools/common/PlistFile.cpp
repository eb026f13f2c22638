/*
 * Reads small files whole into memory and picks strings out of plists with libplist. readPlistFile
 * gets its bytes from readFileNoFollow and builds a tree from them, in which dictString looks up
 * one key. Failure at any stage comes out as false, nullptr or an empty string, and dictString
 * accepts a null tree.
 */
#include "platform/tools/common/PlistFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {

bool readFileNoFollow(const std::string &path, size_t cap, std::string *out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Checked on the open descriptor, so the answer is about the very file that is read, even if
    // the path is replaced meanwhile.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) <= cap;
    out->clear();
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out->append(buffer, size_t(n));
        ok = out->size() <= cap; // a file that grew while read
    }
    ::close(fd);
    return ok;
}

plist_t readPlistFile(const std::string &path, size_t cap)
{
    std::string data;
    if (!readFileNoFollow(path, cap, &data) || data.empty())
        return nullptr;
    plist_t root = nullptr;
    plist_from_memory(data.data(), uint32_t(data.size()), &root);
    return root;
}

std::string dictString(plist_t dict, const char *key)
{
    if (!dict || plist_get_node_type(dict) != PLIST_DICT)
        return std::string();
    const plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::string();
    char *value = nullptr;
    plist_get_string_val(node, &value);
    std::string text = value ? value : "";
    // libplist hands out a heap copy of the string, which the caller must free.
    std::free(value);
    return text;
}

} // namespace standin
