/*
 * Builds names from a prefix and ten characters of a-z and 0-9, drawn at random or from a key's
 * SHA-256, and tests whether a name has that form.
 */
#include "platform/TemporaryNames.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cstring>

namespace vex {

namespace {

// The 36 in both makers is this length, and hasTemporaryForm accepts just these characters: change
// them together.
const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

QByteArray temporaryName(const char *prefix)
{
    QByteArray name(prefix);
    for (int i = 0; i < kRandomChars; ++i)
        name += kChars[QRandomGenerator::global()->bounded(36)];
    return name;
}

QByteArray temporaryNameFor(const char *prefix, const QByteArray &key)
{
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    QByteArray name(prefix);
    // A digest has 32 bytes, enough for the ten read; a byte of 200 gives 200 % 36 = 20, 'u'.
    for (int i = 0; i < kRandomChars; ++i)
        name += kChars[uchar(digest[i]) % 36];
    return name;
}

bool hasTemporaryForm(const QByteArray &name, const char *prefix, bool libzipSuffix)
{
    const int p = int(std::strlen(prefix));
    if (!name.startsWith(prefix) || name.size() < p + kRandomChars)
        return false;
    for (int i = p; i < p + kRandomChars; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    if (name.size() == p + kRandomChars)
        return true;
    // The name is longer than prefix and ten characters here, so the separator can be read; 1 to
    // 16 letters or digits must follow it.
    const QByteArray rest = name.mid(p + kRandomChars + 1);
    if (!libzipSuffix || name[p + kRandomChars] != '.' || rest.isEmpty() || rest.size() > 16)
        return false;
    for (const char c : rest)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool isTemporaryName(const QByteArray &name)
{
    return hasTemporaryForm(name, kLinkPrefix, false) || hasTemporaryForm(name, kZipPrefix, true)
        || hasTemporaryForm(name, kGonePrefix, false);
}

} // namespace vex
