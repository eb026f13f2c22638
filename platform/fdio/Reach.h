#pragma once
// A path's folder reached from the root one folder at a time, never through
// a link, within the places a removal may act: how every act and record
// finds the folder it acts in.
#include <QByteArray>
#include <QString>

namespace vex {

/// The folder that holds `path`, opened the way a removal opens it: from the
/// root one folder at a time, never through a link, with the same refusals.
/// Moves and links act through it, so a folder swapped for a link after the
/// look cannot lead them elsewhere.
struct OpenParent {
    OpenParent() = default;
    OpenParent(OpenParent &&o) noexcept;
    OpenParent &operator=(OpenParent &&o) noexcept;
    OpenParent(const OpenParent &) = delete;
    OpenParent &operator=(const OpenParent &) = delete;
    ~OpenParent();
    int fd = -1;          ///< may be a path-only descriptor; good for the *at calls
    QByteArray name;      ///< the item's name in it
    QString error;        ///< why the item is refused
    bool absent = false;  ///< a folder above the item is missing
};
OpenParent openParentOf(const QString &path);

/// Opens the folder at the absolute `path` from "/" one folder at a time, never
/// through a link (ELOOP then), for reading and for the *at calls. For a folder
/// the user chose, resolved once when chosen: a folder on the way swapped for a
/// link later refuses it. -1 with errno on failure.
int openFolderNoLinks(const QByteArray &path);

/// Lets removals reach below one more folder besides the root and the private
/// folder: the folder that holds the program's own bundle, for an update.
void allowRemovalBelow(const QString &folder);

} // namespace vex
