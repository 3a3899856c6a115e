#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz (the room loader, the save loader,
# the input script parser) for as long as asked, and says what each ran.
#
#   tools/fuzz.sh [--time SECONDS | --runs N] [--jobs N] [--corpus DIR]
#                 [--no-build] [room|save|script]...
#
# --time      seconds each target runs (default 60)
# --runs      inputs each fuzzing process runs, instead of a time
# --jobs      fuzzing processes per target, sharing its corpus (default 1)
# --corpus    where corpora, findings and logs go (default: outside the
#             repository, $XDG_CACHE_HOME/oskara/fuzz or ~/.cache/oskara/fuzz;
#             a corpus kept there grows from run to run)
# --no-build  run the targets already built in build/fuzz
#
# Each target starts from its seeds (tests/fuzz/seeds/TARGET) and the inputs
# of earlier findings (tests/fixtures/fuzz/TARGET), which are read, never
# written, with the words of tests/fuzz/TARGET.dict. A finding (a crash, a
# sanitizer report, an uncaught exception, an input that takes longer than
# 10 s, or more than 2 GB) is written to CORPUS/findings/TARGET/ and the run
# exits 1; replay it with build/fuzz/oskara_fuzz_TARGET FILE. Needs clang
# with libFuzzer (tools/setup.sh installs them).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

seconds=60
runs=
jobs=1
build=1
cache=${XDG_CACHE_HOME:-}
[[ $cache == /* ]] || cache=$HOME/.cache
out=$cache/oskara/fuzz
targets=()

usage() {
    sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}

number() {
    [[ $2 =~ ^[0-9]+$ && $2 -gt 0 ]] || {
        echo "fuzz: $1 needs a whole number above 0, not '$2'" >&2
        exit 2
    }
}

while (($# > 0)); do
    case $1 in
        --time)
            number "$1" "${2:-}"
            seconds=$2
            shift 2
            ;;
        --runs)
            number "$1" "${2:-}"
            runs=$2
            shift 2
            ;;
        --jobs)
            number "$1" "${2:-}"
            jobs=$2
            shift 2
            ;;
        --corpus)
            [[ -n ${2:-} ]] || usage
            out=$2
            shift 2
            ;;
        --no-build)
            build=0
            shift
            ;;
        room | save | script)
            targets+=("$1")
            shift
            ;;
        *) usage ;;
    esac
done
((${#targets[@]} > 0)) || targets=(room save script)
mkdir -p "$out"
out=$(cd "$out" && pwd)

if ((build)); then
    if ! command -v clang++ >/dev/null 2>&1; then
        echo "fuzz: clang++ is not installed (tools/setup.sh installs it)" >&2
        exit 1
    fi
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
fi

# Every sanitizer report is a finding: UndefinedBehaviorSanitizer stops at
# its first, but for the known faults of tests/fuzz/known_faults.supp; leaks
# are looked for.
known=$root/tests/fuzz/known_faults.supp
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$known}
if grep -q '^[^#]' "$known"; then
    echo "fuzz: known faults let pass meanwhile (tests/fuzz/known_faults.supp):" \
        "$(grep '^[^#]' "$known" | tr '\n' ' ')" >&2
fi

run_target() {
    local target=$1 program=$root/build/fuzz/oskara_fuzz_$1
    local corpus=$out/corpus/$target findings=$out/findings/$target logs=$out/logs/$target
    mkdir -p "$corpus" "$findings" "$logs"
    rm -f "$logs"/*.log
    local seeds=("$root/tests/fuzz/seeds/$target")
    [[ -d $root/tests/fixtures/fuzz/$target ]] && seeds+=("$root/tests/fixtures/fuzz/$target")
    local extra=()
    [[ -f $root/tests/fuzz/$target.dict ]] && extra+=(-dict="$root/tests/fuzz/$target.dict")
    local limit=(-max_total_time="$seconds")
    [[ -n $runs ]] && limit=(-runs="$runs")
    local pids=() job
    for ((job = 0; job < jobs; ++job)); do
        # From its own folder, so that libFuzzer's stray files stay out of the tree.
        (cd "$logs" && exec "$program" "${limit[@]}" "${extra[@]}" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" \
            >"$logs/$job.log" 2>&1) &
        pids+=($!)
    done
    local failed=0 pid
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=1
    done
    local count
    count=$(cat "$logs"/*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{ n += $1 } END { print n + 0 }')
    if ((failed)); then
        echo "fuzz: $target: FINDING after $count inputs; the input is in $findings/," \
            "the report in $logs/" >&2
        grep -h -m1 -E 'ERROR|runtime error|deadly signal|uncaught|Test unit written' \
            "$logs"/*.log >&2 || true
        echo "$target: FINDING ($count inputs)"
        return 1
    fi
    echo "$target: $count inputs, $(find "$corpus" -type f | wc -l) in the corpus, no finding"
}

status=0
pids=()
results=()
for target in "${targets[@]}"; do
    results+=("$(mktemp)")
    run_target "$target" >"${results[-1]}" &
    pids+=($!)
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
    cat "${results[$i]}"
    rm -f "${results[$i]}"
done
exit $status
