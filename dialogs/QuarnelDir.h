#pragma once
// The target folder of moved large files: "QuarnelDir" inside the folder the
// user chose, where no one else may move it; made (the user's, sticky, the
// group adding only in a team's sticky folder, no ACL of the chosen folder's)
// when missing. An existing one is used only when it is a real folder of the
// user's that no one else may change (or a sticky one), and only after a
// Yes; it is kept with every archive of earlier runs.
#include "platform/fileops/Move.h"

#include <QString>
#include <functional>

struct QuarnelDirResult {
    enum Outcome {
        Ready,    ///< the chosen folder holds QuarnelDir: new, or kept as it was after a Yes
        Declined, ///< an existing QuarnelDir was kept (No); nothing changed
        Failed    ///< it could not be made, or is not the user's to use; nothing is moved
    };
    Outcome outcome = Failed;
    /// QuarnelDir when Ready, as it is now: moves go into that very folder only.
    vex::TargetFolder target;
    QString reason; ///< why, when Failed
    /// The folder the user chose, links resolved where it could be found.
    QString chosen;
    /// A notice line when the QuarnelDir an earlier run prepared there is
    /// gone (whatever the outcome); empty otherwise.
    QString earlierGone;
};

/// Prepares chosen/QuarnelDir. `askOverwrite` is asked only when something of
/// that name exists and may be used: a folder that targetFolderRefusal takes
/// (kept with all it holds after a Yes; the archives of earlier runs stay and
/// new ones get free names beside them), or a file or link of the user's
/// (removed as what it is after a Yes, and a folder made in its place).
/// Anything else of that name (another user's, or a folder others may change)
/// fails without a question, and nothing changes. Everything acts through the
/// chosen folder opened once, without following a link at it; nothing is
/// made over a name taken meanwhile. The chosen folder itself is never used as
/// the target and its permissions are never changed. A chosen folder where
/// others could move QuarnelDir, or with a folder above it where they could
/// (openChosenFolder, up to the user's home), fails before anything.
/// With the user's state folder `journalFolder`, the folder prepared is
/// remembered there, and one an earlier run prepared that is gone is said.
QuarnelDirResult prepareQuarnelDir(const QString &chosenFolder, const std::function<bool()> &askOverwrite,
                                   const QString &journalFolder = QString());

/// The notice a caller shows when QuarnelDir could not be made or used in
/// the folder `chosen`: the sentence naming that folder, with the reason.
QString quarnelDirFailureText(const QString &chosen, const QString &reason);
/// The line that says the QuarnelDir at `path` an earlier run prepared is gone.
QString earlierQuarnelDirGoneLine(const QString &path);
/// The notice of a Failed preparation: quarnelDirFailureText and, when so,
/// the line that the earlier folder is gone.
QString quarnelDirFailureNotice(const QuarnelDirResult &r);
