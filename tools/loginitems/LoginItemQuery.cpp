#include "tools/loginitems/LoginItemQuery.h"

#include "platform/LoginItemScripts.h"
#include "platform/ProcessRunner.h"

namespace loginitems {

namespace {
QStringList ask(const char *script)
{
    const vex::RunResult r = vex::runTool(QStringLiteral("osascript"), {QStringLiteral("-e"), QLatin1String(script)},
                                          vex::Channels::Separate, 60000);
    return r.ok() ? splitAnswer(r.out) : QStringList();
}
} // namespace

QStringList splitAnswer(const QStringList &lines)
{
    QStringList values;
    for (const QString &line : lines)
        values << line.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    return values;
}

Lists query()
{
    // The answers are captured, not appended to files, so nothing of an
    // earlier query can be read again.
    Lists l;
    l.path = ask(loginscripts::kQueryPath);
    l.kind = ask(loginscripts::kQueryKind);
    l.name = ask(loginscripts::kQueryName);
    return l;
}

QString entryAt(const QStringList &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

bool remove(const QString &name, const QString &path)
{
    // Name and path travel as run arguments; the script text never changes.
    const vex::RunResult r = vex::runTool(
        QStringLiteral("osascript"),
        {QStringLiteral("-e"), QLatin1String(loginscripts::kDeleteByNameAndPath), name, path},
        vex::Channels::Separate, 60000);
    return r.ok();
}

} // namespace loginitems
