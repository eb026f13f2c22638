#pragma once
// The target folder of moved large files: "QuarnelDir" inside the folder the
// user chose, emptied and made afresh (mode 0775 and the sticky bit, so only
// an archive's owner can remove or rename it) only after a Yes.
#include <QString>
#include <functional>

struct QuarnelDirResult {
    enum Outcome {
        Ready,    ///< folder holds the new, empty QuarnelDir
        Declined, ///< an existing QuarnelDir was kept (No); nothing changed
        Failed    ///< it could not be emptied or made; nothing is moved
    };
    Outcome outcome = Failed;
    QString folder; ///< absolute path of QuarnelDir when Ready
    QString reason; ///< why, when Failed
};

/// Prepares chosen/QuarnelDir. `askOverwrite` is asked only when something of
/// that name exists. Removal goes through the file-operations module, so a
/// link named QuarnelDir is removed as a link and links inside are never
/// followed. The chosen folder itself is never used as the target and its
/// permissions are never changed.
QuarnelDirResult prepareQuarnelDir(const QString &chosenFolder, const std::function<bool()> &askOverwrite);

/// The notice a caller shows when the folder could not be made.
QString quarnelDirFailureText();
