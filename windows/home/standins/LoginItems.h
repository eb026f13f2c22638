#pragma once
#include "windows/home/standins/StandInToolWindow.h"

/// Stand-in login-items window.
class LoginItems : public StandInToolWindow
{
    Q_OBJECT
public:
    explicit LoginItems(QWidget *parent = nullptr);
    /// Fills the list; the stand-in has nothing to find.
    void FindLoginItems();
    int searches = 0;
};

