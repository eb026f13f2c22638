#!/bin/bash
# Caches, logs and system junk of the sample tree: user and system caches,
# iPod photo caches, logs, photo-library derivatives, iTunes leftovers, mail
# attachments, Downloads items and developer files inside bundles.
# Usage: junk.sh ROOT HOME (HOME is the home folder's path under ROOT).
# Running it again brings these files back to the same state.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: junk.sh ROOT HOME" >&2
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
  echo "junk.sh: $ROOT does not look like a sample tree" >&2
  exit 2
fi

# sized FILE BYTES: a file of exactly BYTES bytes.
sized() {
  [ -d "${1%/*}" ] || mkdir -p "${1%/*}"
  local fill=j; while (( ${#fill} < $2 )); do fill+=$fill; done; fill=${fill:0:$2}; printf '%s' "$fill" > "$1"
}

caches() {
  local c=$HOME_DIR/Library/Caches
  sized "$c/com.vexilonmac.sample.editor/Cache.db" 48000
  sized "$c/com.vexilonmac.sample.editor/fsCachedData/A1" 12000
  sized "$c/com.vexilonmac.sample.photolab/thumbs/t1.jpg" 30000
  sized "$c/com.vexilonmac.sample.photolab/thumbs/t2.jpg" 31000
  sized "$c/Sample Browser/Cache/data_0" 90000
  sized "$c/.DS_Store" 6148
  sized "$ROOT/Library/Caches/com.apple.iconservices.store" 64000
  sized "$ROOT/Library/Caches/com.vexilonmac.sample.diskhelper/state.plist" 4000
  sized "$HOME_DIR/Pictures/iPod Photo Cache/F00/T1.ithmb" 70000
  sized "$HOME_DIR/Pictures/iPod Photo Cache/F01/T2.ithmb" 50000
}

logs() {
  sized "$HOME_DIR/Library/Logs/Sample Editor.log" 22000
  sized "$HOME_DIR/Library/Logs/DiagnosticReports/Photo Lab_2026-01-02.crash" 18000
  sized "$ROOT/Library/Logs/install.log" 52000
  sized "$ROOT/Library/Logs/DiskUtility.log" 9000
}

photos() {
  # The sample system is 12.6: the older media/master folder is searched.
  local m="$HOME_DIR/Pictures/Photos Library.photoslibrary/resources/media/master"
  sized "$m/00/IMG_0001.jpg" 80000
  sized "$m/01/IMG_0002.jpg" 85000
}

itunes() {
  sized "$HOME_DIR/Library/iTunes/iPhone Software Updates/iPhone_Sample_Restore.ipsw" 400000
  sized "$HOME_DIR/Music/iTunes/Album Artwork/Caches/art-0001.itc" 24000
  sized "$HOME_DIR/Music/iTunes/iTunes Media/Downloads/Podcast Episode.mp3" 120000
}

mail() {
  local a="$HOME_DIR/Library/Mail/V2/IMAP-sample@mail.example/INBOX.mbox/Attachments"
  sized "$a/1042/2/invoice.pdf" 60000
  sized "$a/1043/3/holiday plans.docx" 35000
  sized "$a/1043/3/.DS_Store" 6148
}

downloads() {
  local d=$HOME_DIR/Downloads
  sized "$d/SampleSetup.dmg" 250000
  sized "$d/Sample Project/readme.txt" 3000
  sized "$d/Sample Project/src/main.c" 7000
  sized "$d/.DS_Store" 6148
}

developer() {
  local app=$ROOT/Applications/Sample\ Editor.app/Contents
  sized "$app/Resources/en.lproj/MainMenu.nib/info.nib" 1200
  sized "$app/Resources/en.lproj/MainMenu.nib/classes.nib" 900
  sized "$app/Frameworks/Sample Kit.framework/Versions/A/Resources/data.dependency" 400
  app="$ROOT/Applications/Photo Lab.app/Contents"
  sized "$app/Resources/en.lproj/Editor.nib/info.nib" 1500
  sized "$app/Resources/en.lproj/Editor.nib/classes.nib" 1100
}

caches
logs
photos
itunes
mail
downloads
developer
