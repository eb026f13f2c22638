#pragma once
// What a link step cut short left in the folder of its link: the link it made
// at its temporary name, or the copy its swap took out (a program may have
// written into it since). Found by the name its entry of the record of links
// made holds, and judged by its bytes, never by its name's form.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <sys/types.h>

namespace vex {

/// How a step that is over ended, as its link's place and what it left show.
struct StepEnd {
    enum Kind {
        InDoubt,   ///< not to be told now (a program has a file open to write, a folder cannot be reached)
        Linked,    ///< its link stands at its place; nothing of the step is left beside it
        NotLinked, ///< no link of the step's stands at its place; nothing of the step is left hidden
    };
    Kind kind = InDoubt;
    dev_t linkDev = 0; ///< the link, when Linked
    ino_t linkIno = 0;
};

/// Settles what the link step of `link` (leading to `target`) left at the
/// temporary name `left` of the link's folder, once the step is over. The
/// copy left there goes only when its bytes equal the kept file's, read under
/// leases on both; otherwise it goes back to its name in place of the step's
/// link while that name still holds the link (the newest bytes win), or
/// stays beside the name under a visible one (told by takeLeftCopyNotes).
/// A link of the step's left there goes. With an empty `left` (a step of an
/// earlier version) only its link's place is looked at. Acts with the rights
/// the caller holds (the user `uid`'s), through the link's folder reached
/// from the root without passing a link.
StepEnd settleStepLeft(const QString &link, const QString &target, const QByteArray &left, uid_t uid);

/// A copy a settling put back into sight: where it is now, and why.
struct LeftCopyNote {
    QString path;
    QString why;
};

/// The copies put back into sight in this process since last asked, for the
/// notice that ends the run which settled them.
QVector<LeftCopyNote> takeLeftCopyNotes();

} // namespace vex
