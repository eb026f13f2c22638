#!/bin/sh
# Stand-in for macOS mdutil. There is no Spotlight index here: "-i on|off VOL"
# answers as mdutil does for a volume whose indexing is enabled and changes
# nothing; "-s VOL" reports indexing as enabled. Anything else fails.
case "$1" in
-i)
    [ "$#" -eq 3 ] || exit 1
    printf '%s:\n\tIndexing enabled. \n' "$3"
    ;;
-s)
    [ "$#" -eq 2 ] || exit 1
    printf '%s:\n\tIndexing enabled. \n' "$2"
    ;;
*)
    exit 1
    ;;
esac
