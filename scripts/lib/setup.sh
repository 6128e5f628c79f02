# Shared by scripts/run and scripts/test: installs the Debian packages the build needs (only
# those missing), then configures and builds in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${QUILLBROOK_BUILD_DIR:-$ROOT/build}"

# QUILLBROOK_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; give it
# its own QUILLBROOK_BUILD_DIR. The options are exported here because the build itself runs
# the test programs (to list their tests), and those runs must see them too.
SANITIZE=OFF
if [ "${QUILLBROOK_SANITIZE:-0}" = 1 ]; then
  SANITIZE=ON
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lib/lsan.supp:print_suppressions=0"
fi

PACKAGES=(
  cmake ninja-build g++ pkg-config
  locales libc-l10n
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev
  # The preview helper's browser engine; its run-time parts (QtWebEngineProcess, resources)
  # come with it as dependencies.
  qt6-webengine-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 xvfb xauth x11-utils xdotool
  clang-14 libclang-rt-14-dev clang-format
  # The command line's JSON output.
  nlohmann-json3-dev
  librsvg2-bin desktop-file-utils appstream shared-mime-info dpkg-dev lintian
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null)" != "ii " ]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
      echo "Missing packages (${missing[*]}) and no root rights to install them." >&2
      exit 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# Generates a locale such as de_DE.UTF-8 when the system lacks it, for a run of the suite in
# another language.
ensure_locale() {
  local name="$1"
  local lang="${name%%.*}" charset="${name#*.}"
  local listed
  listed="$lang.$(echo "$charset" | tr -d '-' | tr '[:upper:]' '[:lower:]')"
  locale -a | grep -qx "$listed" && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" localedef -i "$lang" -f "$charset" "$name"
}

configure_and_build() {
  # ccache, when the machine has it, makes rebuilds in other checkouts of the tree cheap.
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$ROOT"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DQUILLBROOK_SANITIZE="$SANITIZE" "${launcher[@]}" "$@" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
