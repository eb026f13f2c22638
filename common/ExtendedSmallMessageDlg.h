#pragma once
// The message box behind GlobalApp::ShowMessage.
#include "common/FramelessDialog.h"
#include "ui_ExtendedSmallMessageDlg.h"

class ExtendedSmallMessageDlg : public FramelessDialog, public Ui_ExtendedSmallMsg
{
    Q_OBJECT
public:
    /// `id` picks the picture: 1 question, 2 information, 3 warning, else none.
    explicit ExtendedSmallMessageDlg(unsigned int id, QWidget *parent = nullptr);

    /// Picture resource of a message id; empty for ids without one.
    static QString pictureOf(unsigned int id);
    /// The title strip's text; empty by default.
    void setStripTitle(const QString &title);
    QString stripTitle() const;
    /// Grows the box to the text it holds, up to half the screen's height;
    /// a longer text scrolls, showing whole lines, the button below it.
    void fitToText();

protected:
    void retranslateShell() override;

private:
    void SetFixedSizeWidget();
    QLabel *m_stripTitle = nullptr;
};
