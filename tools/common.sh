# shellcheck shell=bash
# Shared by the project's scripts: installing what is missing, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# A package also counts as installed when another one provides it, as some builds of nodejs do for npm.
missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status},${Package},${Provides}\n' |
        sed -n 's/^installed,//p' | tr ',' '\n' | awk 'NF { print $1 }')
    grep -vE '^(#|$)' "$root/tools/packages.txt" | grep -vxFf <(echo "$installed") || true
}

apt_get() {
    local command=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300 "$@")
    if ((EUID == 0)); then "${command[@]}"; else sudo "${command[@]}"; fi
}

install_packages() {
    [[ -n ${TESSARON_NO_INSTALL:-} ]] && return
    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release ||
        fail "Tessaron's scripts install their packages on Debian 12 only." \
            "Install your system's equivalents of tools/packages.txt, then run again with TESSARON_NO_INSTALL=1."

    local missing
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} == 0)) && return
    ((EUID == 0)) || command -v sudo >/dev/null ||
        fail "Packages are missing and there is no sudo. As root, run:" "  apt-get install ${missing[*]}"

    echo "Installing: ${missing[*]}"
    apt_get update
    # On its own and first, because only then is it known whether it brings npm along or conflicts with it.
    if [[ " ${missing[*]} " == *" nodejs "* ]]; then
        apt_get install -y --no-install-recommends nodejs
        mapfile -t missing < <(missing_packages)
    fi
    apt_get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]. Two scripts started at once take turns.
build() (
    local preset=$1
    shift
    cd "$root" || exit
    mkdir -p "build/$preset"
    exec 9>"build/$preset/.lock"
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
)
