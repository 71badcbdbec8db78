# Sourced by ./play, ./test and the like: installs what is missing and configures a build folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local wanted missing
    mapfile -t wanted < <(sed -e 's/#.*//' -e '/^\s*$/d' "$root/packages.txt" | sort -u)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs what these Debian packages hold:" >&2
        echo "  ${wanted[*]}" >&2
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") <(
        dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            sed -n 's/^installed //p' | sort -u))
    # Any JDK will do.
    if command -v javac >/dev/null; then
        mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sed -e '/jdk/d' -e '/^$/d')
    fi
    if ((${#missing[@]} == 0)); then return; fi

    echo "Installing ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then as_root=(sudo); fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]. Once it is there, Ninja keeps the folder up to date.
configure() {
    if [[ ! -f $1/build.ninja ]]; then cmake -S "$root" -G Ninja -B "$@"; fi
}

# Builds the tests under ASan and UBSan, on the resources that the plain build has baked.
build_sanitized_tests() {
    configure "$root/build-sanitize" -DBRAMBLEDEN_SANITIZE=ON -DBRAMBLEDEN_BAKE=OFF \
        -DBRAMBLEDEN_RESOURCES="$root/build/resources"
    cmake --build "$root/build-sanitize" --target game_tests
    # The dummy driver draws without OpenGL, whose drivers never free what they hold.
    export SDL_VIDEODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --test-dir "$@"
}
