/*
 * Turns pApp's language flags into one layout choice, reading them afresh at each call, so a
 * changed flag counts from the next call.
 */
#include "dialogs/PopupLanguage.h"

#include "common/GlobalApp.h"

PopupLanguage popupLanguage()
{
    if (pApp.bGerman)
        return PopupLanguage::German;
    if (pApp.bFrench)
        return PopupLanguage::French;
    if (pApp.bItalian)
        return PopupLanguage::Italian;
    if (pApp.bSpanish)
        return PopupLanguage::Spanish;
    if (pApp.bJapanese || pApp.bChinese)
        return PopupLanguage::FormLayout;
    return PopupLanguage::English;
}
