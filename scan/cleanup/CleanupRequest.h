#pragma once
// Seams and shared state of the clean-up request of the results window.
#include "dialogs/QuarnelDir.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QWidget;

/// Set by a Yes in the "Remove Files" warning with "Don't ask me again."
/// ticked; lives as long as the program runs.
extern bool bNeverAsk;
/// The large-file root was checked when the re-check dialog was filled.
extern bool bAllLargeFilesSelected;

namespace cleanup {

/// The folder picker of the target folder for moved large files: the
/// folder chosen, or empty when the picker was cancelled. Tests replace it.
using FolderPicker = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
void setFolderPicker(FolderPicker picker);
QString pickFolder(QWidget *parent, const QString &caption, const QString &start);
/// "Open Directory" for moved large files, starting at "/home" under the
/// root (the user's home when there is none).
QString pickTargetFolder(QWidget *parent);

struct RemovalRun;
/// Prepares QuarnelDir in the folder `chosen` (see prepareQuarnelDir),
/// remembered in the user's state folder. That the one an earlier run
/// prepared there is gone goes into the run's notes unless the preparation
/// failed; then quarnelDirFailureNotice says it.
QuarnelDirResult prepareMoveTarget(const QString &chosen, const std::function<bool()> &askOverwrite,
                                   RemovalRun &run);

/// The three pieces of the warning's rich text; the size goes between the
/// first and the second.
QString warningTextBefore();
QString warningTextAfter();
QString warningTextEnd();
/// The "Remove Files" warning's whole text for a request of `bytes`.
QString warningText(qint64 bytes);

/// Which short removal confirmation a request gets: the first on the boot
/// volume or on another volume, or the one after "Don't ask me again.".
enum class Confirmation { BootVolume, OtherVolume, Repeat };
/// The confirmation's lines for a request of `bytes`, in the order of its
/// labels label_2, label and label_4.
QStringList confirmationLines(Confirmation which, qint64 bytes);
/// Writes `lines` into `labels`, one each, white in Helvetica Neue 12.
void writeConfirmation(const QList<QLabel *> &labels, const QStringList &lines);

} // namespace cleanup
