#pragma once
// The global lists of scan results are owned by the category modules that
// fill them; each registers how to test and free its lists, so clearing a
// scan and leaving the program free every one of them in one place.
#include <QString>

#include <functional>

namespace resultlists {

struct Entry
{
    QString name;                 ///< for diagnostics, e.g. "pLargeFileStart"
    std::function<bool()> holds;  ///< true while the list holds anything
    std::function<void()> free;   ///< frees every record; head and tail null
};

/// Adds a list; lists are tested and freed in the order registered. A second
/// entry of the same name replaces the first.
void add(const Entry &entry);
/// True when any registered list holds results.
bool anyHeld();
/// Frees every registered list.
void freeAll();

} // namespace resultlists
