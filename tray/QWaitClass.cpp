/*
 * Measures the user's Trash, shows it as a gauge in the system tray, and carries out the entries
 * of the icon's menu. VexilonMAcTray builds menu and icon and leaves size, limit and path in the
 * namespace variables; every 20 seconds TrashWarning measures again and compares with the limit
 * kept there. Both hand their picture to showGauge, which also feeds the fallback window of a
 * desktop without a tray. Starting the main application first looks through /proc for a running
 * copy.
 */
#include "tray/QWaitClass.h"

#include "common/Globals.h"
#include "common/SizeText.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "preferences/SharedPlist.h"
#include "tasks/FolderSizeBytes.h"
#include "tasks/QTrashWarning.h"
#include "tasks/TaskGlobals.h"
#include "tray/TrayGlobals.h"
#include "tray/TrayPicture.h"
#include "tray/TrayTrashEmptyThread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace tray {

qint64 dwTrashCurrentSize = 0;
qint64 TrashLimit = 0;
QString strPath;

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("QWaitClass", source);
}

} // namespace

QWaitClass::QWaitClass(QObject *parent) : QObject(parent)
{
    // Without this setting the object stays empty: no icon, no timer, and null pointers, which the
    // destructor's deletes accept.
    if (!sharedplist::read().value(QStringLiteral("VexilonMacIcone")).toBool())
        return;
    VexilonMAcTray();
    m_pTimer = new QTimer(this);
    m_pTimer->start(20000);
    connect(m_pTimer, &QTimer::timeout, this, &QWaitClass::TrashWarning);
}

// The fallback window goes before the menu its button refers to; neither that button nor the tray
// icon owns the menu. The icon and the actions are children of this object and go with it.
QWaitClass::~QWaitClass()
{
    delete m_pTrashWarning;
    delete m_pFallback;
    delete m_pTrayMenu;
}

void QWaitClass::GetUserName()
{
    ::GetUserName();
}

qint64 QWaitClass::GetSchSize(const QString &path)
{
    // The leading :: picks the global function; without it this member would call itself without
    // end.
    return ::GetSchSize(path);
}

QString QWaitClass::GetSize(qint64 bytes)
{
    return sizeTextFor(bytes, "QWaitClass");
}

void QWaitClass::VexilonMAcTray()
{
    GetUserName();
    strPath = userPath + userName + QStringLiteral("/.Trash");
    StrUserPath = userPath;
    StrUserName = userName;
    dwSchSize = 0;
    dwTrashCurrentSize = GetSchSize(vex::macPath(strPath));
    const QString sizeText = GetSize(dwTrashCurrentSize);
    TrashLimit = sharedplist::read().value(QStringLiteral("TrashLimit")).toLongLong();

    m_pTrayIcon = new QSystemTrayIcon(this);
    m_pTrayIcon->hide();
    m_pTrayIcon->setToolTip(QStringLiteral("QuarnelSMART"));
    m_pTrayMenu = new QMenu;
    m_pTrashUsedAction = new QAction(text("Trash Used ") + sizeText, this);
    m_pGoToAction = new QAction(text("Go to Vexilon Mac"), this);
    m_pEmptyTrashAction = new QAction(text("Empty Trash"), this);
    m_pExitAction = new QAction(text("Exit"), this);
    m_pTrayMenu->addAction(m_pTrashUsedAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pGoToAction);
    m_pTrayMenu->addAction(m_pEmptyTrashAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pExitAction);
    m_pTrayIcon->setContextMenu(m_pTrayMenu);
    connect(m_pGoToAction, &QAction::triggered, this, &QWaitClass::OnLaunchApplicationTrash);
    connect(m_pExitAction, &QAction::triggered, this, &QWaitClass::OnQutiApplicationTrash);
    connect(m_pEmptyTrashAction, &QAction::triggered, this, &QWaitClass::OnApplicationEmptyTrash);

    const bool hasTray = QSystemTrayIcon::isSystemTrayAvailable();
    if (!hasTray) {
        std::fputs("QuarnelSMART: this desktop has no system tray; the Trash gauge and its menu are shown in a "
                   "small window instead\n",
                   stderr);
        // Has to come after the menu exists, which the button opens, and before showGauge, which
        // fills the button only if it is there.
        showFallback();
    }
    // Passing false picks the start-up bound. With a limit of 1073741822 and a Trash of exactly
    // that size this gives Normal, while the refresh, whose bound is 1073741824, gives Warning.
    showGauge(gaugePicture(chooseGauge(dwTrashCurrentSize, TrashLimit, false)));
    if (hasTray)
        m_pTrayIcon->show();
}

void QWaitClass::showGauge(const QString &picture)
{
    m_picture = picture;
    // With no gauge to show, this transparent picture is used, so the icon is blank rather than
    // null.
    QPixmap pixmap(65, 40);
    pixmap.fill(Qt::transparent);
    if (!picture.isEmpty())
        pixmap.load(picture);
    m_pTrayIcon->setIcon(QIcon(pixmap));
    if (m_pFallbackButton) {
        m_pFallbackButton->setIcon(QIcon(pixmap));
        m_pFallbackButton->setText(m_pTrashUsedAction->text());
    }
}

void QWaitClass::showFallback()
{
    m_pFallback = new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    m_pFallback->setWindowTitle(QStringLiteral("QuarnelSMART"));
    m_pFallbackButton = new QToolButton(m_pFallback);
    m_pFallbackButton->setObjectName(QStringLiteral("TrayFallbackButton"));
    m_pFallbackButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pFallbackButton->setIconSize(QSize(65, 40));
    m_pFallbackButton->setPopupMode(QToolButton::InstantPopup);
    m_pFallbackButton->setMenu(m_pTrayMenu);
    m_pFallbackButton->setAutoRaise(true);
    auto *layout = new QVBoxLayout(m_pFallback);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pFallbackButton);
    m_pFallback->adjustSize();
    // On a screen whose available area starts at 0,0 and is 1920 wide, right() is 1919, so the
    // window is moved to 1659,4. Without a primary screen no position is set.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        m_pFallback->move(area.right() - 260, area.top() + 4);
    }
    m_pFallback->show();
}

void GetSchSize2(const QString &path)
{
    // The same walk as at start-up: sizes of regular files, links not counted.
    dwSchSize = 0;
    dwTrashCurrentSize = ::GetSchSize(vex::macPath(path));
}

void QWaitClass::TrashWarning()
{
    GetSchSize2(strPath);
    const QString sizeText = GetSize(dwTrashCurrentSize);
    if (TrashLimit == 0) {
        showGauge(QString());
        return;
    }
    // Set before showGauge, which copies this text to the fallback button; the other way round the
    // button would lag one refresh behind.
    m_pTrashUsedAction->setText(text("Trash Used ") + sizeText);
    showGauge(gaugePicture(chooseGauge(dwTrashCurrentSize, TrashLimit, true)));
}

QString mainProgramPath()
{
    return MainApplicationPathTrash + QStringLiteral("/Contents/MacOS/VexilonMac.app/Contents/MacOS/VexilonMac");
}

bool mainApplicationListed(const QList<OwnProcess> &processes, const QString &program)
{
    // The same file, not the same text: an editor, a build or a file manager
    // with the bundle's path in its command line is not the application.
    struct stat target {};
    // stat follows links, so a link and its target count as one file. A program that cannot be
    // found is reported as not running.
    if (::stat(QFile::encodeName(program).constData(), &target) != 0)
        return false;
    for (const OwnProcess &p : processes) {
        // The interactive application has no argument; task modes and the
        // launcher have one.
        if (p.args.size() > 1)
            continue;
        struct stat st {};
        // An inode number is unique only within its device, so both must match. A process that has
        // ended since the listing fails stat and is passed over.
        if (::stat(QFile::encodeName(p.exe).constData(), &st) == 0 && st.st_dev == target.st_dev
            && st.st_ino == target.st_ino)
            return true;
    }
    return false;
}

QList<OwnProcess> ownProcesses()
{
    QList<OwnProcess> out;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numeric = false;
        pid.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QByteArray proc = "/proc/" + pid.toLatin1();
        struct stat st {};
        if (::stat(proc.constData(), &st) != 0 || st.st_uid != ::getuid())
            continue;
        QFile cmdline(QString::fromLatin1(proc + "/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QByteArray args = cmdline.read(65536);
        // Each argument normally ends with a NUL. Left in place, the last one would make split add
        // an empty string, and mainApplicationListed would skip a program started without
        // arguments as if it had one.
        while (args.endsWith('\0'))
            args.chop(1);
        if (args.isEmpty())
            continue;
        OwnProcess p;
        p.exe = QString::fromLatin1(proc + "/exe");
        for (const QByteArray &arg : args.split('\0'))
            p.args << QFile::decodeName(arg);
        out << p;
    }
    return out;
}

bool QWaitClass::launchMainApplication(const QList<OwnProcess> &processes)
{
    const QString exe = mainProgramPath();
    if (mainApplicationListed(processes, exe))
        return false;
    sharedplist::update({{QStringLiteral("SystemTrayLaunchTrash"), false}});
    // Linux has no "open -a" for bundles: the bundle's program is started
    // itself, with its path as one argument and no shell.
    return vex::startDetachedTool(exe, QStringList());
}

void QWaitClass::OnLaunchApplicationTrash()
{
    launchMainApplication(ownProcesses());
}

void QWaitClass::OnQutiApplicationTrash()
{
    // The constructor reads this setting, so a later start shows no icon until it is true again.
    sharedplist::update({{QStringLiteral("VexilonMacIcone"), false}});
    QCoreApplication::quit();
}

void QWaitClass::OnApplicationEmptyTrash()
{
    // The previous dialog has hidden, so its worker has ended.
    delete m_pTrashWarning;
    m_pTrashWarning = new QTrashWarning(nullptr, new tray::QTrashEmptyThread(nullptr));
    m_pTrashWarning->raise();
    // exec runs its own event loop, so the 20-second refresh goes on while the dialog is open.
    m_pTrashWarning->exec();
}

} // namespace tray
