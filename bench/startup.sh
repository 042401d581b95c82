#!/bin/sh
# Start-up to the first window on screen: median of ten launches of the program.
#   bench/startup.sh [path/to/zentorvik] [launches]
# Runs under Xvfb when it is installed (a virtual X server of its own), else on the offscreen
# platform.
prog=${1:-build/src/app/zentorvik}
runs=${2:-10}
if [ -z "$DISPLAY" ] && command -v Xvfb >/dev/null 2>&1; then
    display=:$((90 + $$ % 9))
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb' EXIT
    sleep 1
    export DISPLAY=$display
    export QT_QPA_PLATFORM=xcb
elif [ -z "$DISPLAY" ]; then
    export QT_QPA_PLATFORM=offscreen
fi
home=$(mktemp -d)  # the same fresh settings at every launch
i=0
while [ $i -lt "$runs" ]; do
    HOME=$home XDG_CONFIG_HOME=$home ZV_EXIT_WHEN_SHOWN=$(date +%s%N) "$prog" 2>/dev/null | head -n 1
    i=$((i + 1))
done | sort -n | awk '{ t[NR] = $1; w = $2 } END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "start-up to the first window (%s, %s): median %.3f s of %d launches (min %.3f, max %.3f)\n", platform, w, m, NR, t[1], t[NR] }' platform="${QT_QPA_PLATFORM:-default}"
rm -rf "$home"
