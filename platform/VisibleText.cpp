#include "platform/VisibleText.h"

namespace {

// Fillers that draw nothing although they are letters or marks.
bool drawsNothing(uint c)
{
    switch (c) {
    case 0x034F: // combining grapheme joiner
    case 0x115F:
    case 0x1160:
    case 0x3164:
    case 0xFFA0: // Hangul fillers
    case 0x17B4:
    case 0x17B5: // Khmer inherent vowels
        return true;
    default:
        return false;
    }
}

bool spelledOut(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format: // zero-width, joiners, soft hyphen, BOM, direction, tags
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate: // only ever alone here
        return true;
    default:
        // U+FFFD stands in for bytes that could not be read: it is no name's own.
        return c == QChar::ReplacementCharacter || QChar::isNonCharacter(c) || drawsNothing(c);
    }
}

QString hex(uint value, int digits)
{
    return QString::number(value, 16).rightJustified(digits, QLatin1Char('0'));
}

// The length of the UTF-8 sequence at `p` (`left` bytes there), 0 when no
// valid one starts there: overlong forms, surrogates and values beyond
// U+10FFFF are no UTF-8.
int utf8Length(const uchar *p, int left)
{
    const uchar b = p[0];
    if (b < 0x80)
        return 1;
    int n = 0;
    uchar low = 0x80, high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < n || p[1] < low || p[1] > high)
        return 0;
    for (int k = 2; k < n; ++k)
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    return n;
}

} // namespace

QString visibleText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        uint c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (c == '\\')
            out += QLatin1String("\\\\");
        else if (c == '\n')
            out += QLatin1String("\\n");
        else if (c == '\t')
            out += QLatin1String("\\t");
        else if (c == '\r')
            out += QLatin1String("\\r");
        else if (QChar::category(c) == QChar::Other_Control)
            out += QLatin1String("\\x") + hex(c, 2);
        else if (spelledOut(c))
            out += c > 0xFFFF ? QLatin1String("\\U") + hex(c, 8) : QLatin1String("\\u") + hex(c, 4);
        else if (c > 0xFFFF)
            out += QString::fromUcs4(&c, 1);
        else
            out += QChar(c);
    }
    return out;
}

QString visibleName(const QByteArray &raw)
{
    const auto *bytes = reinterpret_cast<const uchar *>(raw.constData());
    QString out;
    int run = 0; // where the run of UTF-8 not yet added starts
    int i = 0;
    while (i < raw.size()) {
        const int n = utf8Length(bytes + i, raw.size() - i);
        if (n > 0) {
            i += n;
            continue;
        }
        out += visibleText(QString::fromUtf8(raw.constData() + run, i - run));
        out += QLatin1String("\\x") + hex(bytes[i], 2);
        run = ++i;
    }
    out += visibleText(QString::fromUtf8(raw.constData() + run, i - run));
    return out;
}
