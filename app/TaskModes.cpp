// The task modes are not here yet: each ends at once without its event loop,
// so the dispatch goes on as it would after a mode that found nothing to do.
#include "app/TaskModes.h"

ModeOutcome runVolumeWatchMode()
{
    return ModeOutcome();
}

int runAutoUninstallerMode()
{
    return 0;
}
