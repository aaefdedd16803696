#!/bin/bash
# The program folder copied whole starts, and takes its own libraries from
# the copy: every zq library the running copy maps lies in the copied folder,
# and no run path names the build folder.
# Usage: copied_folder_test.sh <program folder>
set -u
source_dir=$(cd "$1" && pwd -P) || exit 1
work=$(mktemp -d) || exit 1
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

copy="$work/moved folder"
# Files that other tests add or remove meanwhile may not copy; the program
# and its libraries must.
cp -a "$source_dir" "$copy" 2>/dev/null
for f in zahlenquirl libzq_store.so libzq_kernel.so libzq_analysis.so libzq_maintenance_core.so libzq_ui.so \
         libzq_maintenance_ui.so libzq_app.so; do
    [ -e "$copy/$f" ] || fail "$f was not copied"
done
rm -f "$copy/Zahlenquirl.lock"

if command -v readelf >/dev/null; then
    for f in "$copy/zahlenquirl" "$copy/make_history" "$copy"/libzq_*.so*; do
        if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -qF "$source_dir"; then
            fail "$(basename "$f") looks for libraries in $source_dir"
        fi
    done
fi

QT_QPA_PLATFORM=offscreen "$copy/zahlenquirl" >"$work/out.txt" 2>&1 &
pid=$!

# The loader maps every library before the program's own code runs, and that
# code takes the lock file first: once the lock is there, every library the
# program links is mapped. Polled until then, or until the program ends; the
# deadline only keeps a program that hangs from blocking the run.
lock="$copy/Zahlenquirl.lock"
deadline=$((SECONDS + 100))
until [ -e "$lock" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        pid=
        fail "the copied program ended with status $status: $(cat "$work/out.txt")"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "the copied program took no lock file in 100 seconds"
    sleep 0.05
done
maps=$(grep -o '/.*libzq_[a-z_]*\.so.*' "/proc/$pid/maps" 2>/dev/null | sort -u)
grep -q 'libzq_app\.so' <<<"$maps" || fail "the copied program mapped no zq library: $maps"

count=0
while IFS= read -r lib; do
    count=$((count + 1))
    case "$lib" in
        "$copy"/*) ;;
        *) fail "library mapped from outside the copy: $lib" ;;
    esac
done <<<"$maps"
[ "$count" -ge 7 ] || fail "only $count zq libraries mapped: $maps"
echo "the copied program runs on its own $count libraries"
