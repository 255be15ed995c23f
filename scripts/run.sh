#!/usr/bin/env bash
# Installs what is missing, builds, and opens the entry window.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
exec "$BUILD/bin/zorna-erfassung"
