/*
 * Holds the shared stop flag, which starts as false: no stop requested.
 */
#include "dialogs/DialogGlobals.h"

std::atomic<bool> bRiroZuzedovStop{false};
