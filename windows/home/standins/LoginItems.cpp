/*
 * A captioned tool window for the login-items tab whose search only counts how often it was
 * requested.
 */
#include "windows/home/standins/LoginItems.h"

LoginItems::LoginItems(QWidget *parent)
    : StandInToolWindow(QStringLiteral("Login Items"), ToolTab::LoginItem, parent)
{
    m_topic = QStringLiteral("disable-login-items");
    m_file = QStringLiteral("Login_Items.htm");
}

void LoginItems::FindLoginItems()
{
    ++searches;
}
