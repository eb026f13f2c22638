/*
 * Gives the side-bar button its fixed width and its least height.
 */
#include "preferences/MyButtonSetting.h"

MyButtonSetting::MyButtonSetting(const QString &text, QWidget *parent)
    : MyButtonToolBar(text, parent)
{
    setMinimumHeight(59);
    setFixedWidth(258);
}
