#pragma once
// The notice shown when nothing on the desktop opens a page or folder: it
// says so and gives the address or path, so the user can open it by hand.
#include "dialogs/QPopupDialog.h"
#include "ui_OpenFailedDlg.h"

#include <QUrl>

class QFontMetrics;

/// "Cannot Open": a page or folder the desktop did not open, with its address.
class QOpenFailedNotice : public PopupForm<Ui::OpenFailedDlg>
{
    Q_OBJECT
public:
    explicit QOpenFailedNotice(QWidget *parent = nullptr);
    /// The page or folder the notice is about; its texts follow it.
    void setTarget(const QUrl &url);
    /// The sentence and the address shown for `url`: a local folder by its
    /// path as the Mac shows it, a local file the same, a mail address by
    /// the address written to, anything else by its address. The address is
    /// shown as it is: line breaks, control and direction characters spelled
    /// out (visibleText).
    static QString messageFor(const QUrl &url);
    static QString addressFor(const QUrl &url);

    /// How a long address is cut to fit: its first `head` and last `tail`
    /// characters with "…" between, in lines no wider than the label.
    struct Fitted {
        QString shown; ///< the lines, joined by "\n"
        int head = 0;
        int tail = 0;
        bool cut = false;
    };
    /// Lays `address` out in at most `lines` lines of `width` pixels, broken
    /// at any character; one that does not fit loses its middle.
    static Fitted fitAddress(const QString &address, const QFontMetrics &metrics, int width, int lines);

    /// The part of the whole address behind the selection in the address
    /// label; a selection over the "…" takes in what was cut out.
    QString selectedAddress() const;

protected:
    void retranslateForm() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copySelectedAddress() const;
    int wholePosition(int shownPosition) const;

    QUrl m_target;
    QString m_address;
    Fitted m_fitted;
};

/// Shows the notice for `url` as a window of its own over the window that
/// asked (the modal one on top, else the active one), without a modal run of
/// its own: it blocks the other windows while it is shown and is freed once
/// its OK has hidden it.
void showOpenFailedNotice(const QUrl &url);
/// Makes every failed opening show the notice.
void installOpenFailedNotice();
