#pragma once
// The user's login items as System Events reports them: three parallel lists
// (path, kind, name), filled by three osascript queries, and the removal of one
// item by its name and path.
#include <QStringList>

namespace loginitems {

struct Lists {
    QStringList path;
    QStringList kind;
    QStringList name;
};

/// The values of one osascript answer: every line cut at ", ", empty pieces
/// dropped.
QStringList splitAnswer(const QStringList &lines);
/// Runs the three queries in the order path, kind, name. A query that fails
/// contributes nothing.
Lists query();
/// Entry i of a list, or the empty text past its end (a value holding ", "
/// makes its list longer than the others).
QString entryAt(const QStringList &list, int i);
/// Removes the login item that has both this name and this path; true when
/// osascript ran and reported success.
bool remove(const QString &name, const QString &path);

} // namespace loginitems
