#!/usr/bin/env bash
# fuzz.sh TARGET [SECONDS]: builds one fuzz target (see fuzz/) and runs it for SECONDS (default
# 600) on build-asan/fuzz/corpus-TARGET, seeded from fuzz/corpus/TARGET and kept between runs.
# An input that finds a fault is written to build-asan/fuzz/TARGET-crash-... ; run the target
# with that file as its argument to see the fault again.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[ $# -ge 1 ] || { echo "usage: $0 TARGET [SECONDS]; targets: $(ls "$ROOT/fuzz/corpus" | tr "\n" " ")"; exit 2; }
install_missing
build_sanitized "$1"
fuzz "$1" "${2:-600}" "$ASAN_BUILD/fuzz/corpus-$1"
