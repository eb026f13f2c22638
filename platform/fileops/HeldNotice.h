#pragma once
// What a notice says of what a removal left: each reason once, with the
// items or files it holds under it, for every window that removes (the
// clean-up, the Trash, the uninstallers).
#include "platform/fileops/FileOps.h"

#include <QStringList>
#include <QVector>

namespace vex {

/// An item a run left, whole or in part, for a reason of its own, and what
/// was not done to it.
struct LeftItem {
    enum Act { Removal, Move, Link };
    QString path;
    QString reason;
    Act act = Removal;
};

/// The lines for `items` and `files`, in the interface language: a heading
/// per reason (how many, what was not done, and why), then a line per item
/// or file by its place as the program shows it (shownPath). The items left come first, then the files that went back,
/// then those that stay beside the link they could not go back to, then the
/// others that stay, each reason in the order first met. At most
/// `perReason` lines under a heading; a line says how many more.
QStringList heldNotice(const QVector<GivenBack> &files, const QVector<LeftItem> &items = {}, int perReason = 20);

/// What a run that removes tells at its end.
struct Told {
    QVector<GivenBack> files;
    QVector<LeftItem> items;
    /// Takes in the report of removing `path`: the files made links led to,
    /// and the item itself when it stayed for a reason of its own.
    void add(const QString &path, const RemoveReport &r);
    bool isEmpty() const { return files.isEmpty() && items.isEmpty(); }
    QStringList lines() const { return heldNotice(files, items); }
};

/// The copies that settling a link step cut short put back into sight in
/// this process since last asked, as files that stay, each with why: for
/// the notice of the run that settled them.
QVector<GivenBack> settledLeftCopies();

/// True when `r` left its item for files held in it alone: heldNotice of
/// its givenBack says why, and no other line needs to.
bool leftForHeldFiles(const RemoveReport &r);

} // namespace vex
