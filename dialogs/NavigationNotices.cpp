/*
 * Builds the questions and notices shown around clearing results, choosing scan items and saving
 * preferences. Each constructor fills the common frame; two dialogs then adjust their layout to
 * the interface language from the tables below. QBackInfo and QSettingNotCheckedInfo handle their
 * button clicks themselves by hiding, and QBackInfo reports a Yes through a signal.
 */
#include "dialogs/NavigationNotices.h"

#include "dialogs/PopupLanguage.h"

#include <QCoreApplication>

namespace {
struct GearLayout {
    PopupLanguage lang;
    QPoint gear;
    int infoHeight;
};
// The gear position must match the run of blanks in the translated sentence, so a new wording or
// font size needs new values here.
const GearLayout gearLayouts[] = {
    {PopupLanguage::German, {146, 79}, 41},
    {PopupLanguage::French, {146, 79}, 41},
    {PopupLanguage::Italian, {140, 79}, 41},
    {PopupLanguage::Spanish, {141, 79}, 41},
    {PopupLanguage::English, {133, 82}, 31},
};

struct PasswordLayout {
    PopupLanguage lang;
    QSize dialog;
    QRect cancel, start;
    int messageHeight;
};
// Button widths follow the length of the captions. The French buttons are 140 wide: Cancel ends at
// 147 + 140 = 287, 10 before the other at 297.
const PasswordLayout passwordLayouts[] = {
    {PopupLanguage::German, {447, 230}, {227, 195, 100, 20}, {337, 195, 100, 20}, 110},
    {PopupLanguage::French, {447, 230}, {147, 195, 140, 20}, {297, 195, 140, 20}, 125},
    {PopupLanguage::Italian, {447, 230}, {227, 195, 100, 20}, {337, 195, 100, 20}, 140},
    {PopupLanguage::Spanish, {447, 230}, {227, 195, 100, 20}, {337, 195, 100, 20}, 125},
    {PopupLanguage::English, {447, 195}, {247, 160, 87, 20}, {345, 160, 87, 20}, 81},
};
} // namespace

QBackInfo::QBackInfo(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Clear Scan"), HeaderLabel, ButtonYes, ButtonNo});
    connect(ButtonYes, &QPushButton::clicked, this, &QBackInfo::OnClickButtonYes);
    connect(ButtonNo, &QPushButton::clicked, this, &QBackInfo::OnClickButtonNo);
}

void QBackInfo::OnClickButtonYes()
{
    // Hidden before the signal, so directly connected slots run with the question already off the
    // screen.
    hide();
    emit GotoQScan();
}

void QBackInfo::OnClickButtonNo()
{
    hide();
}

LoginBackPouUpForMemory::LoginBackPouUpForMemory(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Clear Scan"), HeaderLabel, StartButton, CancelButton});
}

QSettingNotCheckedInfo::QSettingNotCheckedInfo(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Select Scan Item"), HeaderLabel, ButtonOKSettingCheckInfo, nullptr});
    connect(ButtonOKSettingCheckInfo, &QPushButton::clicked, this, &QSettingNotCheckedInfo::OnClickButtonYes);
    // The home window's two lines, in its own words.
    const QString white = QStringLiteral("QLabel {color : #ffffff;}");
    LabelInfo1->setFont(QFont(QStringLiteral("Helvetica Neue"), 13));
    LabelInfo->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    LabelInfo1->setStyleSheet(white);
    LabelInfo->setStyleSheet(white);
    QSettingNotCheckedInfoGeometry();
    LabelInfo1->setText(QCoreApplication::translate("QSelectVolume", "No item selected for scanning."));
    // The source text, blanks included, must stay identical to the entry in the context
    // QSelectVolume, or the lookup fails and the English text appears. The blanks leave room for
    // the 16 by 16 gear.
    LabelInfo->setText(QCoreApplication::translate(
        "QSelectVolume", "Click       icon to open 'Preferences' and select items for scanning."));
}

void QSettingNotCheckedInfo::QSettingNotCheckedInfoGeometry()
{
    const GearLayout *l = layoutFor(gearLayouts, popupLanguage());
    if (!l)
        return;
    LabelSettingSmall->setGeometry(QRect(l->gear, QSize(16, 16)));
    LabelInfo->setFixedHeight(l->infoHeight);
}

void QSettingNotCheckedInfo::OnClickButtonYes()
{
    hide();
}

ScanMemoryBackPouUp::ScanMemoryBackPouUp(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Save Password"), HeaderLabel, StartButton, CancelButton});
    // After the centring, so a taller layout extends downwards.
    ScanMemoryBackPouUpGeometry();
}

void ScanMemoryBackPouUp::ScanMemoryBackPouUpGeometry()
{
    // Languages without a table keep the form's sizes.
    const PasswordLayout form{popupLanguage(), size(), CancelButton->geometry(), StartButton->geometry(),
                              label_2->height()};
    const PasswordLayout *found = layoutFor(passwordLayouts, popupLanguage());
    // With the form's own values as the fallback, the steps below are the same for every language,
    // and a long message can grow those layouts too.
    const PasswordLayout *l = found ? found : &form;
    // The message is never cut: where its lines need more than the layout
    // gives, the message grows and the buttons and the dialog move down.
    const int message = qMax(l->messageHeight, label_2->heightForWidth(label_2->width()));
    // Keeps 8 pixels between message and buttons. For English with label_2 at y 70, a message 111
    // high gives 70 + 111 + 8 - 160 = 29: the dialog becomes 224 high and the buttons move to y
    // 189. A negative result means there is room, and counts as 0.
    const int grow = qMax(0, label_2->y() + message + 8 - l->start.y());
    setFixedSize(l->dialog + QSize(0, grow));
    // Half the extra height goes above: a growth of 29 moves the dialog up by 14.
    if (grow > 0)
        move(x(), y() - grow / 2);   // still centred
    CancelButton->setGeometry(l->cancel.translated(0, grow));
    StartButton->setGeometry(l->start.translated(0, grow));
    label_2->setFixedHeight(message);
}

ScanUninstallerBackPouUp::ScanUninstallerBackPouUp(QWidget *parent) : PopupForm(parent)
{
    // The form's single button is named CancelButton, but takes the first button's place in the
    // frame; there is no second.
    applyFrame({darkWindow(), tr("Changes Saved"), HeaderLabel, CancelButton, nullptr});
}
