// The Languages page of the preferences window: one row per language with
// its flag and its stored tick; the language the machine runs in and
// English are greyed, since their resources are never removed.
#include "common/MacFont.h"
#include "preferences/QVexilonMacSettings.h"

#include "platform/ProcessRunner.h"
#include "preferences/PrefStore.h"
#include "common/LanguageTables.h"

#include <QTreeWidgetItemIterator>

namespace {

// Flag pictures in the order of the language names.
const char *const kFlags[] = {
    "Albania", "Ethopia", "SaudiArabia", "Armenia", "Bulgaria", "Catala", "China", "Croatia", "Czech", "Denmark",
    "Netherland", "Estonia", "Finland", "France", "Germany", "Greece", "Israel", "Hungary", "Iceland", "Indonesia",
    "Iran", "Italy", "Japan", "Korian", "Latvia", "Lithunia", "Macedonia", "Malayasia", "Norway", "Poland",
    "Portugal", "Romania", "Russian", "serbian", "Slovakia", "slovene", "Spain", "Sweden", "Thailand", "Turkey",
    "Ukriane", "Vietnam", "English", "Welsh"};
static_assert(sizeof kFlags / sizeof kFlags[0] == 44, "one flag per language");

} // namespace

void QVexilonMacSettings::GetLanguagesFileList()
{
    treeWidget->setIconSize(QSize(18, 18));
    const QString system = GetDefaultLocale_CountryName(GetDefaultLocaleInBootOS());
    const QBrush white(Qt::white, Qt::SolidPattern);
    for (const QString &name : languages::languageNames()) {
        auto *row = new QTreeWidgetItem(treeWidget);
        row->setForeground(0, white);
        const QIcon flag = GetLanguageIcon(name);
        if (!flag.isNull())
            row->setIcon(0, flag);
        row->setText(0, name);
        row->setSizeHint(0, QSize(26, 26));
        row->setFont(0, macFont(QStringLiteral("Helvetica Neue"), 11));
        row->setFlags(row->flags() | Qt::ItemIsEnabled);
        if (name.compare(system, Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0) {
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
            row->setForeground(0, QBrush(QColor(150, 150, 150), Qt::SolidPattern)); // shown greyed
        }
    }
    showLanguageTicks(*prefs::openPreferences());
}

void QVexilonMacSettings::showLanguageTicks(const QSettings &s)
{
    // A greyed row is saved as not to be removed: it shows so too.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
        (*it)->setCheckState(0, !(*it)->isDisabled()
                                        && prefs::readSwitch(s, QStringLiteral("LanguagesToDelete/") + (*it)->text(0))
                                    ? Qt::Checked : Qt::Unchecked);
    HandleSelectionOfItems();
}

QString QVexilonMacSettings::GetDefaultLocaleInBootOS()
{
    // The locale tool's first line, taken from its output (no file is
    // written); the stand-in answers from this machine's locale settings.
    const vex::RunResult r = vex::runTool(QStringLiteral("defaults"),
                                          {QStringLiteral("read"), QStringLiteral("-g"), QStringLiteral("AppleLocale")});
    if (!r.started || r.rawOut.isEmpty())
        return QString();
    const int end = r.rawOut.indexOf('\n');
    return QString::fromLocal8Bit(end < 0 ? r.rawOut : r.rawOut.left(end));
}

QString QVexilonMacSettings::GetDefaultLocale_CountryName(QString locale)
{
    return languages::localeLanguageName(locale);
}

QIcon QVexilonMacSettings::GetLanguageIcon(QString language)
{
    QIcon icon;
    const int i = languages::languageNames().indexOf(language);
    if (i >= 0)
        // No declared size: the engine then takes the picture's own 16x11 and
        // never stretches a flag into the square icon area.
        icon.addFile(QStringLiteral(":/images/Languages/img_%1.png").arg(QLatin1String(kFlags[i])), QSize(),
                     QIcon::Normal, QIcon::Off);
    return icon;
}

void QVexilonMacSettings::OnCheckAll()
{
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        if (!(*it)->isDisabled())
            (*it)->setCheckState(0, Qt::Checked);
    }
    CheckAllButton->setEnabled(false);
    UncheckAllButton->setEnabled(true);
}

void QVexilonMacSettings::OnUnCheckAll()
{
    // Greyed rows too: a tick they show is never stored as true anyway.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
    CheckAllButton->setEnabled(true);
    UncheckAllButton->setEnabled(false);
}

void QVexilonMacSettings::HandleSelectionOfItems(QTreeWidgetItem *, int column)
{
    if (column != 0)
        return;
    if (treeWidget->topLevelItemCount() == 0) {
        CheckAllButton->setEnabled(false);
        UncheckAllButton->setEnabled(false);
        return;
    }
    int enabled = 0, checked = 0, unchecked = 0;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        if ((*it)->isDisabled())
            continue;
        ++enabled;
        if ((*it)->checkState(0) == Qt::Checked)
            ++checked;
        else if ((*it)->checkState(0) == Qt::Unchecked)
            ++unchecked;
    }
    if (enabled == checked) {
        UncheckAllButton->setEnabled(true);
        CheckAllButton->setEnabled(false);
    } else if (enabled == unchecked) {
        UncheckAllButton->setEnabled(false);
        CheckAllButton->setEnabled(true);
    } else {
        UncheckAllButton->setEnabled(true);
        CheckAllButton->setEnabled(true);
    }
}
