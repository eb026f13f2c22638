#!/bin/bash
# Login items of the sample tree: XDG autostart entries in the user's home.
# Usage: loginitems.sh ROOT HOME (HOME is the home folder's path under ROOT).
# Running it again brings these entries back to the same state.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: loginitems.sh ROOT HOME" >&2
  exit 2
fi
ROOT=$1
HOME_DIR=$2
case "$HOME_DIR" in
  "$ROOT"/*) ;;
  /*) HOME_DIR=$ROOT$HOME_DIR ;;
  *) HOME_DIR=$ROOT/$HOME_DIR ;;
esac
if [ "$ROOT" = "/" ] || [ ! -d "$ROOT/System" ]; then
  echo "loginitems.sh: $ROOT does not look like a sample tree" >&2
  exit 2
fi

AUTOSTART=$HOME_DIR/.config/autostart
rm -rf "$AUTOSTART"
mkdir -p "$AUTOSTART"
entry() { # FILE NAME EXEC
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\n' "$2" "$3" > "$AUTOSTART/$1"
}
entry cloud-sync.desktop "Cloud Sync" "/Applications/Cloud Sync.app/Contents/MacOS/Cloud Sync"
entry chat.desktop "Chat Helper" "/Applications/Chat.app/Contents/MacOS/ChatHelper --background"
entry notes.desktop "Notes 'Quick' \$(Menu)" "/Applications/Notes.app/Contents/MacOS/Notes"
entry updater.desktop "Updater" "/Library/Updater/updater"
