#pragma once
// Flags the pop-up dialogs share with the removal flow. The stop request is
// written in the GUI thread and read by the removal worker before each item.
#include <atomic>

/// Stop request for removal work; set by a Yes to a "Stop Process" question.
extern std::atomic<bool> bRiroZuzedovStop;
