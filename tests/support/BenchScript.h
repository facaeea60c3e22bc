/* Snapshot-command scripts for the render benchmarks: lines run as the snapshot tool runs them, a
 * failing line reported on standard error, and the milliseconds between two clock readings. */
#ifndef BENCH_SCRIPT_H
#define BENCH_SCRIPT_H

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Snapshot.h"

/* Milliseconds from a to b. */
inline double BenchScript_Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

/* Runs one snapshot command (paths against the working directory); false, after a line on standard
 * error, when it fails. */
inline bool BenchScript_Run(const std::string& line)
{
    std::string err;
    if (Snapshot_Command(line, ".", &err)) return true;
    fprintf(stderr, "bench: %s: %s\n", line.c_str(), err.c_str());
    return false;
}

/* Runs every line, a failing one too; false when any failed. */
inline bool BenchScript_RunAll(const std::vector<std::string>& lines)
{
    bool ok = true;
    for (const std::string& l : lines) ok = BenchScript_Run(l) && ok;
    return ok;
}

#endif
