#include "common/GlobalApp.h"

#include "common/ExtendedSmallMessageDlg.h"

#include <QTextCharFormat>
#include <QTextCursor>

GlobalApp pApp;

GlobalApp::GlobalApp() : QObject(nullptr) {}
GlobalApp::~GlobalApp() = default;

QTranslator &GlobalApp::qtTranslator(Language language)
{
    switch (language) {
    case German: return qtTranslatorGerman;
    case French: return qtTranslatorFrench;
    case Italian: return qtTranslatorItalian;
    case Spanish: return qtTranslatorSpanish;
    case Chinese: return qtTranslatorChinese;
    case Japanese: return qtTranslatorJapanese;
    default: return qtTranslatorEnglish;
    }
}

QTranslator &GlobalApp::ownTranslator(Language language)
{
    switch (language) {
    case German: return ownTranslatorGerman;
    case French: return ownTranslatorFrench;
    case Italian: return ownTranslatorItalian;
    case Spanish: return ownTranslatorSpanish;
    case Chinese: return ownTranslatorChinese;
    case Japanese: return ownTranslatorJapanese;
    default: return ownTranslatorEnglish;
    }
}

void GlobalApp::ShowMessage(unsigned int id, QString text, int lines, const QString &title)
{
    ExtendedSmallMessageDlg box(id, nullptr);
    box.setStripTitle(title);
    box.textEdit->clear();
    QTextCursor cursor = box.textEdit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    box.textEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTextCharFormat format;
    format.setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    // The empty paragraphs keep the box's own font; the text starts on the
    // third line for short messages, on the second for longer ones.
    cursor.insertBlock();
    if (lines < 2)
        cursor.insertBlock();
    cursor.insertText(text, format);
    // A message longer than the box reads from its start, not its end.
    box.fitToText();
    box.textEdit->moveCursor(QTextCursor::Start);
    box.exec();
}
