#!/bin/bash
# Trash, leftovers and extensions of the sample tree: a volume's Trash,
# widgets and their preference files, a preference file that no longer
# parses, launch agents with and without their support folder, preference
# files of removed applications, preference panes and plug-ins of every kind.
# Usage: leftovers.sh ROOT HOME (HOME is the home folder's path under ROOT).
# Running it again brings these files back to the same state.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: leftovers.sh ROOT HOME" >&2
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
  echo "leftovers.sh: $ROOT does not look like a sample tree" >&2
  exit 2
fi

# The helpers use shell built-ins only: the tree has many small files.
# folder_of FILE: makes the folder FILE goes into.
folder_of() {
  local d=${1%/*}
  [ -d "$d" ] || mkdir -p "$d"
}

# sized FILE BYTES: a file of exactly BYTES bytes.
sized() {
  folder_of "$1"
  printf '%*s' "$2" '' > "$1"
}

# plist FILE: a small valid XML property list.
plist() {
  local label=${1##*/}
  folder_of "$1"
  printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">' \
    '<plist version="1.0">' '<dict>' '	<key>Label</key>' "	<string>${label%.plist}</string>" \
    '</dict>' '</plist>' > "$1"
}

# bundle DIR [BYTES]: a bundle folder with an executable and an Info.plist.
bundle() {
  local name=${1##*/}
  plist "$1/Contents/Info.plist"
  sized "$1/Contents/MacOS/${name%%.*}" "${2:-6000}"
}

trash() {
  local t="$ROOT/Volumes/Backup Disk/.Trashes"
  sized "$t/501/old backup.zip" 90000
  sized "$t/501/notes.txt" 3000
  sized "$t/501/Old Folder/inside.txt" 500
  sized "$t/Trash/draft.doc" 12000
  # A user's folder of a volume's Trash is read only where it is that user's:
  # given to user 501 where whoever makes the tree may give it.
  chown 501:501 "$t/501" 2>/dev/null || :
  sized "$HOME_DIR/.Trash/it's \"quoted\" \$(draft).txt" 4000
}

widgets() {
  bundle "$HOME_DIR/Library/Widgets/World Clock.wdgt" 14000
  bundle "$HOME_DIR/Library/Widgets/Sample Notes.wdgt" 9000
  bundle "$ROOT/Library/Widgets/Weather.wdgt" 11000
  plist "$HOME_DIR/Library/Preferences/widget-com.apple.widget.worldclock.plist"
  plist "$HOME_DIR/Library/Preferences/widget-com.apple.widget.stocks.plist"
  plist "$ROOT/Library/Preferences/widget-com.example.widget.flighttracker.plist"
}

preferences() {
  folder_of "$HOME_DIR/Library/Preferences/x"
  printf 'this preference file was cut short <dict><key>Win' \
    > "$HOME_DIR/Library/Preferences/com.vexilonmac.sample.halfwritten.plist"
  plist "$HOME_DIR/Library/Preferences/com.oldvendor.RetiredTool.plist"
  plist "$HOME_DIR/Library/Preferences/org.example.Gone Player.plist"
  plist "$ROOT/Library/Preferences/com.vanished.LicenseKeeper.plist"
  # Preferences of installed software: never leftovers.
  plist "$HOME_DIR/Library/Preferences/com.vexilonmac.sample.PhotoLab.plist"
  plist "$HOME_DIR/Library/Preferences/com.apple.loginwindow.plist"
}

startup() {
  mkdir -p "$ROOT/Library/Application Support/SampleSync" "$HOME_DIR/Library/Application Support/NotePad"
  plist "$HOME_DIR/Library/LaunchAgents/com.SampleSync.agent.plist"
  plist "$HOME_DIR/Library/LaunchAgents/com.retired.updater.plist"
  plist "$ROOT/Library/LaunchAgents/com.vanished.helper.plist"
  plist "$ROOT/Library/LaunchDaemons/com.vexilonmac.sample.diskhelperd.plist"
}

extensions() {
  bundle "$HOME_DIR/Library/PreferencePanes/Sample Pane.prefPane" 20000
  bundle "$ROOT/Library/PreferencePanes/Flash Helper.prefPane" 30000
  sized "$ROOT/Library/Application Support/Sample Pane/settings.db" 8000
  plist "$HOME_DIR/Library/Preferences/com.example.Sample Pane.plist"
  sized "$ROOT/Library/Application Support/Flash Helper/install.state" 2500

  bundle "$ROOT/Library/Spotlight/Sample Importer.mdimporter" 7000
  bundle "$ROOT/Library/Dictionaries/Sample Dictionary.dictionary" 40000
  bundle "$ROOT/Library/QuickLook/Sample Preview.qlgenerator" 5000
  bundle "$ROOT/Library/Contextual Menu Items/Sample Menu.plugin" 4000
  bundle "$HOME_DIR/Library/Contextual Menu Items/Open Here.plugin" 3000
  bundle "$ROOT/Library/QuickTime/Sample Codec.component" 16000
  bundle "$ROOT/Library/Services/Sample Service.workflow" 2000
  bundle "$ROOT/Library/Address Book Plug-Ins/Sample Dialer.bundle" 3500
  bundle "$ROOT/Library/iTunes/iTunes Plug-ins/Sample Visualizer.bundle" 12000
  bundle "$ROOT/Library/Internet Plug-Ins/Sample Player.plugin" 25000
  bundle "$ROOT/Library/Internet Plug-Ins/Sample Viewer.webplugin" 9000
  bundle "$HOME_DIR/Library/Screen Savers/Sample Waves.saver" 18000
  bundle "$ROOT/Library/Screen Savers/Sample Stars.saver" 17000
  bundle "$ROOT/Library/InputManagers/Sample Input/Sample Input.bundle" 6000
}

trash
widgets
preferences
startup
extensions
