#pragma once
// The memory optimizer window: measures memory use, shows total, used and
// available memory with the used percentage, and frees inactive memory.
#include "tools/memory/MemoryWorkers.h"
#include "ui_MemoryCleanupAnalyse.h"
#include "common/ToolWindowShell.h"

class MyButton;
class QLabel;
class QMovie;
class QTimer;

extern QString strTotalValue;
extern QString strUsedMemoryValue;
extern QString strFreeMemoryValue;
extern int nMemPercentUsed;
extern int nMempercentFree;

class QMemoryCleanUpAnalyseWidget : public ToolWindowShell, public Ui::MemoryCleanupAnalyse
{
    Q_OBJECT
public:
    explicit QMemoryCleanUpAnalyseWidget(QWidget *parent = nullptr);
    ~QMemoryCleanUpAnalyseWidget() override;

    /// The way in from another tool window: the busy view prepared, this
    /// window shown where `from` is, `from` hidden, a measurement started.
    void enterFrom(QWidget *from);
    /// Starts a measurement; the busy view shows until its result.
    Q_INVOKABLE void StartAnalysingMemoryStatus();
    void StartMemoryCleanUp();
    /// The Memory tab pressed and down, the other four normal and up.
    Q_INVOKABLE void markMemoryTab() { OnShowPressImageRam(); }
    QString GetSize(qint64 bytes) const;

    QMovie *m_pMovie = nullptr;
    QLabel *m_pLabelOptimizeMemory = nullptr;
    QTimer *m_pCleanUpTimer = nullptr;
    MyButton *m_pMemoryButton = nullptr;
    QLabel *m_pLabelTitle = nullptr;
    QLabel *m_pLabelTitlePad = nullptr;
    QThreadMemoryStatus m_threadMemoryStatus;
    QThreadMemoryCleanUp m_threadMemoryCleanUp;

signals:
    void ShowMemoryCleanUpResultWin();

public slots:
    void OnShowPressImageMemory();

private slots:
    void ShowMemoryResult();
    void StartAnalysingMemory();
    void OnStartCleanUp();
    void OnStartProgress();
    void OnCleanUpMemoryStatus();
    void OnShowHoverImageMemory();
    void OnShowNormalImageMemory();
    void OnShowReleaseImageMemory();
    void OnUninstaller();
    void OnLoginItems();
    void OnPreferences();
    void OnBack();
    void openHelpPage();

protected:
    void navigateTo(ToolTab which) override;
    QString helpTopic() const override { return QStringLiteral("optimize-the-system-memory"); }
    QString helpFile() const override { return QStringLiteral("Memory_Optimizer.htm"); }
    void freeResultLists() override;
    void retranslateForm() override { retranslateUi(this); }
    void SetGermanGeometry() override;
    void SetFrenchGeometry() override;
    void SetItalianGeometry() override;
    void SetSpanishGeometry() override;
    void SetEnglishGeometry() override;

private:
    void init();
    void setLayoutMemoryCleanUpAnalyseWidget();
    void prepareMeasuringView();
    void OnVexilon();
    void handOver(QWidget *target);
    void applyLanguage(int row);
    void sideButtonLook(bool pressed);
};
