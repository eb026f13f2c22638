#pragma once
// Names and addresses from disk or from data files, shown and logged as they
// are: every character that draws nothing, breaks a line or turns the text
// around is spelled out, and so is the backslash that starts such a
// spelling. A name can then neither break a line in two, nor pass for
// another line, nor read backwards ("\u202Egpj.exe" does not show as
// "exe.jpg"), nor pass for another name ("Down\u200Bloads" is not
// "Downloads"; a line feed is not the two characters "\n").
#include <QByteArray>
#include <QString>

/// `text` with "\" as "\\"; line feed, tab and carriage return as "\n",
/// "\t" and "\r"; other control characters as "\x1b"; format characters
/// (zero-width, joiners, soft hyphen, byte order mark, direction marks and
/// embeddings, tag characters), line and paragraph separators, characters
/// that draw nothing, noncharacters, U+FFFD and lone surrogates as "\u200b"
/// or, beyond U+FFFF, "\U000e0041"; everything else unchanged.
QString visibleText(const QString &text);

/// visibleText for a name as the file system holds it: what is UTF-8 reads
/// as its characters, every other byte shows as "\xff", so two names that
/// decode alike still show apart.
QString visibleName(const QByteArray &raw);
