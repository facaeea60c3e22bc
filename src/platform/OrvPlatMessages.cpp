// Per-thread window-message queues. Toolkit backends register a pump for their thread; peeking
// first lets every pump turn pending toolkit events into messages, then takes one message. This
// mirrors the thread message queue of the cluster's window code: one message per pass, the quit
// message is never dispatched, and messages of another thread's window go to that thread's queue.
#include "OrvPlatWindow.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

struct OrvPlat_ThreadQueue {
    std::mutex              lock;    // guards msgs, and pumps against the owner's changes
    std::condition_variable posted;
    std::deque<OrvPlat_Msg> msgs;
    struct Pump { OrvPlat_PumpFun pump; OrvPlat_WaitFun wait; OrvPlat_WakeFun wake; };
    std::vector<Pump>       pumps;   // changed only by the owning thread; posters call the wakes
};

// The calling thread's queue, made on its first use. Leaked on purpose: a window may outlive its
// creator's last call into the queue, and the queues of the handful of window threads cost nothing.
static thread_local OrvPlat_ThreadQueue* mPlat_Queue = nullptr;

struct OrvPlat_ThreadQueue* OrvPlat_CurrentQueue(void)
{
    if (mPlat_Queue == nullptr) mPlat_Queue = new OrvPlat_ThreadQueue;
    return mPlat_Queue;
}

void OrvPlat_RegisterThreadPump(OrvPlat_PumpFun pump, OrvPlat_WaitFun wait, OrvPlat_WakeFun wake)
{
    OrvPlat_ThreadQueue* q = OrvPlat_CurrentQueue();
    std::lock_guard<std::mutex> guard(q->lock);
    for (auto& p : q->pumps) if (p.pump == pump) return;
    q->pumps.push_back({pump, wait, wake});
}

void OrvPlat_UnregisterThreadPump(OrvPlat_PumpFun pump)
{
    OrvPlat_ThreadQueue* q = OrvPlat_CurrentQueue();
    std::lock_guard<std::mutex> guard(q->lock);
    auto& pumps = q->pumps;
    pumps.erase(std::remove_if(pumps.begin(), pumps.end(),
                               [pump](const OrvPlat_ThreadQueue::Pump& p) { return p.pump == pump; }),
                pumps.end());
}

static Int08 OrvPlat_TakeMessage(OrvPlat_ThreadQueue* q, OrvPlat_Msg* msg)
{
    std::lock_guard<std::mutex> guard(q->lock);
    if (q->msgs.empty()) return 0;
    *msg = q->msgs.front();
    q->msgs.pop_front();
    return 1;
}

// Only the owning thread changes its pumps, so it reads them without the lock (posters only read
// them too). A pump may register or unregister pumps (a window closing): the list is read afresh at
// each step, and a pump that moved into a place already passed runs on the next call. No copy, as
// the render thread runs its pumps every frame.
static void OrvPlat_RunPumps(OrvPlat_ThreadQueue* q)
{
    for (size_t i = 0; i < q->pumps.size(); ++i) {
        const OrvPlat_PumpFun pump = q->pumps[i].pump;
        pump();
    }
}

Int08 OrvPlat_PeekMessage(OrvPlat_Msg* msg)
{
    OrvPlat_ThreadQueue* q = OrvPlat_CurrentQueue();
    if (OrvPlat_TakeMessage(q, msg)) return 1;
    OrvPlat_RunPumps(q);
    return OrvPlat_TakeMessage(q, msg);
}

Int08 OrvPlat_WaitMessage(OrvPlat_Msg* msg, UInt32 timeoutMs)
{
    OrvPlat_ThreadQueue* q = OrvPlat_CurrentQueue();
    if (OrvPlat_PeekMessage(msg)) return 1;
    if (!q->pumps.empty()) {
        // A toolkit can only wait for its own events; wait on the first one (a message posted
        // meanwhile wakes it), then take whatever arrived. Its function is taken first: the wait
        // may close the window whose pump it is.
        const OrvPlat_WaitFun wait = q->pumps.front().wait;
        wait(timeoutMs);
    } else {
        std::unique_lock<std::mutex> guard(q->lock);
        auto posted = [q] { return !q->msgs.empty(); };
        if (timeoutMs == ORV_WAIT_INFINITE) q->posted.wait(guard, posted);
        else q->posted.wait_for(guard, std::chrono::milliseconds(timeoutMs), posted);
    }
    return OrvPlat_PeekMessage(msg);
}

Int32 OrvPlat_DispatchMessage(const OrvPlat_Msg* msg)
{
    if (msg->window == nullptr || msg->window->proc == nullptr) return 0;
    return msg->window->proc(msg->window, msg->message, msg->wParam, msg->lParam);
}

// Appends and wakes the owner wherever it waits: on the condition or, posted from another thread,
// in its toolkit (the owner itself is not waiting). The wakes run under the lock, so that a pump
// cannot go (and its toolkit close) while it is being woken.
static void OrvPlat_Append(OrvPlat_ThreadQueue* q, const OrvPlat_Msg& msg)
{
    // Asked without making a queue: a thread that only posts to others' windows never needs one.
    const bool fromOwner = q == mPlat_Queue;
    {
        std::lock_guard<std::mutex> guard(q->lock);
        q->msgs.push_back(msg);
        if (!fromOwner)
            for (auto& p : q->pumps) if (p.wake) p.wake();
    }
    q->posted.notify_one();
}

void OrvPlat_PostMessage(OrvPlat_Window* window, UInt32 message, Int32 wParam, Int32 lParam)
{
    OrvPlat_ThreadQueue* q = (window && window->owner) ? window->owner : OrvPlat_CurrentQueue();
    OrvPlat_Append(q, OrvPlat_Msg{window, message, wParam, lParam});
}

void OrvPlat_PostQuitMessage(Int32 exitCode)
{
    OrvPlat_Append(OrvPlat_CurrentQueue(), OrvPlat_Msg{nullptr, ORV_MSG_QUIT, exitCode, 0});
}

Int32 OrvPlat_DefWindowProc(OrvPlat_Window*, UInt32, Int32, Int32) { return 0; }
