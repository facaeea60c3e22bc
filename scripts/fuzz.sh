#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs each one, one after another on one core, then prints per target the runs, runs per second,
# peak memory, the corpus size, the coverage and the findings. Exit status 1 when anything was found.
#
#   scripts/fuzz.sh [-r RUNS] [-t SECONDS] [-j JOBS] [TARGET...]
#
# RUNS bounds each target's runs, SECONDS its time; a target stops at whichever comes first.
# With -r (or neither: 20000 runs) it is a pass that leaves the kept corpora alone, as CI's is.
# -t alone is a campaign: SECONDS a target, runs unbounded, and afterwards what it found is merged
# with the kept corpus of the target (fuzz/corpus/TARGET/, libFuzzer -merge=1: the fewest, smallest
# inputs that reach every feature) for committing. Every run starts from the kept corpus, the seeds
# made from the repository's scenarios, drive scripts and generated resources, and the working
# corpus of earlier runs in $FUZZ_BUILD_DIR/fuzz/corpus/. Findings are written to
# $FUZZ_BUILD_DIR/fuzz/findings/ and replay with `$FUZZ_BUILD_DIR/fuzz/TARGET FILE`. JOBS (default:
# all cores) only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --hardening --no-build

RUNS=
SECONDS_MAX=0
JOBS=$(nproc)
while getopts "r:t:j:" opt; do
  case $opt in
    r) RUNS=$OPTARG ;;
    t) SECONDS_MAX=$OPTARG ;;
    j) JOBS=$OPTARG ;;
    *) sed -n '2,17p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
CAMPAIGN=0
if [ -z "$RUNS" ]; then
  if [ "$SECONDS_MAX" != 0 ]; then CAMPAIGN=1; RUNS=-1; else RUNS=20000; fi
fi
KEPT=fuzz/corpus
# The kept corpora stay small enough to live in the repository.
KEPT_MAX_BYTES=$((5 * 1024 * 1024))

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
source scripts/compiler-cache.sh
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_FUZZ=ON \
  -DORV_SANITIZE=address,undefined -DBUILD_TESTING=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target fuzz_all >/dev/null

# Pictures and models for the seeds come from a normal build's Res/ when there is one.
RES=${RES_DIR:-build/bin/Res}
if [ ! -d "$RES/image" ]; then
  cmake --build "$BUILD" -j"$JOBS" --target res >/dev/null
  RES=$BUILD/bin/Res
fi

OUT=$BUILD/fuzz
rm -rf "$OUT/seeds"
"$OUT/fuzz_seeds" "$OUT/seeds" . "$RES"
# Font seeds: the two fonts cut down to a few characters (the whole fonts are megabytes). Once the
# kept corpus holds fonts, it seeds the target and this is skipped.
if [ -z "$(ls "$KEPT/fuzz_font" 2>/dev/null)" ] && /usr/bin/python3 -c 'import fontTools' 2>/dev/null; then
  mkdir -p "$OUT/seeds/fuzz_font"
  for f in "$RES"/font/*.ttf; do
    /usr/bin/python3 -m fontTools.subset "$f" --text='0159AgW %km/h速度' --no-hinting \
      --output-file="$OUT/seeds/fuzz_font/$(basename "$f")" 2>/dev/null || true
  done
fi
mkdir -p "$OUT/corpus" "$OUT/findings" "$OUT/logs"

TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && mapfile -t TARGETS <"$OUT/targets"  # every target fuzz/ builds

# Longest input per target: a head-unit stream holds a few frames with covers.
max_len() {
  case $1 in
    fuzz_hu_stream|fuzz_cdu_decode|fuzz_image_mem|fuzz_vbo|fuzz_font) echo 65536 ;;
    fuzz_tga) echo 20000 ;;
    fuzz_addr) echo 256 ;;
    *) echo 4096 ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

printf '%-18s %10s %7s %6s %7s %6s %6s %s\n' target runs runs/s rss_mb corpus cov ft findings
# A figure of libFuzzer's final statistics (-print_final_stats=1) in a target's log.
final_stat() { grep -o "stat::$2: *[0-9]*" "$1" | grep -o '[0-9]*$' | tail -1; }
found=0
for t in "${TARGETS[@]}"; do
  corpus=$OUT/corpus/$t
  mkdir -p "$corpus"
  # -close_fd_mask=1: the cluster's console lines would only slow the runs down.
  common=(-close_fd_mask=1 -max_len="$(max_len "$t")" -timeout=25 -rss_limit_mb=3072)
  args=("${common[@]}" -runs="$RUNS" -print_final_stats=1 -artifact_prefix="$OUT/findings/$t-")
  [ "$SECONDS_MAX" != 0 ] && args+=(-max_total_time="$SECONDS_MAX")
  case $t in fuzz_hu_stream|fuzz_cdu_decode|fuzz_snapshot_scn|fuzz_ota_session) args+=(-dict=fuzz/json.dict) ;; esac
  seeds=()
  [ -d "$KEPT/$t" ] && seeds+=("$KEPT/$t")
  [ -d "$OUT/seeds/$t" ] && seeds+=("$OUT/seeds/$t")
  before=$(ls "$OUT/findings" | grep -c "^$t-" || true)
  log=$OUT/logs/$t.log
  status=0
  start=$(date +%s.%N)
  "$OUT/$t" "${args[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  elapsed=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
  after=$(ls "$OUT/findings" | grep -c "^$t-" || true)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  findings=$((after - before))
  if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then findings=1; fi
  [ "$findings" -ne 0 ] && found=1
  if [ "$CAMPAIGN" = 1 ]; then
    # The kept corpus becomes the smallest set of everything known that reaches every feature.
    merged=$OUT/merged/$t
    rm -rf "$merged"
    mkdir -p "$merged"
    "$OUT/$t" "${common[@]}" -merge=1 "$merged" "${seeds[@]}" "$corpus" >"$OUT/logs/$t.merge.log" 2>&1 || true
    if [ -n "$(ls "$merged")" ]; then
      rm -rf "${KEPT:?}/$t"
      mkdir -p "$KEPT"
      mv "$merged" "$KEPT/$t"
    fi
  fi
  corp=$(ls "$corpus" | wc -l)
  [ "$CAMPAIGN" = 1 ] && corp=$(ls "$KEPT/$t" 2>/dev/null | wc -l)
  runs=$(final_stat "$log" number_of_executed_units)
  rate=$(awk -v r="${runs:-0}" -v e="$elapsed" 'BEGIN { printf "%d", (e > 0 ? r / e : 0) }')
  printf '%-18s %10s %7s %6s %7s %6s %6s %s\n' "$t" "${runs:-?}" "$rate" "$(final_stat "$log" peak_rss_mb)" "$corp" "${cov:-?}" "${ft:-?}" "$findings$([ "$findings" -ne 0 ] && echo " (see $log)")"
done
if [ "$CAMPAIGN" = 1 ]; then
  bytes=$(du -sb "$KEPT" | cut -f1)
  echo "kept corpora in $KEPT/: $(find "$KEPT" -type f | wc -l) inputs, $bytes bytes"
  if [ "$bytes" -gt "$KEPT_MAX_BYTES" ]; then
    echo "the kept corpora exceed $KEPT_MAX_BYTES bytes: lower a target's max_len before committing them"
    found=1
  fi
fi
exit $found
