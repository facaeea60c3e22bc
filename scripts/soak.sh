#!/usr/bin/env bash
# The soak benchmark: builds what is missing (as run.sh does), then keeps one cluster busy for
# MINUTES (default 60) with every drive, every head-unit scenario, good and bad upgrades and head
# units killed mid-document, sampling its memory, threads, descriptors and bus answers every 30 s;
# at the end a table, the RSS slope after the first 10 minutes, and Ctrl-C's exit code.
#
#   bash scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
[[ "${1:-60}" =~ ^[1-9][0-9]*$ ]] || { echo "usage: bash scripts/soak.sh [MINUTES]" >&2; exit 2; }
bash scripts/setup.sh
export BUILD_DIR=${BUILD_DIR:-$PWD/build}
exec tools/e2e/soak/run.sh "${1:-60}"
