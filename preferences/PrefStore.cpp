/*
 * Turns stored preference texts into values the window and the scan can use, and back. The
 * functions keep no state beyond constant word tables: the caller passes in the settings, a list
 * or a text and gets a plain value. Thresholds go in two steps, from stored text to item index,
 * then from index to bytes or days. Input that cannot be read gives -1, 0, an empty text or an
 * invalid time instead of an error.
 */
#include "preferences/PrefStore.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "platform/Plist.h"
#include "common/LanguageTables.h"
#include "preferences/LaunchAgents.h"

#include <QCoreApplication>
#include <QDate>
#include <QTranslator>

#include <functional>
#include <vector>
#include <limits>

namespace prefs {

const QStringList &languageKeyNames()
{
    return languages::languageNames();
}

std::unique_ptr<vex::PlistSettings> openPreferences()
{
    return vex::openPlist(strPrefFileSettingPath);
}

// Only builds the list. The marker is appended last, so writeFirstRunDefaults reaches it after
// every other default.
QVector<std::pair<QString, QVariant>> firstRunDefaults(const QString &soundFilesPath)
{
    QVector<std::pair<QString, QVariant>> d;
    auto add = [&d](const QString &k, const QVariant &v) { d.append({k, v}); };
    for (const char *k : kBootCategoryKeys) {
        const QString key = QLatin1String(k);
        add(key, key != QLatin1String("LargeFileClean") && key != QLatin1String("DuplicateFileClean"));
    }
    add(QStringLiteral("LargeFileCleanForPurloc"), true);
    add(QStringLiteral("DuplicateFileCleanForPurloc"), true);
    add(QStringLiteral("LanguagesCleanForPurloc"), false);
    add(QStringLiteral("LangStyle"), QStringLiteral("GroupByLang"));
    for (const QString &lang : languageKeyNames())
        add(QStringLiteral("LanguagesToDelete/") + lang, lang != QLatin1String("English"));
    // Has no trailing comma, unlike joinList's output; splitList yields one entry either way.
    add(QStringLiteral("FolderToBeSearched"), QStringLiteral("/Applications"));
    add(QStringLiteral("FolderToBeSearchedForBinaries"), QStringLiteral("/Applications"));
    add(QStringLiteral("FolderToBeSearchedForLangForClean"), QString());
    add(QStringLiteral("FolderToBeSearchedForUniversalForClean"), QString());
    // Number and unit are stored apart, both as text: "100" and "MB" are the halves of the "100
    // MB" item.
    add(QStringLiteral("LargeFileCrapSettings/LargeFileSize"), QStringLiteral("100"));
    add(QStringLiteral("LargeFileCrapSettings/LargeFileSizeString"), QStringLiteral("MB"));
    add(QStringLiteral("LargeFileCrapSettings/LargeFileDay"), QStringLiteral("6"));
    add(QStringLiteral("LargeFileCrapSettings/LargeFileDayString"), QStringLiteral("Month"));
    add(QStringLiteral("DuplicateFileCrapSettings/DuplicateFileSize"), QStringLiteral("100"));
    add(QStringLiteral("DuplicateFileCrapSettings/DuplicateFileSizeString"), QStringLiteral("MB"));
    add(QStringLiteral("AutoTrashCleanUp"), true);
    add(QStringLiteral("AutoWindowJunkCleanUp"), true);
    add(QStringLiteral("AutoMacJunkCleanUp"), true);
    add(QStringLiteral("AutoUninstaller"), true);
    add(QStringLiteral("DonotAsk"), false);
    add(QStringLiteral("TrashStatusMonitor"), true);
    add(QStringLiteral("DonotAskEmptyTrash"), false);
    add(QStringLiteral("PlaySound"), true);
    add(QStringLiteral("SoundFilePath"), soundFilesPath);
    add(QStringLiteral("UpdateInterval"), QStringLiteral("Weekly"));
    add(QStringLiteral("CheckForUpdate"), true);
    add(QStringLiteral("SchedulerLaunch"), true);
    add(QStringLiteral("SchedulerInterval"), QStringLiteral("Weekly"));
    add(QLatin1String(kFirstRunMarker), QStringLiteral("false"));
    return d;
}

// Tests presence only, so the marker's stored text "false" still means the first run is done.
bool isFirstRun(const QSettings &s)
{
    return !s.contains(QLatin1String(kFirstRunMarker));
}

// Overwrites values already stored under these keys, so test isFirstRun first or the user's
// choices are lost.
void writeFirstRunDefaults(QSettings &s, const QString &soundFilesPath)
{
    for (const auto &kv : firstRunDefaults(soundFilesPath))
        s.setValue(kv.first, kv.second);
}

bool readSwitch(const QSettings &s, const QString &key)
{
    return s.value(key).toBool();
}

// Differs from readSwitch only for an absent key, where an invalid QVariant would convert to
// false.
bool readScanSwitch(const QSettings &s, const QString &key)
{
    return !s.contains(key) || s.value(key).toBool();
}

QStringList splitList(const QString &stored)
{
    return stored.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// "a" and "b" give "a,b,", which splitList reads back as two entries. An entry with a comma would
// come back split, hence the comma check in folderRefusal.
QString joinList(const QStringList &items)
{
    QString out;
    for (const QString &i : items)
        out += i + QLatin1Char(',');
    return out;
}

// The first reason that applies is returned, as a fixed English word that has not been translated.
QString folderRefusal(const QString &path, const QStringList &listed, bool bootVolumeList)
{
    if (path.isEmpty())
        return QStringLiteral("empty");
    if (path.contains(QLatin1Char(',')))
        return QStringLiteral("comma");
    if (bootVolumeList && path.startsWith(QLatin1String("/Volumes/")))
        return QStringLiteral("other volume");
    // Compares whole paths: "/applications" matches "/Applications", but a subfolder of a listed
    // folder does not.
    for (const QString &l : listed)
        if (l.compare(path, Qt::CaseInsensitive) == 0)
            return QStringLiteral("listed");
    return QString();
}

// Needs the whole text to match: "25 GB" contains "5 GB", which stands earlier in the list, so a
// substring test would pick the wrong item.
int selectSizeItem(const QString &stored, const QStringList &items)
{
    for (int i = 0; i < items.size(); ++i)
        if (stored.compare(items.at(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int selectAgeItem(const QString &stored, const QStringList &items)
{
    for (int i = 0; i < items.size(); ++i)
        if (stored.contains(items.at(i), Qt::CaseSensitive))
            return i;
    return -1;
}

int selectUnitItem(const QString &stored, const QStringList &items)
{
    for (int i = 0; i < items.size() && i < 2; ++i)
        if (stored.contains(items.at(i), Qt::CaseSensitive))
            return i;
    return -1;
}

namespace {
// Keeps the table's order, so a position in the result is also an index into kSizeItems, kAgeItems
// or kUnitItems.
QStringList thresholdTexts(ThresholdList list, const std::function<QString(const char *)> &translate)
{
    QStringList l;
    switch (list) {
    case ThresholdList::Size:
        for (const auto &i : kSizeItems)
            l << translate(i.text);
        break;
    case ThresholdList::Age:
        for (const auto &i : kAgeItems)
            l << translate(i.text);
        break;
    case ThresholdList::Unit:
        for (const char *i : kUnitItems)
            l << translate(i);
        break;
    }
    return l;
}
} // namespace

int storedThresholdItem(ThresholdList list, const QString &stored)
{
    const auto select = list == ThresholdList::Size ? selectSizeItem
                        : list == ThresholdList::Age ? selectAgeItem
                                                     : selectUnitItem;
    const char *context = "QVexilonMacSettings";
    std::vector<QStringList> tables;
    tables.push_back(thresholdTexts(list, [context](const char *t) { return QCoreApplication::translate(context, t); }));
    tables.push_back(thresholdTexts(list, [](const char *t) { return QString::fromLatin1(t); }));
    // The window stores its texts in the language it shows: any of them may
    // be read back after a change of language.
    for (int l = 0; l < GlobalApp::LanguageCount; ++l) {
        // Asks each translator directly, so none has to be installed for the lookup.
        const QTranslator &tr = pApp.ownTranslator(GlobalApp::Language(l));
        tables.push_back(thresholdTexts(list, [&tr, context](const char *t) {
            const QString text = tr.translate(context, t);
            // A translator returns an empty text for an unknown source. Left empty, it would count
            // as contained in every stored age or unit text and select that item.
            return text.isEmpty() ? QString::fromLatin1(t) : text;
        }));
    }
    for (const QStringList &texts : tables) {
        const int i = select(stored, texts);
        if (i >= 0)
            return i;
    }
    return -1;
}

// Example: index 1 gives 250 << 20 = 262144000. The -1 of a failed selection gives 0.
qint64 sizeItemBytes(int index)
{
    if (index < 0 || index >= int(std::size(kSizeItems)))
        return 0;
    return QByteArray(kSizeItems[index].number).toLongLong() << kSizeItems[index].shift;
}

// Months count 30 days, so 6 months are 180; 1.5 years are 547.
qint64 ageItemDays(int index)
{
    if (index < 0 || index >= int(std::size(kAgeItems)))
        return 0;
    return kAgeItems[index].days;
}

qint64 duplicateThresholdBytes(const QString &number, int unitIndex)
{
    // Only unit 1 means GB; any other index, -1 included, counts as MB.
    const int shift = unitIndex == 1 ? 30 : 20;
    bool ok = false;
    qint64 n = number.toLongLong(&ok, 10);
    // Digits too long for 64 bits also fail to parse and so count as 0, not as the largest value.
    if (!ok || n < 0)
        n = 0;
    // Clamping must come before the shift: in GB the largest number kept is 8589934591, and one
    // more would overflow.
    n = qMin(n, std::numeric_limits<qint64>::max() >> shift);
    return n << shift;
}

// Reads 32 bits, so "3000000000" asks for a reset too.
bool duplicateFieldNeedsReset(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return text.isEmpty() || !ok || v < 1;
}

// Example: 20 gives 1.0 and so 1073741824 bytes.
long double trashLimitForSpin(int v)
{
    const double d = double(float(v)) * 0.05;
    return static_cast<long double>(d) * 1073741824.0L;
}

// The display changes at 20: 19 shows "950" with the flag false, 20 shows "1" with it true. The
// flag pointer may be null.
QString trashLimitNumber(int v, bool *gigabytes)
{
    const double d = double(float(v)) * 0.05;
    const bool gb = trashLimitForSpin(v) >= 1073741824.0L;
    if (gigabytes)
        *gigabytes = gb;
    return gb ? QString::number(d, 'g', 6) : QString::number(d * 1000, 'g', 6);
}

int spinForTrashLimit(const QString &stored)
{
    bool ok = false;
    qint64 bytes = stored.toLongLong(&ok, 10);
    if (!ok)
        bytes = 0;
    // 53687091.2 is a twentieth of a GiB. The added 0.05 makes up for a stored byte count cut to a
    // whole number: 53687091 gives about 1.05 and so 1, where plain truncation would give 0.
    const double v = double(bytes) / 53687091.2 + 0.05;
    // Converting a double outside the range of int is undefined, so both ends are caught first.
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

// An unknown language gives an empty list, on which indexOf returns -1 and value an empty text;
// the callers rely on that.
const QStringList &intervalWords(int language)
{
    static const QStringList words[5] = {
        {"Daily", "Weekly", "Monthly"},
        {QString::fromUtf8("Täglich"), QString::fromUtf8("Wöchentlich"), "Monatlich"},
        {"Quotidien", "Hebdomadaire", "Mensuel"},
        {"Quotidiano", "Settimanale", "Mensile"},
        {"Diario", "Semanal", "Mensual"}};
    static const QStringList none;
    return language >= 0 && language < 5 ? words[language] : none;
}

int intervalOfAnyLanguage(const QString &word)
{
    for (int lang = 0; lang < 5; ++lang) {
        const int i = intervalWords(lang).indexOf(word);
        if (i >= 0)
            return i;
    }
    return -1;
}

// Skips the target language: "Weekly" becomes "Wöchentlich" for 1, but for 0 the result is empty
// and the stored word can stay.
QString retranslateInterval(const QString &word, int language)
{
    for (int interval = 0; interval < 3; ++interval)
        for (int lang = 0; lang < 5; ++lang)
            if (lang != language && intervalWords(lang).value(interval) == word)
                return intervalWords(language).value(interval);
    return QString();
}

QString lastLaunchText(int interval, const QString &dailyWord)
{
    const QDate today = QDate::currentDate();
    switch (interval) {
    case 0: return dailyWord;
    case 1: return QString::number(today.dayOfWeek());
    case 2: return QString::number(today.day());
    default: return QString();
    }
}

// The stored key wins. An agent that is no map yields -1 for both fields and so an invalid time,
// while 0 and 0 are a real midnight.
QTime savedRunTime(const QSettings &s, const QVariant &agent)
{
    const QTime stored = QTime::fromString(s.value(QStringLiteral("SchedulerTime")).toString(), QStringLiteral("HH:mm"));
    if (stored.isValid())
        return stored;
    const QVariantMap when = agent.toMap().value(QStringLiteral("StartCalendarInterval")).toMap();
    const int hour = agents::calendarField(when, QStringLiteral("Hour"));
    const int minute = agents::calendarField(when, QStringLiteral("Minute"));
    return hour >= 0 && minute >= 0 ? QTime(hour, minute) : QTime();
}

// Drops the seconds and uses the format savedRunTime parses, so both must change together.
void saveRunTime(QSettings &s, const QTime &time)
{
    s.setValue(QStringLiteral("SchedulerTime"), time.toString(QStringLiteral("HH:mm")));
}

} // namespace prefs
