// The task modes are not here yet: each ends at once without its event loop,
// so the dispatch goes on as it would after a mode that found nothing to do.
#include "app/TaskModes.h"
#include "tasks/AutoUninstallerMode.h"
#include "tasks/VolumeWatchMode.h"

ModeOutcome runVolumeWatchMode()
{
    return volumeWatchMode();
}

int runAutoUninstallerMode()
{
    return autoUninstallerMode();
}
