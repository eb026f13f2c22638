#pragma once
// Names and addresses from disk or from data files, shown and logged as they
// are: every character that draws nothing, breaks a line, turns the text
// around or passes for another is spelled out, and so is the backslash that
// starts such a spelling. A name can then neither break a line in two, nor
// pass for another line, nor read backwards ("\u202Egpj.exe" does not show
// as "exe.jpg"), nor pass for another name ("Down\u200Bloads" and
// "Down\uFE0Floads" are not "Downloads", "Thesis.pdf " is not "Thesis.pdf";
// a line feed is not the two characters "\n").
#include <QByteArray>
#include <QString>

/// `text` with "\" as "\\"; line feed, tab and carriage return as "\n",
/// "\t" and "\r"; other control characters as "\x1b", but the C1 ones
/// (U+0080 to U+009F) as "\u0085", apart from the bytes visibleName spells;
/// format characters (zero-width, joiners, soft hyphen, byte order mark,
/// direction marks and embeddings, tag characters), every default-ignorable
/// code point (variation selectors, fillers, those reserved), line and paragraph
/// separators, unassigned code points, noncharacters, U+FFFD, lone
/// surrogates, every space but U+0020 and U+3000 (the no-break ones
/// included), and a U+0020 at the start or end as "\u200b" or, beyond U+FFFF,
/// "\U000e0041"; everything else unchanged. A text with nothing to spell out
/// comes back as the same string, shared, not copied.
QString visibleText(const QString &text);

/// visibleText for a name as the file system holds it: what is UTF-8 reads
/// as its characters, every other byte shows as "\xff", so two names that
/// decode alike still show apart.
QString visibleName(const QByteArray &raw);

namespace vex {
/// displayPath as visibleText spells it: a place as every row, tip and
/// notice of the program shows it.
QString shownPath(const QString &hostPath);
} // namespace vex
