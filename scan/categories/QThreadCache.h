#pragma once
// The caches category: the user's and the system's cache folders and the
// iPod photo caches under the user's Pictures folder.
#include "scan/categories/QCategoryWorker.h"

class QThreadCache : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadCache(QObject *parent = nullptr);
    ~QThreadCache() override;

    /// Start call of the results window, once per scan.
    void OnCacheFileSelected();

    void CacheFilesScan();
    void GetUserCaches(bool systemFollows, bool iOSFollows, uint total);
    void GetSystemCaches(bool iOSFollows, uint total);
    void GetiOSPhotoCache(uint total);

signals:
    void CreateCacheTree(uint);
    void CachesMax(uint);

protected:
    void Search() override { CacheFilesScan(); }
    void EmitTreeSignal(uint count) override { emit CreateCacheTree(count); }

private:
    /// Paths below Pictures whose name holds "iPod Photo", preorder.
    QStringList FindIPodPhotoItems() const;
    QStringList m_iOSMatches;
    bool m_haveIOSMatches = false;
};
