// Typesets a licence text into a PDF: the first line is the heading, a blank
// line separates paragraphs.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    // Fonts and text layout need this object first, and it takes Qt's own options out of argc and
    // argv, so the arguments are counted only afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pdf TEXT PDF\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream ts(&in);
    ts.setCodec("UTF-8");
    const QStringList lines = ts.readAll().split('\n');
    // Escaping keeps text in angle brackets from being parsed as a tag by setHtml.
    QString html = "<h2>" + lines.value(0).toHtmlEscaped() + "</h2>";
    QString para;
    // Runs one step past the last line: that extra round sees an empty line and so flushes a final
    // paragraph that no blank line follows.
    for (int i = 1; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines[i].trimmed() : QString();
        if (line.isEmpty()) {
            if (!para.isEmpty())
                html += "<p>" + para.toHtmlEscaped() + "</p>";
            para.clear();
        } else
            para += (para.isEmpty() ? "" : " ") + line;
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(lines.value(0));
    pdf.setCreator("VexilonMac");
    QTextDocument doc;
    // DejaVu for Latin text, Droid Sans Fallback for Japanese and Chinese.
    QFont font("DejaVu Sans");
    font.setFamilies({"DejaVu Sans", "Droid Sans Fallback"});
    font.setPointSize(10);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    doc.print(&pdf);
    // print() returns nothing, so the exit code rests on the output file's size; a missing file
    // counts as 0 bytes and gives 1.
    return QFile(QString::fromLocal8Bit(argv[2])).size() > 0 ? 0 : 1;
}
