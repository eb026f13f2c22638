#include "tasks/QProcessProgressBar.h"

#include "common/ButtonLooks.h"

#include <QMovie>
#include <QPalette>

QProcessProgressBar::QProcessProgressBar(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Vexilon Mac"), HeaderLabel, nullptr, CancelButton});
    // The wide grey face is drawn into the narrower button; disabled in
    // the progress view, its words go faint as Cancel's do.
    OkButton->setStyleSheet(pictureButtonStyle(QStringLiteral("img_NotActivebigSelect.png")));

    // White text also while the box is disabled in the progress view.
    QPalette pal = DonotAskCheckBox->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::WindowText, QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    DonotAskCheckBox->setPalette(pal);
    DonotAskCheckBox->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}"
        "QCheckBox::indicator:unchecked {image: url(:/images/img_UnSelectCheckBox.png);}"));

    movie = new QMovie(QStringLiteral(":/images/img_ScanMain.gif"), QByteArray());
    MovieLabel->setMovie(movie);
}

QProcessProgressBar::~QProcessProgressBar()
{
    delete movie;
}

void QProcessProgressBar::showQuestionView()
{
    labelNew->hide();
    label->show();
}

void QProcessProgressBar::showProgressView(bool afterQuestion)
{
    MovieLabel->show();
    movie->start();
    for (QWidget *w : {static_cast<QWidget *>(OkButton), static_cast<QWidget *>(CancelButton),
                       static_cast<QWidget *>(DonotAskCheckBox)}) {
        if (afterQuestion)
            w->setEnabled(false);
        else
            w->hide();
    }
    labelNew->show();
    label->hide();
}
