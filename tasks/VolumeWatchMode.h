#pragma once
#include "tasks/ModeOutcome.h"

/// The volume watch: cleans the junk of removable volumes when one is new
/// since the last run, asking first unless asked not to.
ModeOutcome volumeWatchMode();
