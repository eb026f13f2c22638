/*
 * Turns the text of one memory measurement into bytes, percentages and chart lines, without
 * touching files or widgets. evaluate splits the PhysMem line at commas and each part at blanks,
 * then picks words by position, which differs between the two forms told apart by olderForm. Text
 * that is missing or not a number becomes empty or 0 on the way, so evaluate has no error result.
 */
#include "tools/memory/MemoryResult.h"

#include <cmath>

namespace memory {

namespace {
QString word(const QStringList &words, int n) // counted from 1
{
    return n >= 1 && n <= words.size() ? words.at(n - 1) : QString();
}

// The whole text must be an integer: " 16 " gives 16, while "1.5" and an empty text give 0.
qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

QString without(QString text, const QString &what)
{
    return text.remove(what);
}

// An amount of the newer form: its unit decides the bytes; none keeps it unset.
struct Amount {
    QString text;
    bool set = false;
    qint64 bytes = 0;
    QChar unit;
};

Amount readAmount(const QString &raw)
{
    Amount a;
    a.text = raw;
    // The units are tried in the order G, M, K. The text keeps the number alone for the chart, and
    // the unit is kept apart for the percentage.
    if (raw.contains(QLatin1Char('G'))) {
        a.unit = QLatin1Char('G');
        a.text = without(raw, QStringLiteral("G"));
        // Read as a fraction, unlike M and K: "1.5G" gives 1610612736 bytes.
        a.bytes = qint64(number(a.text) * 1024.0 * 1024.0 * 1024.0);
        a.set = true;
    } else if (raw.contains(QLatin1Char('M'))) {
        a.unit = QLatin1Char('M');
        a.text = without(raw, QStringLiteral("M"));
        a.bytes = wholeNumber(a.text) * 1048576;
        a.set = true;
    } else if (raw.contains(QLatin1Char('K'))) {
        a.unit = QLatin1Char('K');
        a.text = without(raw, QStringLiteral("K"));
        a.bytes = wholeNumber(a.text) * 1024;
        a.set = true;
    }
    return a;
}

QString chartLine(const char *label, const QString &amount, const char *colour)
{
    return QLatin1String(label) + QLatin1Char(',') + amount + QLatin1Char(',') + QLatin1String(colour);
}
} // namespace

bool olderForm(const QString &osVersion)
{
    return osVersion.contains(QLatin1String("10.6")) || osVersion.contains(QLatin1String("10.7"))
        || osVersion.contains(QLatin1String("10.8"));
}

Evaluation evaluate(const QStringList &physMemLines, const QStringList &totalLines, const QString &osVersion)
{
    Evaluation e;
    // Each line replaces the parts of the one before, so with several PhysMem lines the last one
    // counts.
    QStringList parts;
    for (const QString &line : physMemLines)
        parts = without(line, QStringLiteral("PhysMem:")).split(QLatin1Char(','));

    qint64 totalMb = 0;
    for (const QString &line : totalLines) {
        e.totalText = without(line, QStringLiteral("Memory:")).simplified();
        e.totalSet = true;
        // Counted in MB to match the amounts: "16 GB" becomes 16 * 1024 = 16384.
        totalMb = wholeNumber(without(e.totalText, QStringLiteral("GB"))) * 1024;
    }

    auto part = [&parts](int n) { return n <= parts.size() ? parts.at(n - 1) : QString(); };
    qint64 freePercent = 0;
    if (olderForm(osVersion)) {
        QString amounts[5];
        // Each part starts with a blank, so its first word is empty and the amount is the second:
        // " 1591M wired" gives "1591M", then "1591".
        for (int i = 0; i < 5; ++i)
            amounts[i] = without(word(part(i + 1).split(QLatin1Char(' ')), 2), QStringLiteral("M"));
        e.usedBytes = wholeNumber(amounts[3]) * 1048576;
        e.freeBytes = wholeNumber(amounts[4]) * 1048576;
        e.usedSet = e.freeSet = true;
        const char *labels[] = {"Wired", "Active", "Inactive", "Used", "Free"};
        const char *colours[] = {"#ff00ff", "#00bfff", "#808080", "#9370DB", "#ffff00"};
        for (int i = 0; i < 5; ++i)
            e.chartLines << chartLine(labels[i], amounts[i], colours[i]);
        // Integer division rounds down: 2048 MB free of 16384 gives 12.
        if (totalMb != 0)
            freePercent = wholeNumber(amounts[4]) * 100 / totalMb;
    } else {
        // For " 15G used (2027M wired)" the second word is "15G" and the fourth "(2027M", which is
        // stripped to "2027".
        const QStringList usage = part(1).split(QLatin1Char(' '));
        const Amount used = readAmount(word(usage, 2));
        const QString wired = without(without(word(usage, 4), QStringLiteral("M")), QStringLiteral("("));
        const Amount free = readAmount(word(part(2).split(QLatin1Char(' ')), 2));
        e.usedSet = used.set;
        e.usedBytes = used.bytes;
        e.freeSet = free.set;
        e.freeBytes = free.bytes;
        e.chartLines << chartLine("Wired", wired, "#ff00ff") << chartLine("Used", used.text, "#9370DB")
                     << chartLine("Free", free.text, "#ffff00");
        if (totalMb != 0) {
            // 1.5G free of 16384 MB is 9.375, cut to 9. An amount in K leaves the percentage at 0.
            if (free.unit == QLatin1Char('G'))
                freePercent = qint64(std::trunc(number(free.text) * 100.0 * 1024.0 / double(totalMb)));
            else if (free.unit == QLatin1Char('M'))
                freePercent = wholeNumber(free.text) * 100 / totalMb;
        }
    }
    // Without a total there is nothing to divide by: both figures stay 0.
    e.percentFree = int(qBound<qint64>(0, freePercent, 100));
    // Taken from the free share, not from the used bytes, so both add up to 100: 9 free gives 91
    // used.
    e.percentUsed = totalMb != 0 ? 100 - e.percentFree : 0;
    return e;
}

} // namespace memory
