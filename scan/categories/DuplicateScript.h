#pragma once
// The duplicate finder: a Perl program written afresh for every scan. It
// walks the folders it is given, leaves out what the skip tests name, groups
// the remaining files (by attributes in the quick mode, by content in the
// strict one) and prints each group as a record of the size its files had
// when grouped, then its paths, then a line of 80 "-", every item ended by a
// NUL byte.
#include <QByteArray>
#include <QString>

namespace dupscript {

enum class Grouping { Attributes, Content };

struct Variant
{
    Grouping grouping = Grouping::Content;
    bool withApps = false;   ///< applications take part (fewer skip tests)
    bool bootVolume = false; ///< adds the Volumes skip
};

/// The program text; `minimumSize` is the smallest size in bytes that takes
/// part (written as decimal digits). The strict program shares the walk and
/// the reading of large searches out to `workers` processes (DefaultWorkers()
/// when not positive; 1 walks and reads everything in one process), started
/// once its walk finds that the tree likely holds `poolFrom` entries
/// (PoolFrom when not positive): a smaller tree is searched by one process.
QByteArray Script(const Variant &variant, qint64 minimumSize, int workers = 0, int poolFrom = 0);

/// The entries of a tree that pay for the strict program's workers: below
/// that, starting them costs more than they save.
constexpr int PoolFrom = 10000;

/// The worker processes a strict search uses on this machine: one per
/// processor, at most eight.
int DefaultWorkers();

/// The variant the scan type and the application setting choose: "1" is the
/// quick mode, any other text the strict one.
Variant ChooseVariant(const QString &scanType, bool doNotScanApp, bool bootVolume);

/// The separator line (80 "-").
QByteArray GroupEnd();

/// The size in bytes a group's opening record gives: "=" and decimal digits,
/// which no path (always absolute) and no message of the interpreter is.
/// -1 for any other record.
qint64 GroupSize(const QByteArray &record);

} // namespace dupscript
