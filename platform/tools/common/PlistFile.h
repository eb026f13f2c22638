#pragma once
// Plist files for the stand-ins that read them, in plain C++ and libplist:
// read without following a link, from a regular file of bounded size.
#include <plist/plist.h>

#include <string>

namespace standin {

/// The bytes of the regular file at `path`, opened without following a link
/// and without waiting on a FIFO; false when it is missing, not a regular
/// file or larger than `cap` bytes.
bool readFileNoFollow(const std::string &path, size_t cap, std::string *out);
/// The plist (XML or binary) at `path`, read as above; nullptr when there is
/// none. The caller frees it with plist_free.
plist_t readPlistFile(const std::string &path, size_t cap = 1 << 20);
/// The string under `key` of a dictionary; "" when there is none.
std::string dictString(plist_t dict, const char *key);

} // namespace standin
