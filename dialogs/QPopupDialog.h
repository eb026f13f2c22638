#pragma once
// The shared frame of every small pop-up question and notice: frameless dark
// window, picture title strip with a centred grey title, picture buttons,
// placed 50 pixels above the desktop centre, dragged by the strip, Escape
// ignored, form texts re-applied on a language change.
#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <memory>

class QAbstractButton;
class QLabel;
class QPushButton;

class QPopupDialog : public QDialog
{
    Q_OBJECT
public:
    /// Per-class parameters of the frame.
    struct Frame {
        QColor window;               ///< solid background colour
        QString title;               ///< strip title, already translated in the class's context
        QLabel *strip = nullptr;     ///< the form's HeaderLabel
        QPushButton *accent = nullptr; ///< right-hand (or only) button, blue face
        QPushButton *plain = nullptr;  ///< other button, grey face; may be null
        bool centre = true;          ///< false keeps the window system's placement
    };

    static QColor darkWindow() { return QColor(97, 96, 110); }
    static QColor darkerWindow() { return QColor(95, 95, 108); }
    static QString accentButtonStyle();
    static QString plainButtonStyle();

    QLabel *titleLabel = nullptr;
    QPoint dragOffset;

    /// Modal run; 1 accepted, 0 rejected or hidden. Takes a queued test answer
    /// for this class when there is one (see queueAnswer).
    int exec() override;

    /// Test seam: the next exec() of a dialog of class `className` clicks the
    /// child button named `buttonName` once it is shown, so the form's own
    /// connections decide the result and the checked state. Answers of one
    /// class are taken in the order queued. Nothing is queued in normal runs.
    static void queueAnswer(const QByteArray &className, const QString &buttonName);
    /// Drops every queued answer.
    static void clearQueuedAnswers();
    /// Answers queued and not yet taken, over all classes.
    static int queuedAnswerCount();

    /// True when the dialog ended accepted with `button` checked: the way
    /// callers read a question's answer.
    static bool answeredWith(int execResult, const QAbstractButton *button);

    /// Places the dialog in the middle of `window` (kept on that window's
    /// screen); with no window it stays where it is.
    void centreOver(const QWidget *window);

    /// Makes every text of the dialog show whole, in whatever language and
    /// with whatever the caller wrote: a label reaching past the dialog's
    /// edge is brought inside it, a line too long for its label wraps, and a
    /// label whose lines need more height grows, what lies below it moving
    /// down and the dialog growing with it (a centred dialog stays centred).
    /// A dialog grows to at most half the screen's height: a text taller
    /// than that allows scrolls within its label's place.
    /// Runs each time the dialog is shown; a dialog whose texts fit is left
    /// as it is.
    void fitTexts();

    /// Shows or hides; showing fits the texts first (see fitTexts), hiding
    /// gives a text that scrolled its label's place back.
    void setVisible(bool visible) override;

protected:
    explicit QPopupDialog(QWidget *parent);
    /// Steps 3 to 10 of the frame, run by each class right after setupUi.
    void applyFrame(const Frame &frame);
    /// Re-applies the form's texts; the strip title keeps its language.
    virtual void retranslateForm() = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// Notes how `w` stood before the fit changed it (once per showing).
    void remember(QWidget *w);
    /// Gives `dy` more pixels of height to `w`: what lies below it in its
    /// parent moves down and the parent grows, up to the dialog itself.
    void growDown(QWidget *w, int dy);
    /// Puts `label` in a scroll area of its place, `height` pixels high, and
    /// returns the area.
    QWidget *scrollLabel(QLabel *label, int height);
    /// Puts back what the fit changed: the labels that scrolled and every
    /// moved or grown widget, the dialog's own size included.
    void undoFit();

    struct Fitted {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum, maximum;
        bool wordWrap;
        Qt::Alignment alignment;
    };
    QList<Fitted> m_fitted;
    QList<QPair<QPointer<QScrollArea>, QPointer<QLabel>>> m_scrolled;
    bool m_centred = false;
};

/// A pop-up built on its designer form: the form's widgets become public
/// members, the form is set up first, and a language change re-applies it.
template <class Form>
class PopupForm : public QPopupDialog, public Form
{
protected:
    explicit PopupForm(QWidget *parent) : QPopupDialog(parent) { this->setupUi(this); }
    void retranslateForm() override { this->retranslateUi(this); }
};

/// Deleter that frees a dialog once its answer has been read.
struct PopupDeleter {
    void operator()(QDialog *d) const { delete d; }
};
template <class Dialog>
using PopupPtr = std::unique_ptr<Dialog, PopupDeleter>;

/// Creates a parentless dialog that the caller owns; it is freed when the
/// pointer goes out of scope, after the caller has read its answer.
template <class Dialog>
PopupPtr<Dialog> makePopup()
{
    return PopupPtr<Dialog>(new Dialog(nullptr));
}

/// Shows a parentless notice without a modal run; it frees itself once it has
/// been hidden by one of its buttons.
void showFreeingWhenHidden(QDialog *notice);
