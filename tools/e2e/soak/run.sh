#!/usr/bin/env bash
# The soak: one cluster, as a user starts it, kept busy for MINUTES (default 60) by every source of
# work at once, while its resident memory, threads, descriptors and bus answers are sampled.
#   - the main board: every drive of tools/mb-sim/drives/ and face.drive here (the face enrolment
#     guide), one after the other, round and round; the drives power the cluster off and on, so the
#     logo, the self test and the charging, voice and face screens come again and again;
#   - the head unit: every scenario of tools/hu-sim/scenarios/ (covers, navigation, phone, voice,
#     notifications) round and round, after each round a head unit killed while it sends the
#     media scenarios (covers), and every SOAK_UPGRADE_S seconds (default 180) an upgrade of a
#     4 MB package, in turn good, signed with a key the cluster does not trust, announced with a
#     wrong MD5, and killed in the middle of its transfer (then a good one);
#   - every SOAK_SAMPLE_S seconds (default 30): VmRSS, RssAnon, threads and open descriptors of the
#     cluster, and a main-board datagram (frame 0x0E) that must be answered within 5 s.
# At the end the cluster gets Ctrl-C (SIGINT) and must exit with 0; then a table of the samples,
# the RSS slope after the first 10 minutes (half the soak when it is shorter than 20 minutes), the
# peaks and the goals: slope <= 5 MB/h, peak VmRSS <= 350 MB, threads and descriptors flat, every
# probe answered.
#
#   tools/e2e/soak/run.sh [MINUTES]      (scripts/soak.sh builds first; without a DISPLAY the soak
#                                         runs on a private X server)
#   SOAK_PARTS="drives"                  only some of the work: drives, scenarios, upgrades, churn
#                                        (default all four; the interrupted upgrade is an upgrade)
#
# The cluster runs at its default pace; variables of its own (CLUSTER_FPS_CAP, CLUSTER_DAMAGE ...)
# pass through from the environment. Output in OUT_DIR (default build/e2e/soak): samples.tsv (one
# line per sample, seconds since the start first), events.log (what was played, when, and how it
# ended), cluster.log, drives.log, hu-sim.log. Exit status 0 when every probe was answered and the
# cluster lived to the end and exited with 0; the memory goals are reported, not enforced.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e_name=soak
source "$here/../lib.sh"
minutes=${1:-60}
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || fail "usage: run.sh [MINUTES] (a whole number of minutes)"
sample_s=${SOAK_SAMPLE_S:-30}
upgrade_s=${SOAK_UPGRADE_S:-180}
parts=" ${SOAK_PARTS:-drives scenarios upgrades churn} "
warmup_s=$((minutes >= 20 ? 600 : minutes * 30))
ota=$(mktemp -d)
rm -f "$out"/*.log "$out"/*.pid "$out/samples.tsv" "$out/stop"

# Tells the loops to end and kills what they are playing.
stop_loops() {
  touch "$out/stop"
  local f
  for f in "$out"/*.pid; do
    [ -e "$f" ] && kill -KILL "$(cat "$f")" 2>/dev/null || true
  done
}
# Stops the loops and what they are playing, then every program of pids.
soak_stop() {
  stop_loops
  e2e_stop
  rm -rf "$ota" "$out"/*.pid
}
trap soak_stop EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
stopping() { [ -e "$out/stop" ]; }
has() { [[ "$parts" == *" $1 "* ]]; }
clock() {
  local s=$((SECONDS - soak_t0))
  printf '%d:%02d' $((s / 60)) $((s % 60))
}
event() { echo "$(clock) $*" >>"$out/events.log"; }
# Runs a program as the current one of loop $1 (so that the end of the soak can stop it) and
# returns its status.
play() {
  local loop=$1 status=0
  shift
  "$@" &
  echo $! >"$out/$loop.pid"
  wait $! || status=$?
  rm -f "$out/$loop.pid"  # its number may soon be another program's
  return $status
}
# Plays one head-unit run named $1 (the command after it) and logs how it ended.
hu_run() {
  local name=$1
  shift
  echo "== $(clock) $name" >>"$out/hu-sim.log"
  if play hu "$@" >>"$out/hu-sim.log" 2>&1; then event "head unit: $name ok"; else stopping || event "head unit: $name FAILED"; fi
}
upgrade() { "$bin/hu-sim" --port "$hu_port" --hold-ms 0 upgrade "$ota/package.bin" "$@"; }

# The key the cluster trusts (its public half under the stand-in for "/"), another one, a package.
mkdir -p "$ota/fs/root/app"
openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$ota/good.pem" 2>/dev/null
openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$ota/bad.pem" 2>/dev/null
openssl pkey -in "$ota/good.pem" -pubout -out "$ota/fs/root/app/OTA_PUBKEY.PEM"
head -c 4194304 /dev/urandom >"$ota/package.bin"

drives=("$root"/tools/mb-sim/drives/*.drive "$here/face.drive")
scenarios=("$root"/tools/hu-sim/scenarios/*.json)

drive_loop() {
  local d
  while ! stopping; do
    for d in "${drives[@]}"; do
      stopping && return 0
      echo "== $(clock) $(basename "$d")" >>"$out/drives.log"
      if play drive "$bin/mb-sim" -q -a "[::1]:$mb_port" "$d" >>"$out/drives.log" 2>&1; then
        event "drive: $(basename "$d" .drive) ok"
      else
        stopping || event "drive: $(basename "$d" .drive) NOT ANSWERED IN FULL"
      fi
    done
  done
}

# A head unit killed while it sends the media scenarios (covers), at a random moment.
churn_documents() {
  local delay=$((200 + RANDOM % 2800))
  echo "== $(clock) churn: killed after $delay ms" >>"$out/hu-sim.log"
  "$bin/hu-sim" --port "$hu_port" --hold-ms 0 "$root"/tools/hu-sim/scenarios/{music,net_radio,talking_book}.json \
    >>"$out/hu-sim.log" 2>&1 &
  local husim=$!
  echo $husim >"$out/hu.pid"
  sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
  kill -KILL "$husim" 2>/dev/null && event "head unit: killed $delay ms into the media scenarios"
  wait "$husim" 2>/dev/null || true
  rm -f "$out/hu.pid"
}

# A head unit killed in the middle of an upgrade transfer, once the download runs (an end of the
# soak meanwhile waits those moments for it).
churn_upgrade() {
  echo "== $(clock) churn: upgrade killed in transfer" >>"$out/hu-sim.log"
  local husim
  e2e_upgrade_until_download "$ota/package.bin" --key "$ota/good.pem" --piece-size 4096 \
    >>"$out/hu-sim.log" 2>&1 || true
  sleep "0.$((RANDOM % 3))"
  kill -KILL "$husim" 2>/dev/null && event "head unit: killed in the middle of an upgrade transfer"
  wait "$husim" 2>/dev/null || true
}

# One upgrade in turn: good, signed with an untrusted key, announced with a wrong MD5, and one
# interrupted by a head unit killed mid-transfer, followed by a good one.
upgrade_turn() {
  case $(($1 % 4)) in
    0) hu_run "upgrade, good" upgrade --key "$ota/good.pem" ;;
    1) hu_run "upgrade, untrusted key" upgrade --key "$ota/bad.pem" ;;
    2) hu_run "upgrade, wrong MD5" upgrade --key "$ota/good.pem" --md5 0123456789abcdef0123456789abcdef ;;
    3)
      churn_upgrade
      hu_run "upgrade, good, after the interrupted one" upgrade --key "$ota/good.pem"
      ;;
  esac
}

# The scenarios round and round, a head unit killed in the middle of its documents after each
# round, and an upgrade every upgrade_s seconds (its page replaces the others for a while).
hu_loop() {
  local turn=0 next_upgrade=$SECONDS s
  while ! stopping; do
    if has scenarios; then
      for s in "${scenarios[@]}"; do
        stopping && return 0
        hu_run "scenario $(basename "$s" .json)" "$bin/hu-sim" --port "$hu_port" "$s"
      done
    fi
    stopping && return 0
    has churn && churn_documents
    if has upgrades && [ "$SECONDS" -ge "$next_upgrade" ]; then
      upgrade_turn $turn
      turn=$((turn + 1))
      next_upgrade=$((SECONDS + upgrade_s))
    fi
    has scenarios || has churn || sleep 1
  done
}

e2e_start_cluster CLUSTER_OTA_ROOT="$ota/fs"
cluster=${pids[0]}
soak_t0=$SECONDS
fps_cap=${CLUSTER_FPS_CAP:+CLUSTER_FPS_CAP=$CLUSTER_FPS_CAP}
echo "soak: $minutes min of$parts(pace: ${fps_cap:-the default}), a sample every $sample_s s; output in $out"
has drives && { drive_loop 2>>"$out/drives.log" & pids+=($!); }
{ has scenarios || has upgrades || has churn; } && { hu_loop 2>>"$out/hu-sim.log" & pids+=($!); }

end=$((soak_t0 + minutes * 60))
next=$soak_t0
while :; do
  kill -0 "$cluster" 2>/dev/null || fail "the cluster ended during the soak (see $out/cluster.log)"
  t=$((SECONDS - soak_t0))
  read -r rss anon threads fds bus < <("$py" "$here/soak.py" sample "$cluster" "$mb_port")
  echo "$t $rss $anon $threads $fds $bus" >>"$out/samples.tsv"
  printf 'soak: %s  VmRSS %5d MB  RssAnon %5d MB  threads %2d  fds %2d  bus %s\n' "$(clock)" \
    $((rss / 1024)) $((anon / 1024)) "$threads" "$fds" "$([ "$bus" = - ] && echo "NO ANSWER" || echo "$bus ms")"
  [ "$SECONDS" -lt "$end" ] || break
  next=$((next + sample_s))
  [ "$next" -le "$end" ] || next=$end
  while [ "$SECONDS" -lt "$next" ]; do sleep 0.2; done
done

# The loops end with what they are playing; then Ctrl-C for the cluster.
stop_loops
wait "${pids[@]:1}" 2>/dev/null || true
t_int=$(now_ms)
kill -INT "$cluster"
status=0
wait "$cluster" || status=$?
stop_ms=$(($(now_ms) - t_int))

echo
echo "soak: $minutes min, a sample every $sample_s s"
probes=0
"$py" "$here/soak.py" report "$out/samples.tsv" "$warmup_s" || probes=1
echo "Ctrl-C: exit code $status after $((stop_ms / 1000)).$(printf %03d $((stop_ms % 1000))) s"
echo "played: $(grep -c '^[0-9:]* drive:' "$out/events.log" || true) drives" \
  "($(grep -c 'drive:.*NOT ANSWERED' "$out/events.log" || true) not answered in full)," \
  "$(grep -c 'scenario .* ok' "$out/events.log" || true) head-unit scenarios," \
  "$(grep -c 'upgrade.* ok' "$out/events.log" || true) upgrades," \
  "$(grep -c 'killed' "$out/events.log" || true) head units killed;" \
  "$(grep -c 'FAILED' "$out/events.log" || true) head-unit runs failed (see $out/events.log)"
[ "$status" -eq 0 ] || fail "the cluster exited with $status (see $out/cluster.log)"
[ "$probes" -eq 0 ] || fail "a bus probe was not answered"
