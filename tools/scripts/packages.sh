# Shared by run.sh, test.sh and the asset tools: the Debian packages each needs,
# installed only when some are missing. Sourced, not run.

# What building and running the game needs (./run.sh).
BRACKENFOLD_BUILD_PACKAGES=(
  ca-certificates cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev libsqlite3-dev rapidjson-dev zlib1g-dev libssl-dev libmpg123-dev libcli11-dev libicu-dev
  python3-pil python3-cairo
)

# What the tests add (./test.sh): test and benchmark libraries, the JDK of the
# bridge tests, the package tools and validators, Mesa's EGL and CPU OpenGL
# driver (the window renderer's tests on SDL's off-screen video driver).
BRACKENFOLD_TEST_PACKAGES=(
  git libgtest-dev libgmock-dev libbenchmark-dev
  libegl-mesa0 libgl1-mesa-dri
  openjdk-17-jdk-headless
  dpkg-dev file appstream desktop-file-utils lintian
)

# ensure_packages PKG... : as root, apt-get installs the packages that are not
# installed yet; as any other user, names them and fails.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    # Never apt-get (nor sudo) on a user's behalf: say what is missing and stop.
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them as root: apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
