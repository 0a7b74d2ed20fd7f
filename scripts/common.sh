# Shared by the scripts in this folder. Source it; it leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_missing_packages [PACKAGE...]: those of packages.txt, and any others given.
install_missing_packages() {
  local missing=() package sudo=()
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done < <(printf '%s\n' "$@" | cat packages.txt - | grep -Ev '^(#|$)')
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages: ${missing[*]}. Installing them needs root, and sudo is not installed." >&2
      echo "Run this again as root; or, as root, install them (apt-get install ${missing[*]}), or install sudo and" \
        "let yourself use it (apt-get install sudo && adduser $(id -un) sudo, then log in again)." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  configure "$preset"
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
