#!/usr/bin/env bash
# Start-up benchmark: starts the program under Xvfb on a fresh home folder, waits for the main
# window to be shown, and prints the time from launch to the window and the peak memory,
# as the median of several runs.
#   scripts/bench-startup.sh [runs]     (builds first with ./run.sh's build steps)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

./scripts/install-deps.sh
if ! command -v xwininfo >/dev/null; then
    sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends x11-utils >/dev/null
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1

times=(); peaks=()
for _ in $(seq "$runs"); do
    home=$(mktemp -d)
    start=$(date +%s%N)
    HOME=$home XDG_RUNTIME_DIR=$home DISPLAY=$display ./build/bin/quorin >/dev/null 2>&1 &
    pid=$!
    until DISPLAY=$display xwininfo -name "Quorin 2006" 2>/dev/null | grep -q IsViewable; do
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing its window" >&2; exit 1; }
        sleep 0.005
    done
    shown=$(date +%s%N)
    sleep 0.3
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    rm -rf "$home"
    times+=($(( (shown - start) / 1000000 )))
    peaks+=("$peak")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs: $runs"
echo "launch to main window shown: $(median "${times[@]}") ms (median; all: ${times[*]})"
echo "peak memory (VmHWM): $(median "${peaks[@]}") kB (median)"
