#!/usr/bin/env bash
# The bot's verdict on the game: usage: checks.sh PLAYTEST [SEEDS...]
# Checks that the best style wins every level at 15, 60 and 144 frames a second, that the worst style loses some, that
# playing well pays more than playing at random, that one seed gives one output, and that a second start on the same
# data folder goes on at the next level.
set -euo pipefail
playtest="$1"
shift
seeds=("${@:-1 2 3}")
read -r -a seeds <<<"${seeds[*]}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "checks: $*" >&2
    failures=$((failures + 1))
}

# play NAME ARGS...: the output of one series, kept as $scratch/NAME
play() {
    local name="$1"
    shift
    "$playtest" "$@" >"$scratch/$name" || { cat "$scratch/$name"; fail "$name: the playtest stopped"; }
}

count() { grep -c "\"result\":\"$1\"" "$2" || true; }
# total FIELD FILE: the sum of a number field over the runs
total() { grep -o "\"$1\":[0-9.]*" "$2" | cut -d: -f2 | awk '{ s += $1 } END { print s + 0 }'; }
last_level() { tail -n 1 "$1" | grep -o '"level":[0-9]*' | cut -d: -f2; }
first_level() { head -n 1 "$1" | grep -o '"level":[0-9]*' | cut -d: -f2; }

for seed in "${seeds[@]}"; do
    for fps in 15 60 144; do
        play "best-$seed-$fps" --levels 10 --seed "$seed" --style best --fps "$fps"
        won=$(count won "$scratch/best-$seed-$fps")
        [ "$won" -eq 10 ] || fail "best, seed $seed, $fps fps: won $won of 10"
    done

    play "worst-$seed" --levels 10 --seed "$seed" --style worst
    lost=$(count lost "$scratch/worst-$seed")
    [ "$lost" -gt 0 ] || fail "worst, seed $seed: lost none of 10"

    play "random-$seed" --levels 10 --seed "$seed" --style random
    best=$(total multiplier "$scratch/best-$seed-60")
    random=$(total multiplier "$scratch/random-$seed")
    awk -v b="$best" -v r="$random" 'BEGIN { exit !(b > r) }' ||
        fail "seed $seed: best was paid multipliers of $best in all, random $random"

    play "again-$seed" --levels 10 --seed "$seed" --style best --fps 60
    cmp -s "$scratch/best-$seed-60" "$scratch/again-$seed" || fail "seed $seed: two series differ"
done

data="$scratch/data"
play first --levels 3 --seed 5 --style best --data-dir "$data"
play second --levels 1 --seed 6 --style best --data-dir "$data"
[ "$(first_level "$scratch/second")" -eq $(($(last_level "$scratch/first") + 1)) ] ||
    fail "a second start began at level $(first_level "$scratch/second") after level $(last_level "$scratch/first")"

for file in "$scratch"/best-*-60; do echo "${file##*/}: $(count won "$file") won, multipliers $(total multiplier "$file")"; done
for file in "$scratch"/random-* "$scratch"/worst-*; do
    echo "${file##*/}: $(count won "$file") won, multipliers $(total multiplier "$file")"
done
[ "$failures" -eq 0 ] || exit 1
echo "checks: all passed"
