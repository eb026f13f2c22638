#pragma once
// What the tray agent's start-up fixes for the rest of the agent.
#include <QString>

namespace tray {

/// The outer application bundle, eight folders above the agent's executable.
extern QString MainApplicationPathTrash;
/// The interface language; exactly one is set by the start-up.
extern bool bGerman, bFrench, bItalian, bSpanish, bJapanese, bChinese, bEnglish;

/// Last measured size of the user's Trash, and the limit read at start-up.
extern qint64 dwTrashCurrentSize;
extern qint64 TrashLimit;
/// The user's Trash as the Mac names it ("/Users/<name>/.Trash").
extern QString strPath;

} // namespace tray
