#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in server zorna-sim on loopback and opens
# the entry window; the server is stopped when the window closes.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build zorna-erfassung zorna-sim stammdaten
"$BUILD/bin/zorna-sim" --listen 127.0.0.1:4750 &
SIM=$!
trap 'kill "$SIM" 2>/dev/null || true; wait "$SIM" 2>/dev/null || true' EXIT
"$BUILD/bin/zorna-erfassung"
