#!/usr/bin/env bash
# Renders the golden pictures of tests/golden/ again, after a change to a screen that was meant.
#
# Builds what is missing, runs the tests that write the build's snapshots (and the comparison,
# which leaves the actual and difference pictures of every changed one in build/golden-diff/),
# renders them a second time and refuses pictures that differ between the two runs, then copies
# them into tests/golden/ as optimised PNGs (optipng; identical input gives identical bytes). The
# references are the pictures already there plus the last picture of every snapshot scenario
# (scenario-NAME.png) and the pictures named on the command line (files of build/snapshots/ that
# become references); one of a scenario that is gone is removed. Review the refresh by looking at
# the difference pictures, then commit tests/golden/ with the change.
#   scripts/update-golden.sh [PICTURE.png]...
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
SNAP=$BUILD_DIR/snapshots
GOLDEN=tests/golden
mkdir -p "$GOLDEN"
ADDED=("$@")

# Every picture the references are made of.
names() {
  { ls "$GOLDEN" 2>/dev/null | grep '\.png$' | grep -v '^scenario-' || true
    for s in tools/snapshot/scenarios/*.scn; do n=$(basename "$s" .scn); echo "scenario-$n.png"; done
    for n in "${ADDED[@]}"; do basename "$n"; done
  } | sort -u
}

# The comparison and every test it needs (ctest runs the tests that write the snapshots first).
render() {
  rm -rf "$BUILD_DIR/golden-diff"
  LIBGL_ALWAYS_SOFTWARE=1 NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 2560x1440x24" \
    ctest --test-dir "$BUILD_DIR" -R '^test_golden$' -j"$(nproc)" --output-on-failure > "$1" 2>&1 || true
}

first=$(mktemp -d)
trap 'rm -rf "$first"' EXIT
echo "update-golden: rendering (1 of 2)"
render "$first/ctest.log"
missing=0
for n in $(names); do
  if [ ! -f "$SNAP/$n" ] || [ "$SNAP/$n" -ot "$SNAP/.golden-stamp" ]; then
    echo "update-golden: $n was not written by the tests"; missing=1
  else
    cp "$SNAP/$n" "$first/$n"
  fi
done
[ "$missing" = 0 ] || { echo "update-golden: see $first/ctest.log"; trap - EXIT; exit 1; }
# The difference pictures of the first run are the ones to review: keep them from the second.
rm -rf "$first/golden-diff"
[ -d "$BUILD_DIR/golden-diff" ] && cp -r "$BUILD_DIR/golden-diff" "$first/golden-diff"

echo "update-golden: rendering (2 of 2), to prove the pictures do not change from run to run"
render "$first/ctest-2.log"
unsteady=0
for n in $(names); do
  cmp -s "$SNAP/$n" "$first/$n" || { echo "update-golden: $n differs between two runs"; unsteady=1; }
done
[ "$unsteady" = 0 ] || { echo "update-golden: nothing updated"; exit 1; }
rm -rf "$BUILD_DIR/golden-diff"
[ -d "$first/golden-diff" ] && cp -r "$first/golden-diff" "$BUILD_DIR/golden-diff"

for f in "$GOLDEN"/scenario-*.png; do
  [ -e "$f" ] || continue
  n=$(basename "$f" .png); n=${n#scenario-}
  [ -f "tools/snapshot/scenarios/$n.scn" ] || { git rm -q -f "$f" 2>/dev/null || rm -f "$f"; echo "update-golden: removed $f"; }
done
for n in $(names); do
  optipng -quiet -o2 -strip all -out "$first/opt.png" "$first/$n"
  cmp -s "$first/opt.png" "$GOLDEN/$n" || cp "$first/opt.png" "$GOLDEN/$n"
  rm -f "$first/opt.png"
done
echo "update-golden: $(names | wc -l) references, $(du -sh "$GOLDEN" | cut -f1) in $GOLDEN"
git status --short -- "$GOLDEN"
if [ -n "$(ls -A "$BUILD_DIR/golden-diff" 2>/dev/null)" ]; then
  echo "update-golden: review the changed pictures in $BUILD_DIR/golden-diff/ (NAME.diff.png, NAME.actual.png)"
else
  echo "update-golden: no picture changed"
fi
