// Benchmark of the picture sequences on this machine (software Mesa under Xvfb, 1920 x 720
// framebuffer object): the frame times of the self test, the charging light, the voice assistant
// and the face enrolment while each is first shown after its pictures were released, beside the
// same screens shown with their pictures kept, at 60 frames per second of driven time; how many
// frames took longer than a refresh (16.7 ms); and what one picture of each sequence costs to
// decode and to make into a texture. Prints figures; asserts nothing.
//   bench_sequence_decode
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "OrvRender/Render.h"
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
        {"voice", {std::string(kVoice) + "5\"}}"}, 4000,
         {R"(json notification {"enable": "0", "msgtype": "1", "notify": {"MsgIndex": "1"}})", "wait 1500"},
         PNG_VAI_in_000, PNG_VAI_speaking_039},
        {"face", {"set FaceRecognitionstate FRONT"}, 6000, {"set FaceRecognitionstate NULL", "wait 1500"},
         PNG_sampling_000, PNG_sampling_269},
    };
    return list;
}

struct FrameFigures {
    int frames = 0, missed = 0;
    double p50 = 0, p99 = 0, max = 0;
};

// Renders ms of driven time at 60 frames per second, one frame at a time, timing each.
static FrameFigures MeasureFrames(int ms)
{
    std::vector<double> t;
    for (int elapsed = 0; elapsed < ms; elapsed += 16) {
        Clock::time_point a = Clock::now();
        BenchScript_Run("frames 1");
        t.push_back(BenchScript_Ms(a, Clock::now()));
    }
    std::sort(t.begin(), t.end());
    FrameFigures f;
    f.frames = (int)t.size();
    f.missed = (int)std::count_if(t.begin(), t.end(), [](double v) { return v > 1000.0 / 60.0; });
    f.p50 = t[t.size() / 2];
    f.p99 = t[std::min(t.size() - 1, t.size() * 99 / 100)];
    f.max = t.back();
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
    printf("  %-34s %5d frames  p50 %6.2f  p99 %6.2f  max %6.2f ms  over a refresh: %d\n", what, f.frames, f.p50,
           f.p99, f.max, f.missed);
}

// Decoding every picture of the sequence from its file, then making its texture, one by one.
static void PrintDecodeCosts(const Sequence& s)
{
    double decodeSum = 0, decodeMax = 0, texSum = 0, texMax = 0;
    int n = 0;
    for (Int32 id = s.first; id <= s.last; id++) {
        Image img = {};
        Clock::time_point a = Clock::now();
        if (!LoadPngFile(pngFilePath[id], &img)) continue;
        Clock::time_point b = Clock::now();
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, img.fmt, img.w, img.h, 0, img.fmt, GL_UNSIGNED_BYTE, img.dat);
        glFinish();
        Clock::time_point c = Clock::now();
        glDeleteTextures(1, &tex);
        free(img.dat);
        decodeSum += BenchScript_Ms(a, b);
        texSum += BenchScript_Ms(b, c);
        decodeMax = std::max(decodeMax, BenchScript_Ms(a, b));
        texMax = std::max(texMax, BenchScript_Ms(b, c));
        n++;
    }
    if (n == 0) return;
    printf("  one picture of %d: decode %.2f ms (max %.2f), texture %.2f ms (max %.2f)\n", n, decodeSum / n,
           decodeMax, texSum / n, texMax);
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

    printf("picture sequences at 60 frames per second (a refresh: 16.67 ms), frame times on this machine\n");
    for (const Sequence& s : Sequences()) {
        printf("%s\n", s.name);
        RenderTune_Set(RENDER_TUNE_RELEASE_HIDDEN, 1);
        Showing(s);  // releases the pictures as the screen goes
        PrintFrames("first showing after a release", Showing(s));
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
