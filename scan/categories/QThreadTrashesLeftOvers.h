#pragma once
// The trash-and-leftovers category: what lies in the Trash folders, and the
// preference files of widgets and applications that are gone, preference
// files that no longer parse and launch agents whose support folder is gone.
#include "scan/categories/QCategoryWorker.h"

#include <QSet>

class QThreadTrashesLeftOvers : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadTrashesLeftOvers(QObject *parent = nullptr);
    ~QThreadTrashesLeftOvers() override;

    /// Start call of the results window, once per scan of the boot volume.
    void OnTrashesLeftOversSelected();

    /// The five steps, in run order; the last one ends the category.
    void TrashesLeftOvers();
    void GetTrashItems();
    void GetWidgetLeftOvers();
    void GetBrokenPreferences(unsigned int);
    void BrokenStartupItem(unsigned int);
    void GetApplicationsLeftOvers(unsigned int);

    /// Bytes of the regular files below a folder, added to llCSCalculateSize.
    qint64 GetFolderSize(const QString &path);
    /// The widget name a calendar preference file carries is the bundle's "iCal".
    static QString GetCorrectName(const QString &name);
    /// False for the standard top-level folder names (letter case ignored).
    static bool CheckValidPath(const QString &name);
    /// False when the name contains a system name (letter case ignored).
    static bool IsSystemLeftOvers(const QString &name);
    /// The application name a preference file's name stands for
    /// ("com.apple.Foo.Bar.plist" gives Foo, "org.example.My Tool.plist" MyTool).
    static QString ApplicationNameOf(const QString &fileName);
    /// Installed-name entries of the non-standard top-level folders and the Desktop.
    QStringList GetAppList();

    qint64 llCSCalculateSize = 0;

signals:
    void ShowTrashesLeftOversEntry(uint);
    void SetMaxTrashesLeftOvers(uint);
    void SetProgressValue(uint);
    void SetMaxProgressTemp(uint);
    void SetProgress(uint);
    void CSTrasheLeftoverSize(qint64, QString);

protected:
    void Search() override { TrashesLeftOvers(); }
    void EmitTreeSignal(uint count) override { emit ShowTrashesLeftOversEntry(count); }

private:
    /// Measures, reports and appends one finding; `index` is the step's number.
    void RecordItem(ScanItemRecord *&head, ScanItemRecord *&tail, const QString &path, const QString &name,
                    quint32 index);
    QStringList InstalledNames();
};
