# Shared by run.sh, test.sh and the asset tools: the Debian packages each needs,
# installed only when some are missing. Sourced, not run.

# What building and running the game needs (./run.sh).
BRACKENFOLD_BUILD_PACKAGES=(
  ca-certificates cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev rapidjson-dev zlib1g-dev libssl-dev libmpg123-dev libcli11-dev libicu-dev
  python3-pil python3-cairo
)

# What the tests add (./test.sh): test and benchmark libraries, the JDK of the
# bridge tests, the package tools and validators, a virtual display.
BRACKENFOLD_TEST_PACKAGES=(
  git libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  dpkg-dev file appstream desktop-file-utils lintian
)

# ensure_packages PKG... : apt-get installs the packages that are not installed yet.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "Missing packages and not root: run as root: apt-get install -y ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
