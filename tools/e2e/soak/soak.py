"""The soak's measurements: one sample of the cluster process and a bus probe, and the closing report.

  soak.py sample PID PORT           prints one line: VmRSS kB, RssAnon kB, threads, descriptors and
                                    the bus answer's round trip in ms ("-" when none came in 5 s)
  soak.py report SAMPLES WARMUP_S   the table (about twelve rows), the RSS slope over the samples
                                    after WARMUP_S seconds, the peaks, and the goals met or missed

SAMPLES holds one sample per line, the seconds since the start first (as run.sh writes it).
"""
import os
import socket
import sys
import time

# The bus probe: frame 0x0E (no signal rides on it) with zero bytes; the cluster answers every
# accepted datagram with frame 0x00 to its sender.
PROBE = bytes([0x0E] + [0] * 8 + [0x0E])
# Long enough that a machine shared by many programs does not pass for a hung bus; the report
# prints the slowest round trip beside it.
PROBE_TIMEOUT_S = 5.0
GOAL_SLOPE_MB_H = 5.0
GOAL_PEAK_MB = 350.0


def status_fields(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.split()
    return fields


def probe(port):
    with socket.socket(socket.AF_INET6, socket.SOCK_DGRAM) as s:
        s.settimeout(PROBE_TIMEOUT_S)
        t0 = time.monotonic()
        s.sendto(PROBE, ("::1", port))
        try:
            while True:
                data, _ = s.recvfrom(64)
                if len(data) == 10 and data[0] == 0 and sum(data[:9]) % 256 == data[9]:
                    return (time.monotonic() - t0) * 1000.0
        except socket.timeout:
            return None


def sample(pid, port):
    f = status_fields(pid)
    fds = len(os.listdir(f"/proc/{pid}/fd"))
    ms = probe(port)
    print(f["VmRSS"][0], f["RssAnon"][0], f["Threads"][0], fds, "-" if ms is None else f"{ms:.1f}")


def slope_mb_per_h(rows):
    """Least-squares slope of VmRSS over time, in MB per hour."""
    if len(rows) < 2:
        return None
    xs = [r[0] / 3600.0 for r in rows]
    ys = [r[1] / 1024.0 for r in rows]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    if sxx == 0:
        return None
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


def verdict(ok):
    return "met" if ok else "MISSED"


def report(path, warmup_s):
    rows = []
    with open(path) as f:
        for line in f:
            p = line.split()
            if len(p) != 6:
                continue
            ms = None if p[5] == "-" else float(p[5])
            rows.append((int(p[0]), int(p[1]), int(p[2]), int(p[3]), int(p[4]), ms))
    if not rows:
        print("soak: no sample taken")
        return 1

    every = max(1, round(len(rows) / 12))
    shown = [r for i, r in enumerate(rows) if i % every == 0 or i == len(rows) - 1]
    print(f"{'time':>7} {'VmRSS MB':>9} {'RssAnon MB':>10} {'threads':>7} {'fds':>4} {'bus ms':>7}")
    for t, rss, anon, thr, fds, ms in shown:
        bus = "none" if ms is None else f"{ms:.1f}"
        print(f"{t // 60:4d}:{t % 60:02d} {rss / 1024:9.1f} {anon / 1024:10.1f} {thr:7d} {fds:4d} {bus:>7}")

    late = [r for r in rows if r[0] >= warmup_s]
    slope = slope_mb_per_h(late)
    peak = max(r[1] for r in rows) / 1024.0
    answered = sum(1 for r in rows if r[5] is not None)
    worst_ms = max((r[5] for r in rows if r[5] is not None), default=0.0)
    thr = [r[3] for r in late] or [r[3] for r in rows]
    fds = [r[4] for r in late] or [r[4] for r in rows]

    after = f"{warmup_s // 60} min" if warmup_s % 60 == 0 else f"{warmup_s} s"
    print()
    if slope is None:
        print(f"RSS slope after {after}: too few samples")
    else:
        first, last = late[0], late[-1]
        print(f"RSS slope after {after}: {slope:+.1f} MB/h over {len(late)} samples "
              f"({first[1] / 1024:.1f} -> {last[1] / 1024:.1f} MB)  goal <= {GOAL_SLOPE_MB_H:g}: "
              f"{verdict(slope <= GOAL_SLOPE_MB_H)}")
    print(f"peak VmRSS: {peak:.1f} MB (RssAnon {max(r[2] for r in rows) / 1024:.1f} MB)  "
          f"goal <= {GOAL_PEAK_MB:g}: {verdict(peak <= GOAL_PEAK_MB)}")
    # The head unit's connection comes and goes between samples: one descriptor of play.
    print(f"threads {min(thr)}..{max(thr)}, descriptors {min(fds)}..{max(fds)} after {after}  "
          f"flat: {verdict(min(thr) == max(thr) and max(fds) - min(fds) <= 1)}")
    print(f"bus probes answered: {answered} of {len(rows)} (slowest {worst_ms:.1f} ms)  "
          f"all: {verdict(answered == len(rows))}")
    return 0 if answered == len(rows) else 1


def main(argv):
    if len(argv) == 4 and argv[1] == "sample":
        sample(int(argv[2]), int(argv[3]))
        return 0
    if len(argv) == 4 and argv[1] == "report":
        return report(argv[2], int(argv[3]))
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
