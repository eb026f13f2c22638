#pragma once
// The AppleScript texts that ask System Events for the user's login items and
// remove one. The program and the osascript stand-in share them, so the
// stand-in answers exactly these scripts. Values never enter a script's text:
// the removal takes the item's name and path as run arguments.

namespace loginscripts {

/// Each prints one AppleScript list: the values joined by ", ".
inline constexpr const char *kQueryPath =
    "tell application  \"System Events\" to get the path of every login item";
inline constexpr const char *kQueryKind =
    "tell application  \"System Events\" to get the kind of every login item";
inline constexpr const char *kQueryName =
    "tell application  \"System Events\" to get the name of every login item";

/// Run with two arguments, the name and the path: removes the first login
/// item that has both, and nothing when none has.
inline constexpr const char *kDeleteByNameAndPath =
    "on run argv\n"
    "\ttell application \"System Events\"\n"
    "\t\trepeat with anItem in (every login item whose name is (item 1 of argv))\n"
    "\t\t\tif path of anItem is (item 2 of argv) then\n"
    "\t\t\t\tdelete anItem\n"
    "\t\t\t\treturn\n"
    "\t\t\tend if\n"
    "\t\tend repeat\n"
    "\tend tell\n"
    "end run";

} // namespace loginscripts
