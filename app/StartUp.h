#pragma once
/// The whole of main: prologue, dispatch and the chosen mode.
int vexMain(int argc, char **argv);
