/* The render loop's pace. On the car every frame ends with a buffer swap that waits for the
 * display, and every timing counted in frames assumes its 60 refreshes a second. A desktop swap
 * may not wait (a private X server, software GL, or a frame shown in parts without a swap), so
 * the loop keeps that rhythm itself: after each frame it sleeps until the next frame's start, an
 * absolute deadline on the monotonic clock, and asks for swap interval 1 where the swap can wait.
 * Where the swap does wait, the deadline has mostly passed when it returns, and a rhythm that
 * drifts against the display's starts again from the late frame, right after a refresh.
 * CLUSTER_FPS_CAP=N (1..1000) paces at N frames per second instead; CLUSTER_FPS_CAP=0 runs
 * unpaced (swap interval 0, no sleep), for benchmarks and tests that need the throughput.
 * Animations advance by the measured frame time either way. Render thread only. */
#ifndef ORV_FRAME_CAP_H
#define ORV_FRAME_CAP_H

#include <stdint.h>

#include "BaseTypes.h"

/* The refresh rate of the cluster's display: the default pace. */
enum { ORV_FRAME_CAP_DISPLAY_FPS = 60 };

typedef struct Struct_OrvFrameCap {
    UInt32 fps;        /* frames per second; 0 = unpaced */
    Int08 started;     /* a frame has ended since the pace was set */
    uint64_t nextNs;   /* when the next frame starts, monotonic nanoseconds */
} OrvFrameCap;

/* A pace of fps frames per second (0: unpaced; above 1000: 1000), not started. */
OrvFrameCap OrvFrameCap_Make(UInt32 fps);
/* The pace CLUSTER_FPS_CAP asks for: unset or empty, the display's 60 frames per second; "0",
 * unpaced ("frame rate: unpaced (CLUSTER_FPS_CAP=0)"); 1..1000, that many ("frame-rate cap: %u
 * frames per second"); anything else is refused with "CLUSTER_FPS_CAP=%s ignored (0 unpaced, or
 * 1..1000 frames per second)" and the display's rate kept. */
OrvFrameCap OrvFrameCap_FromEnv(void);
/* The swap interval the render window should use: 1 when paced (a swap that can wait for the
 * display does), 0 when unpaced. */
Int32 OrvFrameCap_SwapInterval(const OrvFrameCap* cap);
/* Called when a frame has ended at nowNs (monotonic nanoseconds): when the next frame may start,
 * nowNs or later. Frames start on a steady rhythm of 1/fps s from the first frame's end; a frame
 * that ran past its share starts a new rhythm from its end instead of hurrying the following
 * frames. Always nowNs when unpaced. */
uint64_t OrvFrameCap_NextFrameNs(OrvFrameCap* cap, uint64_t nowNs);

#endif
