#pragma once
// Stand-in for the update check until the software-update window is built:
// it has the real interface (constructor starts the check, the caller shows
// it, NoUpdates() after a check the user asked for) and never finds a newer
// version.
#include <QDialog>

class QCheckUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget *parent = nullptr);

    /// Checks started by any QCheckUpdate in this process (tests).
    static int checksStarted();

signals:
    void NoUpdates();

private slots:
    void OnCheckFinished();
};
