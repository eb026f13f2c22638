/*
 * Hands the arguments to trayMain and returns its result as the exit code.
 */
#include "tray/TrayStartUp.h"

int main(int argc, char **argv)
{
    return tray::trayMain(argc, argv);
}
