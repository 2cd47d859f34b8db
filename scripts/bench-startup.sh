#!/usr/bin/env bash
# Start-up benchmark: starts a bare Qt main window (a menu bar and an MDI area, tools/barewindow)
# and the program alternately under one Xvfb, and prints the median time from launch to the first
# window mapped on the display for each, and the ratio of the medians, for a later start (an
# existing home folder) and for a first start (a fresh home folder each run).
#   scripts/bench-startup.sh [runs] [rounds] (default 31 runs of each, 1 round)
# With several rounds each round is reported, then the spread of the medians across the rounds:
# how far the bare window's own median moves says how small a difference the rounds can show.
#   QUORIN_BIN=/path/to/quorin scripts/bench-startup.sh   measures another build of the program
#   BENCH_DISPLAY=:31 scripts/bench-startup.sh            uses that display number
# Not part of the tests: the numbers depend on the machine and on what else runs on it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
rounds=${2:-1}

./scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' libxcb1-dev 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends libxcb1-dev >/dev/null
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorin barewindow startwatch >/dev/null
program=${QUORIN_BIN:-$PWD/build/bin/quorin}
bare=$PWD/build/tools/barewindow/barewindow
watch=$PWD/build/tools/barewindow/startwatch

work=$(mktemp -d)
display=${BENCH_DISPLAY:-:$((90 + RANDOM % 100))}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
until [ -e "/tmp/.X11-unix/X${display#:}" ]; do
    sleep 0.1
done
sleep 0.5

# One launch to the first window mapped, in milliseconds, with HOME at the given folder.
measure() {
    local home=$1; shift
    mkdir -p "$home/run"; chmod 700 "$home/run"
    HOME=$home XDG_RUNTIME_DIR=$home/run DISPLAY=$display "$watch" "$@" 2>/dev/null
}

# The existing home: one first start made beforehand, then every later start uses it.
existing=$work/existing
measure "$existing" "$program" >/dev/null
measure "$work/bare-home" "$bare" >/dev/null

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v p="$1" -v b="$2" 'BEGIN {printf "%.2f", p / b}'; }
# The smallest and the largest of the values after the first (the decimals shown), as "min–max".
spread() {
    local decimals=$1; shift
    printf '%s\n' "$@" | sort -g \
        | awk -v d="$decimals" 'NR == 1 {lo = $1} {hi = $1} END {printf "%.*f–%.*f", d, lo, d, hi}'
}

echo "runs: $runs of each, alternating, display $display, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
m_bare_later=(); m_prog_later=(); m_bare_first=(); m_prog_first=()
r_later=(); r_first=(); extra=()
for round in $(seq "$rounds"); do
    bare_later=(); prog_later=(); bare_first=(); prog_first=()
    for i in $(seq "$runs"); do
        bare_later+=("$(measure "$work/bare-home" "$bare")")
        prog_later+=("$(measure "$existing" "$program")")
        fresh=$work/fresh-$i
        bare_first+=("$(measure "$fresh-bare" "$bare")")
        prog_first+=("$(measure "$fresh" "$program")")
        rm -rf "$fresh" "$fresh-bare"
    done
    bl=$(median "${bare_later[@]}"); pl=$(median "${prog_later[@]}")
    bf=$(median "${bare_first[@]}"); pf=$(median "${prog_first[@]}")
    m_bare_later+=("$bl"); m_prog_later+=("$pl"); m_bare_first+=("$bf"); m_prog_first+=("$pf")
    r_later+=("$(ratio "$pl" "$bl")"); r_first+=("$(ratio "$pf" "$bf")")
    extra+=("$(awk -v f="$pf" -v l="$pl" 'BEGIN {print f - l}')")
    if [ "$rounds" -gt 1 ]; then echo "round $round:"; fi
    printf '%-28s bare %7.1f ms   program %7.1f ms   ratio %s\n' \
        "later start (existing home)" "$bl" "$pl" "${r_later[-1]}"
    printf '%-28s bare %7.1f ms   program %7.1f ms   ratio %s\n' \
        "first start (fresh home)" "$bf" "$pf" "${r_first[-1]}"
done
if [ "$rounds" -gt 1 ]; then
    echo "across $rounds rounds (min–max of the medians):"
    echo "  bare window:   later $(spread 1 "${m_bare_later[@]}") ms, first $(spread 1 "${m_bare_first[@]}") ms"
    echo "  program:       later $(spread 1 "${m_prog_later[@]}") ms, first $(spread 1 "${m_prog_first[@]}") ms"
    echo "  ratio:         later $(spread 2 "${r_later[@]}"), first $(spread 2 "${r_first[@]}")"
    echo "  first − later start of the program: $(spread 1 "${extra[@]}") ms"
fi
