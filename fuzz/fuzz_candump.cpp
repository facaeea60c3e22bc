// Candump logs as mb-sim and the snapshot tool read them: the input is a file handed to
// DriveScript_Load, which tells a log from a drive script by its first line and reads either.
#include <cstdint>
#include <string>
#include <vector>

#include "DriveScript.h"
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A log is one frame a line: its frames are bounded by the input, unlike a drive's repeats.
    if (!DriveScript_IsCandump(std::string((const char*)data, size))) return 0;
    std::string path = Fuzz_InputFile(data, size, "log");
    if (path.empty()) return 0;
    std::vector<DriveFrame> frames;
    std::string error;
    if (DriveScript_Load(path, DRIVE_CAN_BASE_DEFAULT, &frames, &error)) {
        for (size_t i = 1; i < frames.size(); ++i)
            if (frames[i].TimeMs < frames[i - 1].TimeMs) __builtin_trap(); // a log never goes back
        if (frames.size() > size / 8) __builtin_trap();                    // one frame per line at most
    } else if (error.rfind(path + ":", 0) != 0) {
        __builtin_trap(); // a refusal names the file and its line
    }
    return 0;
}
