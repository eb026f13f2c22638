#pragma once
// Thinning of universal (multi-architecture) executables: the code of the
// wanted processors is kept, the rest dropped.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace universal {

constexpr quint32 kCpuI386 = 7;
constexpr quint32 kCpuX86_64 = 0x01000007;
constexpr quint32 kCpuPpc = 18;

/// True when a line of the architecture report names 64-bit Intel code: the
/// line split at ":" without empty parts, its last part holding "x86_64".
bool ReportNamesX86_64(const QStringList &reportLines);

/// Writes the slices of `source` for the wanted processors into a new file
/// beside it (a unique name, never an existing file), then renames it over
/// `source`. One slice gives a thin file, several a smaller universal file.
/// False, with `source` untouched, when it is no universal binary, holds none
/// of the wanted code, a link a clean-up made may lead to it (`held`; the
/// reason in `error`), or anything fails. Acts through the binary's folder
/// opened from the root without passing a link.
bool ThinInPlace(const QString &source, const QList<quint32> &wantedCpus, QString *error = nullptr,
                 bool *held = nullptr);

} // namespace universal
