#!/bin/bash
# Large old files and sets of duplicates of the sample tree. The files are
# sparse (they take almost no disk space) and their last access is set back,
# so the large-file search, which asks for files unused for months, lists
# them. Usage: large.sh ROOT HOME (HOME is the home folder's path under ROOT).
# Running it again brings these files back to the same state.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: large.sh ROOT HOME" >&2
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
  echo "large.sh: $ROOT does not look like a sample tree" >&2
  exit 2
fi

# sparse FILE SIZE MARK [DAYS]: a sparse file of SIZE that starts with the
# text MARK (equal marks and sizes make equal files), last used DAYS ago.
sparse() {
  [ -d "${1%/*}" ] || mkdir -p "${1%/*}"
  rm -f "$1"
  printf '%s' "$3" > "$1"
  truncate -s "$2" "$1"
  if [ -n "${4:-}" ]; then
    touch -a -d "$4 days ago" "$1"
  fi
}

old_files() {
  sparse "$HOME_DIR/Movies/Old Holiday.mov" 700M "holiday" 400
  sparse "$HOME_DIR/Downloads/Old Installer.dmg" 250M "installer" 300
  sparse "$HOME_DIR/Documents/Backups/photos-2019.zip" 180M "photos" 800
  sparse "$ROOT/private/var/tmp/old-render.bin" 120M "render" 365
  # Large but used lately: not listed.
  sparse "$HOME_DIR/Movies/This Week.mov" 500M "recent"
  # The archive of the base tree has not been used for a year either.
  if [ -f "$HOME_DIR/Documents/Archive/disk image.dmg" ]; then
    touch -a -d "365 days ago" "$HOME_DIR/Documents/Archive/disk image.dmg"
  fi
}

duplicates() {
  # Three copies of one film and two of one disk image; a file of the same
  # size with other content is no copy.
  sparse "$HOME_DIR/Movies/Trip.mov" 110M "trip to the sea"
  sparse "$HOME_DIR/Downloads/Trip.mov" 110M "trip to the sea"
  sparse "$HOME_DIR/Documents/Trip copy.mov" 110M "trip to the sea"
  sparse "$HOME_DIR/Movies/Trip Cut.mov" 110M "trip to the hills"
  sparse "$HOME_DIR/Downloads/Tools.iso" 130M "tools"
  sparse "$HOME_DIR/Documents/Backups/Tools.iso" 130M "tools"
}

old_files
duplicates
