#pragma once
// Opening help pages, support pages and files: only http, https, mailto and
// file URLs, through one opener that tests can replace.
#include <QUrl>
#include <functional>

namespace vex {

using UrlOpenerFn = std::function<bool(const QUrl &)>;

/// Opens the URL when its scheme is allowed; false otherwise or on failure.
bool openUrl(const QUrl &url);
/// True for http, https, mailto and file.
bool isAllowedUrl(const QUrl &url);
/// Replaces the opener (tests); an empty function restores the default.
void setUrlOpener(UrlOpenerFn fn);

/// Told of an allowed page or folder that nothing on the desktop opened (no
/// browser, no file manager), so the user learns its address instead of
/// seeing nothing happen. Called on the thread that asked.
using OpenFailureNoticeFn = std::function<void(const QUrl &)>;
/// Sets the notice (the program shows a message); empty: none.
void setOpenFailureNotice(OpenFailureNoticeFn fn);

} // namespace vex
