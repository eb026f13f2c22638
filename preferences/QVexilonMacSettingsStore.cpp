// Store operations of the preferences window: first run, load, save, OK and
// Cancel, the Trash limit, the scheduler and the launch agents.
#include "preferences/QVexilonMacSettings.h"

#include "common/GlobalApp.h"
#include "common/Language.h"
#include "common/Globals.h"
#include "dialogs/NavigationNotices.h"
#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "preferences/FilterList.h"
#include "preferences/LaunchAgents.h"
#include "common/PrefGlobals.h"
#include "preferences/PrefStore.h"
#include "preferences/SchedulerPassword.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "platform/Environment.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>
#include <QLocale>
#include <QPushButton>

#include <utility>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses the translation context of the window class explicitly, since a free function has no tr()
// of that class. The order follows prefs::kSizeItems, so a position in the returned list is also
// an index into that table; sorting or filtering here would pair texts with the wrong byte counts.
QStringList translatedSizeItems()
{
    QStringList l;
    for (const auto &i : prefs::kSizeItems)
        l << QCoreApplication::translate("QVexilonMacSettings", i.text);
    return l;
}

// Same pairing as the size list: position i here is entry i of prefs::kAgeItems, which is later
// turned into days by that index.
QStringList translatedAgeItems()
{
    QStringList l;
    for (const auto &i : prefs::kAgeItems)
        l << QCoreApplication::translate("QVexilonMacSettings", i.text);
    return l;
}

// The position in this list, not the word, is what duplicateThresholdBytes receives, so the order
// must stay that of prefs::kUnitItems.
QStringList translatedUnitItems()
{
    return {QCoreApplication::translate("QVexilonMacSettings", prefs::kUnitItems[0]),
            QCoreApplication::translate("QVexilonMacSettings", prefs::kUnitItems[1])};
}

// Counterpart of refillFolderTree: reads column 0 of the top-level rows in display order, which is
// how that method lays the folders out. Child rows would be ignored. An empty tree gives an empty
// list.
QStringList treeTexts(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

} // namespace

// --- system facts ---------------------------------------------------------------

void QVexilonMacSettings::GetUserName()
{
    // The real user of the process, not $HOME, names the agents' folders.
    QString name;
    // getpwuid returns null when the user database has no entry for this id; the name then stays
    // empty and the last component of the home folder is used instead.
    if (const passwd *pw = getpwuid(getuid()))
        name = QString::fromLocal8Bit(pw->pw_name);
    if (name.isEmpty())
        name = QDir(vex::homeFolder()).dirName();
    // The name becomes one component of the paths of the per-user agents. A slash, "." or ".."
    // would point those paths to another folder, so such a name is dropped and strUserName ends up
    // empty.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    strUserName = name;
    // On macOS the home of root is /private/var/root, not a folder below /Users, so the parent
    // path has to change together with the name.
    strUserPath = name == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
}

QString QVexilonMacSettings::GetBootOSVersion()
{
    // The provider that answers for sw_vers, read directly: the same
    // ProductVersion line without a child process.
    return vex::productVersion().trimmed();
}

// --- first run ------------------------------------------------------------------

void QVexilonMacSettings::ByDefaultSettings()
{
    {
        // The inner block ends the life of this settings object, and with it any pending write,
        // before the permissions of the file are set below.
        auto s = prefs::openPreferences();
        if (prefs::isFirstRun(*s)) {
            prefs::writeFirstRunDefaults(*s, SoundFilesPath);
            lstLanguages.clear();
            // Puts the defaults on disk before GetInitialSettings opens the preferences through
            // its own object and fills the controls from them.
            s->sync();
            GetInitialSettings();
            m_firstRunPending = true;
        }
    }
    // Readable by all, writable by its owner only: root-run steps read it.
    const QFileInfo fi(strPrefFileSettingPath);
    // Changing permissions follows a symbolic link, so a link in this place is left alone rather
    // than altering the mode of whatever it points to. The resulting mode is 0644.
    if (fi.exists() && !fi.isSymLink())
        QFile::setPermissions(strPrefFileSettingPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                          | QFile::ReadOther);
}

// When at least one start label is absent from the launchctl list, this runs the complete OK path:
// it saves what the controls currently hold, rewrites the agents and may show the password prompt.
// The controls must therefore be filled from the file first, or their blank state would be stored.
void QVexilonMacSettings::LoadSettings()
{
    if (!agents::allStartLabelsListed(agents::launchctlList()))
        OnOk();
}

// Works in one direction: a listed trash-watch agent ticks the box even if the stored switch is
// off, while an absent one leaves the box as it was. The tick reaches the file with the next save.
void QVexilonMacSettings::CheckUninstallTool()
{
    if (agents::trashWatchListed(agents::launchctlList()))
        UninstallerAutoCheckBox->setChecked(true);
}

// --- thresholds -----------------------------------------------------------------

void QVexilonMacSettings::fillThresholdCombos()
{
    // Clearing first keeps combo positions equal to table positions; without it a second call
    // would append the same items again and shift nothing into place for the index-based
    // selection.
    SizeComboBox->clear();
    SizeComboBox->addItems(translatedSizeItems());
    DateComboBox->clear();
    DateComboBox->addItems(translatedAgeItems());
}

// Expects the three combos to be filled already, because it selects by index. A stored text that
// matches no item gives a negative index, and that combo then keeps its current selection.
static void selectThresholds(QVexilonMacSettings *w, const QSettings &s)
{
    // A text stored in another interface language still names its item.
    int i = prefs::storedThresholdItem(prefs::ThresholdList::Size,
                                       s.value(QStringLiteral("LargeFileCrapSettings/LargeFileSizeString")).toString());
    if (i >= 0)
        w->SizeComboBox->setCurrentIndex(i);
    i = prefs::storedThresholdItem(prefs::ThresholdList::Age,
                                   s.value(QStringLiteral("LargeFileCrapSettings/LargeFileDayString")).toString());
    if (i >= 0)
        w->DateComboBox->setCurrentIndex(i);
    i = prefs::storedThresholdItem(prefs::ThresholdList::Unit,
                                   s.value(QStringLiteral("DuplicateFileCrapSettings/DuplicateFileSizeString")).toString());
    if (i >= 0)
        w->DuplicateComboBox->setCurrentIndex(i);
}

// Turns the visible selection into the byte and day globals. The lookup function serves both
// combos because the list to search is passed in. An empty or unknown text leaves the previous
// global in force instead of setting it to zero.
static void largeThresholdGlobals(QVexilonMacSettings *w)
{
    const int size = prefs::selectSizeItem(w->SizeComboBox->currentText(), translatedSizeItems());
    if (!w->SizeComboBox->currentText().isEmpty() && size >= 0)
        dwSetSizeOfLargeFiles = prefs::sizeItemBytes(size);
    const int age = prefs::selectSizeItem(w->DateComboBox->currentText(), translatedAgeItems());
    if (!w->DateComboBox->currentText().isEmpty() && age >= 0)
        dwSetDateOfLargeFiles = prefs::ageItemDays(age);
}

void QVexilonMacSettings::OnInit()
{
    auto s = prefs::openPreferences();
    // Order matters from here to largeThresholdGlobals: the combos are filled, then the stored
    // items are selected, then the globals are computed from that selection. Any other order would
    // compute them from the first items or from empty combos.
    fillThresholdCombos();
    RememberCheckBox_2->setChecked(true);
    DuplicateComboBox->clear();
    DuplicateComboBox->addItems(translatedUnitItems());
    RememberCheckBox->setChecked(true);
    selectThresholds(this, *s);
    largeThresholdGlobals(this);

    const QString stored = s->value(QStringLiteral("DuplicateFileCrapSettings/DuplicateFileSize")).toString();
    // Only the text "1" means a quick scan. A missing key or any other value selects the strict
    // scan, which is kept as "2".
    const bool quick = s->value(QStringLiteral("DuplicateFileCrapSettings/DuplicateFinderScanType")).toString()
        == QLatin1String("1");
    QuickScanButton->setChecked(quick);
    StrictScanButton->setChecked(!quick);
    strScanType = quick ? QStringLiteral("1") : QStringLiteral("2");
    bDoNotScanApp = s->value(QStringLiteral("DuplicateFileCrapSettings/DuplicateFinderDoNotConsiderApp")).toBool();
    DupFileCheckBox->setChecked(bDoNotScanApp);
    // Text already in the field survives a repeated initialisation;
    // GetLargeDuplicateSizeDaySettings, by contrast, overwrites it without asking.
    if (DuplicateLineEdit->text().isEmpty())
        DuplicateLineEdit->setText(stored);
    if (DuplicateComboBox->currentIndex() >= 0)
        dwDuplicateFileSize = prefs::duplicateThresholdBytes(stored, DuplicateComboBox->currentIndex());
    // The validator is a child of the line edit and is deleted with it. Its default range is that
    // of int, whose largest value, 2147483647, has ten digits, which matches the length limit on
    // the next line.
    DuplicateLineEdit->setValidator(new QIntValidator(DuplicateLineEdit));
    DuplicateLineEdit->setMaxLength(10);
}

// Puts the controls back to the stored thresholds without touching the globals, so the sizes in
// use stay as they are until the next save or initialisation.
void QVexilonMacSettings::GetLargeDuplicateSizeDaySettings()
{
    auto s = prefs::openPreferences();
    selectThresholds(this, *s);
    DuplicateLineEdit->setText(s->value(QStringLiteral("DuplicateFileCrapSettings/DuplicateFileSize")).toString());
}

// --- load -----------------------------------------------------------------------

void QVexilonMacSettings::refillFolderTree(QTreeWidget *tree, const QString &stored, bool sizeHint)
{
    // clear() deletes the old rows. Each new row gets the tree as its parent, which both appends
    // it and makes the tree its owner.
    tree->clear();
    for (const QString &folder : prefs::splitList(stored)) {
        auto *item = new QTreeWidgetItem(tree, {folder});
        if (sizeHint)
            item->setSizeHint(0, QSize(24, 24));
    }
}

// Gives the interval number used throughout this class: 0 daily, 1 weekly, 2 monthly, and -1 for
// any other text. It knows just the words of the current interface language, so a word stored
// under another language needs prefs::intervalOfAnyLanguage.
int QVexilonMacSettings::intervalOfText(const QString &text) const
{
    const QStringList words = {tr("Daily"), tr("Weekly"), tr("Monthly")};
    return words.indexOf(text);
}

// Shows the day or month of today, because a save schedules the run by today's date. On a
// Wednesday, interval 1 shows the short name of day 3. Daily hides the field, and a value outside
// 0 to 2 changes nothing.
void QVexilonMacSettings::showWeekMonthFor(int interval)
{
    // Day and month are named in the interface language, as the rest of the page.
    const QLocale names = localeOf(languageOfFlags(pApp));
    if (interval == 0) {
        lineEditWeekMonth->hide();
    } else if (interval == 1) {
        lineEditWeekMonth->show();
        lineEditWeekMonth->setText(names.dayName(QDate::currentDate().dayOfWeek(), QLocale::ShortFormat));
    } else if (interval == 2) {
        lineEditWeekMonth->show();
        lineEditWeekMonth->setText(names.monthName(QDate::currentDate().month(), QLocale::ShortFormat));
    }
}

// Fills the page from the file and is used on the first run and by Cancel, so it has to overwrite
// whatever the user changed. Where a stored value is empty or unknown, several controls keep their
// present state instead of being reset.
void QVexilonMacSettings::GetInitialSettings()
{
    SetFixedSizeWidget();
    OnShowPressImagePreferences();
    if (bReset)
        OnShowPressImageGeneral();
    auto s = prefs::openPreferences();
    // The order of this array is tied to the key tables: entries 0 to 11 go with kBootCategoryKeys
    // and 12 to 14 with kOtherCategoryKeys, so i = 2 in the second loop is LanguagesCheckBoxClean.
    // PerformPreferencesOperation has the same array, and both must be changed together or
    // switches are saved under the wrong key.
    QCheckBox *scanBoxes[15] = {UserCachesCheckBox, UserLogsCheckBox, SystemJunkCheckBox, DownloadCheckBox,
                                AttachmentCheckBox, ITuneCheckBox, PhotoCheckBox, ManageExtensionsCheckBox,
                                TrashesLeftOversCheckBox, LanguagesCheckBox, LargeFileCheckBox, DuplicateCheckBox,
                                LargeFileCheckBoxClean, DuplicateCheckBoxClean, LanguagesCheckBoxClean};
    for (int i = 0; i < 12; ++i)
        scanBoxes[i]->setChecked(prefs::readSwitch(*s, QLatin1String(prefs::kBootCategoryKeys[i])));
    for (int i = 0; i < 3; ++i)
        scanBoxes[12 + i]->setChecked(prefs::readSwitch(*s, QLatin1String(prefs::kOtherCategoryKeys[i])));

    // Any other stored style, including none, leaves both radio buttons as they are.
    const QString style = s->value(QStringLiteral("LangStyle")).toString();
    if (style == QLatin1String("GroupByLang"))
        LanguageAsRootRadioButton->setChecked(true);
    else if (style == QLatin1String("GroupByProduct"))
        AppAsRootRadioButton->setChecked(true);

    showIOSBackupChoice(*s);

    refillFolderTree(treeWidgetLangForVexilonMac, s->value(QStringLiteral("FolderToBeSearched")).toString(), true);
    refillFolderTree(treeWidgetLangForScourwell, s->value(QStringLiteral("FolderToBeSearchedForLangForClean")).toString(), true);
    refillFolderTree(treeWidgetUniversalForVexilonMac, s->value(QStringLiteral("FolderToBeSearchedForBinaries")).toString(), false);
    refillFolderTree(treeWidgetUniversalForScourwell,
                     s->value(QStringLiteral("FolderToBeSearchedForUniversalForClean")).toString(), false);

    GetLargeDuplicateSizeDaySettings();
    loadFilterTab(0);
    loadFilterTab(1);

    showLanguageTicks(*s);

    checkBoxAutoTrashClean->setChecked(prefs::readSwitch(*s, QStringLiteral("AutoTrashCleanUp")));
    checkBoxWinJunkClean->setChecked(prefs::readSwitch(*s, QStringLiteral("AutoWindowJunkCleanUp")));
    checkBoxMacJunkClean->setChecked(prefs::readSwitch(*s, QStringLiteral("AutoMacJunkCleanUp")));
    UninstallerAutoCheckBox->setChecked(prefs::readSwitch(*s, QStringLiteral("AutoUninstaller")));
    // When the shared plist exists it wins over the switch in the preferences file. If it lacks
    // the key, the conversion yields false and the box is unticked, even if TrashStatusMonitor is
    // true.
    if (sharedplist::exists())
        EnableTrashStatusCheckBox->setChecked(sharedplist::read().value(QStringLiteral("VexilonMacIcone")).toBool());
    else
        EnableTrashStatusCheckBox->setChecked(prefs::readSwitch(*s, QStringLiteral("TrashStatusMonitor")));
    EmptyTrashRadioButton->setChecked(prefs::readSwitch(*s, QStringLiteral("DonotAskEmptyTrash")));
    // An empty limit is skipped so that the spin box keeps its value rather than being set from an
    // empty text.
    const QString limit = s->value(QStringLiteral("TrashLimit")).toString();
    if (!limit.isEmpty())
        spinBoxInsteadOfSlider->setValue(prefs::spinForTrashLimit(limit));
    playSoundCheckBox->setChecked(prefs::readSwitch(*s, QStringLiteral("PlaySound")));
    lineEditSoundFilePath->setText(s->value(QStringLiteral("SoundFilePath")).toString());

    const bool update = prefs::readSwitch(*s, QStringLiteral("CheckForUpdate"));
    CheckForUpdateCheckBox->setChecked(update);
    comboBoxUpdates->setEnabled(update);
    const QString updateInterval = s->value(QStringLiteral("UpdateInterval")).toString();
    if (update && !updateInterval.isEmpty()) {
        // The stored word is looked up in the current language alone; with a word of another
        // language the index is -1 and the combo keeps its selection. The upper bound guards
        // against a combo that holds fewer than three items.
        const int i = intervalOfText(updateInterval);
        if (i >= 0 && i < comboBoxUpdates->count())
            comboBoxUpdates->setCurrentIndex(i);
    }

    // A later save keeps the run where it was, not at the hour the window opened.
    showRunTime();
    if (!prefs::readSwitch(*s, QStringLiteral("SchedulerLaunch"))) {
        SchedularCheckBox->setChecked(false);
        SchedulerComboBox->setEnabled(false);
        timeEdit->setEnabled(false);
    } else {
        SchedularCheckBox->setChecked(true);
        SchedulerComboBox->setEnabled(true);
        // The stored word may be of another language (the first run stores
        // the English one): any of the five languages' words counts.
        const QString stored = s->value(QStringLiteral("SchedulerInterval")).toString();
        int interval = intervalOfText(stored);
        if (interval < 0)
            interval = prefs::intervalOfAnyLanguage(stored);
        if (interval >= 0 && interval < SchedulerComboBox->count()) {
            SchedulerComboBox->setCurrentIndex(interval);
            showWeekMonthFor(interval);
            // A daily run has no weekday or month, so the text is emptied rather than keeping the
            // hidden field's old content.
            strWeekMonth = interval == 0 ? QString() : lineEditWeekMonth->text();
        }
    }
    tabWidget->setCurrentIndex(0);
    tabWidgetLargeDuplicate->setCurrentIndex(0);
    lineEditSoundFilePath->setCursorPosition(0);
    // A missing LanguageType converts to 0 and so selects the first language in the combo.
    ComboBoxLanguage->setCurrentIndex(
        vex::openPlist(pApp.strLinkPlistPath)->value(QStringLiteral("LanguageType")).toInt());
}

// --- save -----------------------------------------------------------------------

void QVexilonMacSettings::PerformPreferencesOperation()
{
    // Starts each save with an empty list, so tellAgentRefusals at the end reports the refusals of
    // this save and no older ones.
    m_agentRefusals.clear();
    // A field never loaded from the file: an untouched empty one keeps the
    // stored password; only a typed or deliberately emptied one replaces it.
    if (!lineEditPassWord->text().isEmpty() || m_passwordEdited)
        schedpass::store(lineEditPassWord->text());
    m_passwordEdited = false;

    auto s = prefs::openPreferences();
    // Must list the boxes in the same order as the array in GetInitialSettings, since both are
    // matched to the key tables by position.
    QCheckBox *scanBoxes[15] = {UserCachesCheckBox, UserLogsCheckBox, SystemJunkCheckBox, DownloadCheckBox,
                                AttachmentCheckBox, ITuneCheckBox, PhotoCheckBox, ManageExtensionsCheckBox,
                                TrashesLeftOversCheckBox, LanguagesCheckBox, LargeFileCheckBox, DuplicateCheckBox,
                                LargeFileCheckBoxClean, DuplicateCheckBoxClean, LanguagesCheckBoxClean};
    for (int i = 0; i < 12; ++i)
        s->setValue(QLatin1String(prefs::kBootCategoryKeys[i]), scanBoxes[i]->isChecked());
    for (int i = 0; i < 3; ++i)
        s->setValue(QLatin1String(prefs::kOtherCategoryKeys[i]), scanBoxes[12 + i]->isChecked());
    if (LanguageAsRootRadioButton->isChecked())
        s->setValue(QStringLiteral("LangStyle"), QStringLiteral("GroupByLang"));
    else if (AppAsRootRadioButton->isChecked())
        s->setValue(QStringLiteral("LangStyle"), QStringLiteral("GroupByProduct"));

    s->setValue(QStringLiteral("iOSLargeFileClean"), IOSBackupCheckBox->isChecked());

    s->beginGroup(QStringLiteral("LanguagesToDelete"));
    // Rebuilt during the walk below, so after a save the list holds exactly the rows that are both
    // ticked and enabled.
    lstLanguages.clear();
    // The iterator visits child rows as well as top-level ones. A disabled row is stored as false
    // even when it is ticked. An enabled row that is partially ticked matches neither branch, so
    // its stored value stays unchanged.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem *row = *it;
        const Qt::CheckState state = row->checkState(0);
        const bool enabled = !row->isDisabled();
        if (state == Qt::Checked && enabled) {
            s->setValue(row->text(0), true);
            lstLanguages << row->text(0);
        } else if (state == Qt::Unchecked || !enabled) {
            s->setValue(row->text(0), false);
        }
    }
    // Without this, each key written further down would land below LanguagesToDelete/ and the load
    // would not find it.
    s->endGroup();

    s->setValue(QStringLiteral("FolderToBeSearched"), prefs::joinList(treeTexts(treeWidgetLangForVexilonMac)));
    s->setValue(QStringLiteral("FolderToBeSearchedForBinaries"), prefs::joinList(treeTexts(treeWidgetUniversalForVexilonMac)));
    s->setValue(QStringLiteral("FolderToBeSearchedForUniversalForClean"),
                prefs::joinList(treeTexts(treeWidgetUniversalForScourwell)));
    s->setValue(QStringLiteral("FolderToBeSearchedForLangForClean"), prefs::joinList(treeTexts(treeWidgetLangForScourwell)));

    // Large-file thresholds.
    const int size = prefs::selectSizeItem(SizeComboBox->currentText(), translatedSizeItems());
    // If the text matches no item, the number and the global from before stay in force together,
    // so the two cannot drift apart.
    if (!SizeComboBox->currentText().isEmpty() && size >= 0) {
        m_strLargeSizeNumber = QLatin1String(prefs::kSizeItems[size].number);
        dwSetSizeOfLargeFiles = prefs::sizeItemBytes(size);
    }
    const int age = prefs::selectSizeItem(DateComboBox->currentText(), translatedAgeItems());
    if (!DateComboBox->currentText().isEmpty() && age >= 0) {
        m_strLargeDayNumber = QLatin1String(prefs::kAgeItems[age].number);
        dwSetDateOfLargeFiles = prefs::ageItemDays(age);
    }
    // Unticked, the new thresholds still apply to the running program through the globals, but the
    // stored group keeps its earlier values. Ticked, the whole group is removed first, so keys no
    // longer written do not linger.
    if (RememberCheckBox_2->isChecked()) {
        s->remove(QStringLiteral("LargeFileCrapSettings"));
        s->beginGroup(QStringLiteral("LargeFileCrapSettings"));
        s->setValue(QStringLiteral("LargeFileSize"), m_strLargeSizeNumber);
        s->setValue(QStringLiteral("LargeFileSizeString"), SizeComboBox->currentText());
        s->setValue(QStringLiteral("LargeFileDay"), m_strLargeDayNumber);
        s->setValue(QStringLiteral("LargeFileDayString"), DateComboBox->currentText());
        s->endGroup();
    }

    // Duplicate-file settings; the unit is the combo's position, so a
    // translated unit word counts as well.
    if (prefs::duplicateFieldNeedsReset(DuplicateLineEdit->text())) {
        // A rejected field becomes 10 of the first unit. This has to happen before the text is
        // read below, so that the global, the stored value and the visible field agree.
        DuplicateLineEdit->setText(QStringLiteral("10"));
        DuplicateComboBox->setCurrentIndex(0);
    }
    m_strDuplicateSize = DuplicateLineEdit->text();
    // Computed whether or not the settings are remembered; the box below decides just about the
    // file.
    if (DuplicateComboBox->currentIndex() >= 0)
        dwDuplicateFileSize = prefs::duplicateThresholdBytes(m_strDuplicateSize, DuplicateComboBox->currentIndex());
    strScanType = QuickScanButton->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    bDoNotScanApp = DupFileCheckBox->isChecked();
    if (RememberCheckBox->isChecked()) {
        s->remove(QStringLiteral("DuplicateFileCrapSettings"));
        s->beginGroup(QStringLiteral("DuplicateFileCrapSettings"));
        s->setValue(QStringLiteral("DuplicateFileSize"), m_strDuplicateSize);
        s->setValue(QStringLiteral("DuplicateFileSizeString"), DuplicateComboBox->currentText());
        s->setValue(QStringLiteral("DuplicateFinderScanType"), strScanType);
        s->setValue(QStringLiteral("DuplicateFinderDoNotConsiderApp"), bDoNotScanApp);
        s->endGroup();
    }

    // File-type filters.
    prefs::freeFilterLinks(pFirstFilterLinkLarge);
    prefs::freeFilterLinks(pFirstFilterLinkDuplicate);
    // Groups what differs between the two filter tabs. The flag is a pointer to the member, so the
    // loop writes straight into the window's own state.
    struct Tab { QRadioButton *inc, *exc; bool *flag; const char *key; };
    const Tab tabs[2] = {{includeFileFilterBtnLarge, excludeFileFilterBtnLarge, &m_bExcludeFile_Large, "LargeFileFilterType"},
                         {includeFileFilterBtnDuplicate, excludeFileFilterBtnDuplicate, &m_bExcludeFile_Duplicate,
                          "DuplicateFileFilterType"}};
    for (const Tab &t : tabs) {
        // A tab takes part when one of its two buttons is both ticked and enabled; OnCancel
        // disables the buttons of a tab without filters, which keeps it out here. Otherwise the
        // flag and its stored key keep their values. With Include ticked the flag becomes false,
        // with Exclude ticked it becomes true.
        if ((t.inc->isChecked() && t.inc->isEnabled()) || (t.exc->isChecked() && t.exc->isEnabled())) {
            CreateFileFilterList();
            *t.flag = !t.inc->isChecked();
            s->setValue(QLatin1String(t.key), *t.flag);
        }
    }
    // Written after the loop, because CreateFileFilterList may have run in it, and written even
    // when neither tab took part.
    s->setValue(QStringLiteral("LargeFileFilterList"), prefs::joinList(lstLargeFilter));
    s->setValue(QStringLiteral("DuplicateFileFilterList"), prefs::joinList(lstDuplicateFilter));

    s->setValue(QStringLiteral("AutoTrashCleanUp"), checkBoxAutoTrashClean->isChecked());
    s->setValue(QStringLiteral("AutoWindowJunkCleanUp"), checkBoxWinJunkClean->isChecked());
    s->setValue(QStringLiteral("AutoMacJunkCleanUp"), checkBoxMacJunkClean->isChecked());
    s->setValue(QStringLiteral("AutoUninstaller"), UninstallerAutoCheckBox->isChecked());

    // Trash monitor, shared plist and tray agent.
    const qint64 limit = qint64(lbLimitOfTrash);
    if (!EnableTrashStatusCheckBox->isChecked()) {
        s->setValue(QStringLiteral("TrashStatusMonitor"), false);
        DeleteAtStartup();
        sharedplist::update({{QStringLiteral("VexilonMacIcone"), false}});
        s->setValue(QStringLiteral("VexilonMacIcone"), false);
        trayagent::stop();
    } else {
        s->setValue(QStringLiteral("TrashStatusMonitor"), true);
        // The first flag that is set wins; with none set the number is 0.
        const int language = pApp.bGerman ? 1 : pApp.bFrench ? 2 : pApp.bItalian ? 3 : pApp.bSpanish ? 4 : 0;
        // GetSchSize2 returns without touching this value when the Trash is not a real folder, so
        // it is zeroed first; otherwise the size of an earlier save would be written again.
        dwTrashCurrentSizeTray = 0;
        // Sets the user path and name that the Trash folder on the next line and loadSystem
        // further down are built from.
        GetUserName();
        GetSchSize2(agents::userHome(strUserPath, strUserName) + QStringLiteral("/.Trash"));
        // On disk before the tray agent restarts, so it reads these values.
        sharedplist::update({{QStringLiteral("TrashLimit"), QString::number(limit)},
                             {QStringLiteral("NValue"), QString::number(dwTrashCurrentSizeTray)},
                             {QStringLiteral("LanguageType"), language},
                             {QStringLiteral("VexilonMacIcone"), true}});
        trayagent::stop();
        s->setValue(QStringLiteral("VexilonMacIcone"), true);
        CreatePlistFile();
        loadSystem();
        trayagent::start(MainApplicationPath);
    }
    // Stored in both cases, so the chosen limit survives switching the monitor off.
    s->setValue(QStringLiteral("TrashLimit"), QString::number(limit));
    s->setValue(QStringLiteral("NValue"), QString::number(dwTrashCurrentSizeTray));

    // Has to come before SetVolumeWatcher: this call refreshes the user name and path through
    // GetUserName, while the volume step builds its agent path from them without doing so itself.
    SetUninstalleDeleteOption();
    SetVolumeWatcher();

    if (!playSoundCheckBox->isChecked()) {
        s->setValue(QStringLiteral("PlaySound"), false);
    } else {
        // An empty field falls back to the built-in sound. With the sound switched off, the stored
        // path is left in the file and comes back on the next load.
        const QString sound = lineEditSoundFilePath->text().isEmpty() ? SoundFilesPath : lineEditSoundFilePath->text();
        s->setValue(QStringLiteral("PlaySound"), true);
        s->setValue(QStringLiteral("SoundFilePath"), sound);
    }

    const QString updateInterval = comboBoxUpdates->currentText();
    s->setValue(QStringLiteral("UpdateInterval"), updateInterval);
    if (!CheckForUpdateCheckBox->isChecked()) {
        s->setValue(QStringLiteral("CheckForUpdate"), false);
    } else {
        s->setValue(QStringLiteral("CheckForUpdate"), true);
        // An empty result leaves the previous LastUpdateCheck in the file instead of blanking it.
        const QString last = prefs::lastLaunchText(intervalOfText(updateInterval), tr("Daily"));
        if (!last.isEmpty())
            s->setValue(QStringLiteral("LastUpdateCheck"), last);
    }
    s->sync();
    s.reset();   // the scheduler step opens the file itself

    SetVexilonMacLauncherSettings();

    // Reopened after the scheduler step has written its own keys and closed its object.
    s = prefs::openPreferences();
    s->setValue(QLatin1String(prefs::kFirstRunMarker), true);
    s->setValue(QStringLiteral("DonotAskEmptyTrash"), EmptyTrashRadioButton->isChecked());
    // One ticked automatic feature is enough to remove the notification agent. With all six boxes
    // clear it is left as it is, neither removed nor created here.
    if (SchedularCheckBox->isChecked() || UninstallerAutoCheckBox->isChecked() || checkBoxAutoTrashClean->isChecked()
        || checkBoxMacJunkClean->isChecked() || checkBoxWinJunkClean->isChecked()
        || EnableTrashStatusCheckBox->isChecked())
        agents::removeAgent(QLatin1String(agents::kNotificationFile));
    s->sync();
    // Last on purpose: the messages appear when the values are already synced to disk.
    tellAgentRefusals();
}

// --- OK, Cancel and the iOS box -------------------------------------------------

void QVexilonMacSettings::OnOk()
{
    PerformPreferencesOperation();
    if (schedpass::storedSize() > 0) {
        returnToCaller(false);
        return;
    }
    auto prompt = makePopup<ScanMemoryBackPouUp>();
    const int result = prompt->exec();
    if (QPopupDialog::answeredWith(result, prompt->StartButton))
        OnShowPressImageScheduler();
    else if (QPopupDialog::answeredWith(result, prompt->CancelButton))
        returnToCaller(true);
}

// The number selects which window to show again, from 1 to 5; another number, or a window not yet
// created, means this one is simply hidden. The parameter full adds the follow-up work. For
// example, full with 5 moves and shows the login items window, calls FindLoginItems on it and, if
// bVolumeScanWin is set, shows the popup too.
void QVexilonMacSettings::returnToCaller(bool full)
{
    // The tool windows may not exist yet (first start): touch only those that do.
    windowGeometry = geometry();
    QWidget *target = nullptr;
    switch (windowNumberForLoginItem) {
    case 1: target = pQSelectVolume; break;
    case 2: target = pQScanWindow; break;
    case 3: target = pGlobalUninstaller; break;
    case 4: target = pGlobalMemoryCleanUpAnalyseWidget; break;
    case 5: target = pLogLoginItems; break;
    default: break;
    }
    // Called by name through the meta-object system, so the target must offer it as a slot or
    // invokable method; a renamed method would fail at run time, not at compile time.
    if (pQSelectVolume)
        QMetaObject::invokeMethod(pQSelectVolume, "OnShowPressImageVexilon");
    if (target && target == pQScanWindow)
        QMetaObject::invokeMethod(target, "OnShowPressImageVexilon");
    if (target) {
        // Uses the geometry taken from this window above, so the caller appears in the same place
        // and size.
        target->setGeometry(windowGeometry);
        target->show();
        if (full && windowNumberForLoginItem == 4) {
            OnStartAnalyzingMemoryStatus();
        } else if (full && windowNumberForLoginItem == 5) {
            QMetaObject::invokeMethod(target, "FindLoginItems");
        }
        // Reached with a target present, so the number is 3, 4 or 5 here. The popup is created
        // without a parent, so no other widget deletes it.
        if (full && windowNumberForLoginItem >= 3 && bVolumeScanWin)
            showFreeingWhenHidden(new ScanUninstallerBackPouUp(nullptr));
    }
    hide();
}

void QVexilonMacSettings::OnCancel()
{
    // Cleared before the reload, because GetInitialSettings would otherwise also switch to the
    // General page.
    bReset = false;
    GetInitialSettings();
    // Looks at the filter tab in view: index 0 is the large-file tab, any other the duplicate tab.
    // If its chain is empty, the list is cleared and its buttons are disabled, which also makes
    // the next save skip that tab's filter type.
    const FilterLink *head = LargeDuplicateTabIndex == 0 ? pFirstFilterLinkLarge : pFirstFilterLinkDuplicate;
    if (!head) {
        const bool large = LargeDuplicateTabIndex == 0;
        (large ? fileFilterListWidget_2 : fileFilterListWidget)->clear();
        (large ? removeFilterBtn_2 : removeFilterBtn)->setEnabled(false);
        (large ? includeFileFilterBtnLarge : includeFileFilterBtnDuplicate)->setEnabled(false);
        (large ? excludeFileFilterBtnLarge : excludeFileFilterBtnDuplicate)->setEnabled(false);
    }
}

void QVexilonMacSettings::showIOSBackupChoice(const QSettings &s)
{
    // After the Large Files box: loading it ticks or unticks this box too.
    IOSBackupCheckBox->setEnabled(prefs::readSwitch(s, QStringLiteral("LargeFileClean")));
    IOSBackupCheckBox->setChecked(prefs::readSwitch(s, QStringLiteral("iOSLargeFileClean")));
}

// Writes the choice at once instead of waiting for OK. A later Cancel reloads this new value and
// so does not undo the click.
void QVexilonMacSettings::OnPlistSetting(bool checked)
{
    auto s = prefs::openPreferences();
    s->setValue(QStringLiteral("iOSLargeFileClean"), checked);
    s->sync();
}

// --- Trash limit ----------------------------------------------------------------

void QVexilonMacSettings::SetTrashLimitValue(int)
{
    // The value comes from the spin box and not from the unnamed argument, so the result is the
    // same whatever the caller passes. One value yields three things: the limit that the save
    // writes, the text for the spin box and the label.
    const int v = spinBoxInsteadOfSlider->value();
    lbLimitOfTrash = prefs::trashLimitForSpin(v);
    bool gb = false;
    const QString t = prefs::trashLimitNumber(v, &gb);
    spinBoxInsteadOfSlider->setSpecialValueText(t + (gb ? QStringLiteral("GB") : QStringLiteral("MB")));
    // French uses Mo and Go for megabyte and gigabyte. The choice goes by the language flag, in
    // addition to the translation of the text itself.
    const QString unit = gb ? (pApp.bFrench ? tr(" Go") : tr(" GB")) : (pApp.bFrench ? tr(" Mo") : tr(" MB"));
    TrashLabel->setText(t + unit);
    strSpinBox = TrashLabel->text();
}

void QVexilonMacSettings::GetSchSize2(const QString &folder)
{
    // Every entry below the folder that is not a folder, each by its own
    // size; links are counted as links and never followed.
    const QString host = vex::macPath(folder);
    // On a missing folder, a plain file or a link the method leaves the old total in place; the
    // caller must have reset it.
    QFileInfo top(host);
    if (!top.isDir() || top.isSymLink())
        return;
    qint64 sum = 0;
    // Hidden brings in dot files and System brings in broken links and special files, which a
    // default listing would omit. Without the follow flag the iterator does not descend into
    // linked folders, so it cannot loop or leave the tree.
    QDirIterator it(host, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray p = QFile::encodeName(it.next());
        struct stat st {};
        // lstat describes the link itself. A 100-byte file beside a link whose target path is 12
        // characters long adds up to 112, however large the target is. An entry that vanished
        // since it was listed makes lstat fail and is skipped.
        if (lstat(p.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            sum += st.st_size;
    }
    dwTrashCurrentSizeTray = sum;
}

// --- launch agents --------------------------------------------------------------

QVariantMap QVexilonMacSettings::CreateMyDictionaryEveryday(int hour, int minute)
{
    // The last argument is the day the run is tied to: a weekday for weekly, a day of the month
    // for monthly. A daily run has none and passes 0.
    return agents::schedulerAgent(agents::programPath(), agents::Interval::Daily, hour, minute, 0);
}

QVariantMap QVexilonMacSettings::CreateMyDictionaryWeekly(int hour, int minute, int weekday)
{
    return agents::schedulerAgent(agents::programPath(), agents::Interval::Weekly, hour, minute, weekday);
}

// The day comes first here, whereas the weekly variant takes it last. All parameters are plain
// int, so the compiler will not notice a swapped call.
QVariantMap QVexilonMacSettings::CreateMyDictionaryMonthly(int day, int hour, int minute)
{
    return agents::schedulerAgent(agents::programPath(), agents::Interval::Monthly, hour, minute, day);
}

// Returns true when the file was written. On failure a non-empty path in unsafe marks a refusal
// because of that path, which is queued for the user; any other failure just returns false without
// a message.
bool QVexilonMacSettings::writeAgentForEveryone(const QString &macFile, const QVariantMap &description)
{
    QString unsafe;
    if (agents::writeAgentFile(macFile, description, &unsafe))
        return true;
    // Nobody asked for this save yet: the refusal is in the log, as for the
    // weekly reminder, and is shown when the user saves the preferences.
    if (unsafe.isEmpty() || m_savingStartValues)
        return false;
    // The scheduler's and the tray agent's program usually share a folder:
    // the same refusal is told once, when the save is over.
    const QString text = tr("The launch agent for all users was not written: %1 can be changed by users other than "
                            "root. Move Vexilon Mac to a folder that only root can change.")
                             .arg(vex::displayPath(unsafe));
    // Compared by the finished text, so two agents refused for the same path produce one message,
    // while different paths are both reported.
    if (!m_agentRefusals.contains(text))
        m_agentRefusals << text;
    return false;
}

void QVexilonMacSettings::tellAgentRefusals()
{
    // Takes the list and leaves the member empty before the first message is shown, so a refusal
    // added while a message is open cannot disturb this loop.
    const QStringList refusals = std::exchange(m_agentRefusals, QStringList());
    for (const QString &text : refusals)
        pApp.ShowMessage(2, text, 2);
}

// The result is not passed on; a refusal reaches the user through the queued texts instead. The
// weekly and monthly variants write the same file, so the newest schedule replaces the earlier
// one.
void QVexilonMacSettings::CreatePlistFileEveryday(int hour, int minute)
{
    writeAgentForEveryone(QLatin1String(agents::kSchedulerFile), CreateMyDictionaryEveryday(hour, minute));
}

void QVexilonMacSettings::CreatePlistFileWeekly(int hour, int minute, int weekday)
{
    writeAgentForEveryone(QLatin1String(agents::kSchedulerFile), CreateMyDictionaryWeekly(hour, minute, weekday));
}

void QVexilonMacSettings::CreatePlistFileMonthly(int day, int hour, int minute)
{
    writeAgentForEveryone(QLatin1String(agents::kSchedulerFile), CreateMyDictionaryMonthly(day, hour, minute));
}

void QVexilonMacSettings::loadSystemForLauncher()
{
    agents::loadAgent(QLatin1String(agents::kSchedulerFile));
}

// Needs strUserPath and strUserName from GetUserName, as the agent is tied to the home folder of
// that user.
QVariantMap QVexilonMacSettings::CreateMyDictionarytoWatchTrash()
{
    return agents::trashWatchAgent(agents::programPath(), agents::userHome(strUserPath, strUserName), strCurrentOSVer);
}

QVariantMap QVexilonMacSettings::CreateMyDictionarytoWatchVolume()
{
    return agents::volumeWatchAgent(agents::programPath(), strCurrentOSVer);
}

QVariantMap QVexilonMacSettings::CreateSmartDictionary()
{
    return agents::trayLoginAgent(MainApplicationPath);
}

// A per-user agent, written directly rather than through writeAgentForEveryone, so a failure here
// queues no message.
void QVexilonMacSettings::CreatePlistFileToWatchTrash()
{
    agents::writeAgentFile(agents::trashWatchFile(strUserPath, strUserName), CreateMyDictionarytoWatchTrash());
}

void QVexilonMacSettings::CreatePlistFileToWatchVolumes()
{
    agents::writeAgentFile(agents::volumeWatchFile(strUserPath, strUserName), CreateMyDictionarytoWatchVolume());
}

void QVexilonMacSettings::CreatePlistFile()
{
    writeAgentForEveryone(QLatin1String(agents::kTrayLoginFile), CreateSmartDictionary());
}

void QVexilonMacSettings::DeleteAtStartup()
{
    agents::removeAgent(QLatin1String(agents::kTrayLoginFile));
}

// Despite its general name, this loads the trash-watch agent of the user, not the tray login agent
// that CreatePlistFile writes.
void QVexilonMacSettings::loadSystem()
{
    agents::loadAgent(agents::trashWatchFile(strUserPath, strUserName));
}

void QVexilonMacSettings::loadVolumeWatcherSystem()
{
    agents::loadAgent(agents::volumeWatchFile(strUserPath, strUserName));
}

// Two features share the trash-watch agent, so it is removed when both boxes are clear; unticking
// one must not take it away from the other.
void QVexilonMacSettings::SetUninstalleDeleteOption()
{
    GetUserName();
    if (UninstallerAutoCheckBox->isChecked() || EnableTrashStatusCheckBox->isChecked()) {
        CreatePlistFileToWatchTrash();
        loadSystem();
    } else {
        agents::removeAgent(agents::trashWatchFile(strUserPath, strUserName));
    }
}

// One agent serves all three clean-up boxes and goes away when none of them is ticked. It relies
// on the user name and path having been set earlier.
void QVexilonMacSettings::SetVolumeWatcher()
{
    if (checkBoxAutoTrashClean->isChecked() || checkBoxWinJunkClean->isChecked() || checkBoxMacJunkClean->isChecked()) {
        CreatePlistFileToWatchVolumes();
        loadVolumeWatcherSystem();
    } else {
        agents::removeAgent(agents::volumeWatchFile(strUserPath, strUserName));
    }
}

void QVexilonMacSettings::SetVexilonMacLauncherSettings()
{
    const int hour = timeEdit->time().hour();
    const int minute = timeEdit->time().minute();
    auto s = prefs::openPreferences();
    // Switching the scheduler off clears the switch and removes the agent but leaves the interval
    // and run time in the file.
    if (!SchedularCheckBox->isChecked()) {
        s->setValue(QStringLiteral("SchedulerLaunch"), false);
        agents::removeAgent(QLatin1String(agents::kSchedulerFile));
        return;
    }
    const QString text = SchedulerComboBox->currentText();
    // The word is stored in the interface language, which is why the load accepts the words of
    // other languages too.
    s->setValue(QStringLiteral("SchedulerInterval"), text);
    s->setValue(QStringLiteral("SchedulerLaunch"), true);
    prefs::saveRunTime(*s, timeEdit->time());
    const QDate today = QDate::currentDate();
    // The run is tied to the day of the save. Saved on a Wednesday, a weekly run stores "3" and
    // uses weekday 3, as Qt counts from Monday = 1; saved on the 15th, a monthly run uses day 15.
    // Saving again on another day moves the schedule. A text that is none of the three words
    // writes no agent.
    if (text == tr("Weekly")) {
        s->setValue(QStringLiteral("LastSchedulerLaunch"), QString::number(today.dayOfWeek()));
        CreatePlistFileWeekly(hour, minute, today.dayOfWeek());
        loadSystemForLauncher();
    } else if (text == tr("Monthly")) {
        s->setValue(QStringLiteral("LastSchedulerLaunch"), QString::number(today.day()));
        CreatePlistFileMonthly(today.day(), hour, minute);
        loadSystemForLauncher();
    } else if (text == tr("Daily")) {
        s->setValue(QStringLiteral("LastSchedulerLaunch"), tr("Daily"));
        CreatePlistFileEveryday(hour, minute);
        loadSystemForLauncher();
    }
}

void QVexilonMacSettings::showRunTime()
{
    // Hands over both sources, the preferences and the scheduler agent's plist. If they yield no
    // valid time, the current time is shown.
    const QTime saved = prefs::savedRunTime(*prefs::openPreferences(),
                                            vex::readPlistFile(vex::macPath(QLatin1String(agents::kSchedulerFile))));
    timeEdit->setTime(saved.isValid() ? saved : QTime::currentTime());
}

// Previews the day or month for the chosen word. An unknown text leaves the field as it is, and
// nothing is stored until the save.
void QVexilonMacSettings::CheckComboItems(const QString &text)
{
    const int interval = intervalOfText(text);
    if (interval >= 0)
        showWeekMonthFor(interval);
}
