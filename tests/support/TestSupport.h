#pragma once
// Shared by the tests: a Mac-like root in a temporary folder and paths of the
// staged build.
#include <QString>
#include <QTemporaryDir>

namespace vextest {

/// A temporary folder that VEXILON_ROOT points at while the object lives.
class ScopedRoot
{
public:
    ScopedRoot();
    ~ScopedRoot();
    QString path() const { return m_dir.path(); }
    /// Creates a file (and its folders) under the root; returns its host path.
    QString writeFile(const QString &macPath, const QByteArray &data);
private:
    QTemporaryDir m_dir;
    QByteArray m_oldRoot;
    bool m_hadRoot;
};

QString fixturePath(const QString &relative);

} // namespace vextest
