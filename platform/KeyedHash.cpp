/*
 * Draws the process key and hashes a whole buffer in one call.
 */
#include "platform/KeyedHash.h"

#include <QRandomGenerator>

namespace vex {

const quint64 *KeyedHash::processKey()
{
    // A local static is initialised once, even when threads race here.
    static const quint64 key[2] = {QRandomGenerator::system()->generate64(), QRandomGenerator::system()->generate64()};
    return key;
}

quint64 keyedHash(const void *data, size_t size)
{
    KeyedHash h;
    h.add(data, size);
    return h.finish();
}

} // namespace vex
