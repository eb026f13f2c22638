#pragma once
#include <functional>
// The worker behind "Empty Trash": removes the user's Trash entries (and, for
// the task mode, the user's own Trash folders of the mounted volumes) and then
// says so.
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"

#include <QMap>
#include <QVector>
#include <QStringList>
#include <QThread>

/// The running user's Trash folder of each mounted volume
/// ("/Volumes/<name>/.Trashes/<uid>"), rebuilt by every task-mode run.
extern QStringList strVolNameList;
/// Ignore-list items (key) of the task-mode worker; only ever added to.
extern QMap<QString, QString> m_FileIgnoreFileList;

/// The running user's (real uid) Trash folder of `volume`:
/// "<volume>/.Trashes/<uid>", in the same spelling as `volume`.
QString ownVolumeTrash(const QString &volume);
/// Removes every entry of a volume's Trash folder (a host path), each as a
/// link where it is one; the folder itself stays. A link on the way from the
/// root refuses the removal, so nothing a link leads to goes. What stays is
/// added to `told` and its entries to `notRemoved`, when given.
void emptyVolumeTrashFolder(const QString &folder, vex::Told *told = nullptr, QStringList *notRemoved = nullptr,
                            const std::function<bool()> &stopBetween = {});

class QTrashEmptyThread : public QThread
{
    Q_OBJECT
public:
    /// The task mode's worker: the user's Trash folders of the volumes, then
    /// the user's Trash without the entries that the ignore list names.
    explicit QTrashEmptyThread(QObject *parent = nullptr);

    /// Lists the folder `trashPath` itself (hidden entries included) and returns
    /// the full paths of the entries to remove. The task-mode worker first
    /// empties the user's Trash folders of the volumes and removes the Trash's
    /// ".DS_Store", and leaves out ignored entries. Names that could not be joined to the folder
    /// (".", "..", empty, holding "/") are never returned.
    QStringList GetFileFolderList(const QString &trashPath);
    /// Adds the items of the ignore list file (strIgnoreFileList) to the map.
    static void ReadIgnoreFileList();
    /// True when `name` holds, case ignored, any ignore-list item.
    static bool IsIgnoreFile(const QString &name);

    /// Entries that were still there after their removal, last run, of the
    /// volumes' Trash folders and the user's Trash alike.
    QStringList notRemoved() const { return m_notRemoved; }
    /// What the last run tells (vex::heldNotice): the files made links led
    /// to, gone back to a link's place or held, and each entry that stayed
    /// for another reason, with it.
    const vex::Told &toTell() const { return m_toTell; }

signals:
    /// Once at the end of every run, whatever happened in it.
    void EmptyTrashFinish();

protected:
    /// Which Trash folders a run empties.
    enum class Scope { VolumesAndUserTrash, UserTrashOnly };
    QTrashEmptyThread(QObject *parent, Scope scope);
    void run() override;

private:
    void listVolumeTrashes();
    Scope m_scope;
    QStringList m_notRemoved;
    vex::Told m_toTell;
};
