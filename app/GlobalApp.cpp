#include "app/GlobalApp.h"

GlobalApp pApp;

GlobalApp::GlobalApp() : QObject(nullptr) {}
GlobalApp::~GlobalApp() = default;

void GlobalApp::ShowMessage(unsigned int, QString, int)
{
    // Placeholder until the message box lands.
}
