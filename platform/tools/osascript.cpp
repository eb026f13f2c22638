// Stand-in for osascript as far as the login items go. The user's login items
// here are the XDG autostart entries in <home>/.config/autostart under the path
// root: name (Name=), path (the program of Exec=), hidden entries left out. The
// tool answers the program's own login-item scripts and nothing else.
#include "platform/LoginItemScripts.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

// One autostart file: file is the .desktop file itself, which a delete removes, while path is the
// program that its Exec line starts.
struct Entry {
    QString file;
    QString name;
    QString path;
};

// The last part of the home directory is taken as the user name, so /home/ann gives /Users/ann,
// and root gives /private/var/root, where macOS keeps that home. macPath then places the result
// under the path root.
QString autostartFolder()
{
    const QString user = QDir::home().dirName();
    const QString home = (user == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/"))
        + user;
    return vex::macPath(home) + QStringLiteral("/.config/autostart");
}

// The program of an Exec line: its first word, with desktop-entry quoting.
QString programOf(const QString &exec)
{
    QString word;
    bool quoted = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Inside quotes blanks belong to the word, and a backslash adds the next character as it
        // is. For example, "/opt/My App/run" --tray with those quotes gives /opt/My App/run.
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                word += exec.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            // Blanks before the first word are skipped; the first blank after it ends the loop, so
            // arguments never reach the result.
            if (!word.isEmpty())
                break;
        } else {
            word += c;
        }
    }
    return word;
}

// The path, kind and name queries come as separate runs of the tool, so their answers can be
// matched by position only if each run lists the entries in the same order. Sorting by file name
// and applying the same skips gives that order.
QList<Entry> entries()
{
    QList<Entry> list;
    QDir dir(autostartFolder());
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &fi : files) {
        // Only regular files of sane size: a link or a FIFO planted here is skipped.
        if (fi.isSymLink() || !fi.isFile() || fi.size() > 1024 * 1024)
            continue;
        QFile f(fi.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        Entry e;
        e.file = fi.absoluteFilePath();
        bool inEntry = false, hidden = false;
        QTextStream in(&f);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                // Other groups, such as [Desktop Action new], can have their own Name and Exec;
                // reading those would overwrite the values of the entry itself.
                inEntry = line == QLatin1String("[Desktop Entry]");
                continue;
            }
            if (!inEntry)
                continue;
            // The line is split at its first "=", so a value may contain more of them. A
            // translated key such as Name[de] stays whole and matches none of the keys below.
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            if (key == QLatin1String("Name"))
                e.name = value;
            else if (key == QLatin1String("Exec"))
                e.path = programOf(value);
            else if (key == QLatin1String("Hidden"))
                hidden = value == QLatin1String("true");
        }
        // An entry without a name is dropped, but one without a program stays with an empty path
        // and so keeps its place in all three answers.
        if (!hidden && !e.name.isEmpty())
            list << e;
    }
    return list;
}

// Joins the values with a comma and a blank, the way osascript prints an AppleScript list. An
// empty list still prints an empty line.
void printList(const QStringList &values)
{
    std::printf("%s\n", values.join(QStringLiteral(", ")).toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || args.at(0) != QLatin1String("-e")) {
        std::fprintf(stderr, "usage: osascript -e statement [argument ...]\n");
        return 1;
    }
    const QString script = args.at(1);
    const QStringList argv2 = args.mid(2);
    const QList<Entry> all = entries();
    QStringList values;
    // The statement is compared as a whole with the shared constants and is never interpreted, so
    // a script that differs by one character ends in the error at the bottom.
    if (script == QLatin1String(loginscripts::kQueryPath)) {
        for (const Entry &e : all)
            values << e.path;
        printList(values);
        return 0;
    }
    if (script == QLatin1String(loginscripts::kQueryKind)) {
        // One word per entry, so this answer is as long as the path and name answers.
        for (int i = 0; i < all.size(); ++i)
            values << QStringLiteral("Application");
        printList(values);
        return 0;
    }
    if (script == QLatin1String(loginscripts::kQueryName)) {
        for (const Entry &e : all)
            values << e.name;
        printList(values);
        return 0;
    }
    if (script == QLatin1String(loginscripts::kDeleteByNameAndPath)) {
        if (argv2.size() != 2)
            return 1;
        // Name and path must both match, and only the first match is deleted. The .desktop file
        // goes, not the program it starts. When nothing matches, the loop ends and the result is
        // success, because the login item is already gone.
        for (const Entry &e : all) {
            if (e.name == argv2.at(0) && e.path == argv2.at(1))
                return ::unlink(QFile::encodeName(e.file).constData()) == 0 ? 0 : 1;
        }
        return 0;
    }
    std::fprintf(stderr, "osascript: this stand-in knows only the login-item scripts\n");
    return 1;
}
