#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QMutex>

namespace vex {
namespace {
QMutex openerMutex;
UrlOpenerFn &opener()
{
    static UrlOpenerFn fn;
    return fn;
}
} // namespace

bool isAllowedUrl(const QUrl &url)
{
    const QString s = url.scheme().toLower();
    return url.isValid() && (s == QLatin1String("http") || s == QLatin1String("https")
                             || s == QLatin1String("mailto") || s == QLatin1String("file"));
}

bool openUrl(const QUrl &url)
{
    if (!isAllowedUrl(url))
        return false;
    UrlOpenerFn fn;
    {
        QMutexLocker lock(&openerMutex);
        fn = opener();
    }
    return fn ? fn(url) : QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpenerFn fn)
{
    QMutexLocker lock(&openerMutex);
    opener() = std::move(fn);
}

} // namespace vex
