/*
 * Fills and lays out the frameless About window: host name, product version, edition, support link
 * and licence document. The constructor builds the form, places the widgets, then fills in the
 * texts. Layout takes two steps: a language setter stores a table of rectangles in m_table, and
 * applyTable() puts them on the widgets and widens what the texts need. The edition, the support
 * link and the Japanese licence address come from a property list. A language change goes through
 * retranslateShell(), which renews the form's texts and repeats the layout.
 */
#include "dialogs/AboutDlg.h"

#include "common/GlobalApp.h"
#include "platform/OsVersion.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "common/ToolWindowShell.h"

#include <QHostInfo>
#include <QUrl>

namespace {
// An empty answer means "nothing to show": the edition label keeps its text, the support label
// hides, and the Japanese licence has no address.
QString linkPlistValue(const QString &key)
{
    if (pApp.strLinkPlistPath.isEmpty())
        return QString();
    return vex::openPlist(pApp.strLinkPlistPath)->value(key).toString();
}

QString supportCode()
{
    // The first flag set wins and no flag means English. The code ends the plist keys, so German
    // reads SupportName_DE and SupportLink_DE.
    if (pApp.bGerman)
        return QStringLiteral("DE");
    if (pApp.bFrench)
        return QStringLiteral("FR");
    if (pApp.bItalian)
        return QStringLiteral("IT");
    if (pApp.bSpanish)
        return QStringLiteral("ES");
    if (pApp.bJapanese)
        return QStringLiteral("JA");
    if (pApp.bChinese)
        return QStringLiteral("CN");
    return QStringLiteral("EN");
}

// The support link's name comes from the link plist: the label is as wide as
// the layout gives or as the name needs, whichever is wider, never a cut name.
void fitWidthToText(QLabel *label)
{
    // The size hint depends on text and font, so both must be set before this runs. The label only
    // grows: 130 wide with a name needing 170 becomes 170.
    if (label->width() < label->sizeHint().width())
        label->resize(label->sizeHint().width(), label->height());
}

// The captions ("Licensed to", ...) and their values stand in two columns; a
// caption longer than its column in the language shown moves the values to
// the right (their right edges stay), so neither is cut.
void fitCaptionColumn(const QList<QLabel *> &captions, const QList<QLabel *> &values)
{
    constexpr int kGap = 6;
    int valueX = 0;
    for (QLabel *value : values)
        valueX = qMax(valueX, value->x());
    // With values at x 130, a caption at x 24 that needs 120 asks for 24 + 120 + 6 = 150, so the
    // values move 20 to the right.
    int need = valueX;
    for (QLabel *caption : captions)
        need = qMax(need, caption->x() + caption->sizeHint().width() + kGap);
    if (need == valueX)
        return;
    for (QLabel *caption : captions)
        caption->resize(need - kGap - caption->x(), caption->height());
    // The width shrinks by as much as x grows: a value at 130, 200 wide, becomes 180 wide at 150.
    // The lower bound of 0 prevents a negative width.
    for (QLabel *value : values)
        value->setGeometry(need, value->y(), qMax(0, value->x() + value->width() - need), value->height());
}
} // namespace

AboutDlg::AboutDlg(QWidget *parent) : FramelessDialog(parent)
{
    setupUi(this);
    // Needs the widgets that setupUi() creates, and runs before the support text is known, so
    // GetSUpport() fits its label again.
    SetFixedSizeWidget();
    init();
    GetSystemInfo();
    GetSUpport();
    connect(LicenseButton, SIGNAL(clicked()), this, SLOT(OpenLicense()));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Vexilon Mac"));
    LicenseButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_NotActiveMedium.png")));
    CloseButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_NotActiveSmall.png")));
    const auto c = pApp.titleBarColor;
    m_pTitle = CreateTitlebarLayout(m_pTitleLabel, tr("About"), QColor(c.red, c.green, c.blue, 255));
    CreateCentralLayout(m_pBackgroundFrame);
}

void AboutDlg::init()
{
    LabelPixmap->setPixmap(QPixmap(QStringLiteral(":/images/img_AboutPixmap.png")));
    line1->setPixmap(QPixmap(QStringLiteral(":/images/img_Dot.png")));
    line2->setPixmap(QPixmap(QStringLiteral(":/images/img_Dot.png")));
}

void AboutDlg::GetSystemInfo()
{
    const QString host = QHostInfo::localHostName();
    if (!host.isEmpty())
        UserLabel->setText(QStringLiteral(": ") + host);
    // Only the part before the first dot counts: "10.15.7" gives 10. A text that is no number
    // gives 0 and leaves OSLabel as the form set it.
    const QString version = vex::productVersion();
    // The system answers 10.0 or later on every supported Mac.
    if (version.section(QLatin1Char('.'), 0, 0).toInt() >= 10)
        OSLabel->setText(QStringLiteral(": ") + tr("MAC OSX"));
    VersionLabel->setText(QStringLiteral(": ") + version);
    QPalette p = label_21->palette();
    // All three colour groups are set so that the text stays white when the window loses focus or
    // is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(g, QPalette::WindowText, QBrush(QColor(255, 255, 255, 255)));
    label_21->setPalette(p);
    const QString edition = linkPlistValue(QStringLiteral("ProductEdition"));
    if (!edition.isEmpty())
        label_21->setText(QStringLiteral(": ") + edition);
}

QPair<QString, QString> AboutDlg::supportLink()
{
    const QString code = supportCode();
    return {linkPlistValue(QStringLiteral("SupportName_") + code), linkPlistValue(QStringLiteral("SupportLink_") + code)};
}

void AboutDlg::GetSUpport()
{
    const auto link = supportLink();
    // The address decides: a name without an address would be a dead link, so the label is hidden.
    if (link.second.isEmpty()) {
        SupportLabel->hide();
        return;
    }
    // The label does not open links itself: the address comes from a data
    // file, so it goes through the opener that allows only safe schemes.
    SupportLabel->setOpenExternalLinks(false);
    SupportLabel->setFont(QFont(QStringLiteral("Helvetica Neue"), 15));
    // Name and address are escaped so that a quote or angle bracket in the data cannot end the
    // attribute or add markup.
    SupportLabel->setText(QStringLiteral("<a href=\"") + link.second.toHtmlEscaped()
                          + QStringLiteral("\" style=\"color: white;\">") + link.first.toHtmlEscaped()
                          + QStringLiteral("</a>"));
    SupportLabel->show();
    fitWidthToText(SupportLabel);
    // Each call adds another connection, so this method should run once per dialog; a second run
    // would open the link twice per click.
    connect(SupportLabel, SIGNAL(linkActivated(QString)), this, SLOT(BrowseForAbout(QString)));
}

void AboutDlg::BrowseForAbout(QString link)
{
    vex::openUrl(QUrl(link, QUrl::TolerantMode));
}

QUrl AboutDlg::licenseUrl()
{
    QString file;
    if (pApp.bGerman)
        file = QStringLiteral("Eula_DE.pdf");
    else if (pApp.bFrench)
        file = QStringLiteral("Eula_FR.pdf");
    else if (pApp.bItalian)
        file = QStringLiteral("Eula_IT.pdf");
    else if (pApp.bSpanish)
        file = QStringLiteral("Eula_ES.pdf");
    else if (pApp.bChinese)
        file = QStringLiteral("Eula_CN.pdf");
    else if (pApp.bJapanese) {
        // Japanese is the one language whose licence is an address from the plist instead of a PDF
        // in the resource folder.
        const QString link = linkPlistValue(QStringLiteral("EulaLink_JA"));
        return link.isEmpty() ? QUrl() : QUrl(link, QUrl::TolerantMode);
    } else
        file = QStringLiteral("Eula_EN.pdf");
    QString address = QStringLiteral("file://") + pApp.strResourcePath + QLatin1Char('/') + file;
    address.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return QUrl(address);
}

void AboutDlg::OpenLicense()
{
    const QUrl url = licenseUrl();
    // Happens for Japanese without a plist entry; the button then does nothing.
    if (url.isEmpty())
        return;
    // Repeats the order of tests in licenseUrl(): the plist address is used only when no earlier
    // flag is set. Change both together.
    if (pApp.bJapanese && !pApp.bGerman && !pApp.bFrench && !pApp.bItalian && !pApp.bSpanish && !pApp.bChinese)
        vex::openUrl(url);
    else
        toolshell::openInBrowser(url);
}

QVector<QRect> AboutDlg::layoutTable(Layout layout)
{
    struct Diff { int lineX, lineW, l20w, l20h, l16w, l16h, l15h, supW, supH, pixX, closeX; };
    static const Diff diffs[] = {
        {150, 150, 141, 15, 128, 15, 16, 300, 22, 10, 190}, // German
        {180, 130, 221, 16, 181, 16, 16, 300, 22, 10, 190}, // French
        {180, 130, 141, 15, 128, 15, 16, 300, 22, 10, 190}, // Italian
        {170, 145, 141, 15, 128, 15, 16, 300, 22, 10, 190}, // Spanish
        {85, 210, 141, 20, 128, 20, 18, 300, 26, 10, 190},  // Chinese
        {100, 185, 141, 15, 128, 16, 16, 300, 22, 0, 182},  // Japanese
        {140, 170, 120, 15, 128, 16, 16, 130, 22, 0, 190},  // English
    };
    // The enum value is the row number, so the rows must keep the order of Layout.
    const Diff &d = diffs[static_cast<int>(layout)];
    // The order here must match widgets[] in applyTable(), entry by entry; a rectangle inserted in
    // one place only would shift all later widgets.
    return {
        QRect(0, 30, 526, 330),          // m_pBackgroundFrame
        QRect(d.pixX, 13, 164, 301),     // LabelPixmap
        QRect(182, 2, 321, 321),         // frame
        QRect(d.closeX, 281, 103, 20),   // CloseButton
        QRect(24, 281, 150, 20),         // LicenseButton
        QRect(130, 185, 181, 16),        // OSLabel
        QRect(24, 239, d.supW, d.supH),  // SupportLabel
        QRect(130, 135, 200, 16),        // UserLabel
        QRect(130, 205, 141, 16),        // VersionLabel
        QRect(24, 34, 280, 20),          // label_12
        QRect(24, 205, 100, d.l15h),     // label_15
        QRect(24, 160, d.l16w, d.l16h),  // label_16
        QRect(130, 115, 169, 16),        // label_17
        QRect(24, 12, 251, 20),          // label_18
        QRect(24, 135, 105, 16),         // label_19
        QRect(24, 70, d.l20w, d.l20h),   // label_20
        QRect(130, 95, 203, 16),         // label_21
        QRect(24, 185, 100, 16),         // label_22
        QRect(24, 115, 100, 16),         // label_6
        QRect(24, 95, 100, 16),          // label_7
        QRect(182, 1, 2, 331),           // label
        QRect(d.lineX, 78, d.lineW, 1),  // line1
        QRect(d.lineX, 168, d.lineW, 1), // line2
        QRect(0, 0, 526, 30),            // m_pTitleLabel
    };
}

// These setters only store the table; nothing moves until applyTable() runs.
void AboutDlg::SetGermanGeometry() { m_table = layoutTable(Layout::German); }
void AboutDlg::SetFrenchGeometry() { m_table = layoutTable(Layout::French); }
void AboutDlg::SetItalianGeometry() { m_table = layoutTable(Layout::Italian); }
void AboutDlg::SetSpanishGeometry() { m_table = layoutTable(Layout::Spanish); }
void AboutDlg::SetChineseGeometry() { m_table = layoutTable(Layout::Chinese); }
void AboutDlg::SetJapaneseGeometry() { m_table = layoutTable(Layout::Japanese); }
void AboutDlg::SetEnglishGeometry() { m_table = layoutTable(Layout::English); }

void AboutDlg::SetFixedSizeWidget()
{
    if (pApp.bGerman)
        SetGermanGeometry();
    else if (pApp.bFrench)
        SetFrenchGeometry();
    else if (pApp.bItalian)
        SetItalianGeometry();
    else if (pApp.bSpanish)
        SetSpanishGeometry();
    else if (pApp.bChinese)
        SetChineseGeometry();
    else if (pApp.bJapanese)
        SetJapaneseGeometry();
    else
        SetEnglishGeometry();
    applyTable();
}

void AboutDlg::applyTable()
{
    resize(m_size);
    QWidget *widgets[] = {m_pBackgroundFrame, LabelPixmap, frame,    CloseButton, LicenseButton, OSLabel,
                          SupportLabel,       UserLabel,   VersionLabel, label_12, label_15,     label_16,
                          label_17,           label_18,    label_19, label_20,    label_21,      label_22,
                          label_6,            label_7,     label,    line1,       line2,         m_pTitleLabel};
    // The second bound leaves widgets without a table entry where they are, so an empty table
    // moves none.
    for (int i = 0; i < 24 && i < m_table.size(); ++i)
        widgets[i]->setGeometry(m_table.at(i));
    // Both fits come after the loop, which has just reset the widths and columns to the table's
    // values.
    fitWidthToText(SupportLabel);
    // The two lists pair up by row: label_7 and label_21 both stand at y 95, label_15 and
    // VersionLabel at y 205.
    fitCaptionColumn({label_7, label_6, label_19, label_22, label_15},
                     {label_21, label_17, UserLabel, OSLabel, VersionLabel});
}

void AboutDlg::retranslateShell()
{
    retranslateUi(this);
    if (m_pTitle)
        m_pTitle->setText(tr("About"));
    // Comes last because the column widths are measured from the new captions.
    SetFixedSizeWidget();
}
