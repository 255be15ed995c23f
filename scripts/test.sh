#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs them again built with
# AddressSanitizer and UBSan, and each fuzz target for a few seconds on a copy of its corpus.
# Non-zero exit on any failure or finding.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
FUZZ_SECONDS="${FUZZ_SECONDS:-10}"
install_missing
build
(cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

# ohne TEST FUNCTION...: runs the test with every test function but those named.
ohne() {
    local test="$1"
    shift
    local funktionen
    mapfile -t funktionen < <("tests/$test" -functions | sed 's/()$//' |
                             grep -vxF "$(printf '%s\n' "$@")")
    [ ${#funktionen[@]} -gt 0 ] || { echo "$test lists no test functions"; return 1; }
    "tests/$test" "${funktionen[@]}"
}

build_sanitized
sanitizer_env
export QT_QPA_PLATFORM=offscreen
cd "$ASAN_BUILD"
# Test functions that cannot run here: idle_connections runs zorna-sim out of file descriptors,
# and UBSan's type check needs one (a pipe) to read an object's type, so it reports a sound
# object as broken; the other two hold a fixed time bound that the sanitizers' slowdown
# sometimes exceeds.
declare -A ausser=([test_sim_robustness]=idle_connections
                   [test_autofill_grid]=keys_on_the_grid_while_a_scan_runs
                   [test_settings]=large_file_is_parsed_once)
ctest --output-on-failure -j "$(nproc)" -E "^($(IFS='|'; echo "${!ausser[*]}"))\$"
for test in "${!ausser[@]}"; do
    ohne "$test" ${ausser[$test]}
done

bestanden=0
gescheitert=0
for ordner in "$ROOT"/fuzz/corpus/*/; do
    ziel="$(basename "$ordner")"
    korpus="$(mktemp -d)"
    if fuzz "$ziel" "$FUZZ_SECONDS" "$korpus" >"fuzz/$ziel.log" 2>&1; then
        bestanden=$((bestanden + 1))
        echo "$ziel: $(grep -o 'Done [0-9]* runs' "fuzz/$ziel.log")"
    else
        gescheitert=$((gescheitert + 1))
        echo "$ziel: FINDING"
        tail -n 60 "fuzz/$ziel.log"
    fi
    rm -rf "$korpus"
done
echo "fuzz: $bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
