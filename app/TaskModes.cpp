// The volume-watch and auto-uninstaller branches of main's dispatch; their
// work lives in tasks/.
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
