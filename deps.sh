# SPDX-License-Identifier: MIT
# What the scripts share about the machine: installing Debian packages, the
# build's job count and the German locale. Sourced by run.sh, test.sh and
# the scripts that need root.

# Runs a command as root: directly when root already, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Installs the Debian packages given as arguments that are not yet installed:
# one package-list update, then one quiet install.
install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        package_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    # Another apt run may hold the lists lock for a while: try again.
    local attempt
    for attempt in 1 2 3 4 5 6; do
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq && break
        [ "$attempt" -eq 6 ] && return 1
        sleep 10
    done
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# What the program needs to build and run (the project configures its tests too).
BUILD_PACKAGES=(cmake g++ make clang llvm python3 qt6-base-dev qt6-wayland libgl-dev libxcb1-dev libxcb-damage0-dev fonts-liberation libgtest-dev libbenchmark-dev nlohmann-json3-dev libfontconfig-dev ngspice)

# What the Windows build and its tests under Wine add: the cross compiler,
# GoogleTest's sources to build with it, Wine and its fonts, NSIS for the
# installer, and the tools the scenarios drive the program with.
WINDOWS_PACKAGES=(locales googletest g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 fonts-wine nsis unzip xvfb xauth xdotool xclip imagemagick icoutils)

# Wine's 32-bit half comes from the i386 architecture, which the package
# lists must know before wine32:i386 can be installed.
enable_i386_packages() {
    dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
}

build_jobs() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    [ "$jobs" -gt 8 ] && jobs=8
    echo "$jobs"
}

# The sanitizer and fuzzer runtimes of the clang that is installed: the
# package carries the compiler's major version in its name.
clang_runtime_package() {
    echo "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
}

# The comma-decimal locale some tests run under, generated once.
generate_german_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
}
