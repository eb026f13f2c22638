#include "platform/VisibleText.h"

#include "platform/Paths.h"

#include <unicode/uchar.h>

namespace {

// A space that draws as another one does: every space but the plain one
// and the ideographic space of Japanese and Chinese names, which is as wide
// as a letter of theirs.
bool passesForASpace(uint c)
{
    return c != ' ' && c != 0x3000 && QChar::category(c) == QChar::Separator_Space;
}

bool spelledOut(uint c)
{
    // What draws nothing (variation selectors, fillers, the ignorables kept
    // for later versions) and what no version gives a meaning yet, by ICU's
    // tables; Qt's may be older, and what they do not know is spelled out too.
    if (u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(UChar32(c)) == U_UNASSIGNED)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format: // zero-width, joiners, soft hyphen, BOM, direction, tags
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate: // only ever alone here
    case QChar::Other_NotAssigned:
        return true;
    default:
        // U+FFFD stands in for bytes that could not be read: it is no name's own.
        return c == QChar::ReplacementCharacter || QChar::isNonCharacter(c) || passesForASpace(c);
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

namespace {

/// Whether `c` is spelled out wherever it stands (a plain space is spelled
/// out only at the start or end).
bool spelled(uint c)
{
    if (c >= 0x20 && c < 0x7F)
        return c == '\\';
    return QChar::category(c) == QChar::Other_Control || spelledOut(c);
}

/// Whether `text` shows as it is; a space at its start (`atStart`) or end
/// (`atEnd`) is spelled out, as it shows nowhere else.
bool showsAsIs(const QString &text, bool atStart, bool atEnd)
{
    if (text.isEmpty())
        return true;
    if ((atStart && text.front() == QLatin1Char(' ')) || (atEnd && text.back() == QLatin1Char(' ')))
        return false;
    for (int i = 0; i < text.size(); ++i) {
        uint c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (spelled(c))
            return false;
    }
    return true;
}

/// Adds `text` as visibleText shows it. A text that shows as it is joins an
/// empty `out` as the same string, shared, not copied: most names are such.
void addVisible(QString &out, const QString &text, bool atStart, bool atEnd)
{
    if (showsAsIs(text, atStart, atEnd)) {
        out += text;
        return;
    }
    out.reserve(out.size() + text.size() + 8);
    int lead = 0, tail = text.size();
    if (atStart)
        while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
            ++lead;
    if (atEnd)
        while (tail > lead && text.at(tail - 1) == QLatin1Char(' '))
            --tail;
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
        else if (QChar::category(c) == QChar::Other_Control && c < 0x80)
            out += QLatin1String("\\x") + hex(c, 2);
        else if (spelled(c) || (c == ' ' && (i < lead || i >= tail)))
            // A C1 control too: "\x85" is the byte 0x85 of a name that is no UTF-8.
            out += c > 0xFFFF ? QLatin1String("\\U") + hex(c, 8) : QLatin1String("\\u") + hex(c, 4);
        else if (c > 0xFFFF)
            out += QString::fromUcs4(&c, 1);
        else
            out += QChar(c);
    }
}

} // namespace

QString visibleText(const QString &text)
{
    QString out;
    addVisible(out, text, true, true);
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
        addVisible(out, QString::fromUtf8(raw.constData() + run, i - run), run == 0, false);
        out += QLatin1String("\\x") + hex(bytes[i], 2);
        run = ++i;
    }
    addVisible(out, QString::fromUtf8(raw.constData() + run, i - run), run == 0, true);
    return out;
}

namespace vex {
QString shownPath(const QString &hostPath)
{
    return visibleText(displayPath(hostPath));
}
} // namespace vex
