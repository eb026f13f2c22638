#pragma once
// The splash window of an interactive start: waits for the volume list, then
// gives way to the home window.
#include "disks/QAutoRefreshDriveThread.h"
#include "ui_WaitClass.h"

#include <QDialog>
#include <QPoint>
#include <memory>

class QGetVolumeThread;
class QMovie;
class QSelectVolume;

class QWaitClass : public QDialog, public Ui_WaitDlg
{
    Q_OBJECT
public:
    explicit QWaitClass(QWidget *parent = nullptr);
    ~QWaitClass() override;

    QSelectVolume *m_pSelectVolume = nullptr;
    /// How far the home window behind the splash has come.
    enum class HomeStage { None, Building, ListArrived, Built, Opened };
    HomeStage m_homeStage = HomeStage::None;
    QGetVolumeThread *m_pGetVolumeThread = nullptr;
    QMovie *m_pMovie = nullptr;
    QAutoRefreshDriveThread m_AutoRefreshDriveThread;

    /// How often the volume list has reported to this splash.
    int volumeListReports() const { return m_volumeListReports; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void OnInitializeVexilonMac();

private:
    QPoint m_PressPosition;
    int m_volumeListReports = 0;
    bool m_homePrepareQueued = false;
    std::unique_ptr<QMovie> m_movieOwner;
    std::unique_ptr<QGetVolumeThread> m_volumeThreadOwner;
};

/// Opens the home window once the volume list is ready (the splash's
/// completion slot calls it).
void openHomeWindowFromSplash(QWaitClass *splash);
/// Builds the home window, hidden, while the volume list is still being read
/// (called once the splash is on screen).
void prepareHomeWindowBehindSplash(QWaitClass *splash);
