#!/usr/bin/env bash
# A package upgrade whose head unit dies halfway. The cluster starts with CLUSTER_OTA_ROOT in a
# fresh folder holding the public half of a generated RSA key pair; mb-sim powers it on. hu-sim
# sends a 4 MB package in small pieces and is killed (SIGKILL) once part of it has arrived: the
# cluster logs how much of the package came, ends the upgrade as interrupted (OtaState 2), removes
# the partial package file and, like any final state, leaves the upgrade page after its 3001
# frames. A second hu-sim then sends the same package whole: it arrives and checks out as before.
#
#   tools/e2e/upgrade-interrupted/run.sh     (without a DISPLAY it runs on a private X server)
#   HU_PORT=18098 MB_PORT=18099 OUT_DIR=/tmp/e2e tools/e2e/upgrade-interrupted/run.sh
#
# Output in $OUT_DIR (default build/e2e/upgrade-interrupted): cluster.log, mb-sim.log,
# hu-sim-killed.log, hu-sim-good.log.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e_name=upgrade-interrupted
source "$here/../lib.sh"
ota=$(mktemp -d)
trap 'e2e_stop; rm -rf "$ota"' EXIT

mkdir -p "$ota/fs/root/app"  # $ota/fs stands in for "/"
openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$ota/key.pem" 2>/dev/null
openssl pkey -in "$ota/key.pem" -pubout -out "$ota/fs/root/app/OTA_PUBKEY.PEM"
size=4194304
head -c $size /dev/urandom >"$ota/package.bin"
package=$ota/fs/data/ota_download/OTA_PACKAGE.DAT

e2e_start_cluster CLUSTER_OTA_ROOT="$ota/fs"
e2e_power_on

# The head unit dies once the download runs: stopped the moment the cluster reports it (each of
# the 16384 pieces waits for its acknowledgement, so most of the package is still to come), then
# killed, which ends its connection as a crash would.
e2e_upgrade_until_download "$ota/package.bin" --key "$ota/key.pem" --piece-size 256 >"$out/hu-sim-killed.log" 2>&1 ||
  fail "the download did not start (see $out/cluster.log)"
kill -STOP "$husim"
kill -KILL "$husim"
wait "$husim" 2>/dev/null || true

wait_for "$out/cluster.log" 10 "OtaState Update[1]->[2]" || fail "the upgrade did not end as interrupted"
line=$(grep -F "ota: transfer interrupted after" "$out/cluster.log") || fail "no interruption line in the log"
[ "$(wc -l <<<"$line")" -eq 1 ] || fail "more than one interruption line: $line"
[[ $line =~ after\ ([0-9]+)\ of\ $size\ bytes$ ]] || fail "the line does not say what arrived of $size bytes: $line"
received=${BASH_REMATCH[1]}
[ "$received" -gt 0 ] && [ "$received" -lt $size ] || fail "received $received of $size bytes"
[ -e "$package" ] && fail "the partial package file is still there"
# Download interrupted is a final state: the upgrade page gives way after its 3001 frames.
wait_for "$out/cluster.log" 120 "OtaState Update[2]->[0]" || fail "the interrupted state did not time out"

# The same package from a head unit that stays: it arrives whole and matches its check text.
"$bin/hu-sim" --port "$hu_port" --hold-ms 0 upgrade "$ota/package.bin" --key "$ota/key.pem" \
  >"$out/hu-sim-good.log" 2>&1 || fail "hu-sim could not send the package (see $out/hu-sim-good.log)"
wait_for "$out/cluster.log" 30 "OtaState Update[1]->[3]" || fail "the second upgrade did not finish"
cmp -s "$ota/package.bin" "$package" || fail "the package file is not the package"

states=$(grep -o 'OtaState Update\[[0-9]*\]->\[[0-9]*\]' "$out/cluster.log" | sed 's/.*->\[\([0-9]*\)\]/\1/' | tr '\n' ' ')
expected='4 8 1 2 0 4 8 1 3 '
[ "${states:0:${#expected}}" = "$expected" ] || fail "upgrade states were: $states"
echo "upgrade-interrupted: $received of $size bytes, then interrupted, file removed, timed out; the next upgrade finished"
