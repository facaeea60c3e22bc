// Benchmark of damage-limited redraw on this machine (software Mesa under Xvfb, 1920 x 720
// framebuffer object): milliseconds per frame of the steady driving page, with only the speed and
// the clock changing, and of the same page standing still, with recording on and off, and the share
// of the screen redrawn; then a later power-on's self test at 60 frames per second, by phase:
// milliseconds per frame (mean and max, and the process's CPU time per frame) and the share of the screen redrawn, recording on and off.
// Prints figures; asserts nothing.
//   bench_render_damage [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "OrvRender/Render.h"
#include "Protocol/MainBoard_IIC_App.h"
#include "OrvRender/RenderRecord.h"
#include "Snapshot.h"
#include "lib/OrvCli.h"
#include "support/BenchScript.h"
#include "support/RenderTestGl.h"
#include "support/SelfTestPhases.h"

using Clock = std::chrono::steady_clock;

struct Figures {
    double ms;
    double damagedShare;  // mean share of the screen redrawn per frame
};

// frames frames of the page, the speed stepping every frame when moving.
static Figures Measure(bool damage, bool moving, int frames)
{
    RenderRec_SetEnabled(damage ? 1 : 0);
    BenchScript_Run("frames 3");  // the first frame after a switch redraws everything
    double share = 0;
    Clock::time_point a = Clock::now();
    for (int i = 0; i < frames; i++) {
        if (moving) BenchScript_Run("set Speed " + std::to_string(100 + i % 30));
        BenchScript_Run("frames 1");
        const RenderRecView* v = RenderRec_View();
        share += (double)v->damage.w * v->damage.h / (1920.0 * 720.0);
    }
    const double ms = BenchScript_Ms(a, Clock::now()) / frames;
    return {ms, damage ? share / frames : 1.0};
}

namespace {

const OrvCliProgram kProgram = {
    "bench_render_damage",
    "usage: bench_render_damage [FRAMES]\n",
    "\n"
    "Frame time of the steady driving page (under X, offscreen), the speed and the clock changing and\n"
    "standing still, with damage-limited redraw on and off, and the share of the screen redrawn; then a\n"
    "later power-on's self test phase by phase. Prints figures.\n"
    "\n"
    "  FRAMES      frames per figure, 1..100000 (default 120)\n"
    "  -h, --help  this text\n"
    "  --version   the program's version\n",
};

}  // namespace

// CPU time of the process (llvmpipe's threads included) in milliseconds.
static double ProcessCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

// Frames until pred holds (at most limit); false when it never did.
static bool FramesUntil(const std::function<bool()>& pred, int limit)
{
    for (int i = 0; i < limit && !pred(); i++) BenchScript_Run("frames 1");
    return pred();
}

// A later power-on in P from the power-off page; the self test's frames timed by phase.
static void MeasureSelfTest(bool damage)
{
    struct Phase {
        const char* name;
        int64_t untilMs;  // self-test time at which the phase ends
        int frames = 0;
        double ms = 0, maxMs = 0, cpuMs = 0, share = 0;
        int fromLayers = 0;  // frames that started a rectangle from the layer cache
    };
    std::vector<Phase> phases;
    for (const SelfTestPhase& p : kSelfTestPhases) phases.push_back({p.name, p.untilMs});
    RenderRec_SetEnabled(damage ? 1 : 0);
    BenchScript_RunAll({"frame 00 00 50 00 7D 04 40 05 00"});
    if (!FramesUntil([] { return Render_GetState() == POWER_OFF_STATE; }, 300)) return;
    BenchScript_RunAll({"frames 2", "frame 00 00 50 00 7D 04 40 09 00"});
    if (!FramesUntil([] { return Render_GetState() == POWER_ON_STATE; }, 300)) return;
    // The self test's clock is the renderer's frame time: the driven tick at 60 frames per second.
    UInt32 t = 0;
    for (Phase& ph : phases)
        while (t < ph.untilMs && HmiDspState != HMI_DSP_ON) {
            const Clock::time_point a = Clock::now();
            const double cpu0 = ProcessCpuMs();
            BenchScript_Run("frames 1");
            const double ms = BenchScript_Ms(a, Clock::now());
            ph.cpuMs += ProcessCpuMs() - cpu0;
            t += (UInt32)mFrameTimeMs;
            const RenderRecView* v = RenderRec_View();
            ph.frames++;
            ph.fromLayers += damage && v->fromLayers > 0;
            ph.ms += ms;
            ph.maxMs = std::max(ph.maxMs, ms);
            ph.share += damage ? (double)v->damage.w * v->damage.h / (1920.0 * 720.0) : 1.0;
        }
    for (const Phase& ph : phases)
        if (ph.frames > 0)
            printf("self test, %-26s %s: %3d frames, %6.2f ms/frame (CPU %6.2f ms), max %6.2f ms, %5.1f %% of the "
                   "screen redrawn, %d frames from the layer cache\n",
                   ph.name, damage ? "recording on " : "recording off", ph.frames, ph.ms / ph.frames,
                   ph.cpuMs / ph.frames, ph.maxMs, 100.0 * ph.share / ph.frames, ph.fromLayers);
}

int main(int argc, char** argv)
{
    long framesArg = 120;
    const int status = OrvCli_ParseOneNumber(&kProgram, argc, argv, "FRAMES", 1, 100000, &framesArg);
    if (status >= 0) return status;
    const int frames = (int)framesArg;
    if (!RenderTestGl_OpenBesideRes(argv[0])) return 1;
    Snapshot_Begin();
    if (!BenchScript_RunAll({"frame 02 2E FE 05 1A 76 00 00 00", "frame 00 00 50 00 7D 04 40 09 00", "wait 5500",
                             "frame 00 78 50 64 7D 01 40 09 50", "frame 01 FF FF FF FF F7 FF FF 9F", "wait 1000"}))
        return 1;
    for (bool moving : {true, false}) {
        const Figures on = Measure(true, moving, frames), off = Measure(false, moving, frames);
        printf("driving page, %s, %d frames: %.2f ms/frame with damage-limited redraw (%.1f %% of the screen "
               "redrawn), %.2f ms/frame drawing every frame whole\n",
               moving ? "speed and clock changing" : "standing still", frames, on.ms, on.damagedShare * 100.0, off.ms);
    }
    for (bool damage : {true, false}) MeasureSelfTest(damage);
    CleanUpRender(nullptr);
    RenderTestGl_Close();
    return 0;
}
