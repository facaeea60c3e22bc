// The cluster's pace on this machine: what it costs and how quickly it answers, with the tasks
// running as the program runs them. Prints figures; asserts nothing.
//
// 1. The program as the README starts it (./cluster, no switch; only its bus and head-unit
//    addresses moved to free ports), powered on in P over its bus and left at rest: process CPU
//    (every thread, llvmpipe's included) from /proc/PID/stat over the window.
// 2. The three tasks in this process with the render function timed, at the pace the environment
//    asks for (the display's 60 frames per second by default), page by page: the P page at rest,
//    the driving page with the assistance scene animating (four lane lines, six vehicles moving,
//    adaptive cruise), the charging page, and a later power-on's logo and self test. Per page:
//    process CPU per second, frames per second, frame time (the render function with its
//    present) p50 / p99 / max, and missed refreshes (a gap between frame starts of k periods
//    misses k - 1). The power-on's logo frame presents the logo and holds it on purpose (400 ms
//    after a later power-on): that one frame, known as the frame in which the render state enters
//    the logo, is left out of the frame times and of the missed refreshes and printed on a line of
//    its own; every other long frame counts. The power-on's frames also by phase (the logo
//    fading out, the self test's phases), with the CPU time of each frame and the frames whose
//    redraw on the window started from the recorder's layer cache. Then the
//    input-to-pixel latency: a datagram changing Speed (in D) on the bus -> the first changed
//    pixel of the speed digits read back from the X server (XGetImage on the render window),
//    p50 / p90 / p99 over the changes.
// 3. Part 2 again in a child process with CLUSTER_FPS_CAP=0: the unpaced figures beside them.
//
//   bench_pace [--seconds S] [--changes N] [--cluster PATH]   (bench_pace --help)
#include <algorithm>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "OrvRender/Render.h"
#include "OrvRender/RenderRecord.h"
#include "OrvTask/AppTasks.h"
#include "OrvTask/CduCommunication.h"
#include "Protocol/MainBoard_IIC_App.h"
#include "lib/OrvCli.h"
#include "lib/OrvFrameCap.h"
#include "platform/OrvPlatform.h"
#include "support/BusClient.h"
#include "support/LoopbackPort.h"
#include "support/ProcCpu.h"
#include "support/SelfTestPhases.h"
#include "support/XDriver.h"

extern char** environ;

namespace {

struct Options {
    long seconds = 10;
    int changes = 300;
    std::string cluster;  // empty: cluster beside this program
    bool child = false;   // the unpaced run of part 3, started by this program itself
};

const OrvCliProgram kProgram = {
    "bench_pace",
    "usage: bench_pace [--seconds S] [--changes N] [--cluster PATH]\n",
    "\n"
    "The cluster's pace on this machine, under X: the process CPU of the cluster program at rest on\n"
    "the P page; then, with the three tasks running in this process at the pace CLUSTER_FPS_CAP asks\n"
    "for, per page the CPU per second, frames per second, frame times and missed refreshes, and the\n"
    "input-to-pixel latency of speed changes; then the same unpaced. Prints figures; asserts nothing.\n"
    "\n"
    "  --seconds S     seconds per page, 1..3600 (default 10)\n"
    "  --changes N     speed changes for the latency, 1..100000 (default 300)\n"
    "  --cluster PATH  the program measured at rest (default: cluster beside this one)\n"
    "  -h, --help      this text\n"
    "  --version       the program's version\n",
};

// The benchmark's own output; the cluster's console lines go to /dev/null.
FILE* mOut = stdout;

double NowS() { return (double)OrvPlat_MonotonicNs() / 1e9; }
void SleepS(double s) { OrvPlat_SleepUntilNs(OrvPlat_MonotonicNs() + (uint64_t)(s * 1e9)); }

/* ---- The pages, as a main board sends them ------------------------------------------------- */

// Asks for an answer until the cluster reports the display state; false after timeoutS. One
// question every 20 ms: asked back to back, the questions and answers (each answer also shown in
// the frame-entry window) kept a core busy during the very power-on whose frames are measured.
bool WaitDisplayState(BusClient& bus, int state, double timeoutS)
{
    const double end = NowS() + timeoutS;
    while (NowS() < end) {
        bus.Send(0x0E, {});  // carries no signal; every frame is answered
        if (bus.DisplayState(100) == state) return true;
        SleepS(0.02);
    }
    return false;
}

// The driving page: D at 120 km/h, cruise, four lane lines, lane assist, six vehicles ahead.
void EnterDriving(BusClient& bus)
{
    bus.Send(0x02, {0x2E, 0xFE, 0xA5, 0x1A, 0x76, 0x00, 0x00, 0x64});
    bus.Send(0x08, {0x23, 0x23, 0x78, 0xDC, 0x02, 0x65, 0x00, 0x00});
    bus.Send(0x0D, {0x4A, 0x6E, 0x92, 0xB6, 0xFC, 0xFC, 0xF0, 0x01});
    bus.Send(0x09, {0x69, 0x84, 0x2E, 0x05, 0x78, 0x14, 0x54, 0x28});
    bus.Send(0x0A, {0x96, 0x0C, 0x9C, 0x37, 0x54, 0x46, 0x78, 0x41});
    bus.Send(0x00, {0x78, 0x50, 0x64, 0x7D, 0x01, 0x40, 0x09, 0x50});
}

// Every 100 ms of the window the vehicles ahead come closer and fall back (as a drive's ramps).
void AnimateDriving(BusClient& bus, int step)
{
    const int k = step % 40 < 20 ? step % 40 : 40 - step % 40;  // 0..20..0
    bus.Send(0x09, {0x69, 0x84, 0x2E, 0x05, 0x78, 0x4B - 2 * k, 0x54, 0x4B - k});
    bus.Send(0x0A, {0x9C, 0x4B - 3 * k, 0x9C, 0x4B - k, 0x54, 0x46, 0x78, 0x41});
}

void LeaveDriving(BusClient& bus)
{
    bus.Send(0x08, {0x00, 0x00, 0x78, 0xC8, 0x02, 0x65, 0x00, 0x00});
    bus.Send(0x09, {0x00, 0x00, 0x00, 0x00, 0xF1, 0x00, 0xF1, 0x00});
    bus.Send(0x0A, {0xF1, 0x00, 0xF1, 0x00, 0xF1, 0x00, 0xF1, 0x00});
    bus.Send(0x0D, {0x80, 0x80, 0x80, 0x80, 0x00, 0x00, 0x00, 0x00});
    bus.SendPowerOnP();
}

void EnterCharging(BusClient& bus)
{
    bus.Send(0x04, {0x04, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x5A});
    bus.Send(0x00, {0x00, 0x50, 0x00, 0x7D, 0x04, 0x40, 0x39, 0x00});
    bus.Send(0x01, {0, 0, 0, 0, 0, 0, 0, 0x40});
}

void PowerOff(BusClient& bus)
{
    bus.Send(0x01, {0, 0, 0, 0, 0, 0, 0, 0x04});
    bus.Send(0x00, {0x00, 0x50, 0x00, 0x7D, 0x04, 0x40, 0x05, 0x00});
}

void SpeedInD(BusClient& bus, int speed) { bus.Send(0x00, {speed, 0x50, 0x00, 0x7D, 0x01, 0x40, 0x09, 0x00}); }

/* ---- The render function, timed ------------------------------------------------------------ */

struct FrameSpan {
    uint64_t start, end;
    bool logoHold;  // the frame entered the power-on logo: it presents the logo and holds it
    RenderState state;  // the render state the frame was drawn in
    uint64_t cpuNs;     // CPU time of the render thread in the frame
    uint64_t procNs;    // CPU time of the process in the frame (llvmpipe's threads, which draw, too)
    bool fromLayers;    // the frame's present started a rectangle from the recorder's layer cache
};
std::mutex mBench_Lock;
std::vector<FrameSpan> mBench_Frames;  // guarded by mBench_Lock

uint64_t CpuNs(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return (uint64_t)t.tv_sec * 1000000000ull + (uint64_t)t.tv_nsec;
}

void* TimedRender(void* argv)
{
    const RenderState before = Render_GetState();
    const UInt32 presents = RenderRec_View()->presents;
    const uint64_t cpu0 = CpuNs(CLOCK_THREAD_CPUTIME_ID), proc0 = CpuNs(CLOCK_PROCESS_CPUTIME_ID);
    const uint64_t start = OrvPlat_MonotonicNs();
    Render(argv);
    const uint64_t end = OrvPlat_MonotonicNs();
    const uint64_t cpu = CpuNs(CLOCK_THREAD_CPUTIME_ID) - cpu0, proc = CpuNs(CLOCK_PROCESS_CPUTIME_ID) - proc0;
    const bool logoHold = before != POWER_ON_BMP_PLAYING && Render_GetState() == POWER_ON_BMP_PLAYING;
    const RenderRecView* rec = RenderRec_View();  // this frame's present, when it went through the recorder
    const bool fromLayers = rec->presents != presents && rec->fromLayers > 0;
    std::lock_guard<std::mutex> guard(mBench_Lock);
    mBench_Frames.push_back({start, end, logoHold, before, cpu, proc, fromLayers});
    return nullptr;
}

std::vector<FrameSpan> FramesBetween(uint64_t from, uint64_t to)
{
    std::lock_guard<std::mutex> guard(mBench_Lock);
    std::vector<FrameSpan> out;
    for (const FrameSpan& f : mBench_Frames)
        if (f.start >= from && f.end <= to) out.push_back(f);
    mBench_Frames.clear();
    return out;
}

double Quantile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, (size_t)(q * (double)v.size()))];
}

// Missed refreshes after frame i - 1: a gap between frame starts of k periods misses k - 1.
long MissedAfter(const std::vector<FrameSpan>& frames, size_t i, double period)
{
    return std::max(0L, std::lround((double)(frames[i].start - frames[i - 1].start) / period) - 1);
}

// The power-on's frames by phase: the logo fading out, then the self test's phases by the self
// test's own clock, which adds the frame times from the frame that ends the logo and draws the
// first self-test picture: at a frame's start it reads the time since the start of the frame
// before that one (to the tick's millisecond, while no frame takes over 100 ms), so that the frame
// in which a phase begins counts to that phase. Per phase: frames, CPU per frame (the process's, llvmpipe's drawing threads
// included, and the render thread's own), frame time p50 and max, the refreshes missed after
// its frames (the logo's designed hold left out), and the frames that started from the layer cache
// (bench_render_damage counts them offscreen; here they are the window's).
void PrintPowerOnPhases(const std::vector<FrameSpan>& frames, UInt32 fps)
{
    struct Phase {
        std::string name;
        int64_t untilMs;  // self-test time at which the phase ends
        std::vector<double> ms;
        double cpuMs = 0, procMs = 0;
        long missed = 0;
        int fromLayers = 0;
    };
    std::vector<Phase> phases = {{"logo fading out", -1, {}}};
    for (const SelfTestPhase& p : kSelfTestPhases) phases.push_back({std::string("self test: ") + p.name, p.untilMs, {}});
    phases.push_back({"page", INT64_MAX, {}});
    const size_t phaseNum = phases.size();
    uint64_t selfTestStart = 0;
    for (size_t i = 0; i < frames.size() && selfTestStart == 0; i++)
        if (frames[i].state == POWER_ON_STATE) selfTestStart = frames[i >= 2 ? i - 2 : i].start;
    std::vector<Phase*> of(frames.size(), nullptr);
    for (size_t i = 0; i < frames.size(); i++) {
        const FrameSpan& f = frames[i];
        if (f.logoHold) continue;
        Phase* ph = nullptr;
        if (f.state == POWER_ON_BMP_PLAYING) {
            ph = &phases[0];
        } else if (f.state == POWER_ON_STATE) {
            const int64_t t = (int64_t)((f.start - selfTestStart) / 1000000);
            for (size_t k = 1; k < phaseNum && ph == nullptr; k++)
                if (t <= phases[k].untilMs) ph = &phases[k];
        }
        if (ph == nullptr) continue;
        of[i] = ph;
        ph->ms.push_back((double)(f.end - f.start) / 1e6);
        ph->cpuMs += (double)f.cpuNs / 1e6;
        ph->procMs += (double)f.procNs / 1e6;
        ph->fromLayers += f.fromLayers;
    }
    for (size_t i = 1; fps && i < frames.size(); i++)
        if (of[i - 1] != nullptr) of[i - 1]->missed += MissedAfter(frames, i, 1e9 / fps);
    for (const Phase& ph : phases) {
        if (ph.ms.empty()) continue;
        const double n = (double)ph.ms.size();
        fprintf(mOut, "    %-38s %4zu frames, CPU/frame %5.1f ms (render thread %4.1f), p50 %5.2f ms, max %6.2f ms, missed %ld, "
                "%d from the layer cache\n",
                ph.name.c_str(), ph.ms.size(), ph.procMs / n, ph.cpuMs / n, Quantile(ph.ms, 0.5),
                *std::max_element(ph.ms.begin(), ph.ms.end()), ph.missed, ph.fromLayers);
    }
}

// One row of the table: CPU, frames and their times over the window [fromNs, toNs]; the logo's
// designed hold, when the window has it, on a line of its own below, and with phases the frames
// of a power-on by phase.
void PrintRow(const char* page, double cpuS, uint64_t fromNs, uint64_t toNs, UInt32 fps, bool phases = false)
{
    const std::vector<FrameSpan> frames = FramesBetween(fromNs, toNs);
    const double wall = (double)(toNs - fromNs) / 1e9;
    std::vector<double> ms;
    double holdMs = -1;
    for (const FrameSpan& f : frames) {
        const double t = (double)(f.end - f.start) / 1e6;
        if (f.logoHold) holdMs = t;
        else ms.push_back(t);
    }
    long missed = 0, holdMissed = 0;
    const double period = fps ? 1e9 / fps : 0;
    for (size_t i = 1; fps && i < frames.size(); i++)
        (frames[i - 1].logoHold ? holdMissed : missed) += MissedAfter(frames, i, period);
    char missedText[48] = "-";
    if (fps) snprintf(missedText, sizeof missedText, "%ld of %zu", missed, frames.size());
    fprintf(mOut, "  %-46s %6.1f %% %8.1f %8.2f %7.2f %7.2f  %s\n", page, 100.0 * cpuS / wall, (double)frames.size() / wall,
           Quantile(ms, 0.5), Quantile(ms, 0.99), ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()),
           missedText);
    if (holdMs >= 0) {
        fprintf(mOut, "  %-46s designed logo pause: the frame presenting the logo took %.1f ms", "", holdMs);
        if (fps) fprintf(mOut, " and held %ld refreshes", holdMissed);
        fprintf(mOut, "; left out of the row above\n");
    }
    if (phases) PrintPowerOnPhases(frames, fps);
}

// Process CPU seconds and the window's ends while fn runs for seconds (fn(step) every 100 ms).
template <typename F>
void MeasurePage(const char* page, double seconds, UInt32 fps, F perStep)
{
    const double cpu0 = ProcCpuSeconds(getpid());
    const uint64_t from = OrvPlat_MonotonicNs();
    for (int step = 0; (double)(OrvPlat_MonotonicNs() - from) / 1e9 < seconds; step++) {
        perStep(step);
        SleepS(0.1);
    }
    const uint64_t to = OrvPlat_MonotonicNs();
    PrintRow(page, ProcCpuSeconds(getpid()) - cpu0, from, to, fps);
}

/* ---- Input to pixel ------------------------------------------------------------------------ */

// The speed digits and the invalid-speed picture, centred at the top of the page.
const int kSpeedRect[4] = {760, 80, 400, 200};

std::vector<unsigned char> SpeedPixels(unsigned long window)
{
    return XDrv_CaptureRaw(window, kSpeedRect[0], kSpeedRect[1], kSpeedRect[2], kSpeedRect[3]);
}

// Speed changes alternate between a value and 255 (the invalid speed): both show at once, without
// the smoothing a change between two speeds has. Each change waits a random 30..80 ms after the
// last one was seen, so that it falls anywhere within a frame.
void MeasureLatency(BusClient& bus, unsigned long window, int changes)
{
    std::vector<double> ms;
    int lost = 0;
    srand(7);
    for (int i = 0; i < changes; i++) {
        SleepS(0.03 + (rand() % 50) / 1000.0);
        const std::vector<unsigned char> before = SpeedPixels(window);
        const int speed = i % 2 == 0 ? 255 : 40 + (i * 7) % 100;
        const uint64_t sent = OrvPlat_MonotonicNs();
        SpeedInD(bus, speed);
        bool seen = false;
        while (!seen && OrvPlat_MonotonicNs() - sent < 500000000u) {
            seen = SpeedPixels(window) != before;
            if (!seen) SleepS(0.0005);
        }
        if (seen) ms.push_back((double)(OrvPlat_MonotonicNs() - sent) / 1e6);
        else lost++;
        bus.DisplayState(0);  // drop the answers
    }
    fprintf(mOut, "  input to pixel, %d Speed changes in D (datagram -> speed digits changed on the X server): "
           "p50 %.1f ms, p90 %.1f ms, p99 %.1f ms, max %.1f ms%s\n",
           changes, Quantile(ms, 0.5), Quantile(ms, 0.9), Quantile(ms, 0.99),
           ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()), lost ? " (some never seen)" : "");
    if (lost) fprintf(mOut, "  %d changes not seen within 500 ms\n", lost);
}

/* ---- Part 2: the tasks in this process ----------------------------------------------------- */

void InProcess(const Options& o, const char* argv0)
{
    OrvPlat_Instance* instance = OrvPlat_InitProcess(argv0);
    globHInstance = instance;
    const int port = LoopbackFreeUdpPort();
    setenv("CLUSTER_MB_ADDR", ("[::1]:" + std::to_string(port)).c_str(), 1);
    setenv("CLUSTER_HU_ADDR", "[::1]:0", 1);  // any free port
    OrvPlat_StartNetworkBringUp("::1", &globIpv6_NetworkInstalled);
    const UInt32 fps = OrvFrameCap_FromEnv().fps;

    AppTasks_Start(TimedRender, CleanUpRender);

    BusClient bus(port);
    const unsigned long window = XDrv_FindWindow("Render", 20000);
    const bool on = bus.PowerOnPAndWait(60000);
    if (fps) fprintf(mOut, "the tasks in this process, paced at %u frames per second:\n", (unsigned)fps);
    else fprintf(mOut, "the tasks in this process, unpaced (CLUSTER_FPS_CAP=0):\n");
    if (window == 0 || !on) {
        fprintf(mOut, "  the cluster did not come up (window %lu, page %s)\n", window, on ? "on" : "not on");
    } else {
        fprintf(mOut, "  %-46s %8s %8s %8s %7s %7s  %s\n", "page", "CPU/s", "frames/s", "p50 ms", "p99 ms", "max ms",
               "missed refreshes");
        SleepS(1.5);
        MeasurePage("P page at rest", o.seconds, fps, [](int) {});
        EnterDriving(bus);
        SleepS(1.5);
        MeasurePage("driving, assistance scene animating", o.seconds, fps, [&](int s) { AnimateDriving(bus, s); });
        LeaveDriving(bus);
        EnterCharging(bus);
        SleepS(2.0);
        MeasurePage("charging page", o.seconds, fps, [](int) {});
        PowerOff(bus);
        WaitDisplayState(bus, HMI_DSP_OFF, 30);
        SleepS(2.0);
        {
            const double cpu0 = ProcCpuSeconds(getpid());
            const uint64_t from = OrvPlat_MonotonicNs();
            bus.SendPowerOnP();
            WaitDisplayState(bus, HMI_DSP_ON, 60);
            PrintRow("later power-on: logo and self test", ProcCpuSeconds(getpid()) - cpu0, from,
                     OrvPlat_MonotonicNs(), fps, true);
        }
        SpeedInD(bus, 88);
        SleepS(1.5);
        MeasureLatency(bus, window, o.changes);
    }
    OrvShared_Store(globAppQuit, 1);
    AppTasks_Stop();
}

/* ---- Parts 1 and 3: child processes -------------------------------------------------------- */

// Starts args[0]; its standard output is outFd when given, else this process's (/dev/null).
pid_t Spawn(const std::vector<std::string>& args, int outFd = -1)
{
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

void AsTheReadmeStartsIt(const Options& o)
{
    const std::string path = o.cluster;
    const int port = LoopbackFreeUdpPort();
    setenv("CLUSTER_MB_ADDR", ("[::1]:" + std::to_string(port)).c_str(), 1);
    setenv("CLUSTER_HU_ADDR", "[::1]:0", 1);
    const pid_t pid = Spawn({path});
    unsetenv("CLUSTER_MB_ADDR");
    unsetenv("CLUSTER_HU_ADDR");
    BusClient bus(port);
    const bool on = pid > 0 && bus.PowerOnPAndWait(60000);
    if (on) {
        SleepS(1.5);
        const auto before = ProcThreadsCpu(pid);
        const double cpu0 = ProcCpuSeconds(pid), t0 = NowS();
        SleepS(o.seconds);
        const double cpu = ProcCpuSeconds(pid) - cpu0, wall = NowS() - t0;
        fprintf(mOut, "%s as the README starts it, at rest on the P page: process CPU %.1f %% of one core over %.0f s\n",
               o.cluster.c_str(), 100.0 * cpu / wall, wall);
        for (const auto& t : ProcThreadsCpuSince(pid, before))
            if (t.second.seconds > 0)
                fprintf(mOut, "  thread %d (%s): %.1f %%\n", t.first, t.second.name.c_str(),
                        100.0 * t.second.seconds / wall);
    } else {
        fprintf(mOut, "%s did not come up\n", o.cluster.c_str());
    }
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

void Unpaced(const Options& o, const char* self)
{
    const std::string path = self;
    setenv("CLUSTER_FPS_CAP", "0", 1);
    fflush(mOut);
    const pid_t pid = Spawn({path, "--child", "--seconds", std::to_string(o.seconds), "--changes", std::to_string(o.changes),
                             "--cluster", o.cluster}, fileno(mOut));
    unsetenv("CLUSTER_FPS_CAP");
    if (pid > 0) waitpid(pid, nullptr, 0);
}

// Keeps the benchmark's figures on standard output and sends the console of the cluster running
// in this process (loading lines, state changes) to /dev/null.
void QuietConsole()
{
    fflush(stdout);
    const int keep = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (keep < 0 || null < 0) return;
    mOut = fdopen(keep, "w");
    setvbuf(mOut, nullptr, _IOLBF, 0);
    dup2(null, 1);
    close(null);
}

// -1 to go on, else the exit status (help, version, usage error).
int ParseArgs(int argc, char** argv, Options* o)
{
    enum { OPT_SECONDS = 0x200, OPT_CHANGES, OPT_CLUSTER, OPT_CHILD };
    static const struct option longOptions[] = {{"seconds", required_argument, nullptr, OPT_SECONDS},
                                                {"changes", required_argument, nullptr, OPT_CHANGES},
                                                {"cluster", required_argument, nullptr, OPT_CLUSTER},
                                                {"child", no_argument, nullptr, OPT_CHILD},
                                                ORV_CLI_STD_OPTIONS,
                                                {nullptr, 0, nullptr, 0}};
    int c;
    while ((c = getopt_long(argc, argv, ":h", longOptions, nullptr)) != -1) {
        long n = 0;
        switch (c) {
        case OPT_SECONDS:
            if (!OrvCli_ParseLong(optarg, 1, 3600, &o->seconds))
                return OrvCli_Fail(&kProgram, "--seconds takes 1..3600, not '%s'", optarg);
            break;
        case OPT_CHANGES:
            if (!OrvCli_ParseLong(optarg, 1, 100000, &n))
                return OrvCli_Fail(&kProgram, "--changes takes 1..100000, not '%s'", optarg);
            o->changes = (int)n;
            break;
        case OPT_CLUSTER: o->cluster = optarg; break;
        case OPT_CHILD: o->child = true; break;
        default: return OrvCli_Common(&kProgram, c, argv);
        }
    }
    if (optind < argc) return OrvCli_Fail(&kProgram, "takes no arguments ('%s')", argv[optind]);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    const int status = ParseArgs(argc, argv, &o);
    if (status >= 0) return status;
    // Paths before the working directory moves to this program's folder (OrvPlat_InitProcess).
    char self[PATH_MAX], cluster[PATH_MAX];
    if (realpath(argv[0], self) == nullptr) return 1;
    if (o.cluster.empty()) o.cluster = std::string(self).substr(0, std::string(self).rfind('/')) + "/cluster";
    if (realpath(o.cluster.c_str(), cluster) == nullptr) {
        fprintf(stderr, "bench_pace: no program %s\n", o.cluster.c_str());
        return 1;
    }
    o.cluster = cluster;
    QuietConsole();
    if (!o.child) AsTheReadmeStartsIt(o);
    InProcess(o, self);
    if (!o.child) Unpaced(o, self);
    return 0;
}
