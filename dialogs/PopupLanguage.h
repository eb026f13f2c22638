#pragma once
// Which per-language layout a pop-up takes: the first set flag of German,
// French, Italian and Spanish; English when none is set and neither Japanese
// nor Chinese is; for Japanese and Chinese the form layout stays.
#include <cstddef>

enum class PopupLanguage { German, French, Italian, Spanish, English, FormLayout };

/// Reads the language flags of pApp.
PopupLanguage popupLanguage();

/// Looks a language up in a layout table of (language, value) rows; null for
/// a language the table has no row for (the form layout stays).
template <class Row, std::size_t N>
const Row *layoutFor(const Row (&table)[N], PopupLanguage lang)
{
    for (const Row &row : table)
        if (row.lang == lang)
            return &row;
    return nullptr;
}
