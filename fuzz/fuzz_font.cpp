// Font files through the font loader: the input is the file the renderer would open from
// Res/font/. When FreeType takes it as a face, a small atlas of digits, letters and a few CJK
// characters is laid out both tight and in fixed cells, and a line of text is rasterised into a
// caller's bitmap, as the screens do.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzCommon.h"
#include "lib/OrvFont.h"

namespace {

// Digits, letters, a blank and characters the seed fonts may lack (no glyph: zero texcoords).
const UInt32 kCodes[] = {'0', '1', '5', '9', 'A', 'g', 'W', ' ', '%', 0x901F, 0x5EA6, 0x1F600};
const Int32  kCodeNum = sizeof kCodes / sizeof kCodes[0];

void Atlas(Int32 id, Int08 tight)
{
    Int32 high = 0;
    UInt08* pixels = nullptr;
    Flt32* rates = nullptr;
    Flt32* coords = nullptr;
    if (GenFontBmps(id, 20, 64, kCodeNum, kCodes, &high, &pixels, &rates, &coords, tight) == 1) {
        if (pixels == nullptr || high <= 0) __builtin_trap();
        ((volatile UInt08*)pixels)[(size_t)64 * high - 1];  // the whole bitmap is there
    }
    free(pixels);
    free(rates);
    free(coords);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = Fuzz_InputFile(data, size, "ttf");
    if (path.empty()) return 0;
    const char* files[] = {path.c_str()};
    Int32 id = -1;
    if (InitFtLibs(files, &id, 1) == 1) {
        Atlas(id, 1);
        Atlas(id, 0);
        const UInt32 line[] = {'1', '2', '0', ' ', 'k', 'm', '/', 'h', 0x901F, 0};
        Int32 w = 120, h = 30, drawn = 0;
        std::vector<UInt08> bmp((size_t)w * h, 0);
        if (DrawSingleLineTxtBmp(id, 24, &w, &h, line, bmp.data(), 1, &drawn) == 1 && (w < 0 || w > 120))
            __builtin_trap();
    }
    DeInitFtLibs(&id, 1);
    return 0;
}
