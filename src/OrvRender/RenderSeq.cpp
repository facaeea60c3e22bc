// The sequence worker: one thread of the lowest priority that decodes the wanted pictures in the
// order they were wished, while the render thread draws. The render thread only ever waits for it
// when it needs a picture the worker is decoding at that moment, which costs less than decoding it
// again.
#include "RenderSeq.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "RenderUtils.h"
#include "Res_Png.h"
#include "platform/OrvPlatform.h"

namespace {

struct Wish {
    Int32 id;
    UInt32 serial;      // tells a wish from a later one for the same picture
    Int08 busy = 0;     // the worker decodes it now
    Int08 ready = 0;    // decoded into img
    Image img = {};
    UInt08 opaque = 0;  // what img's alpha says, read by the worker
    Recti shown = {0, 0, 0, 0};
};

struct SeqState {
    std::mutex mutex;
    std::condition_variable wake;     // a wish for the worker, or the stop
    std::condition_variable decoded;  // the worker finished a picture
    std::deque<Wish> wishes;          // oldest first, at most RENDER_SEQ_AHEAD
    std::thread worker;               // joinable while it runs
    bool stop = false;
    UInt32 serial = 0;
    RenderSeqView view = {};

    // Ends the worker if it runs; the lock is not held.
    void EndWorker()
    {
        if (!worker.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_one();
        worker.join();
    }
    // A program that ends without the render clean-up still ends the worker first.
    ~SeqState() { EndWorker(); }
};

SeqState mRenderSeq;

// Removes a wish, freeing its picture if it was decoded. Lock held.
void RenderSeq_Forget(std::deque<Wish>::iterator it)
{
    if (it->ready) {
        free(it->img.dat);
        mRenderSeq.view.dropped++;
        mRenderSeq.view.held--;
    }
    mRenderSeq.wishes.erase(it);
}

std::deque<Wish>::iterator RenderSeq_Find(Int32 id)
{
    for (auto it = mRenderSeq.wishes.begin(); it != mRenderSeq.wishes.end(); ++it)
        if (it->id == id) return it;
    return mRenderSeq.wishes.end();
}

void RenderSeq_Work(void)
{
    // On two processors the software renderer's drawing threads need both while a screen appears
    // whole; decoding then would make those frames miss their refresh.
    OrvPlat_LowerThreadPriority();
    SeqState& m = mRenderSeq;
    std::unique_lock<std::mutex> lock(m.mutex);
    while (!m.stop) {
        auto it = m.wishes.begin();
        while (it != m.wishes.end() && (it->busy || it->ready)) ++it;
        if (it == m.wishes.end()) {
            m.wake.wait(lock);
            continue;
        }
        it->busy = 1;
        const UInt32 serial = it->serial;
        const Int32 id = it->id;
        lock.unlock();
        Image img = {};
        UInt08 opaque = 0;
        Recti shown = {0, 0, 0, 0};
        const Int08 ok = LoadPngFile(pngFilePath[id], &img);
        if (ok) ImageAlphaScan(&img, &opaque, &shown);
        lock.lock();
        auto same = m.wishes.begin();
        while (same != m.wishes.end() && same->serial != serial) ++same;
        if (same != m.wishes.end() && ok) {
            same->busy = 0;
            same->ready = 1;
            same->img = img;
            same->opaque = opaque;
            same->shown = shown;
            m.view.decoded++;
            m.view.held++;
        } else {
            // No longer wanted, or not decodable: the loader decodes it itself and reports a failure.
            free(img.dat);
            if (same != m.wishes.end()) m.wishes.erase(same);
        }
        m.decoded.notify_all();
    }
}

}  // namespace

void RenderSeq_Ahead(Int32 id)
{
    if (id < 0 || id >= PNG_NUM || pngStatus[id] != Png_Unload) return;
    SeqState& m = mRenderSeq;
    std::lock_guard<std::mutex> lock(m.mutex);
    if (RenderSeq_Find(id) != m.wishes.end()) return;
    if (!m.worker.joinable()) {
        m.stop = false;
        m.worker = std::thread(RenderSeq_Work);
    }
    if (m.wishes.size() >= RENDER_SEQ_AHEAD) RenderSeq_Forget(m.wishes.begin());
    m.wishes.push_back(Wish{id, m.serial++});
    m.wake.notify_one();
}

Int08 RenderSeq_Take(Int32 id, Image* img, UInt08* opaque, Recti* shown)
{
    SeqState& m = mRenderSeq;
    std::unique_lock<std::mutex> lock(m.mutex);
    m.view.asked++;
    auto it = RenderSeq_Find(id);
    if (it == m.wishes.end()) return 0;
    if (it->busy) {
        // Half decoded already: waiting for the rest is quicker than starting again.
        m.view.waited++;
        const UInt32 serial = it->serial;
        m.decoded.wait(lock, [&] {
            it = RenderSeq_Find(id);
            return it == m.wishes.end() || it->serial != serial || !it->busy;
        });
        if (it == m.wishes.end()) return 0;
    }
    if (!it->ready) {
        m.wishes.erase(it);
        return 0;
    }
    img->w = it->img.w;
    img->h = it->img.h;
    img->fmt = it->img.fmt;
    img->dat = it->img.dat;
    *opaque = it->opaque;
    *shown = it->shown;
    m.view.taken++;
    m.view.held--;
    m.wishes.erase(it);
    return 1;
}

void RenderSeq_Drop(Int32 first, Int32 last)
{
    SeqState& m = mRenderSeq;
    std::lock_guard<std::mutex> lock(m.mutex);
    for (size_t i = 0; i < m.wishes.size();) {
        const Int32 id = m.wishes[i].id;
        if (id >= first && id <= last)
            RenderSeq_Forget(m.wishes.begin() + (std::ptrdiff_t)i);
        else
            i++;
    }
}

void RenderSeq_Stop(void)
{
    SeqState& m = mRenderSeq;
    m.EndWorker();
    std::lock_guard<std::mutex> lock(m.mutex);
    while (!m.wishes.empty()) RenderSeq_Forget(m.wishes.begin());
}

RenderSeqView RenderSeq_View(void)
{
    std::lock_guard<std::mutex> lock(mRenderSeq.mutex);
    return mRenderSeq.view;
}
