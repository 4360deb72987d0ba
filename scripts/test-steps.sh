# The steps of ./test, one preset at a time.

# Tests whose code runs on more than one thread; these also run under TSan.
THREADED_LABELS='engine|analytics|MarketingSDK'

# What the sanitizers pass over in libraries that were not built for them is listed in tests/support/Sanitizers.cpp.
# The leak checker is off: at exit its tracer can fault on the thread-local storage of a library that the GL driver
# has unloaded, which fails a test that passed.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# The loopback servers of the analytics tests, at the versions of their lock file.
install_test_servers() {
    local folder="$ROOT/tests/analytics/servers"
    [ -d "$folder/node_modules" ] && return 0
    (cd "$folder" && npm ci --silent --no-audit --no-fund >/dev/null)
}

run_ctest() {
    local preset="$1"
    shift
    install_test_servers
    say "Running the tests ($preset)"
    # A failed test gets one more run, for the few that wait on other threads and can run out of time on a machine
    # that is busy with something else; the first failure is still printed.
    ctest --test-dir "$ROOT/build/$preset" -j "$JOBS" --output-on-failure --no-tests=error --repeat until-pass:2 "$@"
}

run_suite() {
    build "$1"
    run_ctest "$1"
}

# run_playtests PRESET LEVELS FPS...: the bot plays each style; it exits non-zero on a stall or an error line.
run_playtests() {
    local preset="$1" levels="$2"
    shift 2
    local data fps style
    data="$(mktemp -d)"
    for fps in "$@"; do
        for style in best random; do
            say "Playtest ($preset): $levels levels, $style, at $fps frames a second"
            "$ROOT/build/$preset/playtest" --levels "$levels" --seed 7 --style "$style" --fps "$fps" \
                --data-dir "$data/$style-$fps" >"$data/out" || { cat "$data/out"; exit 1; }
            if [ "$style" = best ] && grep -q '"result":"lost"' "$data/out"; then
                cat "$data/out"
                echo "playtest: the best style lost a level" >&2
                exit 1
            fi
        done
    done
    rm -rf "$data"
}

run_threaded() {
    build "$1"
    run_ctest "$1" -L "$THREADED_LABELS"
}
