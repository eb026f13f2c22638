#pragma once
// Names and addresses from disk or from data files, shown as they are: a
// control, line-separator or direction character is spelled out, so a name
// can neither break a line in two, nor pass for another line, nor read
// backwards ("\u202Egpj.exe" does not show as "exe.jpg").
#include <QString>

/// `text` with "\n", "\t", "\r", other control characters as "\x1b", line
/// and paragraph separators and the characters that change the direction of
/// the text around them as "\u2028" or "\u202e"; everything else unchanged.
QString visibleText(const QString &text);
