#include "app/StartUp.h"
#include <QApplication>

int vexMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    return 0;
}
