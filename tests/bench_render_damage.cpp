// Benchmark of damage-limited redraw on this machine (software Mesa under Xvfb, 1920 x 720
// framebuffer object): milliseconds per frame of the steady driving page, with only the speed and
// the clock changing, and of the same page standing still, with recording on and off, and the share
// of the screen redrawn. Prints figures; asserts nothing.
//   bench_render_damage [FRAMES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "OrvRender/Render.h"
#include "OrvRender/RenderRecord.h"
#include "Snapshot.h"
#include "lib/OrvCli.h"
#include "support/BenchScript.h"
#include "support/RenderTestGl.h"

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
    "standing still, with damage-limited redraw on and off, and the share of the screen redrawn.\n"
    "Prints figures.\n"
    "\n"
    "  FRAMES      frames per figure, 1..100000 (default 120)\n"
    "  -h, --help  this text\n"
    "  --version   the program's version\n",
};

// -1 to go on, else the exit status (help, version, usage error).
int ParseArgs(int argc, char** argv, long* frames)
{
    static const struct option longOptions[] = {ORV_CLI_STD_OPTIONS, {nullptr, 0, nullptr, 0}};
    const int c = getopt_long(argc, argv, ":h", longOptions, nullptr);
    if (c != -1) return OrvCli_Common(&kProgram, c, argv);
    if (optind < argc && !OrvCli_ParseLong(argv[optind], 1, 100000, frames))
        return OrvCli_Fail(&kProgram, "FRAMES takes 1..100000, not '%s'", argv[optind]);
    if (argc - optind > 1) return OrvCli_Fail(&kProgram, "one FRAMES, not '%s' too", argv[optind + 1]);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    long framesArg = 120;
    const int status = ParseArgs(argc, argv, &framesArg);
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
    CleanUpRender(nullptr);
    RenderTestGl_Close();
    return 0;
}
