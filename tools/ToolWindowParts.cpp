/*
 * Builds shared widgets for the tool windows and moves control between them. buildTitleStrip
 * arranges buttons and tabs the window already owns, adding only the logo, title and spacers,
 * while the side-bar helpers return new labels without a parent for the caller to place. handOver
 * passes the geometry on through the shared windowGeometry, and the last two functions reach other
 * windows through Qt's meta-object system, doing nothing when the target does not fit.
 */
#include "tools/ToolWindowParts.h"

#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "common/ToolWindowShell.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace toolparts {

namespace {
// A negative width leaves the label free to stretch, while 0 or more fixes it, so blank(3) is a
// rigid 3-pixel gap.
QLabel *blank(int width = -1)
{
    auto *l = new QLabel;
    if (width >= 0)
        l->setFixedWidth(width);
    return l;
}
} // namespace

// The window's buttons and tabs must exist before this call, and both out pointers must be
// non-null. The title is translated in the context of the window's runtime class, so each window
// class needs its own entry.
void buildTitleStrip(ToolWindowShell *window, QLabel *header, QLabel **title, QLabel **titlePad)
{
    auto *windowButtons = new QHBoxLayout;
    windowButtons->setSpacing(8);
    windowButtons->setContentsMargins(0, 0, 0, 0);
    windowButtons->addWidget(window->m_pButtonClose);
    windowButtons->addWidget(window->m_pButtonMinimize);
    windowButtons->addWidget(window->m_pButtonMaximize);

    auto *logo = new QLabel;
    logo->setFixedSize(16, 16);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/img_SmallLogo")));
    *title = new QLabel(QCoreApplication::translate(window->metaObject()->className(), " Vexilon Mac"));
    (*title)->setFixedHeight(16);
    (*title)->setAlignment(Qt::AlignVCenter);
    (*title)->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    (*title)->setStyleSheet(QStringLiteral("QLabel {color : #B4B4BA;}"));
    *titlePad = new QLabel;
    (*titlePad)->setFixedSize(80, 16);
    auto *titleGroup = new QHBoxLayout;
    titleGroup->setSpacing(0);
    titleGroup->setContentsMargins(0, 0, 0, 0);
    titleGroup->addWidget(logo);
    titleGroup->addWidget(*title);
    titleGroup->addWidget(*titlePad);
    auto *titleRow = new QHBoxLayout;
    titleRow->addLayout(windowButtons);
    // This blank and the one after the title share the spare width equally, which centres the
    // title group between the window buttons and the right edge.
    titleRow->addWidget(blank(), 1);
    titleRow->addLayout(titleGroup);
    titleRow->addWidget(blank(), 1);

    auto *backNext = new QHBoxLayout;
    backNext->setSpacing(1);
    backNext->addWidget(window->m_pButtonBack);
    backNext->addWidget(window->m_pButtonNext);
    window->m_pButtonBack->setEnabled(false);
    window->m_pButtonNext->setEnabled(false);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(58, 0, 0, 0);
    for (ToolTab t : {ToolTab::Vexilon, ToolTab::Ram, ToolTab::Uninstall, ToolTab::LoginItem, ToolTab::Preferences})
        tabs->addWidget(window->tab(t));
    auto *help = new QHBoxLayout;
    help->setSpacing(1);
    help->addWidget(window->m_pButtonHelp);
    help->addWidget(blank(3));
    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->addLayout(backNext);
    toolbar->addWidget(blank());
    toolbar->addLayout(tabs);
    toolbar->addWidget(blank());
    toolbar->addLayout(help);

    // Installing the layout on header makes it the parent of every widget in the nested rows, so
    // header must not have a layout yet.
    auto *strip = new QVBoxLayout(header);
    strip->setContentsMargins(8, 8, 8, 21);
    strip->addLayout(titleRow);
    strip->addLayout(toolbar);
    header->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));
    header->setScaledContents(true);
    header->setAlignment(Qt::AlignCenter);
}

QLabel *sideHeading(const QString &text)
{
    auto *l = new QLabel(text);
    l->setFixedSize(258, 24);
    l->setFont(QFont(QStringLiteral("Helvetica neue"), 12));
    l->setAlignment(Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel {background-color : #6c6c73;}") + QStringLiteral("QLabel {color : #ffffff;}"));
    return l;
}

QLabel *sideFiller()
{
    auto *l = blank(258);
    l->setStyleSheet(QStringLiteral("QLabel {background-color : #42424c;}"));
    return l;
}

void handOver(QWidget *from, QWidget *target)
{
    // The geometry is read before anything is hidden, and target shows first so that one of the
    // two stays on screen.
    windowGeometry = from->geometry();
    target->setGeometry(windowGeometry);
    target->show();
    from->hide();
}

bool invokeIfPresent(QObject *window, const char *name)
{
    // indexOfMethod wants a full signature, so "reload" is looked up as "reload()"; pass the name
    // without parentheses. Only signals, slots and invokable methods are found.
    if (!window || window->metaObject()->indexOfMethod(QByteArray(name).append("()").constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(window, name);
}

void enableHomeTabs()
{
    // The cast yields null when there is no home window or it is of another type, and the loop is
    // then skipped. The tabs must keep the ToolTab values 0 to 4.
    if (auto *home = qobject_cast<ToolWindowShell *>(pQSelectVolume))
        for (int i = 0; i < 5; ++i)
            home->tab(static_cast<ToolTab>(i))->setEnabled(true);
}

} // namespace toolparts
