// Stand-in for macOS launchctl. There is no launchd here: "load" and "unload"
// are recorded, one line each, in <root>/var/log/launchctl.log, and "list"
// prints the jobs that the recorded calls leave loaded, in launchctl's
// "PID<tab>Status<tab>Label" form. Nothing else is printed; the exit is 0.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <cstdio>

static QString rootFolder()
{
    const QString r = qEnvironmentVariable("VEXILON_ROOT");
    return r.isEmpty() ? QStringLiteral("/") : QDir(r).absolutePath();
}

static QString logPath()
{
    return rootFolder() + QStringLiteral("/var/log/launchctl.log");
}

static QString labelOf(const QString &plist)
{
    QFile f(plist);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader x(&f);
    bool next = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("key"))
            next = x.readElementText() == QLatin1String("Label");
        else if (next && x.name() == QLatin1String("string"))
            return x.readElementText();
        else
            next = false;
    }
    return QString();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString cmd = args.value(0);
    if ((cmd == QLatin1String("load") || cmd == QLatin1String("unload")) && args.size() >= 2) {
        QDir().mkpath(QFileInfo(logPath()).absolutePath());
        QFile log(logPath());
        if (log.open(QIODevice::Append | QIODevice::Text))
            log.write((cmd + QLatin1Char(' ') + args.last() + QLatin1Char('\n')).toUtf8());
        return 0;
    }
    if (cmd == QLatin1String("list")) {
        QStringList loaded;
        QFile log(logPath());
        if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray &raw : log.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw);
                const int sp = line.indexOf(QLatin1Char(' '));
                if (sp < 0)
                    continue;
                const QString path = line.mid(sp + 1);
                loaded.removeAll(path);
                if (line.startsWith(QLatin1String("load ")))
                    loaded << path;
            }
        }
        QTextStream out(stdout);
        out << "PID\tStatus\tLabel\n";
        for (const QString &p : loaded) {
            const QString label = labelOf(p);
            if (!label.isEmpty())
                out << "-\t0\t" << label << '\n';
        }
        return 0;
    }
    return 0;
}
