#pragma once
// The record of links made, read for the results window off its thread: a
// reading settles what a link step cut short left, and that may compare
// files of any size under the record's lock.
#include <QFuture>
#include <QStringList>

namespace selection {

/// The files this user's made links may lead to (every entry's target, its
/// link moved or not), read on a thread of the pool. The reading holds
/// nothing of the caller's: a window that goes meanwhile only drops its
/// future.
QFuture<QStringList> readLinkTargets();

} // namespace selection
