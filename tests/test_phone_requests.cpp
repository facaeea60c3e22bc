// Phone requests handed between two threads: the render thread fills a request record and then
// sets its bit of BlueToothReqFlag; the head-unit link sends the records whose bits are set and,
// when a head unit goes, resets the requests. Here both run at once, as fast as they can, so that
// a reset meets a record while it is being filled; under ThreadSanitizer every access to a record
// must be ordered by the bit that hands it over.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "OrvRender/Screens/ShowPhone.h"
#include "Protocol/Cdu_TCP_App.h"
#include "support/SharedText.h"

namespace {

bool Pending(UInt08 bit) { return (__atomic_load_n(&BlueToothReqFlag.value, __ATOMIC_ACQUIRE) >> bit) & 1u; }

// The link takes a record only with its bit set, and then finds it whole: the action code of its
// bit and the texts the render thread put there. A reset between two of the head unit's documents
// drops a pending request (it is never sent), but never reaches into a record being filled: the
// request raised meanwhile goes out whole on the next connection.
TEST(PhoneRequests, ALinkResetNeverMeetsARecordBeingFilled)
{
    const std::string name = "A caller whose name fills a good part of the record's text field, "
                             "written byte by byte";
    const char* number = "13800000003";
    CDU_TCP_SetInitialValue();
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    int resets = 0, wrongStatus = 0, wrongText = 0;

    std::thread link([&] {
        for (bool last = false; !last;) {
            last = done.load();
            if (Pending(1)) {
                seen++;
                // What the link would send: the record is checked against its bit, texts read out.
                if (OrvShared_Load(BlueToothReqConn.Status) != PHONE_REQ_Conn ||
                    OrvShared_Load(BlueToothReqConn.Action) != 1)
                    wrongStatus++;
                // The caller's texts were whole or (a reset of the store had emptied them) empty.
                const std::string n = SharedText(BlueToothReqConn.Name), num = SharedText(BlueToothReqConn.Number);
                if ((n != name && !n.empty()) || (num != number && !num.empty())) wrongText++;
                if (seen % 2) {
                    __atomic_fetch_and(&BlueToothReqFlag.value, (U08)~2u, __ATOMIC_RELEASE);  // sent
                    continue;
                }
            }
            CDU_TCP_EndServe();  // the head unit went
            resets++;
        }
    });
    // Until the link has taken enough requests, or (a machine too busy to let both threads run)
    // for at most five seconds.
    int raised = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (seen.load() < 1000 && std::chrono::steady_clock::now() < until) {
        // The caller's texts, as a document of the head unit would bring them again.
        SharedSetText(BlueToothInfo.Name, name.c_str());
        SharedSetText(BlueToothInfo.Number, number);
        raised += ShowPhone_Request(SHOW_PHONE_REQ_ANSWER, -1);
    }
    done = true;
    link.join();
    EXPECT_GT(seen.load(), 0) << "requests the link took, of " << raised << " raised, with " << resets << " resets";
    EXPECT_EQ(wrongStatus, 0) << "records taken with another action code: requests that would be dropped";
    EXPECT_EQ(wrongText, 0) << "records taken with a cut text";
    CDU_TCP_SetInitialValue();
}

}  // namespace
