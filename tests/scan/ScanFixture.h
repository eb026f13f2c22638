#pragma once
// Helpers for the worker tests: a Mac-like root with a user's home, a way to
// run one worker to its end in the test's thread, and a guard that shows no
// program was started.
#include "common/Globals.h"
#include "platform/Plist.h"
#include "scan/ScanGlobals.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace scantest {

/// Appends an exclusion entry as the list loader makes them (zero-filled, freed with free).
inline void addBlackList(const QString &name, const QString &ident, const QString &appPath = QString())
{
    auto *b = static_cast<BlackList *>(std::calloc(1, sizeof(BlackList)));
    std::memcpy(b->wszAppName, name.utf16(), size_t(qMin(name.size(), 127)) * 2);
    b->dwAppNameLength = quint32(qMin(name.size(), 127)) * 2;
    std::memcpy(b->wszBundleIdentifier, ident.utf16(), size_t(qMin(ident.size(), 256)) * 2);
    b->dwBundleIdentifierLength = quint32(qMin(ident.size(), 256)) * 2;
    std::memcpy(b->wszAppPath, appPath.utf16(), size_t(qMin(appPath.size(), 256)) * 2);
    b->dwAppPathLength = quint32(qMin(appPath.size(), 256)) * 2;
    BlackListItems.append(b);
}

/// The text a tool tip shows, rendered as Qt renders it.
inline QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

/// Creates a file of `bytes` bytes (and its folders) at a host path.
inline QString makeFile(const QString &host, int bytes)
{
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray(bytes, 'x'));
    return host;
}

/// Writes an XML plist (and its folders) at a host path.
inline bool writePlist(const QString &host, const QVariantMap &map)
{
    QDir().mkpath(QFileInfo(host).absolutePath());
    return vex::writePlistFile(host, map);
}

inline bool makeLink(const QString &target, const QString &link)
{
    QDir().mkpath(QFileInfo(link).absolutePath());
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

/// Size `lstat` gives a link: the length of its target text.
inline qint64 linkSize(const QString &target)
{
    return QFile::encodeName(target).size();
}

/// The user's home inside the root, the preferences plist, the working folder
/// and a PATH whose `ls`, `find`, `sh` ... leave a mark when anything runs them.
class Env
{
public:
    Env()
    {
        m_oldHome = qgetenv("HOME");
        m_oldPath = qgetenv("PATH");
        m_oldCwd = QDir::currentPath();
        qputenv("HOME", "/Users/tester");
        const QString bin = m_aside.path() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        for (const char *tool : {"ls", "find", "wc", "sh", "bash", "du", "xargs", "rm"}) {
            const QString p = bin + QLatin1Char('/') + QLatin1String(tool);
            QFile f(p);
            f.open(QIODevice::WriteOnly);
            f.write("#!/bin/sh\n: > \"" + QFile::encodeName(marks()) + "/" + tool + "\"\n");
            f.close();
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QDir().mkpath(marks());
        qputenv("PATH", QFile::encodeName(bin) + ":" + m_oldPath);
        QDir().mkpath(workDir());
        QDir::setCurrent(workDir());
        strPrefFileSettingPath.clear();
        bScanStop = false;
    }
    ~Env()
    {
        QDir::setCurrent(m_oldCwd);
        qputenv("HOME", m_oldHome);
        qputenv("PATH", m_oldPath);
        strPrefFileSettingPath.clear();
        bScanStop = false;
        SetCacheSizeReport(nullptr, nullptr);
        for (BlackList *b : qAsConst(BlackListItems))
            std::free(b);
        BlackListItems.clear();
    }
    QString root() const { return m_root.path(); }
    QString home(const QString &rel = QString()) const { return root() + QStringLiteral("/Users/tester") + rel; }
    QString host(const QString &macPath) const { return root() + macPath; }
    /// A folder outside the root (targets of links that must not be followed).
    QString outside() const { return m_aside.path() + QStringLiteral("/outside"); }
    QString workDir() const { return m_aside.path() + QStringLiteral("/cwd"); }
    QString marks() const { return m_aside.path() + QStringLiteral("/marks"); }

    /// Writes the preferences plist with the given keys.
    void setPrefs(const QVariantMap &keys)
    {
        strPrefFileSettingPath = m_aside.path() + QStringLiteral("/VexilonMacSettings.plist");
        QVERIFY(vex::writePlistFile(strPrefFileSettingPath, keys));
    }

    /// Nothing was run: no stand-in left a mark and no "$(...)" or backquote
    /// made a file in the working folder or the root.
    void verifyNothingRan() const
    {
        QCOMPARE(QDir(marks()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(workDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFile::exists(root() + QStringLiteral("/PWNED")));
    }

private:
    vextest::ScopedRoot m_root;
    QTemporaryDir m_aside;
    QByteArray m_oldHome, m_oldPath;
    QString m_oldCwd;
};

/// Runs scripts/make-sample-root into the environment's root; true when it succeeded.
inline bool makeSampleRoot(const Env &env)
{
    QProcess make;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert("PATH", "/usr/bin:/bin");
    make.setProcessEnvironment(pe);
    make.start("/bin/bash", {QStringLiteral(VEX_SOURCE_DIR) + "/scripts/make-sample-root", env.root()});
    return make.waitForFinished(120000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
}

/// What a worker sent: "start", "tree:N", "finish" in order of arrival, and
/// the per-item size reports.
struct Outcome
{
    QStringList events;
    QList<QPair<qint64, QString>> reports;
    qint64 reportedBytes() const
    {
        qint64 s = 0;
        for (const auto &r : reports)
            s += r.first;
        return s;
    }
};

/// Connects the common signals, starts the worker, and returns when it has
/// ended and every queued signal has arrived.
template <typename Worker, typename TreeSignal>
Outcome runWorker(Worker &w, void (Worker::*startCall)(), TreeSignal tree)
{
    Outcome out;
    QObject ctx;
    SetCacheSizeReport(&ctx, [&out](qint64 s, const QString &p) { out.reports.append({s, p}); });
    QObject::connect(&w, &Worker::OnProcessStart, &ctx, [&out] { out.events << QStringLiteral("start"); });
    QObject::connect(&w, tree, &ctx, [&out](uint n) { out.events << QStringLiteral("tree:%1").arg(n); });
    QObject::connect(&w, &Worker::OnProcessFinish, &ctx, [&out] { out.events << QStringLiteral("finish"); });
    (w.*startCall)();
    bool ended = QTest::qWaitFor([&] { return out.events.contains(QStringLiteral("finish")); }, 60000);
    w.wait();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    SetCacheSizeReport(nullptr, nullptr);
    if (!ended)
        out.events << QStringLiteral("timeout");
    return out;
}

/// Paths of a record list, in order, relative to `base`.
template <typename Record>
QStringList listPaths(const Record *head, const QString &base)
{
    QStringList out;
    for (; head; head = head->pNext) {
        QString p = RecordFullPath(head);
        out << (p.startsWith(base) ? p.mid(base.size()) : p);
    }
    return out;
}

} // namespace scantest
