/*
 * Asks for Full Disk Access and, once the user agrees, shows a restart notice and opens the
 * system's privacy pane. runFullDiskAccessPrompts() runs the two dialogs in turn. The first
 * carries a link to a help page, whose address depends on the online-help switch, the interface
 * language and the link plist, and takes its sizes from a table keyed by language.
 */
#include "dialogs/FullDiskAccessDialogs.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/PopupLanguage.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"

namespace {
// Pixel values inside the dialog. The buttons are given as top-left corners only, because both are
// set to 87 by 20.
struct PromptLayout {
    PopupLanguage lang;
    QSize dialog;
    QPoint cancel, start;
    QRect link;      // height stays 20
    int messageHeight;
};
// Values in a row depend on each other: the German link ends at y 168 + 20 = 188, above the
// buttons at 196, and Cancel ends at x 270 + 87 = 357, 10 before the other button at 367.
const PromptLayout promptLayouts[] = {
    {PopupLanguage::German, {470, 231}, {270, 196}, {367, 196}, {105, 168, 270, 20}, 121},
    {PopupLanguage::French, {470, 231}, {270, 193}, {367, 193}, {105, 159, 255, 20}, 109},
    {PopupLanguage::Italian, {470, 231}, {270, 193}, {367, 193}, {105, 159, 250, 20}, 109},
    {PopupLanguage::Spanish, {470, 231}, {270, 193}, {367, 193}, {105, 159, 250, 20}, 109},
    {PopupLanguage::English, {450, 221}, {250, 187}, {347, 187}, {105, 136, 220, 20}, 85},
};

const char *languageCode(PopupLanguage lang)
{
    switch (lang) {
    case PopupLanguage::German: return "de";
    case PopupLanguage::French: return "fr";
    case PopupLanguage::Italian: return "it";
    case PopupLanguage::Spanish: return "es";
    case PopupLanguage::English: return "en";
    case PopupLanguage::FormLayout: break;
    }
    // FormLayout has no language code, so a caller must test for null before building an address.
    return nullptr;
}
} // namespace

ScanLoginBackPouUp::ScanLoginBackPouUp(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Full Disk Access"), HeaderLabel, StartButton, CancelButton});
    GetFullDiskAccess();
    ScanLoginBackPouUpGeometry();
}

void ScanLoginBackPouUp::GetFullDiskAccess()
{
    ButtonFullDiskAccess->setStyleSheet(QStringLiteral(
        "QPushButton {font-size: 12px;font-family: Helvetica Neue;color: #3C9AFF;text-align: left;border: none;"
        "text-decoration: underline;}"));
    connect(ButtonFullDiskAccess, &QPushButton::clicked, this, &ScanLoginBackPouUp::OnDiskAccess);
}

void ScanLoginBackPouUp::ScanLoginBackPouUpGeometry()
{
    const PromptLayout *l = layoutFor(promptLayouts, popupLanguage());
    if (!l)
        return;
    setFixedSize(l->dialog);
    CancelButton->setGeometry(QRect(l->cancel, QSize(87, 20)));
    StartButton->setGeometry(QRect(l->start, QSize(87, 20)));
    ButtonFullDiskAccess->setGeometry(l->link);
    ButtonFullDiskAccess->setFixedWidth(l->link.width());
    label_2->setFixedHeight(l->messageHeight);
}

void ScanLoginBackPouUp::OnDiskAccess()
{
    // Through the scheme-checked opener; the address never reaches a shell.
    vex::openUrl(fullDiskAccessHelpUrl());
}

QUrl fullDiskAccessHelpUrl()
{
    // The local page is the same file for every language, so this comes before the language test;
    // Japanese and Chinese get a page here too.
    if (!pApp.bOnlineHelp)
        return QUrl::fromLocalFile(HelpFilePath + QStringLiteral("/help/Enabling_Full_Disk_Access.htm"));
    const char *code = languageCode(popupLanguage());
    if (!code)
        return QUrl();
    QString site;
    if (!pApp.strLinkPlistPath.isEmpty())
        site = vex::openPlist(pApp.strLinkPlistPath)->value(QStringLiteral("HelpSiteLink")).toString().trimmed();
    if (site.isEmpty())
        return QUrl();
    // The path added below begins with a slash, so those at the end of the plist entry are dropped
    // to avoid doubling it.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    // arg() works on the literal before the site is joined to it, so a percent sign in the site is
    // not taken for a place marker. German gives "standard-de-prerequisite".
    return QUrl(site + QStringLiteral("/help/vexilon-mac-4-mac-standard-%1-prerequisite-enabling-full-disk-access.html")
                           .arg(QLatin1String(code)),
                QUrl::TolerantMode);
}

LoginBackPouUpForUninstaller::LoginBackPouUpForUninstaller(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Restart App"), HeaderLabel, StartButton, nullptr});
}

bool runFullDiskAccessPrompts()
{
    {
        // The inner scope ends this prompt before the restart notice is created, so the two never
        // exist together.
        auto prompt = makePopup<ScanLoginBackPouUp>();
        const int result = prompt->exec();
        if (!QPopupDialog::answeredWith(result, prompt->StartButton))
            return false;
    }
    auto notice = makePopup<LoginBackPouUpForUninstaller>();
    const int result = notice->exec();
    // Any answer but OK leaves the pane unopened and returns false, so the application carries on.
    if (!QPopupDialog::answeredWith(result, notice->StartButton))
        return false;
    vex::openUrl(QUrl::fromLocalFile(vex::macPath(QStringLiteral("/System/Library/PreferencePanes/Security.prefPane"))));
    return true;
}
