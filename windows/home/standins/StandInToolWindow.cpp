/*
 * Gives the tool windows a common look, a top row of buttons and tabs, and the switch between
 * windows. The constructor lays out what the shell base provides, and derived constructors append
 * their widgets to the same box. navigateTo hands over by copying this window's geometry to the
 * target, showing it, then hiding itself.
 */
#include "windows/home/standins/StandInToolWindow.h"

#include "windows/home/HomeGlobals.h"
#include "preferences/MyButtonToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void paintStandIn(QWidget *window)
{
    // Replaces all window flags and would hide a window already on screen, so call this before
    // show().
    window->setWindowFlags(Qt::FramelessWindowHint);
    QPalette p = window->palette();
    p.setBrush(QPalette::Window, QColor(97, 96, 110));
    p.setColor(QPalette::WindowText, Qt::white);
    window->setAutoFillBackground(true);
    window->setPalette(p);
}

StandInToolWindow::StandInToolWindow(const QString &title, ToolTab own, QWidget *parent)
    : ToolWindowShell(parent), m_own(own)
{
    paintStandIn(this);
    // Must come before the tab() calls and button pointers used below.
    CreateToolBarItems();
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    for (ToolTab t : {ToolTab::Vexilon, ToolTab::Ram, ToolTab::Uninstall, ToolTab::LoginItem, ToolTab::Preferences})
        tabs->addWidget(tab(t));
    auto *top = new QHBoxLayout;
    top->addWidget(m_pButtonClose);
    top->addWidget(m_pButtonMinimize);
    top->addWidget(m_pButtonMaximize);
    top->addStretch(1);
    top->addLayout(tabs);
    top->addStretch(1);
    top->addWidget(m_pButtonHelp);
    m_pCaption = new QLabel(title, this);
    m_pCaption->setAlignment(Qt::AlignCenter);
    // Becomes layout(), which derived constructors rely on when adding widgets.
    auto *box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(m_pCaption, 1);
    // These connections are matched by name at run time, so a renamed slot still compiles and only
    // logs a warning.
    connect(m_pButtonClose, SIGNAL(clicked()), this, SLOT(OnClose()));
    connect(m_pButtonMinimize, SIGNAL(clicked()), this, SLOT(OnMinimized()));
    connect(m_pButtonMaximize, SIGNAL(clicked()), this, SLOT(OnMaximized()));
    resize(960, 650);
    showTabPress(own);
}

void StandInToolWindow::navigateTo(ToolTab which)
{
    // Without an uninstaller window the request falls through to the next test, which ignores it
    // because the tab is not Vexilon.
    if (which == ToolTab::Uninstall && pGlobalUninstaller) {
        // The uninstaller opens on its drop page at this window's place.
        windowGeometry = geometry();
        pGlobalUninstaller->setGeometry(windowGeometry);
        // Called by name, so the uninstaller's header isn't needed here; the names must match
        // invokable methods there.
        QMetaObject::invokeMethod(pGlobalUninstaller, "OnPressDragDrop");
        QMetaObject::invokeMethod(pGlobalUninstaller, "SetFixedSizeWidget");
        pGlobalUninstaller->show();
        hide();
        return;
    }
    if (which != ToolTab::Vexilon || !homeWindow())
        return;
    // Back to the window the clean-up tab leads to (the home window here).
    windowGeometry = geometry();
    homeWindow()->OnShowPressImageVexilon();
    homeWindow()->setGeometry(windowGeometry);
    homeWindow()->show();
    hide();
}
