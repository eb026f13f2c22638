#!/bin/sh
# Stand-in for macOS launchctl. There is no launchd here: "load" and "unload"
# are recorded, one line each, in <root>/var/log/launchctl.log, and "list"
# prints the jobs that the recorded calls leave loaded, in launchctl's
# "PID<tab>Status<tab>Label" form. Nothing else is printed; the exit is 0.
root="${VEXILON_ROOT:-/}"
log="$root/var/log/launchctl.log"
case "$1" in
load|unload)
    [ "$#" -ge 2 ] || exit 0
    cmd="$1"
    shift $(($# - 1))
    mkdir -p "$root/var/log" 2>/dev/null
    printf '%s %s\n' "$cmd" "$1" >> "$log" 2>/dev/null
    ;;
list)
    printf 'PID\tStatus\tLabel\n'
    [ -f "$log" ] || exit 0
    awk '
        { cmd = $1; path = substr($0, length(cmd) + 2)
          if (path in loaded) { delete loaded[path] }
          if (cmd == "load") { loaded[path] = ++n; order[n] = path } }
        END { for (i = 1; i <= n; i++) if ((order[i] in loaded) && loaded[order[i]] == i) print order[i] }
    ' "$log" | while IFS= read -r plist; do
        [ -f "$plist" ] || continue
        label=$(awk '
            /<key>Label<\/key>/ { want = 1; sub(/.*<key>Label<\/key>/, "") }
            want && /<string>/ { sub(/.*<string>/, ""); sub(/<\/string>.*/, ""); print; exit }
        ' "$plist")
        [ -n "$label" ] && printf -- '-\t0\t%s\n' "$label"
    done
    ;;
esac
exit 0
