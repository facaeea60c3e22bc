// The head-unit link as a peer sees it: the input is the byte stream a head unit sends on one
// connection. It goes through the real frame reader, dispatch, service decoders and answers on a
// local socket pair; the connection ends when the stream does.
#include <cstdint>

#include "FuzzCommon.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_InitHeadUnitLink();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_ServeStream(data, size);
    return 0;
}
