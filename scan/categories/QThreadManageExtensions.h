#pragma once
// The extensions category: the user's widgets, preference panes with their
// related files, and plug-ins of twelve kinds in the system's and the user's
// Library.
#include "scan/BundleIdentity.h"
#include "scan/categories/QCategoryWorker.h"

#include <QSet>

class QThreadManageExtensions : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadManageExtensions(QObject *parent = nullptr);
    ~QThreadManageExtensions() override;

    /// Start call of the results window, once per scan of the boot volume.
    void OnManageExtensionSelected();

    /// The fourteen steps, in run order.
    void OnGetWidgetFiles();
    void GetPreferencesFiles();
    void GetPlugins();
    void GetSpotLightPlugins();
    void GetDictionaryPlugins();
    void GetStartUpItemPlugins();
    void GetQuickLooksPlugins();
    void GetFinderPlugins();
    void GetQuickTimePlugins();
    void GetServicesPlugins();
    void GetAddressBookPlugins();
    void GetiTunesPlugins();
    void GetInternetPlugins();
    void GetScreensaversPlugins();
    void GetInputManagerPlugins(unsigned int count);

    /// Everything under the six preference, support and log folders whose
    /// name contains `name` (taken literally); nothing for a name too short
    /// to mean one product.
    QStringList GetAllPrefEntry(const QString &name) const;
    /// The text a pane's related files are found by: its name without
    /// ".prefPane"; empty when that leaves too little to search for.
    static QString RelatedFilesName(const QString &paneName);

    QString GetAppName(const QString &path) const { return vexscan::GetAppName(path); }
    QString GetBundleIdentPath(const QString &path) const { return vexscan::GetBundleIdentPath(path); }
    bool CheckIfIgnoreFromResults(const QString &path) const;

signals:
    void CreateManageExtensionsTree(unsigned int);
    void SetMaxProgress(unsigned int);
    void SetProgressValue(unsigned int);

protected:
    void Search() override;
    void EmitTreeSignal(uint count) override { emit CreateManageExtensionsTree(count); }

private:
    enum class Naming { FirstDotPiece, FileName };
    /// One listing of a plug-in step: a folder's entries, or a search below folders.
    struct Pass
    {
        QStringList hostFolders;
        QStringList patterns; ///< empty: a folder listing
        Naming naming = Naming::FirstDotPiece;
        bool blackList = true;
        bool spotlightDsStore = false;
        bool leaveOwnAgents = false; ///< the launch agents this program writes are never offered
    };
    void RunPass(const Pass &pass, ScanItemRecord *&head, ScanItemRecord *&tail);
    /// Tests, measures, reports and appends one finding; false when left out.
    bool RecordItem(ScanItemRecord *&head, ScanItemRecord *&tail, const QString &path, const QString &name,
                    quint32 index, bool blackList);

    QSet<QString> m_recorded;
};
