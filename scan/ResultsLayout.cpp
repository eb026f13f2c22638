/*
 * Turns the popup language into the fixed sizes of the results window and rewrites the unit at the
 * end of a size text. currentLayoutLanguage picks the language, which resultsLayout and
 * captionSizes each look up in figures of their own. convertUnitWord stands apart and is steered
 * by a flag such as the frenchUnits of a layout.
 */
#include "scan/ResultsLayout.h"

#include "dialogs/PopupLanguage.h"

LayoutLanguage currentLayoutLanguage()
{
    switch (popupLanguage()) {
    case PopupLanguage::German: return LayoutLanguage::German;
    case PopupLanguage::French: return LayoutLanguage::French;
    case PopupLanguage::Italian: return LayoutLanguage::Italian;
    case PopupLanguage::Spanish: return LayoutLanguage::Spanish;
    // None keeps this case distinct for callers, although both lookups below answer it with the
    // English figures.
    case PopupLanguage::FormLayout: return LayoutLanguage::None;
    case PopupLanguage::English: break;
    }
    return LayoutLanguage::English;
}

// The reference points to a function-local static, so it stays valid after the call and callers
// may keep it.
const ResultsLayout &resultsLayout(LayoutLanguage language)
{
    //                             w     h   u3h u3w t3w tab login remove pt french
    static const ResultsLayout german{1060, 650, 18, 90, 72, 105, 105, 154, 12, false};
    static const ResultsLayout french{1058, 650, 16, 95, 50, 134, 146, 164, 13, true};
    static const ResultsLayout italian{980, 650, 16, 90, 50, 117, 127, 154, 12, false};
    static const ResultsLayout spanish{1100, 650, 16, 100, 87, 117, 124, 154, 12, false};
    static const ResultsLayout english{960, 650, 16, 62, 50, 86, 86, 154, 13, false};
    switch (language) {
    case LayoutLanguage::German: return german;
    case LayoutLanguage::French: return french;
    case LayoutLanguage::Italian: return italian;
    case LayoutLanguage::Spanish: return spanish;
    case LayoutLanguage::English:
    case LayoutLanguage::None: break;
    }
    return english;
}

CaptionSizes captionSizes(LayoutLanguage language)
{
    switch (language) {
    case LayoutLanguage::German: return {72, 90, 18};
    // The order here is total width, uncheck width, uncheck height, which is not the order of the
    // fields in ResultsLayout. The uncheck width is 90 here against 95 in resultsLayout; the other
    // languages have the same three figures in both places, so a change to one belongs in the
    // other too.
    case LayoutLanguage::French: return {50, 90, 16};
    case LayoutLanguage::Italian: return {50, 90, 16};
    case LayoutLanguage::Spanish: return {87, 100, 16};
    case LayoutLanguage::English:
    case LayoutLanguage::None: break;
    }
    return {50, 62, 16};
}

bool convertUnitWord(QString &text, bool frenchUnits)
{
    static const char *const french[3] = {"Ko", "Mo", "Go"};
    static const char *const english[3] = {"KB", "MB", "GB"};
    const char *const *from = frenchUnits ? english : french;
    const char *const *to = frenchUnits ? french : english;
    for (int i = 0; i < 3; ++i) {
        if (text.endsWith(QLatin1String(from[i]))) {
            // With frenchUnits set, "12.5 MB" loses "MB" and gains "Mo", giving "12.5 Mo": the
            // number is not rescaled and the space stays. remove takes out every occurrence of the
            // unit, so the text is expected to hold it once.
            text.remove(QLatin1String(from[i]));
            text.append(QLatin1String(to[i]));
            return true;
        }
    }
    // A text already in the language's units is laid out again as it is.
    for (int i = 0; i < 3; ++i) {
        if (text.endsWith(QLatin1String(to[i])))
            return true;
    }
    return false;
}
