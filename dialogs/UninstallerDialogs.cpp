/*
 * Each constructor hands its form's widgets and a title to applyFrame; the finish notice adds two
 * steps that rework its layout and its text. listNotRemoved may reuse the words already in the
 * label, so those have to be in place before it is called.
 */
#include "dialogs/UninstallerDialogs.h"

#include "common/GlobalApp.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>

QUninstallStopWarning::QUninstallStopWarning(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Stop Process"), HeaderLabel, ButtonYes, ButtonNo});
}

QUninstallWarning::QUninstallWarning(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr(" Uninstall"), HeaderLabel, StartButton, CancelButton});
}

QUninstallFinishInfo::QUninstallFinishInfo(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Uninstall"), HeaderLabel, ButtonOkUninstall, nullptr});
}

void QUninstallFinishInfo::fitToLanguage()
{
    struct Fit { int width, okX, header, label; };
    // These values serve when no language flag is set; otherwise the first flag that is set wins.
    // In each row the OK button's left edge is the width minus 100, as 341 gives 241.
    Fit f{341, 241, 342, 231};
    if (pApp.bGerman)
        f = {371, 271, 382, 271};
    else if (pApp.bFrench)
        f = {331, 231, 332, 221};
    else if (pApp.bItalian)
        f = {371, 271, 382, 271};
    else if (pApp.bSpanish)
        f = {381, 281, 382, 271};
    setFixedWidth(f.width);
    ButtonOkUninstall->setGeometry(f.okX, 130, 87, 20);
    HeaderLabel->setFixedWidth(f.header);
    label->setFixedWidth(f.label);
}

void QUninstallFinishInfo::listNotRemoved(bool someLeft, const QStringList &notes)
{
    // With nothing left behind, the lines follow the form's own words, which
    // its text holds as markup.
    QString text = !someLeft
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed().toHtmlEscaped()
        : QCoreApplication::translate("QUninstaller", "Some items could not be removed:");
    // Escaping the notes keeps a "<" or "&" in a file name as plain text, while the line breaks
    // stay markup.
    for (const QString &line : notes)
        text += QStringLiteral("<br>") + line.toHtmlEscaped();
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<span style=\"color:#ffffff;\">") + text + QStringLiteral("</span>"));
}
