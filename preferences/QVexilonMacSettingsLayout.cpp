// Look and arrangement of the preferences window: the base layout, the page
// styles, the common dark look and the per-language layouts.
#include "common/MacFont.h"
#include "preferences/QVexilonMacSettings.h"

#include "common/ButtonLooks.h"
#include "common/GlobalApp.h"
#include "common/Language.h"
#include "preferences/MyButtonSetting.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"

#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Disabled (the iOS backup box while large files are not searched), a box looks so.
const QString kWhiteCheck = checkBoxStyle();
// Fills any label it is set on with this colour. SetLayout uses it on labels of a fixed 1 or 2 px
// to draw thin lines, and on the tall label that fills the foot of the side bar.
const QString kRule = QStringLiteral("QLabel {background-color : #42424c;}");
// Disabled (a filter's Remove with no row chosen), it looks so.
const QString kFolderButton = pictureButtonStyle(QStringLiteral("img_ResetFolder.png"));
// Shared by the tab widgets of the Files and Folder Search pages. The pane is pulled up by 1 px so
// that no gap shows between the tabs and their page.
const QString kTabSheet = QStringLiteral(
    "QTabWidget::pane {border: none;top:-1px;}QTabBar::tab:selected {background: #077cee;color: white;}"
    "QTabBar::tab {border-top-left-radius: 2px;border-top-right-radius: 2px;border-bottom-left-radius: 2px;"
    "border-bottom-right-radius: 2px;background: #d7d6db;color: #676767;padding: 6px;}");

// Sets just the text role and leaves the rest of the palette unset, so a widget keeps its other
// colours. The Disabled group is written too: without it a greyed label or box would fall back to
// the inherited disabled colour on the dark page.
QPalette whiteText()
{
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(g, QPalette::WindowText, QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    return p;
}

// Base palette for the trees and filter lists. Disabled text becomes dark grey (69, 69, 69) while
// the two other groups stay white, and the highlight is set for those two groups only. The sheets
// set later on the same views take over wherever they name a colour, so this palette shows just
// where a sheet is silent.
QPalette darkView()
{
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setBrush(g, QPalette::WindowText, QBrush(QColor(255, 255, 255)));
    p.setBrush(QPalette::Disabled, QPalette::WindowText, QBrush(QColor(69, 69, 69)));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setBrush(g, QPalette::Base, QBrush(QColor(51, 47, 55)));
        p.setBrush(g, QPalette::Window, QBrush(QColor(51, 47, 55)));
    }
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setBrush(g, QPalette::Highlight, QBrush(QColor(51, 153, 255)));
    return p;
}

// Builds the scroll bar rules shared by the tree and the list sheets. Each %1 is replaced by the
// folder, whose closing slash is needed: "%1scrollbar_bg.png" becomes
// ":/images/Resources/ScrollBar/scrollbar_bg.png". The text must hold no other percent sign
// followed by a digit, or arg() would take it for a place marker.
QString scrollBarSheet()
{
    const QString d = QStringLiteral(":/images/Resources/ScrollBar/");
    // The border-image numbers cut the pictures so that the ends keep their shape and only the
    // middle stretches: 4 px at top and bottom for the vertical bar, 6 px at left and right for
    // the horizontal one. The border-width values repeat the same cuts and have to change with
    // them.
    return QStringLiteral(
        "QScrollBar:vertical{border-image: url(%1scrollbar_bg.png) 4 0 4 0 stretch stretch;width: 12px;margin: 4px 0px 4px 0px;"
        "padding-top: -5px;padding-bottom: -5px;border-width: 4px 0px 4px 0px;}"
        "QScrollBar::handle:vertical{border-image: url(%1scrollbar_body.png) 4 0 4 0 stretch stretch;min-height: 16px;border-width: 4px 0px 4px 0px;}"
        "QScrollBar::handle:vertical:hover{border-image: url(%1scrollbar_body_hover.png) 4 0 4 0 stretch stretch;border-width: 4px 0px 4px 0px;}"
        "QScrollBar::handle:vertical:pressed{border-image: url(%1scrollbar_body_pressed.png) 4 0 4 0 stretch stretch;border-width: 4px 0px 4px 0px;}"
        "QScrollBar::sub-line:vertical{border: none;background: none;height: 4px;subcontrol-position: top;subcontrol-origin: margin;}"
        "QScrollBar::add-line:vertical{border: none;background: none;height: 4px;subcontrol-position: bottom;subcontrol-origin: margin;}"
        "QScrollBar::up-arrow:vertical{background-image: url(%1scrollbar_upArrow.png);width: 12px;height: 4px;}"
        "QScrollBar::up-arrow:vertical:hover{background-image: url(%1scrollbar_upArrow_hover.png);}"
        "QScrollBar::up-arrow:vertical:pressed{background-image: url(%1scrollbar_upArrow_pressed.png);}"
        "QScrollBar::down-arrow:vertical{background-image: url(%1scrollbar_downArrow.png);width: 12px;height: 4px;}"
        "QScrollBar::down-arrow:vertical:hover{background-image: url(%1scrollbar_downArrow_hover.png);}"
        "QScrollBar::down-arrow:vertical:pressed{background-image: url(%1scrollbar_downArrow_pressed.png);}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}"
        "QScrollBar:horizontal{border-image: url(%1scrollbar_h_bg.png) 0 6 0 6 stretch stretch;height: 12px;margin: 0px 4px 0px 4px;"
        "padding-left: -6px;padding-right: -6px;border-width: 0px 6px 0px 6px;}"
        "QScrollBar::handle:horizontal{border-image: url(%1scrollbar_h_body.png) 0 6 0 6 stretch stretch;min-width: 16px;border-width: 0px 6px 0px 6px;}"
        "QScrollBar::handle:horizontal:hover{border-image: url(%1scrollbar_h_body_hover.png) 0 6 0 6 stretch stretch;border-width: 0px 6px 0px 6px;}"
        "QScrollBar::handle:horizontal:pressed{border-image: url(%1scrollbar_h_body_pressed.png) 0 6 0 6 stretch stretch;border-width: 0px 6px 0px 6px;}"
        "QScrollBar::sub-line:horizontal{border: none;background: none;width: 4px;subcontrol-position: left;subcontrol-origin: margin;}"
        "QScrollBar::add-line:horizontal{border: none;background: none;width: 4px;subcontrol-position: right;subcontrol-origin: margin;}"
        "QScrollBar::left-arrow:horizontal{background-image: url(%1scrollbar_h_leftArrow.png);width: 4px;height: 12px;}"
        "QScrollBar::left-arrow:horizontal:hover{background-image: url(%1scrollbar_h_leftArrow_hover.png);}"
        "QScrollBar::left-arrow:horizontal:pressed{background-image: url(%1scrollbar_h_leftArrow_pressed.png);}"
        "QScrollBar::right-arrow:horizontal{background-image: url(%1scrollbar_h_rightArrow.png);width: 4px;height: 12px;}"
        "QScrollBar::right-arrow:horizontal:hover{background-image: url(%1scrollbar_h_rightArrow_hover.png);}"
        "QScrollBar::right-arrow:horizontal:pressed{background-image: url(%1scrollbar_h_rightArrow_pressed.png);}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{background: none;}"
        "QAbstractScrollArea::corner{background: transparent;}"
        "QTreeWidget::item:pressed,QTreeWidget::item:selected{background-color: #3399FF;}").arg(d);
}

// Only the body of a rule, with no selector. darkTreeSheet puts "QTreeView" before it and
// darkListSheet "QListView", so both kinds of view share one set of colours.
const QString kViewColours = QStringLiteral(
    "{color: #ffffff;background-color: #60606d;alternate-background-color: #565661;selection-color: #3399FF;"
    "selection-background-color: #3399FF;}");

// Joins the view colours, the header and tick box pictures, the scroll bars and the selection into
// one sheet. The selection rule stands last on purpose: scrollBarSheet ends with a selection rule
// of its own, and of two equally specific rules the later one wins.
QString darkTreeSheet()
{
    return QStringLiteral("QTreeView") + kViewColours
        + QStringLiteral("QHeaderView::down-arrow{image: url(:/images/img_down_arrow.png);width: 20px;height: 7px;"
                         "subcontrol-position: center right;}"
                         "QHeaderView::up-arrow{image: url(:/images/img_up_arrow.png);width: 20px;height: 7px;"
                         "subcontrol-position: center right;}"
                         "QHeaderView::section{background-color: rgb(66,66,76);color: white;border: none solid #74748D;"
                         "height:26px;margin: 0px;background:rgb(66,66,76)}"
                         "QTreeView::indicator:checked{image: url(:/images/img_SelectCheckBox.png);}"
                         "QTreeView::indicator:unchecked{image: url(:/images/img_UnSelectCheckBox.png);}"
                         "QTreeView::indicator:indeterminate{image: url(:/images/img_PartiallyCheckBox.png);}")
        + scrollBarSheet()
        + QStringLiteral("QTreeView::item:selected {background-color:  #3399FF;color: white;}"
                         "QTreeView:branch:selected{background-color: #3399FF;}");
}

// List counterpart of darkTreeSheet, without header and tick box rules. Here too the list's own
// selection rule follows the shared scroll bar part.
QString darkListSheet()
{
    return QStringLiteral("QListView") + kViewColours + scrollBarSheet()
        + QStringLiteral("QListView::item:selected {background-color:  #3399FF;color: white;}"
                         "QListView:branch:selected{background-color: #3399FF;}");
}

QLabel *blank(int w = -1, int h = -1, const QString &sheet = QString())
{
    auto *l = new QLabel;
    if (w >= 0)
        l->setFixedWidth(w);
    if (h >= 0)
        l->setFixedHeight(h);
    if (!sheet.isEmpty())
        l->setStyleSheet(sheet);
    return l;
}

// Lines widgets up from the left; the stretch at the end takes the spare width so that they are
// not pulled apart. The returned layout has no owner until the caller adds it to another one.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, int indent = 0, int spacing = -1)
{
    auto *r = new QHBoxLayout;
    r->setContentsMargins(0, 0, 0, 0);
    // A spacing of 0 is a real value that makes the widgets touch, as the Trash limit row needs;
    // only a negative one keeps the spacing of the style.
    if (spacing >= 0)
        r->setSpacing(spacing);
    // The indent is a label and not a margin, so the spacing between widgets comes on top of it.
    // With row({LabelBoot}, 10) the caption starts at 10 px plus one spacing.
    if (indent > 0)
        r->addWidget(blank(indent, 16));
    for (QWidget *w : widgets)
        r->addWidget(w);
    r->addStretch(1);
    return r;
}

void setFontOf(std::initializer_list<QWidget *> widgets, int size)
{
    for (QWidget *w : widgets)
        w->setFont(macFont(QStringLiteral("Helvetica Neue"), size));
}

void setPaletteOf(std::initializer_list<QWidget *> widgets, const QPalette &p)
{
    for (QWidget *w : widgets)
        w->setPalette(p);
}

// The one sheet holds rules for the view, its header and its scroll bars, so the same text can be
// set on all three widgets. Each rule takes effect only where its selector matches.
void darkTree(QTreeWidget *t)
{
    const QString sheet = darkTreeSheet();
    t->setStyleSheet(sheet);
    t->header()->setStyleSheet(sheet);
    t->verticalScrollBar()->setStyleSheet(sheet);
}

} // namespace

// --- page styles ------------------------------------------------------------------

void QVexilonMacSettings::SetStyleSheetFile()
{
    label_41->setPixmap(QPixmap(QStringLiteral(":/images/img_QUestionCircle.png")));
    label_42->setPixmap(QPixmap(QStringLiteral(":/images/img_QUestionCircle.png")));
    // These six buttons share one picture style with those of the Folder Search and Ignore List
    // pages, so a change to kFolderButton shows on all three pages.
    for (QPushButton *b : {RemoveFilterButton_2, removeFilterBtn_2, addFilterBtn_2, removeFilterBtn, addFilterBtn, RemoveFilterButton})
        b->setStyleSheet(kFolderButton);
    // The filter's include and exclude are disabled while it has no pattern.
    const QString radio = radioButtonStyle();
    for (QRadioButton *r : {excludeFileFilterBtnLarge, includeFileFilterBtnLarge, QuickScanButton, StrictScanButton,
                            includeFileFilterBtnDuplicate, excludeFileFilterBtnDuplicate})
        r->setStyleSheet(radio);
    // The text colour is added behind the shared box style, so these two boxes get their white
    // words from the sheet. The boxes of the other pages get them from whiteText() instead.
    const QString check = kWhiteCheck + QStringLiteral("QCheckBox {color : #ffffff;}");
    DupFileCheckBox->setStyleSheet(check);
    tabWidgetLargeDuplicate->setStyleSheet(kTabSheet);
    // The rule for QListView::item colours the words in the pop-up list, which is a view of its
    // own and is not reached by the colour given to QComboBox.
    const QString combo = QStringLiteral(
        "QComboBox {padding-top: 1px;padding-left: 7px;color: rgb(78, 78, 96);border-radius: 3px;}"
        "QComboBox::drop-down {background-color: #077cee;subcontrol-origin: padding;subcontrol-position: top right;"
        "image: url(:/images/img_ComboBoxArrow.png);width: 29px;height: 27px;border-top-right-radius: 3px;"
        "border-bottom-right-radius: 3px;}QListView::item { color:  rgb(78, 78, 96); }");
    for (QComboBox *c : {SizeComboBox, DateComboBox, fileFilterCmbBox_2, DuplicateComboBox, fileFilterCmbBox})
        c->setStyleSheet(combo);
    DuplicateLineEdit->setStyleSheet(QStringLiteral(
        "QLineEdit {border: 0px solid gray;border-radius: 2px;border-width: 0px;color: #4e4e60;margin: 2px;}"));
    // macOS draws its focus ring around a line edit by itself, outside the reach of the sheet;
    // this attribute turns it off so that the flat look stays.
    DuplicateLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    LabelFilePreference->setText(tr("File Preferences"));
    LabelFilePreference->setFont(macFont(QStringLiteral("Helvetica Neue"), 16));
    LabelFilePreference->setPalette(whiteText());
    label_36->setPalette(whiteText());
    LabelFileLine->setStyleSheet(kRule);
    // Created here in code and without a parent. SetLayout later places it in the Large Files tab,
    // which gives it one, and applyLanguageLayout sizes it and sets its text again. So this method
    // has to run before both, and only once, or a second box would replace the one already shown.
    IOSBackupCheckBox = new QCheckBox;
    IOSBackupCheckBox->setFixedSize(347, 45);
    IOSBackupCheckBox->setText(tr("  Include iOS device backup in the search."));
    IOSBackupCheckBox->setFont(macFont(QStringLiteral("Helvetica Neue"), 12));
    IOSBackupCheckBox->setStyleSheet(check);
}

void QVexilonMacSettings::SetStyleSheetDevice()
{
    BrowseButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/img_BrowseDevice.png)}"
                                               "QPushButton {color : #ffffff;}"));
    // Text and background have the same blue, so the box's own number cannot be read and only the
    // two arrows stand out. The readable amount with its unit is in TrashLabel, which stands to
    // the left of this box.
    spinBoxInsteadOfSlider->setStyleSheet(QStringLiteral(
        "QSpinBox{padding-right: 15px;background-color: #077cee;color: #077cee;border-width: 1px;"
        "border-top-right-radius: 2px;border-bottom-right-radius: 2px;}"
        "QSpinBox::up-button{subcontrol-origin: border;padding-left: 15px;padding-right: 13px;width: 2px;border-width: 1px;}"
        "QSpinBox::down-button {subcontrol-origin: border;padding-left: 15px;padding-right: 13px;"
        "subcontrol-position: bottom right;width: 2px;border-width: 1px;border-top-width: 0;}"
        "QSpinBox::up-arrow {image: url(:/images/img_TimeEdit_UpArrow.png);width: 29px;height: 13px;}"
        "QSpinBox::down-arrow {image: url(:/images/img_TimeEdit_DownArrow.png);width: 29px;height: 13px;}"));
    TrashLabel->setStyleSheet(QStringLiteral("QLabel {color : #42424c; background-color : #ffffff;}"));
    TrashLabel->setAlignment(Qt::AlignVCenter);
    // Three widgets are drawn as one field: this label rounds the left corners, TrashLabel has
    // square ones and the spin box rounds the right ones. SetLayout puts them in a row with
    // spacing 0; any gap there would break the picture.
    LabelSpaceSlider->setStyleSheet(QStringLiteral(
        "QLabel {border-bottom-left-radius: 2px; border-top-left-radius: 2px; color : #42424c; background-color : #ffffff;}"));
    lineEditSoundFilePath->setStyleSheet(QStringLiteral(
        "QLineEdit {border-bottom-left-radius: 2px; border-top-left-radius: 2px; color : #42424c; "
        "background-color : #ffffff; padding-left: 5px;}"));
    LabelDevicePreference->setText(tr("Cleanup Preferences"));
    LabelDevicePreference->setFont(macFont(QStringLiteral("Helvetica Neue"), 16));
    setFontOf({playSoundCheckBox, UninstallerAutoCheckBox, EnableTrashStatusCheckBox, EmptyTrashRadioButton,
               checkBoxAutoTrashClean, checkBoxMacJunkClean, checkBoxWinJunkClean}, 12);
    // whiteText() covers the disabled state as well, so the words of these boxes stay white in the
    // palette even while a box is switched off.
    setPaletteOf({LabelDevicePreference, playSoundCheckBox, UninstallerAutoCheckBox, EnableTrashStatusCheckBox,
                  EmptyTrashRadioButton, checkBoxAutoTrashClean, checkBoxMacJunkClean, checkBoxWinJunkClean}, whiteText());
    LabelDeviceLine->setStyleSheet(kRule);
    LabelDevicePreferenceLine->setStyleSheet(kRule);
    for (QCheckBox *c : {playSoundCheckBox, UninstallerAutoCheckBox, EnableTrashStatusCheckBox, EmptyTrashRadioButton,
                         checkBoxAutoTrashClean, checkBoxMacJunkClean, checkBoxWinJunkClean})
        c->setStyleSheet(kWhiteCheck);
}

void QVexilonMacSettings::SetStyleSheetFolderSearch()
{
    for (QPushButton *b : {AddFolderButton, RemoveFolderButton, ButtonResetBoot, ButtonResetNonBoot,
                           AddFolderLangForScourwell, RemoveFolderLanForScourwell})
        b->setStyleSheet(kFolderButton);
    tabWidget_2->setStyleSheet(kTabSheet);
    LabelFolderSearchPref->setText(tr("Folder Search Preferences"));
    LabelFolderSearchPref->setFont(macFont(QStringLiteral("Helvetica Neue"), 16));
    LabelFolderSearchPref->setPalette(whiteText());
    LabelFolderSearchPrefLine->setStyleSheet(kRule);
}

void QVexilonMacSettings::SetStyleSheetGeneral()
{
    // The last rule gives the pop-up list its own white ground, since the background set for
    // QComboBox is meant for the closed box only. The arrow picture is 18 by 19 px, narrower than
    // on the Files page.
    ComboBoxLanguage->setStyleSheet(QStringLiteral(
        "QComboBox {padding-left: 11px;color: rgb(78, 78, 96);background-color: #ffffff;border-radius: 3px;}"
        "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;"
        "image: url(:/images/img_ComboBoxPassword.png);width: 18px;height: 19px;border-top-right-radius: 2px;"
        "border-bottom-right-radius: 2px;}QListView::item { color:  rgb(78, 78, 96); }"
        // The pop-up list on white, as the box itself: the words keep their contrast.
        "QComboBox QAbstractItemView {background-color: #ffffff;}"));
    // Makes the push button look like a link: no border, blue underlined words set to the left.
    // Its width comes from applyLanguageLayout, because the words differ in length by language.
    LanguagePushButton->setStyleSheet(QStringLiteral(
        "QPushButton {font-size: 12px;font-family: Helvetica Neue;color: #3C9AFF;text-align: left;border: none;"
        "text-decoration: underline;}"));
    LabelPreference->setText(tr("General Preferences"));
    LabelPreference->setFont(macFont(QStringLiteral("Helvetica Neue"), 16));
    // The length 15 has to match the names listed. With one name too many the code does not
    // compile; with one too few the last entry is a null pointer, which the loop below would use.
    QWidget *boxes[15] = {UserCachesCheckBox, UserLogsCheckBox, SystemJunkCheckBox, DownloadCheckBox, AttachmentCheckBox,
                          ITuneCheckBox, PhotoCheckBox, ManageExtensionsCheckBox, TrashesLeftOversCheckBox,
                          LanguagesCheckBox, LargeFileCheckBox, DuplicateCheckBox, LargeFileCheckBoxClean,
                          DuplicateCheckBoxClean, LanguagesCheckBoxClean};
    for (QWidget *w : boxes) {
        w->setFont(macFont(QStringLiteral("Helvetica Neue"), 12));
        w->setPalette(whiteText());
        w->setStyleSheet(kWhiteCheck);
    }
    setFontOf({LabelCacheLog, LabelFile, LabelLanguage}, 12);
    setFontOf({LabelBoot, LabelNonBoot, LabelItemScan, LabelJunk, LabelOther}, 13);
    setPaletteOf({LabelPreference, LabelGLine, LabelBoot, LabelCacheLog, LabelFile, LabelItemScan, LabelJunk, LabelOther,
                  LabelLanguage, LabelNonBoot}, whiteText());
    LabelGLine->setStyleSheet(kRule);
}

void QVexilonMacSettings::SetStyleSheetScheduler()
{
    SchedulerComboBox->setStyleSheet(QStringLiteral(
        "QComboBox {padding-top: 1px;padding-left: 7px;color: #4e4e60;border-radius: 3px;}"
        "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 15px;"
        "image: url(:/images/img_ComboBox.png);border-top-right-radius: 3px;border-bottom-right-radius: 3px;}"));
    // One sheet for the whole time field. The arrow buttons are built from padding around a width
    // of 2 px: 8 + 2 + 8 gives 18 px, enough for the 16 px arrow pictures.
    const QString time = QStringLiteral(
        "QTimeEdit{padding-left: 6px;background-color: white;color: #4e4e60;border-top-right-radius: 3px;"
        "border-bottom-right-radius: 3px;border-top-left-radius: 3px;border-bottom-left-radius: 3px;}"
        "QTimeEdit::up-button{subcontrol-origin: border;padding-left: 8px;padding-right: 8px;width: 2px;border-width: 1px;"
        "border-top-right-radius: 3px;}"
        "QTimeEdit::down-button {subcontrol-origin: border;padding-left: 8px;padding-right: 8px;subcontrol-position: bottom right;"
        "width: 2px;border-width: 1px;border-top-width: 0;border-bottom-right-radius: 3px;}"
        "QTimeEdit::up-arrow {image: url(:/images/img_UpArrow_Time.png);width: 16px;height: 16px;}"
        "QTimeEdit::down-arrow {image: url(:/images/img_DownArrow_Time.png);width: 16px;height: 16px;}");
    lineEditWeekMonth->setStyleSheet(QStringLiteral(
        "QLineEdit {border: 0px solid gray;padding-left: 6px;border-radius: 3px;border-width: 0px;color: #4e4e60;margin: 2px;}"));
    const QString field = QStringLiteral(
        "QLineEdit {border: 0px solid gray;border-radius: 2px;border-width: 0px;color: #4e4e60;margin: 2px;}");
    lineEditUserName->setStyleSheet(field);
    lineEditPassWord->setStyleSheet(field);
    lineEditPassWord->setAttribute(Qt::WA_MacShowFocusRect, false);
    timeEdit->setStyleSheet(time);
    LabelSchedulePref->setText(tr("Scheduler Preferences"));
    setFontOf({LabelSchedulePref}, 16);
    setFontOf({LabelSavePassword}, 13);
    setFontOf({SchedularCheckBox, LabelAutomatically, LabelPasswordOne, LabelPasswordTwo, LabelUserName, LabelPassWord}, 12);
    setFontOf({SchedulerComboBox, timeEdit, lineEditWeekMonth}, 11);
    setPaletteOf({LabelSchedulePref, SchedularCheckBox, LabelAutomatically, LabelSavePassword, LabelPasswordOne,
                  LabelPasswordTwo, LabelUserName, LabelPassWord}, whiteText());
    SchedularCheckBox->setStyleSheet(kWhiteCheck);
    // The tick box is shown as a picture that changes with its state. OnShowPassword reads the
    // same state to show or mask the password, so picture and field agree.
    checkBoxPassword->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator:checked {image: url(:/images/img_PasswordShow.png);}"
        "QCheckBox::indicator:unchecked {image: url(:/images/img_PasswordHide.png);}"));
    // Keep this order: strUserName is read on the next line, right after GetUserName() has run.
    GetUserName();
    lineEditUserName->setText(strUserName);
}

void QVexilonMacSettings::SetStyleSheetLanguage()
{
    LabelLanguagePreference->setText(tr("Language Preferences"));
    LabelLanguagePreference->setFont(macFont(QStringLiteral("Helvetica Neue"), 16));
    LabelLanguagePreference->setPalette(whiteText());
    LabelLanguageLine->setStyleSheet(kRule);
}

void QVexilonMacSettings::SetStyleSheetIgnoreList()
{
    AddApplicationButton->setStyleSheet(kFolderButton);
    RemoveApplicationButton->setStyleSheet(kFolderButton);
    LabelIgnorePreference->setText(tr("Ignore List Preferences"));
    LabelIgnorePreference->setFont(macFont(QStringLiteral("Helvetica Neue"), 16));
    LabelIgnorePreference->setPalette(whiteText());
}

// --- base layout ------------------------------------------------------------------

void QVexilonMacSettings::SetLayout()
{
    // The style methods come before the arrangement because SetStyleSheetFile creates
    // IOSBackupCheckBox, which the Files page below puts into a layout. SetLayout itself is meant
    // to run once per window: it installs layouts on widgets that can hold only one, creates
    // labels kept in members and appends entries to the language box.
    SetStyleSheetFile();
    SetStyleSheetDevice();
    SetStyleSheetFolderSearch();
    SetStyleSheetGeneral();
    SetStyleSheetScheduler();
    SetStyleSheetLanguage();
    SetStyleSheetIgnoreList();

    // Widgets that have no place in the arrangement below. They are hidden explicitly because a
    // child that was not hidden itself appears as soon as its parent is shown. The list type is
    // spelled out since the pointers are of different classes and no common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{
             checkBox, checkBox_3, checkBox_2, checkBox_4, groupBox_4, groupBox_8, treeWidgetUniversalForScourwell,
             AddFolderUniversalForScourwell, RemoveFolderUniversalForScourwell, treeWidgetUniversalForVexilonMac,
             AddFolderUniversal, RemoveFolderUniversal, tabWidget, CheckAllButton_2, UncheckAllButton_2, label,
             HelpButtonPreferences, label_35, label_43, LabelExcluded})
        w->hide();

    // Title row and tool row, in the header strip.
    TitleTextLabel = new QLabel(tr(" Vexilon Mac"));
    TitleTextLabel->setFont(macFont(QStringLiteral("Helvetica Neue"), 12));
    TitleTextLabel->setStyleSheet(QStringLiteral("QLabel {color : #B4B4BA;}"));
    TitleTextLabel->setFixedHeight(16);
    TitleTextLabel->setAlignment(Qt::AlignVCenter);
    auto *logo = blank(16, 16);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/img_SmallLogo")));
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    titleRow->addWidget(CloseTitleButton);
    titleRow->addWidget(MinimizeTitleButton);
    titleRow->addWidget(MaximizeTitleButton);
    // An equal stretch on both sides centres the title in the space right of the three window
    // buttons. The buttons push it to the right; the blank of 80 px behind the words moves them 40
    // px back to the left.
    titleRow->addStretch(1);
    auto *titleGroup = new QHBoxLayout;
    titleGroup->setSpacing(0);
    titleGroup->addWidget(logo);
    titleGroup->addWidget(TitleTextLabel);
    titleGroup->addWidget(blank(80, 16));
    titleRow->addLayout(titleGroup);
    titleRow->addStretch(1);
    auto *toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->setSpacing(0);
    toolRow->addWidget(BackToolButton);
    toolRow->addSpacing(1);
    toolRow->addWidget(NextToolButton);
    toolRow->addStretch(1);
    // Fixed space added to one side only: both stretches give up half of it, so the tabs stand 29
    // px further right than they would between the stretches alone.
    toolRow->addSpacing(58);
    // The casts bring the tabs to one pointer type; a braced list in a range loop is deduced from
    // its elements and does not compile when their types differ.
    for (QWidget *t : {static_cast<QWidget *>(VexilonToolTab), static_cast<QWidget *>(RamToolTab),
                       static_cast<QWidget *>(UninstallToolTab), static_cast<QWidget *>(LoginItemToolTab),
                       static_cast<QWidget *>(PreferencesToolTab)})
        toolRow->addWidget(t);
    toolRow->addStretch(1);
    toolRow->addWidget(HelpToolButton);
    toolRow->addSpacing(3);
    BackToolButton->setEnabled(false);
    NextToolButton->setEnabled(false);
    // The label serves as a container: the layout makes the title and tool rows its children, and
    // the pixmap set below is their background. Scaled contents let the strip picture follow the
    // window, whose width differs by language.
    auto *headerLayout = new QVBoxLayout(HeaderLabel);
    headerLayout->setContentsMargins(8, 8, 8, 21);
    headerLayout->addLayout(titleRow);
    headerLayout->addLayout(toolRow);
    HeaderLabel->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));
    HeaderLabel->setScaledContents(true);
    // Matched by object name, so the colour applies to the strip alone. A plain QLabel selector
    // would pass it on to the title and logo labels lying inside the strip.
    HeaderLabel->setStyleSheet(QStringLiteral("#HeaderLabel {background-color : #4a4a58;}"));

    // Starts from the label's present palette and changes only the window colour, in all three
    // groups, so that the strip does not change shade when the window loses focus.
    QPalette strip = BottomStripLabel->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        strip.setColor(g, QPalette::Window, QColor(86, 85, 99));
    BottomStripLabel->setPalette(strip);

    // The leading dot limits the rule to objects that are exactly QFrame. QLabel derives from
    // QFrame, so without the dot each label on these pages would be painted with the page colour
    // too.
    const QString frameSheet = QStringLiteral(".QFrame{background-color: #60606d;}");
    for (QFrame *f : {FrameRight, FrameIgnoreList, FrameLanguage, FrameSchedule})
        f->setStyleSheet(frameSheet);
    for (QLabel *r : {LabelLanguageLine, LabelScheduleLine, LabelGLine, LabelIgnoreLine})
        r->setStyleSheet(kRule);
    // qproperty-alignment sets the Qt property of that name from the sheet. The header rounds only
    // its top corners and the group box below only its bottom ones, so the two look like one card
    // when they touch.
    const QString headerSheet = QStringLiteral(
        "QLabel{qproperty-alignment: AlignLeft;border: 1px solid #4e4e60;border-top-left-radius: 5px;"
        "border-top-right-radius: 5px;background-color: #4e4e60;padding: 10px 5px;color: rgb(255, 255, 255);"
        "max-height: 16px;font-size: 13px;font-family: Helvetica Neue;}");
    const QString groupSheet = QStringLiteral(
        "QGroupBox{background-color: #565664;border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;}");
    // Describes the outer parts shared by the pages. band is the height in px of a filler strip
    // between header and group, with 0 for none; the two pages that hold a tab widget have one.
    // The pointers only refer to widgets owned elsewhere. The table is used here for the sheets
    // and again near the end to put each page together.
    struct Page { QFrame *frame; QLabel *title, *line, *header; QGroupBox *group; int band; };
    const Page pages[7] = {
        {FrameRight, LabelPreference, LabelGLine, LabelItemScan, GroupGeneral, 0},
        {FrameFolderSearch, LabelFolderSearchPref, LabelFolderSearchPrefLine, LabelFolderSearchHeader, GroupFolderSearch, 10},
        {FrameLanguage, LabelLanguagePreference, LabelLanguageLine, LabelLanguageHeader, GroupLanguage, 0},
        {FrameFile, LabelFilePreference, LabelFileLine, LabelFileHeader, GroupFile, 11},
        {FrameDevice, LabelDevicePreference, LabelDevicePreferenceLine, LabelDeviceHeader, GroupDevice, 0},
        {FrameSchedule, LabelSchedulePref, LabelScheduleLine, LabelScheduleHeader, GroupSchedule, 0},
        {FrameIgnoreList, LabelIgnorePreference, LabelIgnoreLine, LabelIgnoreListHeader, GroupIgnoreList, 0}};
    for (const Page &p : pages) {
        p.header->setStyleSheet(headerSheet);
        p.group->setStyleSheet(groupSheet);
    }

    // General page.
    {
        auto *v = new QVBoxLayout(GroupGeneral);
        v->setContentsMargins(0, 12, 0, 8);
        v->setSpacing(6);
        v->addLayout(row({LabelBoot}, 10));
        v->addLayout(row({LabelCacheLog}, 19));
        // Places widgets row by row. A null entry takes up its column without a widget: in the
        // first use below, the caches box stands in column 0 and the logs box in column 2, with
        // column 1 empty. A row may also be shorter than three entries.
        auto grid = [](std::initializer_list<std::initializer_list<QWidget *>> rows) {
            auto *g = new QGridLayout;
            g->setHorizontalSpacing(10);
            int r = 0;
            for (const auto &cells : rows) {
                int c = 0;
                for (QWidget *w : cells) {
                    if (w)
                        g->addWidget(w, r, c);
                    ++c;
                }
                ++r;
            }
            // Each block of tick boxes is a separate grid, so they line up only through this
            // shared minimum. A box wider than 200 px would widen the column in its own grid and
            // break the line with the others.
            for (int c = 0; c < 3; ++c)
                g->setColumnMinimumWidth(c, 200);
            auto *h = new QHBoxLayout;
            h->addWidget(blank(25, 16));
            h->addLayout(g);
            h->addStretch(1);
            return h;
        };
        v->addLayout(grid({{UserCachesCheckBox, nullptr, UserLogsCheckBox}}));
        v->addLayout(row({LabelFile}, 19));
        v->addLayout(grid({{ManageExtensionsCheckBox, TrashesLeftOversCheckBox, LanguagesCheckBox},
                           {LargeFileCheckBox, DuplicateCheckBox}}));
        v->addLayout(row({LabelJunk}, 19));
        v->addLayout(grid({{AttachmentCheckBox, PhotoCheckBox, ITuneCheckBox}, {DownloadCheckBox, SystemJunkCheckBox}}));
        // Makes a new line at each call, because a widget can stand in only one place of a layout.
        // The width of -1 lets the 2 px line stretch between the margins.
        auto ruleRow = [this] {
            auto *h = new QHBoxLayout;
            h->setContentsMargins(9, 4, 9, 4);
            h->addWidget(blank(-1, 2, kRule));
            return h;
        };
        v->addLayout(ruleRow());
        v->addLayout(row({LabelNonBoot}, 10));
        v->addLayout(grid({{LanguagesCheckBoxClean, LargeFileCheckBoxClean, DuplicateCheckBoxClean}}));
        v->addLayout(ruleRow());
        v->addLayout(row({LabelOther}, 10));
        // Kept in a member and hidden. A hidden widget takes no room in a layout, so the row
        // closes up around it until it is shown; then it moves the link button to the right.
        LanguageRowSpacerLabel = blank(22, 16);
        LanguageRowSpacerLabel->hide();
        auto *lang = new QHBoxLayout;
        lang->addWidget(blank(19, 16));
        lang->addWidget(LabelLanguage);
        lang->addWidget(blank(60, 16));
        lang->addWidget(ComboBoxLanguage);
        // Together with the stretch of 1 at the end of the row this divides the spare width 2 to
        // 1: of 90 px, 60 go before the link button and 30 after it.
        lang->addStretch(2);
        lang->addWidget(LanguageRowSpacerLabel);
        lang->addWidget(LanguagePushButton);
        lang->addStretch(1);
        v->addLayout(lang);
        v->addStretch(1);
    }
    // Cleanup page.
    {
        auto *v = new QVBoxLayout(GroupDevice);
        v->setContentsMargins(15, 15, 15, 10);
        v->setSpacing(10);
        v->addWidget(playSoundCheckBox);
        // The spacing of 8 keeps the path field and its button apart. The Trash limit row further
        // down passes 0, so that its label, amount and arrows join into one field.
        v->addLayout(row({lineEditSoundFilePath, BrowseButton}, 0, 8));
        v->addWidget(UninstallerAutoCheckBox);
        v->addLayout(row({EnableTrashStatusCheckBox, LabelSpaceSlider, TrashLabel, spinBoxInsteadOfSlider, horizontalSlider}, 0, 0));
        // Indented by 16 px to show that this box belongs to the Trash setting in the row above.
        v->addLayout(row({EmptyTrashRadioButton}, 16));
        v->addSpacing(2);
        v->addWidget(LabelDeviceLine);
        v->addSpacing(2);
        v->addWidget(checkBoxAutoTrashClean);
        v->addWidget(checkBoxMacJunkClean);
        v->addWidget(checkBoxWinJunkClean);
        v->addStretch(1);
    }
    // Scheduler page.
    {
        auto *v = new QVBoxLayout(GroupSchedule);
        v->setContentsMargins(10, 15, 10, 10);
        v->setSpacing(12);
        auto *first = new QHBoxLayout;
        first->addWidget(blank(11, 16));
        first->addWidget(SchedularCheckBox);
        first->addWidget(SchedulerComboBox);
        first->addSpacing(15);
        first->addWidget(lineEditWeekMonth);
        first->addWidget(timeEdit);
        first->addSpacing(15);
        first->addStretch(1);
        v->addLayout(first);
        v->addWidget(LabelAutomatically);
        v->addSpacing(20);
        v->addWidget(LabelSavePassword);
        v->addWidget(LabelPasswordOne);
        // Name and password get a layout of their own with a spacing of 3, so that they read as a
        // pair within a page whose rows are 12 px apart.
        auto *pair = new QVBoxLayout;
        pair->setSpacing(3);
        pair->addLayout(row({LabelUserName, lineEditUserName}));
        pair->addLayout(row({LabelPassWord, lineEditPassWord, checkBoxPassword}));
        v->addLayout(pair);
        v->addWidget(LabelPasswordTwo);
        v->addStretch(1);
    }
    // Ignore List page.
    {
        auto *v = new QVBoxLayout(GroupIgnoreList);
        v->setContentsMargins(7, 15, 7, 7);
        v->setSpacing(12);
        v->addWidget(LabelPrivacy);
        v->addWidget(treeWidgetBlackList, 1);
        auto *buttons = new QHBoxLayout;
        // The empty label takes all the spare width and so pushes the two buttons to the right
        // edge, below the list.
        buttons->addWidget(blank(-1, 18), 1);
        buttons->addWidget(AddApplicationButton);
        buttons->addWidget(RemoveApplicationButton);
        v->addLayout(buttons);
    }
    // Languages page.
    {
        auto *v = new QVBoxLayout(GroupLanguage);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(treeWidget);
    }
    // Files page: both tabs share one arrangement.
    {
        auto *g = new QVBoxLayout(GroupFile);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(tabWidgetLargeDuplicate);
        for (QGroupBox *b : {groupBox_6, groupBox_5, groupBox_9, groupBox_7})
            b->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{RememberCheckBox_2, RemoveFilterButton, RememberCheckBox,
                                                           RemoveFilterButton_2, SizeLargeFiles, LabelDupHSpacerOne,
                                                           LabelDupHSpacerTwo})
            w->hide();
        // Sets two columns side by side with a line between them. The empty labels at both ends
        // share the spare width equally and keep the columns centred. The line is 1 px wide,
        // starts 14 px below the top edge and runs down as far as the tab allows.
        auto tabLayout = [](QWidget *tab, QVBoxLayout *filter, QVBoxLayout *settings) {
            auto *h = new QHBoxLayout(tab);
            h->setContentsMargins(0, 0, 0, 15);
            h->addWidget(blank(), 1);
            h->addLayout(filter);
            auto *sep = new QVBoxLayout;
            sep->addWidget(blank(1, 14));
            sep->addWidget(blank(1, -1, kRule), 1);
            h->addSpacing(10);
            h->addLayout(sep);
            h->addSpacing(10);
            h->addLayout(settings);
            h->addWidget(blank(), 1);
        };
        // Stacks hint, combo box, list and the two buttons; the list alone grows with the height.
        // The left margin of 120 px moves the buttons towards the right side of the column. The
        // result has no owner until tabLayout adds it.
        auto filterColumn = [](QWidget *hint, QWidget *combo, QWidget *list, QWidget *add, QWidget *remove) {
            auto *c = new QVBoxLayout;
            c->setContentsMargins(0, 17, 0, 0);
            c->addWidget(hint);
            c->addWidget(combo);
            c->addWidget(list, 1);
            auto *b = new QHBoxLayout;
            b->setContentsMargins(120, 0, 0, 0);
            b->addWidget(add);
            b->addWidget(remove);
            c->addLayout(b);
            return c;
        };
        // The widgets become children of the tab page first. A widget shows only while its parents
        // are visible, so one left inside a hidden box, such as those hidden above, would stay
        // unseen.
        for (QWidget *w : std::initializer_list<QWidget *>{label_36, fileFilterCmbBox_2, fileFilterListWidget_2, addFilterBtn_2,
                                                           removeFilterBtn_2, label_9, label_3, SizeComboBox, label_10,
                                                           DateComboBox, label_4, includeFileFilterBtnLarge, excludeFileFilterBtnLarge})
            w->setParent(tab_5);
        auto *largeSettings = new QVBoxLayout;
        largeSettings->setContentsMargins(4, 20, 0, 0);
        largeSettings->addWidget(label_9);
        largeSettings->addLayout(row({label_3, SizeComboBox}));
        largeSettings->addLayout(row({label_10, DateComboBox}));
        largeSettings->addWidget(label_4);
        largeSettings->addWidget(includeFileFilterBtnLarge);
        largeSettings->addWidget(excludeFileFilterBtnLarge);
        largeSettings->addLayout(row({IOSBackupCheckBox}));
        // An empty label with two tasks: its fixed width keeps the column at least 320 px wide,
        // and its stretch takes the spare height so that the settings stay together at the top.
        // The Duplicates tab ends in the same way, which gives both tabs a like width.
        largeSettings->addWidget(blank(320, -1), 1);
        tabLayout(tab_5, filterColumn(label_36, fileFilterCmbBox_2, fileFilterListWidget_2, addFilterBtn_2, removeFilterBtn_2),
                  largeSettings);

        for (QWidget *w : std::initializer_list<QWidget *>{label_37, fileFilterCmbBox, fileFilterListWidget, addFilterBtn,
                                                           removeFilterBtn, label_8, label_5, DuplicateLineEdit,
                                                           DuplicateComboBox, label_40, FrameQuickStrict, DupFileCheckBox,
                                                           label_2, includeFileFilterBtnDuplicate, excludeFileFilterBtnDuplicate})
            w->setParent(tab_6);
        auto *dupSettings = new QVBoxLayout;
        dupSettings->setContentsMargins(4, 20, 0, 0);
        dupSettings->addWidget(label_8);
        // With the spacing at 0 the only gap in this row is the 4 px label between the number
        // field and its unit. Its height of 27 px also keeps the row from getting lower than that.
        dupSettings->addLayout(row({label_5, DuplicateLineEdit, blank(4, 27), DuplicateComboBox}, 0, 0));
        dupSettings->addWidget(label_40);
        // Held in a member because applyLanguageLayout changes its right margin later: the 170 set
        // here is also the English value, while German uses 140.
        QuickStrictRowLayout = new QHBoxLayout;
        QuickStrictRowLayout->setContentsMargins(0, 4, 170, 1);
        QuickStrictRowLayout->addWidget(FrameQuickStrict);
        dupSettings->addLayout(QuickStrictRowLayout);
        dupSettings->addLayout(row({DupFileCheckBox}));
        dupSettings->addWidget(label_2);
        dupSettings->addLayout(row({includeFileFilterBtnDuplicate}));
        dupSettings->addLayout(row({excludeFileFilterBtnDuplicate}));
        dupSettings->addWidget(blank(320, -1), 1);
        tabLayout(tab_6, filterColumn(label_37, fileFilterCmbBox, fileFilterListWidget, addFilterBtn, removeFilterBtn),
                  dupSettings);
    }
    // Folder Search page.
    {
        auto *g = new QVBoxLayout(GroupFolderSearch);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(tabWidget_2);
        // The reset buttons are styled with the others but have no place in the arrangement, so
        // they must not appear.
        ButtonResetBoot->hide();
        ButtonResetNonBoot->hide();
        // Both folder tabs have the same form: the tree on top, the buttons pushed to the right by
        // an empty label, then the icon with its note. The last empty label shares the spare
        // height with the tree.
        auto tabLayout = [](QWidget *tab, QWidget *tree, QWidget *spacer, QWidget *add, QWidget *remove, QWidget *info,
                            QWidget *note) {
            auto *v = new QVBoxLayout(tab);
            v->setContentsMargins(13, 11, 13, 0);
            v->addWidget(tree);
            auto *b = new QHBoxLayout;
            b->addWidget(blank(-1, 16), 1);
            b->addWidget(spacer);
            b->addWidget(add);
            b->addWidget(remove);
            v->addLayout(b);
            v->addWidget(blank(20, 20));
            auto *n = new QHBoxLayout;
            n->setContentsMargins(60, 0, 0, 0);
            n->setSpacing(15);
            n->addWidget(info);
            n->addWidget(note, 1);
            v->addLayout(n);
            v->addWidget(blank(), 1);
        };
        tabLayout(tab_11, treeWidgetLangForVexilonMac, label_20, AddFolderButton, RemoveFolderButton, LabelInfoBoot, label_21);
        tabLayout(tab_12, treeWidgetLangForScourwell, label_22, AddFolderLangForScourwell, RemoveFolderLanForScourwell,
                  LabelInfoNonBoot, label_23);
    }
    // Page scaffolds.
    for (const Page &p : pages) {
        // Runs after the pages have been filled and hangs each group into its frame. Header, strip
        // and group are stacked with no spacing, so they look like a single card. The strip has
        // the group's colour, #565664, and so reads as a part of it.
        auto *v = new QVBoxLayout(p.frame);
        v->addWidget(blank(-1, 10));
        v->addWidget(p.title);
        v->addWidget(p.line);
        auto *card = new QVBoxLayout;
        card->setSpacing(0);
        card->setContentsMargins(0, 0, 0, 0);
        card->addWidget(p.header);
        if (p.band > 0)
            card->addWidget(blank(-1, p.band, QStringLiteral("QLabel {background-color : #565664;}")));
        card->addWidget(p.group, 1);
        v->addLayout(card, 1);
    }

    // Side bar.
    SelectCategoryLabel = new QLabel(tr("      Select Category"));
    SelectCategoryLabel->setFixedSize(258, 24);
    SelectCategoryLabel->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}QLabel {background-color : #6c6c73;}"));
    SelectCategoryLabel->setFont(macFont(QStringLiteral("Helvetica neue"), 12));
    auto *side = new QVBoxLayout(FrameItem);
    side->setSpacing(0);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(SelectCategoryLabel);
    for (QWidget *b : {static_cast<QWidget *>(GeneralCategoryButton), static_cast<QWidget *>(FolderSearchCategoryButton),
                       static_cast<QWidget *>(LanguageCategoryButton), static_cast<QWidget *>(FileCategoryButton),
                       static_cast<QWidget *>(DeviceCategoryButton), static_cast<QWidget *>(SchedulerCategoryButton),
                       static_cast<QWidget *>(IgnoreListCategoryButton)})
        side->addWidget(b);
    // Fills the side bar below the last category button. Its fixed width equals that of the
    // caption above, 258 px, so the bar has an even edge down to the bottom.
    auto *filler = blank(258, -1, kRule);
    side->addWidget(filler, 1);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(FrameItem);
    // All page frames stand in the same row with equal stretch, and only General starts visible.
    // Hidden frames take no room, so the visible one gets the full width. Code that changes the
    // page has to hide the old frame, or two pages would share the space.
    for (QFrame *f : {FrameRight, FrameSchedule, FrameLanguage, FrameIgnoreList, FrameDevice, FrameFile, FrameFolderSearch}) {
        body->addWidget(f, 1);
        f->setVisible(f == FrameRight);
    }
    auto *bottom = new QHBoxLayout(BottomStripLabel);
    bottom->setContentsMargins(0, 0, 10, 1);
    bottom->addStretch(1);
    bottom->addWidget(CancelButton);
    bottom->addWidget(OkButton);

    // Installed on the window itself, which makes the header, the body and the bottom strip its
    // children. Only the body has a stretch, so the strips keep their height when the window
    // grows.
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(HeaderLabel);
    window->addLayout(body, 1);
    window->addWidget(BottomStripLabel);

    // The order matters: applyLanguageLayout renames these entries by position, and its own list
    // has the same five languages in the same order.
    ComboBoxLanguage->insertItems(0, {tr("English"), tr("German"), tr("French"), tr("Italian"), tr("Spanish")});
}

// --- common look --------------------------------------------------------------------

void QVexilonMacSettings::SetStyleSheetofTabItem()
{
    // Appends the entries, so a second call would double them. applyLanguageLayout later clears
    // and refills the scheduler box but only renames the entries of comboBoxUpdates in place.
    const QStringList words = {tr("Daily"), tr("Weekly"), tr("Monthly")};
    comboBoxUpdates->addItems(words);
    SchedulerComboBox->addItems(words);
    HelpButtonPreferences->setStyleSheet(QStringLiteral("QPushButton:enabled {border-image: url(:/images/img_Help.png);}"
                                                        "QPushButton:pressed { border-image: url(:/images/img_HelpPressed.png);}"));
    // The normal picture is bound to the enabled state, so a disabled button shows none. The
    // pressed rule comes second because a pressed button is enabled as well and the later rule
    // wins. HandleSelectionOfItems relies on this to show which of the two buttons has something
    // to do.
    CheckAllButton->setStyleSheet(QStringLiteral("QPushButton:enabled {border-image: url(:/images/img_SelectAllTool.png);}"
                                                 "QPushButton:pressed { border-image: url(:/images/img_SelectAllToolPressed.png);}"));
    UncheckAllButton->setStyleSheet(QStringLiteral("QPushButton:enabled {border-image: url(:/images/img_UnSelectAllTool.png);}"
                                                   "QPushButton:pressed { border-image: url(:/images/img_UnSelectAllToolPressed.png);}"));
}

void QVexilonMacSettings::SetStyleSheet()
{
    // Names and ticks of the languages live in column 0; the second column exists but is hidden.
    // The empty labels keep default column numbers out of the header.
    treeWidget->setColumnCount(2);
    treeWidget->hideColumn(1);
    treeWidget->setHeaderLabels({QString(), QString()});
    treeWidgetLangForScourwell->setAlternatingRowColors(true);
    treeWidgetLangForVexilonMac->setAlternatingRowColors(true);
}

void QVexilonMacSettings::SetPalette()
{
    // Palette first, sheet after: darkTree then covers the colours it names, and the palette
    // remains for the rest.
    treeWidget->setPalette(darkView());
    treeWidgetLangForVexilonMac->setPalette(darkView());
    darkTree(treeWidgetBlackList);
    darkTree(treeWidget);
    darkTree(treeWidgetLangForVexilonMac);
    treeWidgetLangForVexilonMac->setHeaderLabels({tr("   Folder Path")});
    SetPalettreeWidgetLangForScourwell();
    // Lets the view take the height of one row for all of them instead of measuring each. This
    // holds only while the rows of the tree are equally high.
    treeWidgetLangForVexilonMac->setUniformRowHeights(true);
    treeWidgetLangForScourwell->setUniformRowHeights(true);
}

void QVexilonMacSettings::SetPalettreeWidgetLangForScourwell()
{
    treeWidgetLangForScourwell->setPalette(darkView());
    darkTree(treeWidgetLangForScourwell);
    treeWidgetLangForScourwell->setHeaderLabels({tr("   Folder Path")});
}

void QVexilonMacSettings::SetPaletteListWidget()
{
    fileFilterListWidget_2->setPalette(darkView());
    fileFilterListWidget->setPalette(darkView());
    // Built once and set on both lists and their scroll bars, since the text holds the rules for
    // both kinds of widget.
    const QString sheet = darkListSheet();
    fileFilterListWidget_2->setStyleSheet(sheet);
    fileFilterListWidget->setStyleSheet(sheet);
    fileFilterListWidget_2->verticalScrollBar()->setStyleSheet(sheet);
    fileFilterListWidget->verticalScrollBar()->setStyleSheet(sheet);
}

// --- page slots -----------------------------------------------------------------------

void QVexilonMacSettings::OnBrowse()
{
    const QString caption = tr("Select sound file");
    const QString filter = tr("WAV(*.wav)");
    // If the hook is set it is called in place of the file dialog, with the same arguments, so its
    // result is treated alike.
    const QString file = prefhooks::chooseFile ? prefhooks::chooseFile(this, caption, QStringLiteral("/"), filter)
                                               : QFileDialog::getOpenFileName(this, caption, QStringLiteral("/"), filter);
    // Cancelling the dialog gives an empty string; the path already in the field then stays.
    if (!file.isEmpty())
        lineEditSoundFilePath->setText(file);
}

void QVexilonMacSettings::OnScheduleChange(int state)
{
    // The state comes from a tick box: 0 is unticked, and each other value counts as ticked.
    // Interval and time can be changed only while the schedule is on.
    SchedulerComboBox->setEnabled(state != 0);
    timeEdit->setEnabled(state != 0);
}

void QVexilonMacSettings::OnShowPassword(int state)
{
    // Changes only how the text is drawn; the password in the field stays the same in both modes.
    lineEditPassWord->setEchoMode(state != 0 ? QLineEdit::Normal : QLineEdit::Password);
}

// --- per-language layouts --------------------------------------------------------------

struct QVexilonMacSettings::LanguageLayout
{
    // The layouts in kLayouts are written by position, so the order of these fields is part of the
    // table. Most of them are plain numbers: swapping two fields or adding one in the middle would
    // still compile but send widths to the wrong widgets. A field marked with -1 leaves its widget
    // as it stands, which may be the size set for the language used before.
    int windowWidth;
    int updateButtonWidth;
    QSize iosBox;
    int tabWidth;
    // Separate from tabWidth because the words on this tab can be longer: in French it gets 146 px
    // while the other tabs get 134.
    int loginTabWidth;
    int passwordOneHeight;   // -1: leave as it is
    int passwordTwoHeight;
    int trashBoxWidth;
    int soundFieldWidth;     // -1: leave as it is
    int userLabelWidth;      // -1: leave as it is
    // Used for the size and the date box alike. Box and caption add up to 305 px in all five
    // layouts, such as 188 + 117 in English and 176 + 129 in Italian, so a wider caption is paid
    // for by a narrower box.
    int thresholdComboWidth;
    int thresholdCaptionWidth;
    int duplicateFieldWidth;
    int duplicateCaptionWidth;
    int quickStrictFrameWidth;
    int quickStrictButtonWidth;
    // When true, the two scan buttons get a 12 point font. When false their font is not touched.
    bool quickStrictFont;
    int infoIconX;           // -1: leave as it is
    int quickStrictRightMargin;  // -1: leave as it is
    int categoryPointSize;
    // Chooses the byte units written Go and Mo instead of GB and MB in the text of the Trash
    // limit.
    bool frenchUnits;
};

// Declared ahead because the geometry methods stand before the table that this function reads.
static const QVexilonMacSettings::LanguageLayout *layoutFor(int language);

void QVexilonMacSettings::SetFixedSizeWidget()
{
    // The first flag that is set decides. Japanese and Chinese return without applying a layout,
    // so sizes and also the texts that applyLanguageLayout would set stay as they are. With no
    // flag set, English is used.
    if (pApp.bGerman)
        SetGermanGeometry();
    else if (pApp.bFrench)
        SetFrenchGeometry();
    else if (pApp.bItalian)
        SetItalianGeometry();
    else if (pApp.bSpanish)
        SetSpanishGeometry();
    else if (pApp.bJapanese || pApp.bChinese)
        return;
    else
        SetEnglishGeometry();
}

// The five methods differ only in the index into kLayouts: 0 English, 1 German, 2 French, 3
// Italian, 4 Spanish. The rows of the table must keep that order.
void QVexilonMacSettings::SetEnglishGeometry() { applyLanguageLayout(*layoutFor(0)); }
void QVexilonMacSettings::SetGermanGeometry() { applyLanguageLayout(*layoutFor(1)); }
void QVexilonMacSettings::SetFrenchGeometry() { applyLanguageLayout(*layoutFor(2)); }
void QVexilonMacSettings::SetItalianGeometry() { applyLanguageLayout(*layoutFor(3)); }
void QVexilonMacSettings::SetSpanishGeometry() { applyLanguageLayout(*layoutFor(4)); }

static const QVexilonMacSettings::LanguageLayout kLayouts[5] = {
    // English
    {960, 135, {320, 45}, 86, 86, 38, 16, 233, -1, -1, 188, 117, 104, 114, 130, 91, false, 109, 170, 13, false},
    // German
    {1060, 135, {347, 45}, 105, 105, 38, 16, 320, 370, 80, 188, 117, 104, 114, 180, 133, false, 139, 140, 13, false},
    // French
    {1058, 150, {347, 45}, 134, 146, -1, 30, 330, 380, 115, 180, 125, 86, 128, 150, 111, false, -1, -1, 13, true},
    // Italian
    {980, 153, {320, 45}, 117, 127, 38, 16, 320, 370, 90, 176, 129, 84, 130, 180, 131, true, 139, 140, 13, false},
    // Spanish
    {1100, 145, {320, 45}, 117, 124, 38, 16, 320, 370, 120, 180, 125, 86, 128, 150, 116, false, 129, 150, 12, false}};

// Expects an index from 0 to 4, as the five geometry methods pass it; the value is used without a
// check. The pointer refers to a static table, so it stays valid and must not be deleted.
static const QVexilonMacSettings::LanguageLayout *layoutFor(int language)
{
    return &kLayouts[language];
}

void QVexilonMacSettings::applyLanguageLayout(const LanguageLayout &l)
{
    // Titles already set by the style methods are set once more, since tr() gives the words of the
    // translator installed at the time of the call. A text left out here would keep its former
    // language after a change.
    LabelPreference->setText(tr("General Preferences"));
    LabelSchedulePref->setText(tr("Scheduler Preferences"));
    LabelLanguagePreference->setText(tr("Language Preferences"));
    LabelIgnorePreference->setText(tr("Ignore List Preferences"));
    LabelFolderSearchPref->setText(tr("Folder Search Preferences"));
    LabelDevicePreference->setText(tr("Cleanup Preferences"));
    LabelFilePreference->setText(tr("File Preferences"));
    LanguagePushButton->setFixedWidth(l.updateButtonWidth);

    // The unit word of the Trash limit follows the language; the number stays.
    const bool gb = lbLimitOfTrash >= 1073741824.0L;
    // from is the spelling used by the other languages and to the one wanted now. Changing to
    // French with a limit of 5 GB gives from "GB" and to "Go", so "5 GB" becomes "5 Go"; changing
    // back reverses it.
    const QString from = l.frenchUnits ? (gb ? QStringLiteral("GB") : QStringLiteral("MB"))
                                       : (gb ? QStringLiteral("Go") : QStringLiteral("Mo"));
    const QString to = l.frenchUnits ? (gb ? QStringLiteral("Go") : QStringLiteral("Mo"))
                                     : (gb ? QStringLiteral("GB") : QStringLiteral("MB"));
    // The text is altered only if it ends in the other spelling, so applying the same language
    // twice does no harm. Cutting two characters fits because all four unit words have two
    // letters.
    if (strSpinBox.endsWith(from)) {
        strSpinBox.chop(2);
        strSpinBox += to;
    }
    TrashLabel->setText(strSpinBox);

    timeEdit->setLocale(localeOf(languageOfFlags(pApp)));
    // The week or month text is turned back into its interval before it is written anew for the
    // current language. A negative result means there is no interval to show, and the field is
    // left alone.
    const int interval = intervalOfText(strWeekMonth);
    if (interval >= 0)
        showWeekMonthFor(interval);

    DuplicateComboBox->clear();
    DuplicateComboBox->addItems({tr("MB"), tr("GB")});
    fillThresholdCombos();
    SchedulerComboBox->clear();
    SchedulerComboBox->addItems({tr("Daily"), tr("Weekly"), tr("Monthly")});
    // Lists filled once at the set-up follow the interface language as well.
    const QString intervals[3] = {tr("Daily"), tr("Weekly"), tr("Monthly")};
    // Renamed in place, so the chosen entry stays chosen. The check against count() covers a box
    // that has not been filled yet.
    for (int i = 0; i < 3 && i < comboBoxUpdates->count(); ++i)
        comboBoxUpdates->setItemText(i, intervals[i]);
    // QT_TR_NOOP only marks the words for the translation tools; the real translation happens
    // through tr() in the loop. The table is static and built once, so translating inside it would
    // freeze the first language.
    static const char *const languageNames[5] = {QT_TR_NOOP("English"), QT_TR_NOOP("German"), QT_TR_NOOP("French"),
                                                 QT_TR_NOOP("Italian"), QT_TR_NOOP("Spanish")};
    for (int i = 0; i < 5 && i < ComboBoxLanguage->count(); ++i)
        ComboBoxLanguage->setItemText(i, tr(languageNames[i]));

    // From here on the method needs objects that SetLayout and SetStyleSheetFile create, such as
    // this box, SelectCategoryLabel and QuickStrictRowLayout. It must not run before them.
    IOSBackupCheckBox->setFixedSize(l.iosBox);
    IOSBackupCheckBox->setText(tr("  Include iOS device backup in the search."));
    // Refilling the box above put it back on its first entry, so the kept choice is set again: 2
    // selects Monthly. A value outside the list is passed over, and the first entry stays
    // selected.
    if (iWeekMonth >= 0 && iWeekMonth < SchedulerComboBox->count())
        SchedulerComboBox->setCurrentIndex(iWeekMonth);
    SelectCategoryLabel->setText(tr("      Select Category"));
    RamToolTab->setText(tr("Memory"));
    UninstallToolTab->setText(tr("Uninstall"));
    LoginItemToolTab->setText(tr("Login Items"));
    PreferencesToolTab->setText(tr("Preferences"));
    VexilonToolTab->setText(tr("Vexilon"));
    // The context is written out and has to equal the class name, since tr() looks the words up
    // under it. The order must match the buttons array below, as the loop pairs the two by index.
    static const char *const names[7] = {
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "General"), QT_TRANSLATE_NOOP("QVexilonMacSettings", "Folder Search"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Languages"), QT_TRANSLATE_NOOP("QVexilonMacSettings", "Files"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Cleanup"), QT_TRANSLATE_NOOP("QVexilonMacSettings", "Scheduler"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Ignore List")};
    MyButtonSetting *buttons[7] = {GeneralCategoryButton, FolderSearchCategoryButton, LanguageCategoryButton,
                                   FileCategoryButton, DeviceCategoryButton, SchedulerCategoryButton, IgnoreListCategoryButton};
    for (int i = 0; i < 7; ++i)
        buttons[i]->setText(tr(names[i]));

    m_windowWidth = l.windowWidth;
    // resize() cannot go below the minimum width, so that is lowered first. Going from German to
    // English with a minimum of 1060, qMin gives 960 and the window can shrink to 960. A minimum
    // that is already smaller is kept; this line does not raise it.
    setMinimumWidth(qMin(minimumWidth(), l.windowWidth));
    resize(l.windowWidth, 650);
    for (MyButtonToolBar *t : {RamToolTab, UninstallToolTab, PreferencesToolTab, VexilonToolTab})
        t->setFixedWidth(l.tabWidth);
    LoginItemToolTab->setFixedWidth(l.loginTabWidth);
    if (l.passwordOneHeight >= 0)
        LabelPasswordOne->setFixedHeight(l.passwordOneHeight);
    LabelPasswordTwo->setFixedHeight(l.passwordTwoHeight);
    EnableTrashStatusCheckBox->setFixedWidth(l.trashBoxWidth);
    if (l.soundFieldWidth >= 0)
        lineEditSoundFilePath->setFixedWidth(l.soundFieldWidth);
    if (l.userLabelWidth >= 0) {
        // Both captions get the same width so that the name and the password field begin at the
        // same place.
        LabelUserName->setFixedWidth(l.userLabelWidth);
        LabelPassWord->setFixedWidth(l.userLabelWidth);
    }
    SizeComboBox->setFixedWidth(l.thresholdComboWidth);
    DateComboBox->setFixedWidth(l.thresholdComboWidth);
    label_10->setFixedWidth(l.thresholdCaptionWidth);
    label_3->setFixedWidth(l.thresholdCaptionWidth);
    DuplicateLineEdit->setFixedWidth(l.duplicateFieldWidth);
    label_5->setFixedWidth(l.duplicateCaptionWidth);
    FrameQuickStrict->setFixedWidth(l.quickStrictFrameWidth);
    QuickScanButton->setFixedWidth(l.quickStrictButtonWidth);
    StrictScanButton->setFixedWidth(l.quickStrictButtonWidth);
    if (l.quickStrictFont) {
        QuickScanButton->setFont(macFont(QStringLiteral("Helvetica neue"), 12));
        StrictScanButton->setFont(macFont(QStringLiteral("Helvetica neue"), 12));
    }
    if (l.infoIconX >= 0) {
        // Places the two help icons by hand, at 1 and 24 px from the top of their parent; only the
        // horizontal place depends on the language. This position lasts only while no layout
        // manages the icons.
        label_41->setGeometry(l.infoIconX, 1, 16, 16);
        label_42->setGeometry(l.infoIconX, 24, 16, 16);
    }
    // The other three margins repeat the values given in SetLayout, because the call replaces all
    // four at once. A change there has to be made here too.
    if (l.quickStrictRightMargin >= 0)
        QuickStrictRowLayout->setContentsMargins(0, 4, l.quickStrictRightMargin, 1);
    for (MyButtonSetting *b : buttons)
        b->setFont(macFont(QStringLiteral("Helvetica neue"), l.categoryPointSize));
}
