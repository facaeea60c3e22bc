/* The self test's phases by its own clock, in order, each with the self-test time (ms) at which it
 * ends: the benchmarks that time a power-on print them apart. */
#ifndef SELF_TEST_PHASES_H
#define SELF_TEST_PHASES_H

#include <cstdint>

#include "OrvRender/Render.h"

struct SelfTestPhase {
    const char* name;
    int64_t untilMs;
};

static const SelfTestPhase kSelfTestPhases[] = {
    {"black", SelfTest_Background_black},
    {"background fading in", SelfTest_Background_black_disappear},
    {"steps", SelfTest_Background},
    {"crossing over to the page", SelfTest_Total_Duration},
};

#endif
