#!/usr/bin/env bash
# Builds the screenshot tool and saves a picture of each window to docs/*.png, rendered
# offscreen from the real windows. Run it again after changing a window.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build zorna_screenshots
QT_QPA_PLATFORM=offscreen "$BUILD/bin/zorna_screenshots" "$ROOT/docs"
