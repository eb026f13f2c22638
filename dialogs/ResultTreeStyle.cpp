#include "dialogs/ResultTreeStyle.h"

namespace {
// Scroll bars drawn with the pictures under :/images/Resources/ScrollBar/.
QString scrollBarRules()
{
    const QString dir = QStringLiteral(":/images/Resources/ScrollBar/");
    QString s;
    s += QStringLiteral("QScrollBar:vertical{width: 12px;margin: 4px 0 4px 0;padding-top: -5px;padding-bottom: -5px;"
                        "border-top-width: 4px;border-bottom-width: 4px;border-image: url(%1scrollbar_bg.png) 4 0 4 0 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::handle:vertical{min-height: 16px;border-top-width: 4px;border-bottom-width: 4px;"
                        "border-image: url(%1scrollbar_body.png) 4 0 4 0 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::handle:vertical:hover{border-image: url(%1scrollbar_body_hover.png) 4 0 4 0 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::handle:vertical:pressed{border-image: url(%1scrollbar_body_pressed.png) 4 0 4 0 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::up-arrow:vertical{width: 12px;height: 4px;image: url(%1scrollbar_upArrow.png);}"
                        "QScrollBar::up-arrow:vertical:hover{image: url(%1scrollbar_upArrow_hover.png);}"
                        "QScrollBar::up-arrow:vertical:pressed{image: url(%1scrollbar_upArrow_pressed.png);}"
                        "QScrollBar::down-arrow:vertical{width: 12px;height: 4px;image: url(%1scrollbar_downArrow.png);}"
                        "QScrollBar::down-arrow:vertical:hover{image: url(%1scrollbar_downArrow_hover.png);}"
                        "QScrollBar::down-arrow:vertical:pressed{image: url(%1scrollbar_downArrow_pressed.png);}").arg(dir);
    s += QStringLiteral("QScrollBar:horizontal{height: 12px;margin: 0 4px 0 4px;padding-left: -6px;padding-right: -6px;"
                        "border-left-width: 6px;border-right-width: 6px;border-image: url(%1scrollbar_h_bg.png) 0 6 0 6 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::handle:horizontal{min-width: 16px;border-left-width: 6px;border-right-width: 6px;"
                        "border-image: url(%1scrollbar_h_body.png) 0 6 0 6 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::handle:horizontal:hover{border-image: url(%1scrollbar_h_body_hover.png) 0 6 0 6 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::handle:horizontal:pressed{border-image: url(%1scrollbar_h_body_pressed.png) 0 6 0 6 stretch;}").arg(dir);
    s += QStringLiteral("QScrollBar::left-arrow:horizontal{width: 4px;height: 12px;image: url(%1scrollbar_h_leftArrow.png);}"
                        "QScrollBar::left-arrow:horizontal:hover{image: url(%1scrollbar_h_leftArrow_hover.png);}"
                        "QScrollBar::left-arrow:horizontal:pressed{image: url(%1scrollbar_h_leftArrow_pressed.png);}"
                        "QScrollBar::right-arrow:horizontal{width: 4px;height: 12px;image: url(%1scrollbar_h_rightArrow.png);}"
                        "QScrollBar::right-arrow:horizontal:hover{image: url(%1scrollbar_h_rightArrow_hover.png);}"
                        "QScrollBar::right-arrow:horizontal:pressed{image: url(%1scrollbar_h_rightArrow_pressed.png);}").arg(dir);
    s += QStringLiteral("QScrollBar::sub-line:vertical,QScrollBar::add-line:vertical{height: 4px;border: none;background: none;}"
                        "QScrollBar::sub-line:horizontal,QScrollBar::add-line:horizontal{width: 4px;border: none;background: none;}"
                        "QScrollBar::add-page,QScrollBar::sub-page{background: none;}"
                        "QAbstractScrollArea::corner{background: transparent;}"
                        "QTreeWidget::item:pressed,QTreeWidget::item:selected{background-color:#3399FF;}");
    return s;
}
} // namespace

QString resultTreeStyleSheet()
{
    return QStringLiteral(
               "QTreeView{color: #454545;background-color: #60606d;alternate-background-color: #565661};"
               "selection-color: #3399FF;selection-background-color: #3399FF;}"
               "QHeaderView::down-arrow { image: url(:/images/img_down_arrow.png);width: 20px; height:7px; "
               "subcontrol-position: center right; }QHeaderView::up-arrow { image: url(:/images/img_up_arrow.png);"
               "width: 20px; height:7px; subcontrol-position: center right;}QHeaderView::section{background-color: "
               "rgb(66,66,76);color: white;border-left: 0px solid #74748D;border-right: 1px solid #74748D;border-top: "
               "0px solid #74748D;border-bottom: 0px solid #74748D;height:24px;margin: 0px;background:rgb(66,66,76);bold}"
               "QTreeView::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}QTreeView::indicator:unchecked "
               "{image: url(:/images/img_UnSelectCheckBox.png);}QTreeView::indicator:indeterminate {image: "
               "url(:/images/img_PartiallyCheckBox.png);}")
        + scrollBarRules()
        + QStringLiteral("QTreeWidget { border-left: 1px solid #32323a;border-right: 1px solid #32323a;border-top: 1px "
                         "solid #32323a;border-bottom: 1px solid #32323a;}"
                         "QTreeView::branch:open {image: url(:/images/img_DownArrow.png);}"
                         "QTreeView::branch:closed:has-children {image: url(:/images/img_RightArrow.png);}"
                         "QTreeView::item:selected {background-color:  #3399FF;color: white;}");
}

QPalette resultTreePalette()
{
    QPalette pal;
    const QBrush white(QColor(255, 255, 255)), grey(QColor(69, 69, 69)), base(QColor(51, 47, 55)),
        highlight(QColor(51, 153, 255));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setBrush(g, QPalette::WindowText, white);
        pal.setBrush(g, QPalette::Highlight, highlight);
    }
    pal.setBrush(QPalette::Disabled, QPalette::WindowText, grey);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, QPalette::Base, base);
        pal.setBrush(g, QPalette::Window, base);
    }
    return pal;
}
