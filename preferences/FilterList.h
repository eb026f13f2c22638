#pragma once
// File-type filters of the large-file and duplicate-file searches: the
// in-memory pattern lists the result trees read, and the pattern rules.
#include <QByteArray>
#include <QString>
#include <QStringList>

/// One node of an in-memory pattern list. A list owns its nodes.
struct FilterLink
{
    QByteArray pattern;          ///< the pattern as Latin-1 ("?" for other characters)
    FilterLink *next = nullptr;
};

extern FilterLink *pFirstFilterLinkLarge;
extern FilterLink *pFirstFilterLinkDuplicate;
extern bool m_bExcludeFile_Large;      ///< true: listed types are left out
extern bool m_bExcludeFile_Duplicate;

namespace prefs {

/// Releases a list and sets its head to null.
void freeFilterLinks(FilterLink *&head);
/// Replaces a list by one node per pattern (null for none).
void setFilterLinks(FilterLink *&head, const QStringList &patterns);
/// The patterns of a list, read back from Latin-1.
QStringList filterLinkPatterns(const FilterLink *head);

/// The patterns a typed or preset text adds: after a "(" only what follows it,
/// without its last character; split at ",", empty parts dropped, not trimmed.
QStringList patternsFromText(const QString &text);
/// The type of a text: what follows its last "." (the text when none).
QByteArray typeOf(const QByteArray &latin1);
/// True when a file name's type equals the pattern's type, case ignored.
bool fileMatchesPattern(const QString &fileName, const QByteArray &pattern);
/// Keep rule of the result trees, for a file that exists.
bool filterKeepsFile(const QString &fileName, const FilterLink *head, bool exclude);

/// Preset groups in combo order; the duplicate tab offers the first six.
const QStringList &filterPresets();

} // namespace prefs
