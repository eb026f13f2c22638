/*
 * Frames one warning dialog and arranges it for two kinds of request. The constructor does what
 * both share, while applyRequestLayout picks a row of fixed sizes and rectangles. Each call sets
 * the visibility of all four labels that differ, so an earlier call leaves none of them behind.
 */
#include "dialogs/QSlimsWarning.h"

#include <QRect>

namespace {
struct WarningLayout {
    int width;            // dialog and strip width; height is 280
    QRect dupOne, dupFile, dupTwo, info, dontAsk, no, yes;
};
// Rectangles are x, y, width, height. An empty one belongs to a label that the layout hides, and
// applyRequestLayout doesn't read it. Yes ends 12 pixels before the right edge in both rows: 451 +
// 87 = 538 of 550, and 426 + 87 = 513 of 525.
const WarningLayout duplicatesLayout{550, {127, 141, 307, 21}, {127, 164, 411, 21}, {127, 185, 386, 21},
                                     {}, {127, 214, 206, 21}, {350, 246, 87, 20}, {451, 246, 87, 20}};
const WarningLayout generalLayout{525, {}, {}, {}, {127, 140, 386, 65},
                                  {127, 214, 206, 21}, {325, 246, 87, 20}, {426, 246, 87, 20}};
} // namespace

QSlimsWarning::QSlimsWarning(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Remove Files"), HeaderLabel, StartButton, CancelButton});
    DonotaskCheckBox->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}"
        "QCheckBox::indicator:unchecked {image: url(:/images/img_UnSelectCheckBox.png);}"));
}

void QSlimsWarning::applyRequestLayout(bool holdsDuplicatePairs)
{
    const WarningLayout &l = holdsDuplicatePairs ? duplicatesLayout : generalLayout;
    LargeFileFrame->hide();
    HeaderLabel->setFixedWidth(l.width);
    setFixedSize(l.width, 280);
    DuplicateFileLabel->setVisible(holdsDuplicatePairs);
    LabelDupOne->setVisible(holdsDuplicatePairs);
    LabelDupTwo->setVisible(holdsDuplicatePairs);
    InfoLabel->setVisible(!holdsDuplicatePairs);
    if (holdsDuplicatePairs) {
        LabelDupOne->setFont(QFont(QStringLiteral("Helvetica Neue"), 17));
        LabelDupOne->setGeometry(l.dupOne);
        DuplicateFileLabel->setGeometry(l.dupFile);
        LabelDupTwo->setGeometry(l.dupTwo);
    } else {
        InfoLabel->setGeometry(l.info);
    }
    DonotaskCheckBox->setGeometry(l.dontAsk);
    CancelButton->setGeometry(l.no);
    StartButton->setGeometry(l.yes);
}
