/*
 * Collects the texts a window shows and the German texts of the translation catalogs as trimmed
 * lines, so that a test can look for one among the other. Both functions turn rich text into plain
 * words and split at line breaks in the same way, which is what makes their results comparable.
 * The first keeps order and duplicates in a list, the second gives a set for quick lookup.
 */
#include "tests/support/WindowTexts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextDocument>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace vextest {

QStringList shownTexts(QWidget *window)
{
    QStringList out;
    auto add = [&out](const QString &text) {
        for (const QString &line : text.split('\n')) {
            const QString t = line.trimmed();
            if (!t.isEmpty())
                out << t;
        }
    };
    for (QLabel *l : window->findChildren<QLabel *>()) {
        // Visibility is judged relative to `window`, so this also works while the window itself
        // has not been shown; widgets on a hidden page are left out.
        if (!l->isVisibleTo(window))
            continue;
        if (Qt::mightBeRichText(l->text())) {
            QTextDocument doc;
            doc.setHtml(l->text());
            add(doc.toPlainText());
        } else {
            add(l->text());
        }
    }
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window))
            add(b->text());
    // Only the header is read; the rows hold data rather than interface words.
    for (QTreeWidget *t : window->findChildren<QTreeWidget *>())
        if (t->isVisibleTo(window) && t->headerItem())
            for (int c = 0; c < t->columnCount(); ++c)
                add(t->headerItem()->text(c));
    return out;
}

QSet<QString> germanTexts()
{
    QSet<QString> out;
    const QDir folder(QStringLiteral(VEX_FIXTURES "/../../resources/translations"));
    for (const QString &name : folder.entryList({"*_de.ts"})) {
        QFile f(folder.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&f);
        QString source;
        while (!xml.atEnd()) {
            // False here means an end tag was met, not the end of the file, so the loop goes on
            // until atEnd().
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
                // Child elements are allowed because the default mode raises an error on markup
                // nested in the text, which would end the reading of the file.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (text.trimmed().isEmpty() || text == source)
                    continue;
                QString words = text;
                if (Qt::mightBeRichText(words)) {
                    QTextDocument doc;
                    doc.setHtml(words);
                    words = doc.toPlainText();
                }
                // Short lines and those found within the source text would match English windows
                // too: "Ja" falls to the length test, "Name" to a source "File name: Name", while
                // "Abbrechen" for "Cancel" stays.
                for (const QString &line : words.split('\n'))
                    if (line.trimmed().size() > 3 && !source.contains(line.trimmed()))
                        out.insert(line.trimmed());
            }
        }
    }
    return out;
}

} // namespace vextest
