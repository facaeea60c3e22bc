// The render loop's pace on a fake clock: when each next frame may start, how the rhythm is kept,
// a missed deadline given up, the unpaced switch, and what CLUSTER_FPS_CAP turns into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "lib/OrvFrameCap.h"
#include "support/StdoutCapture.h"

namespace {

const uint64_t kMs = 1000000u;  // nanoseconds

struct PaceCase {
    const char* what;
    UInt32 fps;
    std::vector<uint64_t> drawUs;   // how long each frame draws, from its start
    std::vector<uint64_t> sleepUs;  // how long the loop then sleeps before the next frame
};

TEST(FramePace, SleepsUntilTheNextFramesStart)
{
    const PaceCase cases[] = {
        {"unpaced never sleeps", 0, {5000, 5000, 5000}, {0, 0, 0}},
        {"60 frames/s: the rest of 16.667 ms", 60, {1000, 3000, 12000, 16000}, {16666, 13666, 4666, 666}},
        {"50 frames/s", 50, {5000, 3000, 12000, 20000}, {20000, 17000, 8000, 0}},
        {"a late frame starts a new rhythm, no catching up", 50, {5000, 45000, 4000, 4000}, {20000, 0, 16000, 16000}},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        OrvFrameCap cap = OrvFrameCap_Make(c.fps);
        uint64_t now = 5000 * kMs;
        for (size_t i = 0; i < c.drawUs.size(); i++) {
            now += c.drawUs[i] * 1000u;
            const uint64_t next = OrvFrameCap_NextFrameNs(&cap, now);
            ASSERT_GE(next, now) << "frame " << i;
            EXPECT_NEAR((double)(next - now) / 1000.0, (double)c.sleepUs[i], 1.0) << "frame " << i;
            now = next;
        }
    }
}

// Over many frames of any drawing time below the share, frames start on the pace's rhythm: 600
// frames at 60 frames/s take 10 s, not 600 rounded shares.
TEST(FramePace, KeepsTheRateOverManyFrames)
{
    for (UInt32 fps : {24u, 30u, 60u, 144u}) {
        OrvFrameCap cap = OrvFrameCap_Make(fps);
        uint64_t now = 5000 * kMs;
        now = OrvFrameCap_NextFrameNs(&cap, now);
        const uint64_t start = now;
        for (int i = 0; i < 600; i++) now = OrvFrameCap_NextFrameNs(&cap, now + (1 + (uint64_t)i % 3) * kMs);
        EXPECT_NEAR((double)(now - start) / kMs, 600.0 * 1000.0 / fps, 0.01) << fps << " frames/s";
    }
}

// A swap that waits for the display returns after the deadline: the next frame starts at once,
// the rhythm taken up from there, one frame per refresh.
TEST(FramePace, ASwapThatWaitsForTheDisplayLeadsTheRhythm)
{
    const double refreshMs = 1000.0 / 59.9;  // a display slightly slower than the pace
    OrvFrameCap cap = OrvFrameCap_Make(60);
    uint64_t now = 0;
    int frames = 0;
    const uint64_t end = 20000 * kMs;
    while (now < end) {
        now += 3 * kMs;  // drawing
        const double refresh = refreshMs * kMs;
        now = (uint64_t)((double)(now / (uint64_t)refresh + 1) * refresh);  // the swap waits for the next refresh
        now = OrvFrameCap_NextFrameNs(&cap, now);
        frames++;
    }
    EXPECT_NEAR(frames, 20 * 59.9, 20 * 59.9 * 0.01) << "one frame per refresh";
}

TEST(FramePace, EnvironmentVariable)
{
    struct EnvCase {
        const char* value;  // nullptr: unset
        UInt32 fps;
        Int32 swapInterval;
        const char* line;   // printed line, "" for none
    } cases[] = {
        {nullptr, 60, 1, ""},
        {"", 60, 1, ""},
        {"0", 0, 0, "frame rate: unpaced (CLUSTER_FPS_CAP=0)\n"},
        {"30", 30, 1, "frame-rate cap: 30 frames per second\n"},
        {"1000", 1000, 1, "frame-rate cap: 1000 frames per second\n"},
        {"1001", 60, 1, "CLUSTER_FPS_CAP=1001 ignored (0 unpaced, or 1..1000 frames per second)\n"},
        {"-5", 60, 1, "CLUSTER_FPS_CAP=-5 ignored (0 unpaced, or 1..1000 frames per second)\n"},
        {"60fps", 60, 1, "CLUSTER_FPS_CAP=60fps ignored (0 unpaced, or 1..1000 frames per second)\n"},
    };
    for (const EnvCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value) setenv("CLUSTER_FPS_CAP", c.value, 1);
        else unsetenv("CLUSTER_FPS_CAP");
        OrvFrameCap cap = OrvFrameCap_Make(7);
        EXPECT_EQ(Stdout([&] { cap = OrvFrameCap_FromEnv(); }), c.line);
        EXPECT_EQ(cap.fps, c.fps);
        EXPECT_EQ(OrvFrameCap_SwapInterval(&cap), c.swapInterval);
    }
    unsetenv("CLUSTER_FPS_CAP");
}

}  // namespace
