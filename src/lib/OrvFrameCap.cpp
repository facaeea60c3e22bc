// The render loop's pace: a steady rhythm of frame starts, kept in nanoseconds so that a pace
// whose period is not a whole number of milliseconds (60 frames per second) keeps its rate.
#include "lib/OrvFrameCap.h"

#include <cstdio>
#include <cstdlib>

static const UInt32 kOrvFrameCap_MaxFps = 1000;

OrvFrameCap OrvFrameCap_Make(UInt32 fps)
{
    OrvFrameCap cap = {};
    cap.fps = fps <= kOrvFrameCap_MaxFps ? fps : kOrvFrameCap_MaxFps;
    return cap;
}

OrvFrameCap OrvFrameCap_FromEnv(void)
{
    const char* env = getenv("CLUSTER_FPS_CAP");
    if (env == nullptr || env[0] == '\0') return OrvFrameCap_Make(ORV_FRAME_CAP_DISPLAY_FPS);
    char* end = nullptr;
    const long fps = strtol(env, &end, 10);
    if (*end != '\0' || fps < 0 || fps > (long)kOrvFrameCap_MaxFps) {
        printf("CLUSTER_FPS_CAP=%s ignored (0 unpaced, or 1..1000 frames per second)\n", env);
        return OrvFrameCap_Make(ORV_FRAME_CAP_DISPLAY_FPS);
    }
    if (fps == 0) printf("frame rate: unpaced (CLUSTER_FPS_CAP=0)\n");
    else printf("frame-rate cap: %ld frames per second\n", fps);
    return OrvFrameCap_Make((UInt32)fps);
}

Int32 OrvFrameCap_SwapInterval(const OrvFrameCap* cap) { return cap != nullptr && cap->fps != 0 ? 1 : 0; }

uint64_t OrvFrameCap_NextFrameNs(OrvFrameCap* cap, uint64_t nowNs)
{
    if (cap == nullptr || cap->fps == 0) return nowNs;
    const uint64_t periodNs = 1000000000u / cap->fps;
    if (!cap->started) {
        cap->started = 1;
        cap->nextNs = nowNs + periodNs;  // the rhythm starts at the first frame's end
        return cap->nextNs;
    }
    cap->nextNs += periodNs;
    if (cap->nextNs < nowNs) cap->nextNs = nowNs;  // late: a new rhythm from now, no catching up
    return cap->nextNs;
}
