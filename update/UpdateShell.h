#pragma once
// The window shell of the update offer and the download dialog: frameless,
// application-modal, a title strip reading "Update", a dark body, dragged by
// its top strip, Escape ignored, texts and layout re-applied on a language
// change.
#include "common/FramelessDialog.h"

class QFrame;
class QLabel;

class UpdateShell : public FramelessDialog
{
    Q_OBJECT
public:
    explicit UpdateShell(QWidget *parent = nullptr);

    virtual void SetFixedSizeWidget() = 0;

protected:
    /// Caption, body colour, flags, title and start position.
    void finishShell(QLabel *titleStrip, QFrame *body);
    /// Re-applies the form's texts.
    virtual void retranslateForm() = 0;
    /// "Update" and "Vexilon Mac", translated in the dialog's own context.
    virtual QString captionText() const = 0;
    virtual QString titleText() const = 0;
    void retranslateShell() override;

    QLabel *m_pCaptionLabel = nullptr;
};
