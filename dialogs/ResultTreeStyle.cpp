/*
 * Builds the style sheet and the palette that give a tree its dark look. The sheet is joined from
 * fixed text around the scroll bar rules, which barRules generates from one BarShape for each
 * orientation, so both bars share one set of templates. The palette is built separately and
 * repeats some of the sheet's colours, so a colour change may be needed in both.
 */
#include "dialogs/ResultTreeStyle.h"

namespace {
// Scroll bars drawn with the pictures under :/images/Resources/ScrollBar/.
struct BarShape {
    // Style sheet fragments pasted in unchecked: `thick` is a whole declaration such as "width:
    // 12px", while `length` is only the property name that follows "min-". The arrow names serve
    // both as sub-control names and as the source of picture names.
    const char *orient, *prefix, *slices, *thick, *length, *margin, *pads, *borders, *arrowA, *arrowB, *arrowSize;
};

QString barRules(const BarShape &b)
{
    const QString dir = QStringLiteral(":/images/Resources/ScrollBar/");
    const QString o = QLatin1String(b.orient), p = dir + QLatin1String(b.prefix), sl = QLatin1String(b.slices);
    // The orientation in the selector keeps the two bars' rules apart. For the vertical bar %6 is
    // the folder plus "scrollbar_", so the picture is scrollbar_bg.png.
    QString s = QStringLiteral("QScrollBar:%1{%2;margin: %3;%4;%5;border-image: url(%6bg.png) %7;}")
                    .arg(o, QLatin1String(b.thick), QLatin1String(b.margin), QLatin1String(b.pads),
                         QLatin1String(b.borders), p, sl);
    // For the vertical bar this gives "min-height: 16px", which keeps the handle large enough to
    // grab however long the list is.
    s += QStringLiteral("QScrollBar::handle:%1{min-%2: 16px;%3;border-image: url(%4body.png) %5;}")
             .arg(o, QLatin1String(b.length), QLatin1String(b.borders), p, sl);
    // The state name fills both the selector and the file name: "hover" on the vertical bar loads
    // scrollbar_body_hover.png.
    for (const char *state : {"hover", "pressed"})
        s += QStringLiteral("QScrollBar::handle:%1:%2{border-image: url(%3body_%2.png) %4;}")
                 .arg(o, QLatin1String(state), p, sl);
    for (const char *arrow : {b.arrowA, b.arrowB}) {
        const QString a = QLatin1String(arrow);
        // "up-arrow" loses "-arrow" and gains "Arrow", giving scrollbar_upArrow.png, and
        // scrollbar_upArrow_hover.png under the mouse. remove() changes the string it is called
        // on, so it works on a copy; the selectors still need `a` whole.
        const QString file = p + QString(a).remove(QStringLiteral("-arrow")) + QStringLiteral("Arrow");
        s += QStringLiteral("QScrollBar::%1:%2{%3;image: url(%4.png);}").arg(a, o, QLatin1String(b.arrowSize), file);
        for (const char *state : {"hover", "pressed"})
            s += QStringLiteral("QScrollBar::%1:%2:%3{image: url(%4_%3.png);}").arg(a, o, QLatin1String(state), file);
    }
    return s;
}

QString scrollBarRules()
{
    static const BarShape vertical{"vertical", "scrollbar_", "4 0 4 0 stretch", "width: 12px", "height",
                                   "4px 0 4px 0", "padding-top: -5px;padding-bottom: -5px",
                                   "border-top-width: 4px;border-bottom-width: 4px", "up-arrow", "down-arrow",
                                   "width: 12px;height: 4px"};
    static const BarShape horizontal{"horizontal", "scrollbar_h_", "0 6 0 6 stretch", "height: 12px", "width",
                                     "0 4px 0 4px", "padding-left: -6px;padding-right: -6px",
                                     "border-left-width: 6px;border-right-width: 6px", "left-arrow", "right-arrow",
                                     "width: 4px;height: 12px"};
    // The 4px line buttons fill the 4px margins that the shapes leave at both ends of the groove,
    // and match the arrows' 4px. Change these numbers together.
    return barRules(vertical) + barRules(horizontal)
        + QStringLiteral("QScrollBar::sub-line:vertical,QScrollBar::add-line:vertical{height: 4px;border: none;background: none;}"
                         "QScrollBar::sub-line:horizontal,QScrollBar::add-line:horizontal{width: 4px;border: none;background: none;}"
                         "QScrollBar::add-page,QScrollBar::sub-page{background: none;}"
                         "QAbstractScrollArea::corner{background: transparent;}"
                         "QTreeWidget::item:pressed,QTreeWidget::item:selected{background-color:#3399FF;}");
}
} // namespace

QString resultTreeStyleSheet()
{
    // QTreeView rules also match QTreeWidget, its subclass, and between equally specific rules the
    // later one wins. The closing selection rule therefore has to stay after scrollBarRules(),
    // which styles selected items too.
    return QStringLiteral(
               // No selection colours after this rule's brace: Qt drops a whole sheet that holds
               // such a stray declaration. The item rule at the end sets the selection.
               "QTreeView{color: #454545;background-color: #60606d;alternate-background-color: #565661}"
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
    // The highlight equals the sheet's #3399FF (51, 153, 255), and the grey equals its #454545
    // (69, 69, 69).
    const QBrush white(QColor(255, 255, 255)), grey(QColor(69, 69, 69)), base(QColor(51, 47, 55)),
        highlight(QColor(51, 153, 255));
    // Disabled is left out here because its text turns grey below; its highlight stays as QPalette
    // made it.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setBrush(g, QPalette::WindowText, white);
        pal.setBrush(g, QPalette::Highlight, highlight);
    }
    pal.setBrush(QPalette::Disabled, QPalette::WindowText, grey);
    // All three groups get the same background, so disabling a tree dims its text without changing
    // the surface behind it.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, QPalette::Base, base);
        pal.setBrush(g, QPalette::Window, base);
    }
    return pal;
}
