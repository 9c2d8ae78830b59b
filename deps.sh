# Installs the Debian packages given as arguments that are not yet installed:
# one package-list update, then one quiet install. Sourced by run.sh and test.sh.
install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# What the program needs to build and run (the project configures its tests too).
BUILD_PACKAGES=(cmake g++ make clang llvm python3 qt6-base-dev qt6-wayland libgl-dev libxcb1-dev fonts-liberation libgtest-dev libbenchmark-dev)

build_jobs() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    [ "$jobs" -gt 8 ] && jobs=8
    echo "$jobs"
}
