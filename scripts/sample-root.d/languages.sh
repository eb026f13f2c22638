#!/bin/bash
# Language resources of the sample tree: application bundles with .lproj
# folders of several languages, a framework and a plug-in nested inside an
# application, two bundles of the same name, a language folder outside any
# bundle, and names that look like language folders and are not.
# Usage: languages.sh ROOT HOME. Running it again gives the same state.
set -euo pipefail

if [ $# -ne 2 ] || [ -z "$1" ] || [ -z "$2" ]; then
  echo "usage: languages.sh ROOT HOME" >&2
  exit 2
fi
ROOT=$1
if [ "$ROOT" = "/" ] || [ ! -d "$ROOT/System" ]; then
  echo "languages.sh: $ROOT does not look like a sample tree" >&2
  exit 2
fi
APPS=$ROOT/Applications

# strings FOLDER BYTES: a language folder holding one strings file of BYTES bytes.
strings() {
  mkdir -p "$1"
  local fill=s; while (( ${#fill} < $2 )); do fill+=$fill; done; fill=${fill:0:$2}; printf '%s' "$fill" > "$1/Localizable.strings"
}

# bundle PATH LANG...: a bundle's Resources with one folder per spelling given.
bundle() {
  local app=$1; shift
  mkdir -p "$app/Contents/MacOS"
  local n=0 lang
  for lang in "$@"; do
    n=$((n + 1))
    strings "$app/Contents/Resources/$lang.lproj" $((2048 * n))
  done
}

bundle "$APPS/Atlas Maps.app" English fr de ja it es pt_BR zh_CN ru Base
bundle "$APPS/Word Smith.app" en French fr_CA German nl sv da fi no Chi
bundle "$APPS/Tom's \$(Editor).app" en fr de ko ar he
# A framework and a plug-in inside an application count for the application.
bundle "$APPS/Studio.app" English de pl cs hu
bundle "$APPS/Studio.app/Contents/Frameworks/Render.framework/Versions/A" fr de tr
bundle "$APPS/Studio.app/Contents/PlugIns/Export.bundle" fr el
# Two bundles of one name in different folders share their entries.
bundle "$APPS/Utilities/Converter.app" fr es
bundle "$APPS/Games/Converter.app" fr it
# Not languages: a base folder, a backup copy, region spellings the table
# does not hold, and spellings whose letter case is not the table's.
rm -rf "$APPS/Look Alike.app"
for name in Base.lproj fr.lproj.bak en_US.lproj French.LPROJ fr-FR.lproj zh-Hans.lproj lv.lproj uk.lproj; do
  strings "$APPS/Look Alike.app/Contents/Resources/$name" 1024
done
# A bundle whose name merely begins with "Contents".
bundle "$APPS/ContentsViewer.app" de
# A language folder outside any bundle.
strings "$APPS/Shared Resources/fr.lproj" 3072
# A link named like a language folder is listed, never followed.
ln -sfn "$ROOT/System" "$APPS/Atlas Maps.app/Contents/Resources/sv.lproj"
