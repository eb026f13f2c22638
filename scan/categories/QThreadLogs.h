#pragma once
// The logs category: the user's and the system's log folders.
#include "scan/categories/QCategoryWorker.h"

class QThreadLogs : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadLogs(QObject *parent = nullptr);
    ~QThreadLogs() override;

    /// Start call of the results window, once per scan.
    void OnLogsFileSelected();

    void LogsFilesScan();
    void GetUserLogs(bool systemFollows, uint count);
    void GetSystemLogs(uint count);

signals:
    void CreateLogsTree(uint);
    void SetLogsMax(uint);

protected:
    void Search() override { LogsFilesScan(); }
    void EmitTreeSignal(uint count) override { emit CreateLogsTree(count); }
};
