#pragma once
// Pieces the login-items and memory windows build alike: the title strip with
// the toolbar, the side-bar heading, the hand-over of the frame and calls into
// the other tool windows by name.
#include <QString>

class QLabel;
class QObject;
class QWidget;
class ToolWindowShell;

namespace toolparts {

/// Lays the window buttons, the small logo with the title and the toolbar
/// (Back, Next, the five tabs, Help) into `header`; returns the title label and
/// its pad through the two pointers.
void buildTitleStrip(ToolWindowShell *window, QLabel *header, QLabel **title, QLabel **titlePad);
/// The side-bar heading (258 x 24, grey) with `text`.
QLabel *sideHeading(const QString &text);
/// The grey filler under the side button.
QLabel *sideFiller();
/// `target` takes the frame of `from` and shows; `from` hides.
void handOver(QWidget *from, QWidget *target);
/// Calls the method `name` (no arguments) of another window when it has one.
bool invokeIfPresent(QObject *window, const char *name);
/// The home window's five tabs enabled, as Back leaves them.
void enableHomeTabs();

} // namespace toolparts
