#pragma once
// Bundles and files of the uninstaller tests' sample trees.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QDropEvent>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

namespace uninstfix {

/// A bundle folder with an Info.plist of `bytes` bytes.
inline void makeBundle(const QString &path, int bytes = 100)
{
    QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
    QFile f(path + QStringLiteral("/Contents/Info.plist"));
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(bytes, 'x'));
}

/// A file of `bytes` bytes, with its folders.
inline void touch(const QString &path, int bytes = 10)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(bytes, 'y'));
}

/// `paths` dragged onto `target` and dropped there, as a user does.
inline void dropOn(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls.append(QUrl::fromLocalFile(p));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace uninstfix
