// Opening the home window from the splash. Until the home window exists the
// splash stays on screen with its animation running.
#include "app/QWaitClass.h"

void openHomeWindowFromSplash(QWaitClass *)
{
}
