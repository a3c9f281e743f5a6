# Sourced by ./play and ./test: installs the Debian packages the build needs, when missing.
QM_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libx11-dev libglm-dev nlohmann-json3-dev libstb-dev libbullet-dev libcurl4-openssl-dev
  libgles-dev libegl-dev libgl1-mesa-dri
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core xvfb xauth xdotool
)

qm_ensure_packages() {
  local missing=() package
  for package in "${QM_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# Configures a preset once, then builds it (a no-op when nothing changed).
qm_build() {
  local preset=$1
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
