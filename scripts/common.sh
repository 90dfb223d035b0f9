# Shared by the scripts in this folder, which run from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v groups=" $* " '/^#/ { next }
        /^\[/ { take = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        take' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Make sure that the like of these is installed:" $wanted >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root: run this once as root, or install sudo." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" bash -c '
        # While this policy is in place, no package starts its service.
        policy=/usr/sbin/policy-rc.d
        if [[ ! -e $policy ]]; then
            trap "rm -f $policy" EXIT
            printf "#!/bin/sh\nexit 101\n" >$policy && chmod +x $policy
        fi
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@"
    ' install "${missing[@]}" >&2
}

# build PRESET TESTS TARGET...: TESTS is ON where the test libraries are installed.
build() {
    cmake --preset "$1" -DCORVANE_TESTS="$2" --log-level=WARNING >/dev/null
    cmake --build "build/$1" -j "$jobs" --target "${@:3}"
}
