#pragma once
// Stand-in tool windows until the login-items, uninstaller, memory,
// preferences and results windows are built by their own work: each has the
// members the home window uses and a clean-up tab that leads back home.
#include "windows/home/ToolWindowShell.h"

class QLabel;

/// The dark frameless look of the stand-in windows.
void paintStandIn(QWidget *window);

class StandInToolWindow : public ToolWindowShell
{
    Q_OBJECT
public:
    StandInToolWindow(const QString &title, ToolTab own, QWidget *parent = nullptr);

protected:
    void navigateTo(ToolTab which) override;
    QString helpTopic() const override { return m_topic; }
    QString helpFile() const override { return m_file; }
    void SetEnglishGeometry() override {}

    QLabel *m_pCaption = nullptr;
    ToolTab m_own;
    QString m_topic;
    QString m_file;
};
