#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in server zorna-sim on loopback port 4750
# and opens the entry window. A run.sh started while another one's zorna-sim serves the port
# uses that server, which then stays until the last of their windows is closed. Anything else
# on port 4750 stops run.sh before a window opens.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build zorna-erfassung zorna-sim stammdaten

PORT=4750
# Each run.sh holds this lock shared while its window is open; the one that started zorna-sim
# takes it exclusively before stopping the server, so it waits for the other windows.
exec {LOCK}>"${TMPDIR:-/tmp}/zorna-sim-$PORT.lock"
flock -s "$LOCK"

# The process listening on 127.0.0.1:PORT, if any.
listener() {
    ss -Hltnp "src 127.0.0.1:$PORT" | grep -o 'pid=[0-9]*' | head -n 1 | cut -d= -f2
}

"$BUILD/bin/zorna-sim" --listen "127.0.0.1:$PORT" {LOCK}>&- &
SIM=$!
while kill -0 "$SIM" 2>/dev/null && [ "$(listener)" != "$SIM" ]; do sleep 0.1; done

if kill -0 "$SIM" 2>/dev/null; then
    stop_sim() {
        if ! flock -x -n "$LOCK"; then
            echo "run.sh: zorna-sim keeps serving port $PORT until the other windows using it are closed"
            flock -x "$LOCK"
        fi
        kill "$SIM" 2>/dev/null || true
        wait "$SIM" 2>/dev/null || true
    }
    trap stop_sim EXIT
else
    PID="$(listener)"
    EXE="$(readlink "/proc/$PID/exe" 2>/dev/null || true)"
    if [ -z "$PID" ] || [ "$(basename "$EXE")" != zorna-sim ]; then
        echo "run.sh: port $PORT is taken by ${EXE:-another program}${PID:+ (pid $PID)}." >&2
        echo "run.sh: the entry window would talk to it instead of zorna-sim; free the port and start again." >&2
        exit 1
    fi
    echo "run.sh: port $PORT is served by the zorna-sim already running ($EXE, pid $PID); this window uses that one."
fi

"$BUILD/bin/zorna-erfassung" {LOCK}>&-
