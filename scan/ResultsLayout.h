#pragma once
// The per-language numbers of the results window, as data read by one
// layout function.
#include <QString>

#include <array>

enum class LayoutLanguage { German, French, Italian, Spanish, English, None };

/// German, French, Italian, Spanish by the first flag set; None for Japanese
/// or Chinese; else English.
LayoutLanguage currentLayoutLanguage();

/// Category buttons in the order their captions are set.
enum class CaptionButton { Log, Extension, Cache, Duplicate, Language, Junk, Large, Trash };
constexpr int kCaptionButtonCount = 8;

struct ResultsLayout
{
    int width;
    int height;
    int uncheck3Height;      ///< LabelUnCheck3
    int uncheck3Width;       ///< LabelUncheck3Size
    int total3Width;         ///< LabelTotal3Size
    int tabWidth;            ///< memory, uninstaller, preferences, clean-up tabs
    int loginTabWidth;
    int removeButtonWidth;
    int buttonPointSize;     ///< category-button font
    bool frenchUnits;        ///< Ko, Mo, Go
};

/// The layout of a language; English for None.
const ResultsLayout &resultsLayout(LayoutLanguage language);

/// Caption widths of the size setters, which differ from the layouts for French.
struct CaptionSizes
{
    int total3Width;
    int uncheck3Width;
    int uncheck3Height;
};
CaptionSizes captionSizes(LayoutLanguage language);

/// Brings the unit word at the end of a size text to the language's units.
/// Returns false when the text ends in no unit word of either kind (nothing
/// to lay out again, text unchanged).
bool convertUnitWord(QString &text, bool frenchUnits);
