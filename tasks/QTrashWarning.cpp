#include "tasks/QTrashWarning.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/Plist.h"
#include "preferences/SharedPlist.h"
#include "tasks/QTrashEmptyThread.h"

#include <QApplication>
#include <QTimer>

QTrashWarning::QTrashWarning(QWidget *parent)
    : PopupForm(parent), m_pWorker(new QTrashEmptyThread(nullptr)), m_agent(false)
{
    build();
}

QTrashWarning::QTrashWarning(QWidget *parent, QTrashEmptyThread *worker)
    : PopupForm(parent), m_pWorker(worker), m_agent(true)
{
    // The agent's narrower form.
    setFixedSize(472, 240);
    EmptyTrashButton->setGeometry(360, 208, 100, 20);
    CancelButton->setGeometry(248, 208, 100, 20);
    label_2->setGeometry(12, 39, 93, 93);
    // The warning gets the width the form leaves free on its right and the
    // height down to the progress text, so no language's text is cut off.
    label->setGeometry(135, 51, 325, 79);
    ProcessLabel->setGeometry(135, 130, 271, 17);
    HeaderLabel->setGeometry(0, 0, 473, 26);
    DonotShowCheckButton->setGeometry(134, 160, 330, 21);
    DonotShowCheckButton->setFocusPolicy(Qt::StrongFocus);
    build();
}

QTrashWarning::~QTrashWarning()
{
    // Only the agent frees its dialogs, and only once they have hidden.
    m_pWorker->wait();
    delete m_pWorker;
}

void QTrashWarning::build()
{
    ProcessLabel->hide();
    applyFrame({darkWindow(), tr("Empty Trash"), HeaderLabel, EmptyTrashButton, CancelButton});
    DonotShowCheckButton->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}"
                       "QCheckBox::indicator:unchecked {image: url(:/images/img_UnSelectCheckBox.png);}"));

    connect(EmptyTrashButton, &QPushButton::clicked, this, &QTrashWarning::OnEmptyTrash);
    connect(CancelButton, &QPushButton::clicked, this, &QTrashWarning::OnCancel);
    connect(m_pWorker, &QTrashEmptyThread::EmptyTrashFinish, this, &QTrashWarning::OnFinish);
    // A run that ended without its signal must still close the dialog, whose
    // buttons are hidden by then.
    connect(m_pWorker, &QThread::finished, this, &QTrashWarning::OnFinish);

    // The agent's settings are the shared plist, found anew at each use;
    // another user's file there is never read.
    const bool doNotAsk = m_agent ? sharedplist::read().value(QStringLiteral("DonotAskEmptyTrash")).toBool()
                                  : vex::openPlist(strPrefFileSettingPath)
                                        ->value(QStringLiteral("DonotAskEmptyTrash"), false)
                                        .toBool();
    if (doNotAsk) {
        DonotShowCheckButton->setChecked(true);
        OnEmptyTrash();
    }
}

void QTrashWarning::OnEmptyTrash()
{
    ProcessLabel->show();
    EmptyTrashButton->hide();
    CancelButton->hide();
    DonotShowCheckButton->hide();
    if (m_agent)
        sharedplist::update({{QStringLiteral("DonotAskEmptyTrash"), DonotShowCheckButton->isChecked()}});
    else
        vex::openPlist(strPrefFileSettingPath)
            ->setValue(QStringLiteral("DonotAskEmptyTrash"), DonotShowCheckButton->isChecked());
    m_pWorker->start(QThread::InheritPriority);
    // The emptying has no Stop: a quit asked from outside waits for its end.
    runs::began(m_pWorker, {});
}

void QTrashWarning::OnCancel()
{
    end(2);
}

void QTrashWarning::OnFinish()
{
    if (m_finished)
        return;
    m_finished = true;
    // What stayed in the Trash is named, each reason once, in a notice
    // whose text scrolls.
    const QStringList lines = m_pWorker->toTell().lines();
    if (!lines.isEmpty()) {
        hide();
        pApp.ShowMessage(3, lines.join(QLatin1Char('\n')), lines.size(), tr("Empty Trash"));
    }
    end(1);
}

void QTrashWarning::end(int quitDelayMs)
{
    if (m_agent) {
        hide();
        return;
    }
    // The immediate quit ends the modal run; the delayed one ends the event
    // loop that the mode enters after it.
    close();
    QTimer::singleShot(quitDelayMs, qApp, &QCoreApplication::quit);
    QCoreApplication::quit();
}
