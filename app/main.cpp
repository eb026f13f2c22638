/*
 * Hands the arguments to vexMain and returns its exit code.
 */
#include "app/StartUp.h"

int main(int argc, char **argv)
{
    return vexMain(argc, argv);
}
