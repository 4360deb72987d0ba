# Shared by ./play, ./test and ./bench: installs what the build needs and builds one preset.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"

# Debian 12 packages the build, the tests and the game's look need.
PACKAGES=(
    cmake ninja-build g++ pkg-config ccache mold
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libbullet-dev libfreetype-dev libcurl4-openssl-dev libssl-dev
    libfmt-dev libimgui-dev libstb-dev nlohmann-json3-dev libglm-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-quicksand fonts-noto-color-emoji
    fonts-liberation2 fonts-comfortaa fonts-crosextra-carlito fonts-bebas-neue
)

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
    done
}

# Installs the packages named that are not there yet, through sudo when not root.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    say "Installing ${missing[*]}"
    local run=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please install these Debian packages, then try again: ${missing[*]}" >&2
            exit 1
        fi
        run=(sudo)
    fi
    if ! "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        "${run[@]}" apt-get update -q
        "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || {
            echo "Could not install: ${missing[*]}" >&2
            exit 1
        }
    fi
}

# build PRESET [TARGET...]: configures once, then builds.
build() {
    local preset="$1"
    shift
    local dir="$ROOT/build/$preset"
    if [ ! -f "$dir/build.ninja" ]; then
        say "Configuring the $preset build"
        cmake --preset "$preset" -S "$ROOT" >/dev/null
    fi
    say "Building ${*:-everything} ($preset)"
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$dir" -j "$JOBS" "${targets[@]}"
}
