#pragma once
// Stand-ins that stand for an action (open, launchctl, ...) record each call in
// one log under the path root, so a test can see what was asked.

namespace vextool {

/// Appends "tool<TAB>arg1<TAB>arg2..." to $VEXILON_ROOT/var/log/vexilon-tools.log
/// when VEXILON_ROOT is set. Tabs, line ends and backslashes in arguments are
/// written as \t, \n, \r and \\ so one call stays one line.
void logToolCall(const char *tool, int argc, char **argv);

} // namespace vextool
