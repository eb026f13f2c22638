#pragma once
// Removal of the language folders behind the checked rows of the languages
// tree, in the GUI thread, before the removal worker takes the other items.
#include "platform/fileops/FileOps.h"

#include <QList>
#include <QSet>
#include <QVector>
#include <QStringList>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace cleanup {

struct LanguageFolders {
    /// Every folder found of a language (by-language layout).
    std::function<QStringList(const QString &language)> ofLanguage;
    /// The folders of a language inside one application (by-application layout).
    std::function<QStringList(const QString &language, const QString &application)> ofApplication;
    /// The entry row a folder of the by-language layout belongs to: its
    /// application, or the folder itself outside any bundle. Unset: each
    /// folder is an entry of its own.
    std::function<QString(const QString &folder)> entryOf;
    /// The language a folder name spells; empty when it spells none.
    std::function<QString(const QString &path)> lprojName;
    /// The host folders the language search walked.
    QStringList searchRoots;
    /// Progress: the status line of a folder, and one step per row acted on.
    std::function<void(const QString &status)> status;
    std::function<void()> step;
    /// Told of what the disk gained by each removal (also one that left
    /// part of its folder), and of each folder that went.
    std::function<void(qint64 bytes)> freed;
    std::function<void(const QString &folder)> removed;
    /// Told of each entry row every folder of which was gone before the run
    /// came to it: its row goes, but it is no item this run removed.
    std::function<void(QTreeWidgetItem *entry)> goneBefore;
};

/// The application a folder belongs to for the status line: the last
/// component before the first "/Contents" (the whole path without one).
QString ApplicationOfFolder(const QString &path);

/// Empty when `path` may be removed as a language folder: it is a folder or a
/// link (removed as the link), its name spells a language, and it lies inside
/// one of the search roots. Otherwise why not.
QString RefuseLanguageFolder(const QString &path, const LanguageFolders &folders);

/// Empty when everything the folder `path` holds can be removed, by the look
/// the archive move takes too (vex::lookWhole): no file or folder in it
/// carries the immutable or append-only flag, no folder in it (nor the folder
/// itself) is another mount, a bind mount of the same file system included,
/// the folder that holds it and every folder in it that holds anything can be
/// written and keep no entry of another user sticky. Otherwise what stands in
/// the way. Reached the way a removal reaches it; links are never followed.
QString RemovalBlocker(const QString &path);

/// The folders of one entry that a clean-up removes together: all or none.
struct LanguageUnit
{
    QStringList folders;
    QString application;        ///< for the status line; null: from each folder
    bool firstOfRow = false;    ///< the checked row's progress step comes before it
    /// The entry rows that stand for these folders (unchecking them keeps
    /// the folders), and their own folders.
    QList<QTreeWidgetItem *> entries;
    QStringList entryFolders;
};

/// What the checked rows remove, in the order RemoveCheckedLanguageFolders
/// takes it: in the by-language layout a fully checked language stands for
/// all its folders, entry by entry, and a checked entry row under a partly
/// checked language for the folders of that language it stands for; in the
/// by-application layout a checked entry for its application's folders of
/// its language. A checked row with no folders gives one empty unit.
QVector<LanguageUnit> CheckedLanguageUnits(QTreeWidget *tree, const LanguageFolders &folders);

/// Removes the folders of the checked rows, stopping at the removal stop
/// flag between rows. In the by-language layout a fully checked language
/// removes all its folders and a checked entry row under a partly checked
/// language the folders of that language it stands for. The folders of one
/// entry row go all, or none when one of them may not or holds something
/// that cannot go. Returns the folders that are still there afterwards, and
/// the folder of every entry row whose folders are not all gone. When the
/// folders of a row still went only in part, `partly` gets one line that
/// says which went and which stayed. A file of them that a made link led
/// to goes into `givenBack`, for the notice (vex::heldNotice).
QSet<QString> RemoveCheckedLanguageFolders(QTreeWidget *tree, const LanguageFolders &folders,
                                           QStringList *partly = nullptr,
                                           QVector<vex::GivenBack> *givenBack = nullptr);

} // namespace cleanup
