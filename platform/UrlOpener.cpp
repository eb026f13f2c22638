/*
 * Hands a URL of an allowed scheme to the opener set, or to QDesktopServices when none is, and
 * tells the notice on failure; one mutex guards both functions.
 */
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
OpenFailureNoticeFn &failureNotice()
{
    static OpenFailureNoticeFn fn;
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
    OpenFailureNoticeFn notice;
    {
        // Both are copied under the lock and called after its release, so a callback may call
        // either setter without a deadlock.
        QMutexLocker lock(&openerMutex);
        fn = opener();
        notice = failureNotice();
    }
    if (fn ? fn(url) : QDesktopServices::openUrl(url))
        return true;
    // A refused scheme has returned before this, so it gives no notice.
    if (notice)
        notice(url);
    return false;
}

void setOpenFailureNotice(OpenFailureNoticeFn fn)
{
    QMutexLocker lock(&openerMutex);
    failureNotice() = std::move(fn);
}

void setUrlOpener(UrlOpenerFn fn)
{
    QMutexLocker lock(&openerMutex);
    opener() = std::move(fn);
}

} // namespace vex
