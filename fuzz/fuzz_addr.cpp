// The address texts of the environment: CLUSTER_HU_ADDR as the head-unit link reads it and
// CLUSTER_MB_ADDR as the main-board bus reads it (numeric hosts only, so no name is looked up).
// The input is the text; an environment value ends at its first zero byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>

#include "OrvTask/CduCommunication.h"
#include "Protocol/MainBoard_Bus.h"

namespace {

// The environment entry the link reads, rewritten in place for every input: setenv keeps every
// value it was ever given (a caller may still hold one), so millions of inputs grew the process by
// gigabytes until libFuzzer's memory limit ended the campaign.
char gHuAddrEntry[16 + 4096 + 1] = "CLUSTER_HU_ADDR=";  // the name, then inputs up to 4096 bytes
const size_t kHuAddrName = strlen("CLUSTER_HU_ADDR=");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    putenv(gHuAddrEntry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text((const char*)data, size);
    text = text.c_str();  // up to the first zero byte, as the environment holds it
    if (text.size() >= sizeof gHuAddrEntry - kHuAddrName) text.resize(sizeof gHuAddrEntry - kHuAddrName - 1);

    memcpy(gHuAddrEntry + kHuAddrName, text.c_str(), text.size() + 1);
    char host[128], port[16];
    memset(host, 0x55, sizeof host);
    memset(port, 0x55, sizeof port);
    if (CDUC_Task_ListenAddress(host, sizeof host, port, sizeof port) == 1) {
        if (memchr(host, 0, sizeof host) == nullptr || memchr(port, 0, sizeof port) == nullptr) __builtin_trap();
        char* end = nullptr;
        unsigned long n = strtoul(port, &end, 10);
        if (port[0] == '\0' || *end != '\0' || n > 65535) __builtin_trap(); // a port the socket takes as written
    }

    struct sockaddr_storage addr;
    socklen_t len = 0;
    if (MB_BUS_ParseAddr(text.c_str(), &addr, &len) == 0) {
        if (len == 0 || len > sizeof addr) __builtin_trap();
        if (addr.ss_family != AF_INET && addr.ss_family != AF_INET6) __builtin_trap();
    }
    return 0;
}
