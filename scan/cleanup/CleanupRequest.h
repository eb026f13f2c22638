#pragma once
// Seams and shared state of the clean-up request of the results window.
#include <QString>

#include <functional>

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

/// The three pieces of the warning's rich text; the size goes between the
/// first and the second.
QString warningTextBefore();
QString warningTextAfter();
QString warningTextEnd();

} // namespace cleanup
