#pragma once
// Every absolute macOS path the program builds goes through macPath(), which
// puts it under one root: "/" or the folder named by VEXILON_ROOT.
#include <QByteArray>
#include <QString>

namespace vex {

/// The root folder: $VEXILON_ROOT made absolute and clean, or "/".
QString rootFolder();
/// True when VEXILON_ROOT names a root other than "/".
bool hasMappedRoot();
/// Maps an absolute macOS path under the root. Relative paths come back as they
/// are. With the root "/", "/Users/<name>" is the Linux home of that name
/// ("/Users" itself is "/home", "/Users/Shared" stays) and "/private/var/root"
/// is "/root". ".." components are resolved first, so the result never leaves
/// the root.
QString macPath(const QString &absoluteMacPath);
/// The path `hostPath` names once every link in it is resolved, spelled from
/// the root as rootFolder() spells it, so no link is left in it below the
/// root. Empty when it does not exist or resolves outside the root.
QString resolvedUnderRoot(const QString &hostPath);
/// The reverse of macPath for paths under the root; others come back unchanged.
QString unmapPath(const QString &hostPath);
/// A name or path read from disk as bytes, decoded as the file system's
/// names are. False when the bytes do not come back from the text unchanged
/// (not valid in the file-system encoding): the text would name another
/// file, or none, so such a name is never acted on.
bool decodeExactly(const QByteArray &raw, QString *text);
/// A path of the machine's own homes spelled as the Mac spells it: "/root"
/// is "/private/var/root" and "/home/<name>" is "/Users/<name>"; any other
/// comes back as it is. With the root "/" macPath maps it back to where it
/// was; under another root it is where the program shows that home.
QString macHomePath(const QString &hostPath);
/// The path as a user of the Mac would see it, for texts on screen only:
/// the root's prefix taken off, and with the root "/" the Linux home
/// folders shown as the macOS ones.
QString displayPath(const QString &hostPath);

} // namespace vex
