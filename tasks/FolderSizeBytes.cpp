/*
 * Adds folder sizes to one total kept between calls.
 */
#include "tasks/FolderSizeBytes.h"

#include "scan/FolderSize.h"

qint64 dwSchSize = 0;

qint64 GetSchSize(const QString &path)
{
    dwSchSize += vexscan::folderBytes(path);
    return dwSchSize;
}
