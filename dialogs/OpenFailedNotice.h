#pragma once
// The notice shown when nothing on the desktop opens a page or folder: it
// says so and gives the address or path, so the user can open it by hand.
#include "dialogs/QPopupDialog.h"
#include "ui_OpenFailedDlg.h"

#include <QUrl>

/// "Cannot Open": a page or folder the desktop did not open, with its address.
class QOpenFailedNotice : public PopupForm<Ui::OpenFailedDlg>
{
    Q_OBJECT
public:
    explicit QOpenFailedNotice(QWidget *parent = nullptr);
    /// The page or folder the notice is about; its texts follow it.
    void setTarget(const QUrl &url);
    /// The sentence and the address shown for `url`: a local folder by its
    /// path as the Mac shows it, a local file the same, anything else by
    /// its address.
    static QString messageFor(const QUrl &url);
    static QString addressFor(const QUrl &url);

protected:
    void retranslateForm() override;

private:
    QUrl m_target;
};

/// Makes every failed opening show the notice (modal, over the active window).
void installOpenFailedNotice();
