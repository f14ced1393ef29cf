# shellcheck shell=bash
# What ./run and ./test have in common. Source it from the top of the project.

say() { echo "== $*"; }

give_up() {
  echo "Fablewyn: $*" >&2
  exit 1
}

packages_to_play() { sed -e '/^\[test\]/,$d' -e 's/#.*//' packages.txt; }
packages_to_test() { sed -e '/^\[test\]/d' -e 's/#.*//' packages.txt; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: going on as if all in packages.txt were installed"
    return
  fi
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || command -v sudo >/dev/null || give_up "there is no sudo; as root, run: apt-get install ${missing[*]}"
  as_root apt-get update || say "Could not refresh the package lists; trying with the old ones"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" ||
    give_up "could not install the packages; apt-get says why above"
  # What the build finds may have changed.
  rm -f build/build.ninja build/sanitize/build.ninja
}

# build PRESET TARGET...
build() {
  local preset=$1 folder=build
  [[ $preset == default ]] || folder=build/$preset
  if [[ ! -f $folder/build.ninja ]]; then
    say "Configuring"
    cmake --preset "$preset" || give_up "could not configure the build; CMake says why above"
  fi
  say "Building (the first time takes some minutes, since every picture and sound is made here)"
  cmake --build --preset "$preset" --target "${@:2}" || give_up "the build failed; the first error above says why"
}
