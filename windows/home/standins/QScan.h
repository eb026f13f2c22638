#pragma once
// Stand-in results window until the results window is built: the interface
// the home window uses (construction for a volume, the scan start, the five
// size signals of the embedded workers, GoBack, CleanList) and the scan-wide
// flags. Its scan finds nothing but reports through the same paths.
#include <QObject>
#include <QWidget>
#include <atomic>

#include "scan/ScanGlobals.h"
#include "scan/categories/QThreadSystemJunks.h"

struct Drive;
class QLabel;

class QThreadLargeFiles : public QObject
{
    Q_OBJECT
public:
    void report(qint64 size, const QString &path) { emit CSLargeSize(size, path); }
signals:
    void CSLargeSize(qint64 size, QString path);
};

class QThreadTrashesLeftOvers : public QObject
{
    Q_OBJECT
public:
    void report(qint64 size, const QString &path) { emit CSTrasheLeftoverSize(size, path); }
signals:
    void CSTrasheLeftoverSize(qint64 size, QString path);
};

class QThreadDuplicate : public QObject
{
    Q_OBJECT
public:
    void report(qint64 size, const QString &path) { emit CSDuplicateSize(size, path); }
signals:
    void CSDuplicateSize(qint64 size, QString path);
};

class QThreadLanguages : public QObject
{
    Q_OBJECT
public:
    void report(qint64 size, const QString &path) { emit CSLanguageSize(size, path); }
signals:
    void CSLanguageSize(qint64 size, QString path);
};


class QScan : public QWidget
{
    Q_OBJECT
public:
    /// With startNow false the caller connects first and then calls
    /// StartVexilonMacScan, so no report of the workers is lost.
    QScan(QWidget *parent, bool bBoot, Drive *drive, bool startNow = true);

    void StartVexilonMacScan();
    /// Frees every scan-result list.
    static void CleanList();
    void OnStopImmediatelyDisableTree();

    QThreadLargeFiles m_ThreadLargeFiles;
    QThreadTrashesLeftOvers m_ThreadTrashesLeftOvers;
    QThreadSystemJunks m_ThreadSystemJunks;
    QThreadDuplicate m_ThreadDuplicate;
    QThreadLanguages m_ThreadLanguages;

    bool m_bBoot;
    Drive *m_pDrive;

signals:
    void GoBack(bool);

private slots:
    void OnCategoryStep();
    void OnBack();

private:
    int m_step = 0;
    QLabel *m_pResult = nullptr;
};

extern bool bStartScan;
extern bool bStopImediatly;
/// Stop request of the removal work, polled on the workers' threads.
extern std::atomic<bool> bRiroZuzedovStop;

/// Any of the eight started flags set.
bool anyCategoryStarted();
