#!/bin/bash
# Applications of the sample tree, with the files that carry their names in
# the user's Library, Desktop and Trash, and a few that only look alike
# (another application whose name starts the same way).
# Usage: apps.sh ROOT HOME (HOME is the home folder's path under ROOT).
# Running it again brings these files back to the same state.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: apps.sh ROOT HOME" >&2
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
  echo "apps.sh: $ROOT does not look like a sample tree" >&2
  exit 2
fi

# sized FILE BYTES: a file of exactly BYTES bytes.
sized() {
  [ -d "${1%/*}" ] || mkdir -p "${1%/*}"
  local fill=a; while (( ${#fill} < $2 )); do fill+=$fill; done; fill=${fill:0:$2}; printf '%s' "$fill" > "$1"
}

# bundle PATH BYTES: a bundle folder with an Info.plist and an executable.
bundle() {
  rm -rf "$1"
  mkdir -p "$1/Contents/MacOS" "$1/Contents/Resources"
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>CFBundleName</key><string>%s</string></dict></plist>\n' \
    "${1##*/}" > "$1/Contents/Info.plist"
  sized "$1/Contents/MacOS/main" "$2"
}

APPS=$ROOT/Applications
LIB=$HOME_DIR/Library

# Applications: one with associated files everywhere, one whose name starts
# the same way, one with a blank and one with a hostile name, a helper nested
# in a bundle, and two that come with the system and are never offered.
bundle "$APPS/Sky Map.app" 400000
bundle "$APPS/Sky Map.app/Contents/Library/LoginItems/Sky Map Helper.app" 20000
bundle "$APPS/Sky Mapper.app" 250000
bundle "$APPS/Tune Box.app" 300000
bundle "$APPS/Quote's \$(Tool).app" 50000
bundle "$APPS/Safari.app" 100000
bundle "$APPS/Utilities/Terminal.app" 100000

sized "$LIB/Preferences/com.vexilonmac.sample.SkyMap.plist" 1200
sized "$LIB/Preferences/com.vexilonmac.sample.SkyMapper.plist" 1300
sized "$LIB/Application Support/Sky Map/catalog.db" 120000
sized "$LIB/Application Support/SkyMap/stars.cache" 64000
sized "$LIB/Application Support/Sky Mapper/maps.db" 80000
sized "$LIB/Preferences/com.vexilonmac.sample.TuneBox.plist" 900
sized "$LIB/Application Support/Tune Box/library.xml" 30000
sized "$LIB/Preferences/com.vexilonmac.sample.Quote's \$(Tool).plist" 700
sized "$HOME_DIR/Desktop/Sky Map notes.txt" 2000
bundle "$HOME_DIR/.Trash/Tune Box.app" 300000

# Widgets, internet plug-ins, preference panes and QuickTime components come
# from leftovers.sh; the uninstaller lists those.
