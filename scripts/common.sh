# Shared by run.sh and test.sh: installs what is missing and builds into build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
ASAN_BUILD="$ROOT/build-asan"
PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libsqlite3-dev sqlite3
          fonts-liberation libbenchmark-dev qt6-translations-l10n locales clang libclang-rt-14-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    fi
    german_locale
}

# The tests read numbers under de_DE.UTF-8, whose decimal point is a comma; Debian's locales
# package ships its source but generates no locale by itself.
german_locale() {
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' ||
        as_root localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8
}

# build [target...]: configures and builds the given targets, or everything.
build() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$BUILD" -j "$(nproc)" --target "$@"
    else
        cmake --build "$BUILD" -j "$(nproc)"
    fi
}

# build_sanitized [target...]: the same with clang, AddressSanitizer and UBSan, plus the fuzz
# targets, into build-asan/.
build_sanitized() {
    cmake -S "$ROOT" -B "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DZORNA_SANITIZE=ON -DZORNA_FUZZ=ON >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$ASAN_BUILD" -j "$(nproc)" --target "$@"
    else
        cmake --build "$ASAN_BUILD" -j "$(nproc)"
    fi
}

# Any finding of the sanitizers, a leak included, ends the program with an error.
sanitizer_env() {
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

# fuzz TARGET SECONDS CORPUS: runs a fuzz target on CORPUS (which it extends) for SECONDS,
# seeded from fuzz/corpus/TARGET; an input that finds a fault is kept in build-asan/fuzz/.
fuzz() {
    local ziel="$1" sekunden="$2" korpus="$3"
    mkdir -p "$korpus"
    cp -r "$ROOT/fuzz/corpus/$ziel/." "$korpus"
    sanitizer_env
    "$ASAN_BUILD/fuzz/$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$ASAN_BUILD/fuzz/$ziel-" "$korpus"
}
