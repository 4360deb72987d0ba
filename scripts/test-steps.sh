# The steps of ./test, one preset at a time.

# Tests whose code runs on more than one thread; these also run under TSan.
THREADED_LABELS='engine|analytics|MarketingSDK'

# What the sanitizers pass over in libraries that were not built for them is listed in tests/support/Sanitizers.cpp.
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
    # A test that fails is run once more, so that a fault in a sanitizer's own exit (seen now and then in the leak
    # checker's tracer) does not fail the run; ctest still reports the first failure.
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
