#pragma once
// The language vocabulary of the language-resource category: the 44 English
// language names, the .lproj folder spellings that count as each of them,
// and the locale codes that name the language the machine runs in.
#include <QString>
#include <QStringList>
#include <QVector>

namespace languages {

/// The 44 language names in table order (alphabetical to "Vietnamese",
/// then "English" and "Welsh"); the keys of LanguagesToDelete.
const QStringList &languageNames();

/// The language of a folder: its name (the text after the last "/") looked
/// up in the spelling table; empty (not null) when it is no known spelling.
QString GetLprojName(const QString &path);

/// True when `language` is exactly one of the 44 names and the folder's name
/// is one of its spellings in the table's stricter variant.
bool VerifySameLanguage(const QString &path, const QString &language);

/// The language a locale code names ("fr_FR" -> "French"), by the first
/// group of the locale table with a matching test; empty when none matches.
QString localeLanguageName(const QString &locale);

/// One spelling of a language folder, for checks of the tables.
struct Alias
{
    QString name;
    bool ignoreCase;
};
/// The spellings of language `i` (0..43) in test order; `variant` selects
/// the table VerifySameLanguage uses.
QVector<Alias> aliasesOf(int i, bool variant);

/// Number of tests of the locale table, counting each group's own name.
int localeTestCount();

} // namespace languages
