# Steps shared by ./check and ./play; sourced, not run. Each step says what it does and stops the script on failure.

# The number of parallel build jobs: CMAKE_BUILD_PARALLEL_LEVEL when set, otherwise the cores, at most 8.
build_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < 8 ? cores : 8))}"
}

# Cache settings that the caller adds to every configuration (./check sets the debug information).
configure_options=()

step() { echo "==> $*"; }

fail() {
    echo "$*" >&2
    exit 1
}

install_missing_packages() {
    step "Checking the Debian packages in packages.txt"
    tools/install-packages || fail "Could not install the missing packages (see above)."
}

# configure_and_build PRESET [TARGET...]: configures the preset's build folder and builds the targets (everything
# without them).
configure_and_build() {
    local preset=$1 launcher=() targets=()
    shift
    (($# > 0)) && targets=(--target "$@")
    # The presets compile through ccache; without it the compiler runs directly.
    command -v ccache >/dev/null || launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=)
    step "Configuring (preset $preset)"
    cmake --preset "$preset" "${launcher[@]}" "${configure_options[@]}" >/dev/null || fail "Configuring with preset $preset failed (see above)."
    step "Building (preset $preset, $(build_jobs) jobs)"
    cmake --build --preset "$preset" -j "$(build_jobs)" "${targets[@]}" || fail "The build failed (preset $preset; see above)."
}
