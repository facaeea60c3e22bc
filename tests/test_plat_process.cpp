// Process start-up: after OrvPlat_InitProcess a large block lives in a mapping of its own even
// after a larger one was freed (glibc's sliding threshold would put it on the heap, whose freed
// middle stays resident as pictures come and go). A thread can take the lowest priority for itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "platform/OrvPlatform.h"

// Keeps the compiler from dropping an allocation that nothing reads.
static void* volatile mBlock;

// Bytes held in mappings of their own while a block of `size` bytes is allocated, minus before.
static size_t MappedGrowth(size_t size)
{
    const size_t before = mallinfo2().hblkhd;
    mBlock = malloc(size);
    memset(mBlock, 1, size);
    const size_t during = mallinfo2().hblkhd;
    free(mBlock);
    return during - before;
}

TEST(PlatProcess, LargeBlocksKeepMappingsOfTheirOwn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator stands in for glibc's, whose threshold this checks";
#endif
    OrvPlat_InitProcess("test_plat_process");
    // A 4 MB picture freed, then pictures of the sizes the sequences use, and one just at the threshold.
    ASSERT_GE(MappedGrowth(4u << 20), 4u << 20);
    const size_t sizes[] = {800 * 500 * 4, 1920 * 160 * 4, 340 * 340 * 4, ORV_PLAT_MMAP_THRESHOLD};
    for (size_t size : sizes) EXPECT_GE(MappedGrowth(size), size) << size << " bytes came from the heap";
    // A small block stays on the heap.
    EXPECT_EQ(MappedGrowth(4096), 0u);
}

// The thread that lowers its priority gets the lowest; the thread that started it keeps its own.
TEST(PlatProcess, LowerThreadPriorityTouchesOnlyTheCallingThread)
{
    const int own = getpriority(PRIO_PROCESS, (id_t)gettid());
    int lowered = own;
    std::thread worker([&] {
        OrvPlat_LowerThreadPriority();
        lowered = getpriority(PRIO_PROCESS, (id_t)gettid());
    });
    worker.join();
    EXPECT_EQ(lowered, 19);
    EXPECT_EQ(getpriority(PRIO_PROCESS, (id_t)gettid()), own);
}
