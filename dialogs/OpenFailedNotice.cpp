#include "dialogs/OpenFailedNotice.h"

#include "platform/Paths.h"
#include "platform/UrlOpener.h"

#include <QApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

QOpenFailedNotice::QOpenFailedNotice(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Cannot Open"), HeaderLabel, OkButton, nullptr});
}

QString QOpenFailedNotice::messageFor(const QUrl &url)
{
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir())
        return tr("No file manager is available to open this folder:");
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return tr("No mail program is available to write to this address:");
    return tr("No web browser is available to open this page:");
}

QString QOpenFailedNotice::addressFor(const QUrl &url)
{
    if (url.isLocalFile())
        return vex::displayPath(url.toLocalFile());
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return url.path();
    return url.toString(QUrl::FullyEncoded);
}

void QOpenFailedNotice::setTarget(const QUrl &url)
{
    m_target = url;
    MessageLabel->setText(messageFor(url));
    AddressLabel->setText(addressFor(url));
}

void QOpenFailedNotice::retranslateForm()
{
    PopupForm::retranslateForm();
    if (!m_target.isEmpty())
        setTarget(m_target);
}

void installOpenFailedNotice()
{
    vex::setOpenFailureNotice([](const QUrl &url) {
        auto show = [url] {
            QOpenFailedNotice notice(QApplication::activeWindow());
            notice.setTarget(url);
            notice.exec();
        };
        // Pages are opened from the windows; a notice from elsewhere waits
        // for the window thread.
        if (QThread::currentThread() == qApp->thread())
            show();
        else
            QMetaObject::invokeMethod(qApp, show, Qt::QueuedConnection);
    });
}
