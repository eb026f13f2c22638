/*
 * An uninstaller tool window whose four page buttons stay disabled until the drop page is first
 * opened.
 */
#include "windows/home/standins/QUninstaller.h"

#include "windows/home/HomeGlobals.h"

#include <QLayout>
#include <QPushButton>

QUninstaller::QUninstaller(QWidget *parent)
    : StandInToolWindow(QStringLiteral("Uninstaller"), ToolTab::Uninstall, parent)
{
    m_topic = QStringLiteral("uninstall-using-uninstaller");
    m_file = QStringLiteral("Uninstall_using_Uninstaller.htm");
    // The doubled ampersand displays as one; a single one would mark a keyboard shortcut.
    const char *names[] = {"Drag && Drop App", "Apps", "Widgets", "Plugins"};
    for (int i = 0; i < 4; ++i) {
        pageButtons[i] = new QPushButton(QString::fromLatin1(names[i]), this);
        pageButtons[i]->setEnabled(false);
        layout()->addWidget(pageButtons[i]);
    }
}

void QUninstaller::OnShowPressImageUninstall()
{
    showTabPress(ToolTab::Uninstall);
}

void QUninstaller::OnShowPressImageDragDrop()
{
    // bDropArea works as a latch: the first accepted call clears it, and later calls return here
    // until it is set again. A running search blocks the call without using up the latch.
    if (searchRunning || !bDropArea)
        return;
    bDropArea = false;
    for (QPushButton *b : pageButtons)
        b->setEnabled(true);
    dropPageShown = true;
}

void QUninstaller::SetEnglishGeometry()
{
    resize(960, 650);
}
