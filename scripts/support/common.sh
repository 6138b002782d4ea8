# What the scripts share. Nothing here writes to standard output or changes the working folder.
# shellcheck shell=bash

script=$(realpath -- "$0")
root=$(realpath -- "$(dirname -- "${BASH_SOURCE[0]}")/../..")

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Prints the comment at the head of the running script, and fails.
usage() {
    sed -n '2,/^[^#]/s/^# \?//p' -- "$script" >&2
    exit 1
}

has_command() {
    command -v "$1" >/dev/null
}

has_header() {
    printf '#if !__has_include(<%s>)\n#error\n#endif\n' "$1" | "${CXX:-c++}" -E -x c++ - &>/dev/null
}

# Whether what a Debian package provides is here, however it was installed.
has_package() {
    case $1 in
    g++) has_command "${CXX:-c++}" ;;
    clang) has_command clang++ ;;
    ninja-build) has_command ninja ;;
    llvm) has_command llvm-symbolizer ;;
    time) type -P time >/dev/null ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    libclang-rt-dev) CXX=clang++ has_header fuzzer/FuzzedDataProvider.h ;;
    libsdl2-dev) has_header SDL2/SDL.h ;;
    libgl-dev) has_header GL/glcorearb.h ;;
    libfreetype-dev) has_header freetype2/ft2build.h ;;
    libfontconfig-dev) has_header fontconfig/fontconfig.h ;;
    libvorbis-dev) has_header vorbis/vorbisfile.h ;;
    libgl1-mesa-dri) compgen -G "/usr/lib/*/dri/swrast_dri.so" >/dev/null ;;
    fonts-dejavu-core) [[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ]] ;;
    libxfixes-dev) has_header X11/extensions/Xfixes.h ;;
    libxtst-dev) has_header X11/extensions/XTest.h ;;
    xvfb) has_command Xvfb ;;
    *) has_command "$1" ;;
    esac
}

# Installs those of the Debian packages that are missing. Where it cannot, it names them and returns false.
install_missing() {
    local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    for package in "$@"; do
        has_package "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    # sudo may ask for a password only where someone is there to give it.
    if ((EUID != 0)); then
        if [[ -t 2 ]]; then apt=(sudo "${apt[@]}"); else apt=(sudo --non-interactive "${apt[@]}"); fi
    fi
    if has_command apt-get && has_command "${apt[0]}"; then
        echo "Installing ${missing[*]}..." >&2
        "${apt[@]}" update </dev/null >&2 || true
        "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" </dev/null >&2 && return 0
    fi
    echo "Missing tools. On Debian, as root: apt-get install ${missing[*]}" >&2
    return 1
}

require() {
    install_missing "$@" || exit 1
}

# What the converter takes to build.
require_build_tools() {
    require g++ cmake ninja-build "$@"
}

# The game program's window stands on the desktop's libraries, and shows the faces that the game's fonts name.
gamePackages=(pkg-config libsdl2-dev libgl-dev libfreetype-dev libfontconfig-dev libvorbis-dev fonts-dejavu-core)
# The tests draw on a display of their own, with Mesa's software renderer, and ask the X server which cursor it shows
# and press its pointer's buttons.
testPackages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb libgl1-mesa-dri libxfixes-dev libxtst-dev)

require_game_tools() {
    require_build_tools "${gamePackages[@]}" "$@"
}

require_test_tools() {
    require_game_tools "${testPackages[@]}" "$@"
}

# configure <preset> [cmake option]...
# The tests are built only where asked for (VELK_TESTS), and the game program wherever the desktop's libraries are
# found, unless VELK_GAME asks for it or leaves it out.
configure() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
}

# build <preset> [target]...
build() {
    local preset=$1
    shift
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
