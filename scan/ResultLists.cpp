#include "scan/ResultLists.h"

#include <QVector>

namespace resultlists {

namespace {
QVector<Entry> &entries()
{
    static QVector<Entry> list;
    return list;
}
} // namespace

void add(const Entry &entry)
{
    for (Entry &e : entries()) {
        if (e.name == entry.name) {
            e = entry;
            return;
        }
    }
    entries().append(entry);
}

bool anyHeld()
{
    for (const Entry &e : entries()) {
        if (e.holds && e.holds())
            return true;
    }
    return false;
}

void freeAll()
{
    for (const Entry &e : entries()) {
        if (e.free)
            e.free();
    }
}

} // namespace resultlists
