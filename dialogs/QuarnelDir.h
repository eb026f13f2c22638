#pragma once
// The target folder of moved large files: "QuarnelDir" inside the folder the
// user chose, made (mode 0775 and the sticky bit, so only an archive's owner
// can remove or rename it) when missing; an existing one is used only after a
// Yes, and kept with every archive of earlier runs in it.
#include <QString>
#include <functional>

struct QuarnelDirResult {
    enum Outcome {
        Ready,    ///< folder holds QuarnelDir: new, or kept as it was after a Yes
        Declined, ///< an existing QuarnelDir was kept (No); nothing changed
        Failed    ///< it could not be made; nothing is moved
    };
    Outcome outcome = Failed;
    QString folder; ///< absolute path of QuarnelDir when Ready
    QString reason; ///< why, when Failed
};

/// Prepares chosen/QuarnelDir. `askOverwrite` is asked only when something of
/// that name exists. After a Yes an existing folder is taken with all it holds
/// (the archives of earlier runs stay; new ones get free names beside them),
/// while a file or a link of that name is removed as what it is and a folder
/// made in its place. Everything acts through the chosen folder opened once,
/// without following a link at it; nothing is made over a name taken
/// meanwhile. The chosen folder itself is never used as the target and its
/// permissions are never changed.
QuarnelDirResult prepareQuarnelDir(const QString &chosenFolder, const std::function<bool()> &askOverwrite);

/// The notice a caller shows when the folder could not be made.
QString quarnelDirFailureText();
