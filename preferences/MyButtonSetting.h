#pragma once
// Picture button of the preferences side bar: a tool-tab button (same four
// picture signals, never a clicked()) with the side bar's size and font.
#include "common/MyButtonToolBar.h"

class MyButtonSetting : public MyButtonToolBar
{
    Q_OBJECT
public:
    MyButtonSetting(const QString &text, QWidget *parent);
};
