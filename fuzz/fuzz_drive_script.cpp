// Drive scripts of the main-board simulator: the input is the script's text. A drive may expand
// into a million frames; here the expansion is bounded, so that the time goes into the parser's
// paths rather than into copying frames, while the bound's own refusal is still reached.
#include <cstdint>
#include <string>
#include <vector>

#include "DriveScript.h"

// Frames one fuzzed drive may expand into.
static const size_t kFuzz_MaxDriveFrames = 500;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text((const char*)data, size);
    std::vector<DriveFrame> frames;
    std::string error;
    if (DriveScript_Parse(text, "fuzz", &frames, &error, kFuzz_MaxDriveFrames)) {
        if (frames.size() > kFuzz_MaxDriveFrames) __builtin_trap();
        for (size_t i = 1; i < frames.size(); ++i)
            if (frames[i].TimeMs < frames[i - 1].TimeMs) __builtin_trap(); // sorted by time
    } else if (error.empty()) {
        __builtin_trap(); // a refusal always says why
    }
    return 0;
}
