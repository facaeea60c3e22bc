/* CPU time of a process and of each of its threads, read from /proc/PID/stat and
 * /proc/PID/task/TID/stat (user and system time), for a test that checks no thread keeps running
 * while the program has nothing to do, and for benchmarks that print what a page costs. */
#ifndef PROC_CPU_H
#define PROC_CPU_H

#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

/* Seconds of CPU (user + system) and the name of a /proc stat file; seconds -1 when unreadable. */
struct ProcCpuStat {
    std::string name;
    double seconds = -1;
};

inline ProcCpuStat ProcCpuRead(const std::string& statPath)
{
    ProcCpuStat s;
    FILE* f = fopen(statPath.c_str(), "r");
    if (f == nullptr) return s;
    char line[1024];
    const bool got = fgets(line, sizeof line, f) != nullptr;
    fclose(f);
    // "pid (name) state ..." where the name may hold spaces and parentheses: it ends at the last ')'.
    const char* open = got ? strchr(line, '(') : nullptr;
    const char* close = got ? strrchr(line, ')') : nullptr;
    if (open == nullptr || close == nullptr || close < open) return s;
    s.name.assign(open + 1, close);
    unsigned long utime = 0, stime = 0;
    // After the name: state (3) ... utime (14), stime (15).
    if (sscanf(close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return s;
    s.seconds = (double)(utime + stime) / (double)sysconf(_SC_CLK_TCK);
    return s;
}

/* The whole process: every thread, ended ones included. */
inline double ProcCpuSeconds(pid_t pid) { return ProcCpuRead("/proc/" + std::to_string(pid) + "/stat").seconds; }

/* Each thread of the process now living: thread id -> its name and CPU seconds. */
inline std::map<int, ProcCpuStat> ProcThreadsCpu(pid_t pid)
{
    std::map<int, ProcCpuStat> threads;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return threads;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        ProcCpuStat s = ProcCpuRead(dir + "/" + e->d_name + "/stat");
        if (s.seconds >= 0) threads[atoi(e->d_name)] = s;
    }
    closedir(d);
    return threads;
}

/* Each thread of the process now living with the CPU seconds it used since before (a reading of
 * ProcThreadsCpu); a thread started since then with all of its time. */
inline std::map<int, ProcCpuStat> ProcThreadsCpuSince(pid_t pid, const std::map<int, ProcCpuStat>& before)
{
    std::map<int, ProcCpuStat> used = ProcThreadsCpu(pid);
    for (auto& t : used) {
        auto b = before.find(t.first);
        if (b != before.end()) t.second.seconds -= b->second.seconds;
    }
    return used;
}

#endif
