// Benchmark of the picture sequences on this machine (software Mesa under Xvfb, 1920 x 720
// framebuffer object): the frame times of the self test, the charging light, the voice assistant
// and the face enrolment while each is first shown after its pictures were released, beside the
// same screens shown with their pictures kept. Frames are paced as the display loop paces them, one
// every 16.67 ms of wall time, each stepping the driven time by 16 or 17 ms, so that the sequence
// worker has the time between frames that it has in the program. Per showing: wall time of the
// frames and how many took longer than a refresh; the render thread's own CPU time per frame (on a
// shared machine the figure that waits do not inflate; llvmpipe's rasterizer threads count there
// only with LP_NUM_THREADS=0, which draws on the render thread); and of the pictures loaded, how
// many were decoded on the render thread and how many it waited for while the worker decoded them;
// the resident memory once the screen went.
// Then what one picture of each sequence costs to decode, to make into a new texture, and to upload
// into a texture of its size that exists already. Prints figures; asserts nothing.
//   bench_sequence_decode
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "OrvRender/Render.h"
#include "OrvRender/RenderSeq.h"
#include "OrvRender/RenderTune.h"
#include "OrvRender/RenderUtils.h"
#include "OrvRender/Res_Png.h"
#include "Snapshot.h"
#include "support/BenchScript.h"
#include "support/ProcMemory.h"
#include "support/RenderTestGl.h"

using Clock = std::chrono::steady_clock;

// A sequence's screen: how it comes (the lines before the measured frames), how long it is
// measured, how it goes (its pictures are released when it stops drawing), and its pictures.
struct Sequence {
    const char* name;
    std::vector<std::string> show;
    int ms;
    std::vector<std::string> hide;
    Int32 first, last;
};

static const char* const kVoice = R"(json notification {"enable": "1", "msgtype": "1", "notify": {"MsgIndex": "1", "CDUrecording": ")";

static const std::vector<Sequence>& Sequences()
{
    static const std::vector<Sequence> list = {
        // Power off, then on: the logo, then the whole self test (3.6 s).
        {"self test", {"set WorkMode OFF", "wait 500", "set WorkMode ON", "frames 2"}, 4800, {"wait 500"},
         PNG_check_000, PNG_check_092},
        {"charging", {"set Indicator[7] 0x44 ChargingState CHARGING"}, 3000,
         {"set Indicator[7] 0x04 ChargingState DISCONNECTED", "wait 500"}, PNG_Charge_Charging_000,
         PNG_Charge_Charging_043},
        // The figure leaves backwards through its 40 pictures (2 s) before its screen goes and
        // gives them back.
        {"voice", {std::string(kVoice) + "5\"}}"}, 4000,
         {R"(json notification {"enable": "0", "msgtype": "1", "notify": {"MsgIndex": "1"}})", "wait 2500"},
         PNG_VAI_in_000, PNG_VAI_speaking_039},
        {"face", {"set FaceRecognitionstate FRONT"}, 6000, {"set FaceRecognitionstate NULL", "wait 1500"},
         PNG_sampling_000, PNG_sampling_269},
    };
    return list;
}

struct FrameFigures {
    int frames = 0, missed = 0, cpuMissed = 0;
    double p50 = 0, p99 = 0, max = 0;
    double cpuP50 = 0, cpuP99 = 0, cpuMax = 0;
    UInt32 loads = 0, onRenderThread = 0, waited = 0;
};

static double ThreadCpuMs(void)
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

// Sorts v and fills its median, 99th percentile and maximum; returns how many exceed a refresh.
static int Spread(std::vector<double>& v, double* p50, double* p99, double* max)
{
    std::sort(v.begin(), v.end());
    *p50 = v[v.size() / 2];
    *p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    *max = v.back();
    return (int)std::count_if(v.begin(), v.end(), [](double x) { return x > 1000.0 / 60.0; });
}

// Renders ms of driven time at 60 frames per second, one frame every refresh of wall time, timing each.
static FrameFigures MeasureFrames(int ms)
{
    const std::chrono::duration<double, std::milli> period(1000.0 / 60.0);
    const RenderSeqView seq0 = RenderSeq_View();
    std::vector<double> wall, cpu;
    const Clock::time_point start = Clock::now();
    for (int elapsed = 0, i = 0; elapsed < ms; elapsed += 16, i++) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(period * i));
        const Clock::time_point a = Clock::now();
        const double c = ThreadCpuMs();
        BenchScript_Run("frames 1");
        cpu.push_back(ThreadCpuMs() - c);
        wall.push_back(BenchScript_Ms(a, Clock::now()));
    }
    const RenderSeqView seq1 = RenderSeq_View();
    FrameFigures f;
    f.frames = (int)wall.size();
    f.missed = Spread(wall, &f.p50, &f.p99, &f.max);
    f.cpuMissed = Spread(cpu, &f.cpuP50, &f.cpuP99, &f.cpuMax);
    f.loads = seq1.asked - seq0.asked;
    f.onRenderThread = f.loads - (seq1.taken - seq0.taken);
    f.waited = seq1.waited - seq0.waited;
    return f;
}

// One showing of the sequence's screen, measured, then its end.
static FrameFigures Showing(const Sequence& s)
{
    BenchScript_RunAll(s.show);
    FrameFigures f = MeasureFrames(s.ms);
    BenchScript_RunAll(s.hide);
    return f;
}

static void PrintFrames(const char* what, const FrameFigures& f)
{
    printf("  %-30s %4d frames  wall p50 %6.2f  p99 %6.2f  max %7.2f ms, over a refresh: %d\n", what, f.frames,
           f.p50, f.p99, f.max, f.missed);
    printf("  %-30s render-thread CPU p50 %6.2f  p99 %6.2f  max %7.2f ms, over a refresh: %d\n", "", f.cpuP50,
           f.cpuP99, f.cpuMax, f.cpuMissed);
    printf("  %-30s pictures loaded %u: decoded on the render thread %u, waited for the worker %u\n", "", f.loads,
           f.onRenderThread, f.waited);
}

// Milliseconds of an upload of img into the bound texture, finished: a new texture when sub is
// false, else into the texture of the same size that exists already.
static double UploadMs(const Image& img, bool sub)
{
    const Clock::time_point a = Clock::now();
    if (sub)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, img.w, img.h, img.fmt, GL_UNSIGNED_BYTE, img.dat);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, img.fmt, img.w, img.h, 0, img.fmt, GL_UNSIGNED_BYTE, img.dat);
    glFinish();
    return BenchScript_Ms(a, Clock::now());
}

// Decoding every picture of the sequence from its file, then making its texture, then uploading
// it again into that texture, one by one.
static void PrintDecodeCosts(const Sequence& s)
{
    double decodeSum = 0, decodeMax = 0, texSum = 0, texMax = 0, subSum = 0, subMax = 0;
    int n = 0;
    for (Int32 id = s.first; id <= s.last; id++) {
        Image img = {};
        Clock::time_point a = Clock::now();
        if (!LoadPngFile(pngFilePath[id], &img)) continue;
        const double decode = BenchScript_Ms(a, Clock::now());
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        const double made = UploadMs(img, false), again = UploadMs(img, true);
        glDeleteTextures(1, &tex);
        free(img.dat);
        decodeSum += decode;
        texSum += made;
        subSum += again;
        decodeMax = std::max(decodeMax, decode);
        texMax = std::max(texMax, made);
        subMax = std::max(subMax, again);
        n++;
    }
    if (n == 0) return;
    printf("  one picture of %d: decode %.2f ms (max %.2f), new texture %.2f ms (max %.2f), into its texture "
           "again %.2f ms (max %.2f)\n",
           n, decodeSum / n, decodeMax, texSum / n, texMax, subSum / n, subMax);
}

int main(int argc, char** argv)
{
    (void)argc;
    if (!RenderTestGl_OpenBesideRes(argv[0])) return 1;
    Snapshot_Begin();
    // On in P past the first logo and self test, READY lit, every sequence shown once.
    if (!BenchScript_RunAll(
            {"frame 02 2E FE 05 1A 76 00 00 00", "frame 00 00 50 00 7D 04 40 09 00", "set Indicator[7] 0x04", "wait 6000"}))
        return 1;
    for (const Sequence& s : Sequences()) Showing(s);

    printf("picture sequences paced at 60 frames per second (a refresh: 16.67 ms), frame times on this machine\n");
    for (const Sequence& s : Sequences()) {
        printf("%s\n", s.name);
        RenderTune_Set(RENDER_TUNE_RELEASE_HIDDEN, 1);
        Showing(s);  // releases the pictures as the screen goes
        PrintFrames("first showing after a release", Showing(s));
        printf("  %-30s resident memory once it went: VmRSS %ld MB, RssAnon %ld MB\n", "", ProcMemoryKiB("VmRSS") / 1024,
               ProcMemoryKiB("RssAnon") / 1024);
        RenderTune_Set(RENDER_TUNE_RELEASE_HIDDEN, 0);
        Showing(s);
        PrintFrames("showing with its pictures kept", Showing(s));
        RenderTune_Set(RENDER_TUNE_RELEASE_HIDDEN, 1);
        PrintDecodeCosts(s);
    }
    printf("resident memory at the end: VmRSS %ld MB, RssAnon %ld MB\n", ProcMemoryKiB("VmRSS") / 1024,
           ProcMemoryKiB("RssAnon") / 1024);
    CleanUpRender(nullptr);
    RenderTestGl_Close();
    return 0;
}
