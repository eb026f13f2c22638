#pragma once
// What a link step cut short left in the folder of its link: the link it made
// at its temporary name, or the copy its swap took out (a program may have
// written into it since). Found by the name its entry of the record of links
// made holds, and judged against the bytes the step compared, on record
// before its swap, never by its name's form.
#include "platform/LinkRecords.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <sys/types.h>

namespace vex {

/// How a step that is over ended, as its entry and what it left show.
struct StepEnd {
    enum Kind {
        InDoubt,   ///< not to be told now (a program has a file open to write, a folder cannot be reached, a stop)
        Linked,    ///< its link was swapped in: known by itself wherever it is now; nothing of the step is left hidden
        NotLinked, ///< no link of the step's took the copy's place; nothing of the step is left hidden
    };
    Kind kind = InDoubt;
    dev_t linkDev = 0; ///< the link, when Linked
    ino_t linkIno = 0;
};

/// Settles what the link step of `step` (an entry of the record) left at its
/// temporary name, once the step is over, with the rights of the user `uid`
/// (which the caller holds), through the link's folder reached from the root
/// without passing a link. Only her regular files are read, never more
/// bytes than the step compared, and a stop ends the look (runStopAsked).
/// The copy left there:
/// - holding the compared bytes, goes while the step's link stands at its
///   name or the kept file still holds them; else it comes back in sight;
/// - written since, takes its name back from the step's link in one
///   exchange while the link reads the compared bytes or nothing (the
///   newest bytes win); else it stays in sight beside its name.
/// What comes back into sight is told by takeLeftCopyNotes. A link of the
/// step's left there goes.
StepEnd settleStepLeft(const MadeLink &step, uid_t uid);

/// A copy a settling put back into sight: where it is now, and why.
struct LeftCopyNote {
    QString path;
    QString why;
};

/// The copies put back into sight in this process since last asked, for the
/// notice that ends the run which settled them.
QVector<LeftCopyNote> takeLeftCopyNotes();

} // namespace vex
