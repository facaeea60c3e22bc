// Damage-limited redraw on small frames drawn through the screens' own drawing steps: what a
// change of the recorded draws damages, how several changes are gathered into rectangles, what
// lands on the target and on the window shown in parts, a texture changed under a recorded draw,
// and the frame profiler's table of a known page.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glx.h>  // after GLEW, which must come before gl.h

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstring>
#include <string>
#include <vector>

#include "OrvRender/Render.h"
#include "OrvRender/RenderProfile.h"
#include "OrvRender/RenderRecord.h"
#include "OrvRender/RenderUtils.h"
#include "OrvRender/Res_Shader.h"
#include "OrvRender/Screens/ShowCommon.h"
#include "Snapshot.h"
#include "lib/OrvGL.h"
#include "platform/OrvRenderWindow.h"
#include "support/RenderTestGl.h"
#include "support/XDriver.h"

namespace {

const uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlack = 0x000000FF;

struct Pic {
    Recti rect;
};

class RenderDamage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(RenderTestGl_Open());
        RenderTestGl_PrepareScreens({Prgm_Simple_Texture}, {});
    }
    void SetUp() override
    {
        RenderRec_SetEnabled(1);
        RenderTestGl_PageState();
        RenderTestGl_ResetMatrices();
        mImg = {};
        mImg.tex = Solid(0, kRed);
    }
    void TearDown() override { glDeleteTextures(1, &mImg.tex); }

    // An 8 x 8 texture of one colour (0xRRGGBBAA), new or uploaded again into tex.
    static GLuint Solid(GLuint tex, uint32_t rgba)
    {
        std::vector<uint8_t> px(8 * 8 * 4);
        for (size_t i = 0; i < px.size(); i += 4)
            for (int c = 0; c < 4; c++) px[i + c] = (uint8_t)(rgba >> (24 - 8 * c));
        if (tex == 0) return RenderTestGl_Texture(8, 8, GL_RGBA, px.data());
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return tex;
    }

    // One presented frame: cleared black, the picture at each rectangle.
    void Frame(const std::vector<Recti>& rects)
    {
        RenderRec_FrameBegin();
        RenderTestGl_Clear(0, 0, 0);
        ShowBeginTexture();
        for (const Recti& r : rects) ShowDrawImageRect(&mImg, r);
        ShowEndTexture();
        SwapGLBuffer();
        RenderRec_FrameEnd();
    }

    static uint32_t At(int x, int y) { return RenderTestGl_Pixel(RenderTestGl_Read(x, y, 1, 1), 1, 0, 0); }

    // Presents the frame begun with RenderRec_FrameBegin and returns its picture. Drawn at once,
    // the picture is whole before the swap (which leaves a window's back buffer undefined);
    // recorded, it is drawn by the present. kept 0 tells the recorder that the target did not keep
    // its picture; views gets the recorder's view of the frame.
    static std::vector<uint8_t> PresentFrame(bool record, bool kept, std::vector<RenderRecView>* views)
    {
        std::vector<uint8_t> picture;
        if (!record) picture = RenderTestGl_Read(0, 0, 1920, 720);
        SwapGLBuffer();
        RenderRec_FrameEnd();
        if (!kept) RenderRec_TargetKept(0);
        if (record) picture = RenderTestGl_Read(0, 0, 1920, 720);
        if (views != nullptr) views->push_back(*RenderRec_View());
        return picture;
    }

    Image mImg;
};

bool Inside(const RenderRecRect& outer, const Recti& r)
{
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

Recti Union(const std::vector<Recti>& rs)
{
    Recti u = rs[0];
    for (const Recti& r : rs) CollectMergeRect(&u, &u, &r);
    return u;
}

// The damage of the second frame against the first, and what the target shows afterwards.
TEST_F(RenderDamage, ChangedDrawsDamageTheirOldAndNewRectangles)
{
    const Recti a = {100, 100, 64, 32}, b = {900, 500, 40, 80};
    struct Case {
        const char* name;
        std::vector<Recti> before, after;
        bool reupload;  // the picture's texture gets new content of the same colour between the frames
        std::vector<Recti> damaged;
    };
    const Case cases[] = {
        {"unchanged", {a}, {a}, false, {}},
        {"moved", {a}, {b}, false, {a, b}},
        {"appears", {a}, {a, b}, false, {b}},
        {"vanishes", {a, b}, {a}, false, {b}},
        {"texture uploaded again", {a, b}, {a, b}, true, {a, b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame({});  // whatever the previous case left, the next frames start from a known list
        Frame(c.before);
        if (c.reupload) Solid(mImg.tex, kRed);
        Frame(c.after);
        const RenderRecView* v = RenderRec_View();
        ASSERT_TRUE(v->enabled);
        EXPECT_FALSE(v->full);
        if (c.damaged.empty()) {
            EXPECT_EQ(v->changed, 0);
            EXPECT_EQ(v->damage.w * v->damage.h, 0);
        } else {
            const Recti u = Union(c.damaged);
            EXPECT_TRUE(Inside(v->damage, u)) << v->damage.x << "," << v->damage.y << " " << v->damage.w << "x" << v->damage.h;
            const Recti grown = {u.x - 2, u.y - 2, u.w + 4, u.h + 4};
            EXPECT_TRUE(Inside({grown.x, grown.y, grown.w, grown.h}, {v->damage.x, v->damage.y, v->damage.w, v->damage.h}));
        }
        // The target shows the second frame whole.
        for (const Recti& r : {a, b}) {
            const bool drawn = std::any_of(c.after.begin(), c.after.end(),
                                           [&](const Recti& d) { return memcmp(&d, &r, sizeof r) == 0; });
            EXPECT_EQ(At(r.x + r.w / 2, r.y + r.h / 2), drawn ? kRed : kBlack) << r.x;
        }
    }
}

bool Meets(const RenderRecRect& a, const Recti& r)
{
    return a.w > 0 && a.h > 0 && r.x < a.x + a.w && a.x < r.x + r.w && r.y < a.y + a.h && a.y < r.y + r.h;
}

// Several changes in one frame: each changed draw's old and new places lie inside one redrawn
// rectangle, draws kept between them are not redrawn, there are never more rectangles than the
// limit, and the target shows the second frame whole.
TEST_F(RenderDamage, SeveralChangesAreRedrawnInTheirOwnRectangles)
{
    const Recti a = {100, 60, 64, 32}, a2 = {110, 60, 64, 32}, m = {900, 340, 64, 32}, n = {900, 500, 64, 32},
                b = {1700, 620, 64, 32}, b2 = {1700, 630, 64, 32};
    std::vector<Recti> grid, gridMoved;  // twelve changes spread over the screen
    for (int i = 0; i < 12; i++) {
        grid.push_back({60 + (i % 6) * 300, 80 + (i / 6) * 400, 40, 40});
        gridMoved.push_back({64 + (i % 6) * 300, 84 + (i / 6) * 400, 40, 40});
    }
    std::vector<Recti> gridDamaged = grid;
    gridDamaged.insert(gridDamaged.end(), gridMoved.begin(), gridMoved.end());
    struct Case {
        const char* name;
        std::vector<Recti> before, after;
        std::vector<Recti> damaged;    // each inside one redrawn rectangle
        std::vector<Recti> untouched;  // outside every redrawn rectangle
        int rects;                     // rectangles expected, 0: any number up to the limit
    };
    const Case cases[] = {
        {"first and last draw change, the one between stays", {a, m, b}, {a2, m, b2}, {a, a2, b, b2}, {m}, 2},
        {"a draw appears, the ones around the kept one change", {a, m, b}, {a2, n, m, b2}, {a, a2, n, b, b2}, {m}, 3},
        {"a draw vanishes, the ones around the kept one change", {a, n, m, b}, {a2, m, b2}, {a, a2, n, b, b2}, {m}, 3},
        {"twelve draws move", grid, gridMoved, gridDamaged, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame({});
        Frame(c.before);
        Frame(c.after);
        const RenderRecView* v = RenderRec_View();
        ASSERT_FALSE(v->full);
        if (c.rects > 0) {
            EXPECT_EQ(v->rectNum, c.rects);
        }
        EXPECT_LE(v->rectNum, (Int32)RENDER_REC_RECTS_MAX);
        for (const Recti& d : c.damaged)
            EXPECT_TRUE(std::any_of(v->rects, v->rects + v->rectNum, [&](const RenderRecRect& r) { return Inside(r, d); }))
                << d.x << "," << d.y;
        for (const Recti& u : c.untouched)
            EXPECT_FALSE(std::any_of(v->rects, v->rects + v->rectNum, [&](const RenderRecRect& r) { return Meets(r, u); }))
                << u.x << "," << u.y;
        std::vector<Recti> all = c.before;
        all.insert(all.end(), c.after.begin(), c.after.end());
        for (const Recti& r : all) {
            // A corner pixel that only this rectangle covers tells drawn from not drawn.
            const bool drawn = std::any_of(c.after.begin(), c.after.end(), [&](const Recti& d) {
                return r.x >= d.x && r.x < d.x + d.w && r.y >= d.y && r.y < d.y + d.h;
            });
            EXPECT_EQ(At(r.x, r.y), drawn ? kRed : kBlack) << r.x << "," << r.y;
        }
    }
}

// The window itself as the target: after the first frame only the redrawn rectangles are copied
// and shown, at their places (rows count from the top on the screen and from the bottom in GL),
// and the window shows every frame whole.
TEST_F(RenderDamage, WindowShownInPartsShowsEveryFrameWhole)
{
    GLint testFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &testFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    OrvPlat_ShowWindow(OrvRenderHwnd);
    const unsigned long window = OrvPlat_NativeWindowId(OrvRenderHwnd);
    const Recti top = {100, 40, 64, 32}, bottom = {1700, 640, 64, 32}, still = {900, 340, 64, 32};
    const std::vector<Recti> frames[] = {{still}, {still, top}, {still, top, bottom}, {still, bottom}, {still}};
    int inParts = 0;
    for (const std::vector<Recti>& f : frames) {
        Frame(f);
        if (!RenderRec_View()->copiedAll) inParts++;
        // The X server may show the picture a moment after the present: look again for a while.
        std::string wrong;
        for (int attempt = 0; attempt < 40; attempt++) {
            const std::vector<unsigned char> rgb = XDrv_Capture(window);
            ASSERT_EQ(rgb.size(), 1920u * 720u * 3u);
            wrong.clear();
            for (const Recti& r : {top, bottom, still}) {
                const bool drawn = std::any_of(f.begin(), f.end(), [&](const Recti& d) { return d.x == r.x && d.y == r.y; });
                const size_t at = ((size_t)(r.y + r.h / 2) * 1920 + r.x + r.w / 2) * 3;
                if ((rgb[at] > 128) != drawn || rgb[at + 1] > 128) wrong += " " + std::to_string(r.x);
            }
            if (wrong.empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(wrong, "") << "frame with " << f.size() << " pictures";
    }
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)testFbo);
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    const std::string glx = glXQueryExtensionsString(d, DefaultScreen(d));
    XCloseDisplay(d);
    if (glx.find("GLX_MESA_copy_sub_buffer") != std::string::npos) {
        EXPECT_GT(inParts, 0);
    }
}

// A texture given new content after a draw of the same frame used it: each draw shows the content
// it was made with, as when drawing at once.
TEST_F(RenderDamage, TextureChangedUnderARecordedDrawKeepsEachDrawsContent)
{
    const Recti a = {100, 100, 64, 32}, b = {400, 100, 64, 32};
    Frame({a, b});
    RenderRec_FrameBegin();
    RenderTestGl_Clear(0, 0, 0);
    ShowBeginTexture();
    ShowDrawImageRect(&mImg, a);
    Solid(mImg.tex, kGreen);
    ShowDrawImageRect(&mImg, b);
    ShowEndTexture();
    SwapGLBuffer();
    RenderRec_FrameEnd();
    EXPECT_TRUE(RenderRec_View()->full);
    EXPECT_EQ(At(a.x + 5, a.y + 5), kRed);
    EXPECT_EQ(At(b.x + 5, b.y + 5), kGreen);
    // The next frame compares with that one: only the first picture changed (now green).
    Frame({a, b});
    EXPECT_FALSE(RenderRec_View()->full);
    EXPECT_TRUE(Inside(RenderRec_View()->damage, a));
    EXPECT_LT(RenderRec_View()->damage.x + RenderRec_View()->damage.w, b.x);
    EXPECT_EQ(At(a.x + 5, a.y + 5), kGreen);
}

// In a rectangle that a later draw paints over whole (no blending, no depth test), what lies
// under it is not drawn again; a translucent draw over it, or a depth-tested draw reaching the
// rectangle, keeps every draw (a depth test elsewhere does not). The target shows the same picture
// either way.
TEST_F(RenderDamage, DrawsUnderAnOpaqueCoverAreNotDrawnAgain)
{
    const Recti middle = {100, 100, 400, 300}, screen = {0, 0, 1920, 720}, far = {1500, 500, 40, 40},
                near = {215, 205, 10, 10};
    struct Case {
        const char* name;
        Recti cover;
        bool coverBlends;
        Recti moving;    // moved 10 pixels to the right in the second frame
        Recti last;      // the frame's last picture, over or beside the cover
        bool lastDepth;  // drawn with the depth test on
        int replayed;    // clear, the moving picture, the cover, the last picture where it reaches
    };
    const Case cases[] = {
        {"opaque cover", middle, false, {200, 200, 40, 40}, far, false, 1},
        {"translucent cover", middle, true, {200, 200, 40, 40}, far, false, 3},
        {"opaque cover, a depth test elsewhere", middle, false, {200, 200, 40, 40}, far, true, 1},
        {"opaque cover, a depth test in the changed rectangle", middle, false, {200, 200, 40, 40}, near, true, 4},
        // The changed rectangle reaches the screen's edge, where the cover's corners lie.
        {"opaque cover of the whole screen, a change in its corner", screen, false, {0, 0, 40, 40}, far, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image top = mImg;
        top.tex = Solid(0, kGreen);
        const Recti moving = c.moving, moved = {moving.x + 10, moving.y, moving.w, moving.h}, cover = c.cover;
        for (const Recti& m : {moving, moved}) {
            RenderRec_FrameBegin();
            RenderTestGl_Clear(0, 0, 0);
            ShowBeginTexture();
            ShowDrawImageRect(&mImg, m);
            if (!c.coverBlends) glDisable(GL_BLEND);
            ShowDrawImageRect(&top, cover);
            glEnable(GL_BLEND);
            if (c.lastDepth) glEnable(GL_DEPTH_TEST);
            ShowDrawImageRect(&mImg, c.last);
            glDisable(GL_DEPTH_TEST);
            ShowEndTexture();
            SwapGLBuffer();
            RenderRec_FrameEnd();
        }
        const RenderRecView* v = RenderRec_View();
        ASSERT_FALSE(v->full);
        EXPECT_EQ(v->replayed, c.replayed);
        EXPECT_EQ(At(moving.x + 1, moving.y + 1), kGreen);
        EXPECT_EQ(At(c.last.x + 5, c.last.y + 5), kRed);
        glDeleteTextures(1, &top.tex);
    }
}

// A draw under a scissor damages, covers and is drawn again only inside its scissor: a picture that
// appears or moves under one changes nothing beside it, and an opaque cover under one hides nothing
// beside it.
TEST_F(RenderDamage, ScissoredDrawsReachOnlyTheirScissor)
{
    const Recti pic = {200, 200, 80, 40}, left = {200, 200, 40, 40}, right = {240, 200, 40, 40};
    const Recti none = {0, 0, 0, 0}, cover = {100, 100, 400, 300}, coverLeft = {100, 100, 140, 300};
    struct Case {
        const char* name;
        Recti picBefore, picAfter;  // the red picture's scissor in each frame; none: not drawn
        bool cover;                 // an opaque green cover over it in both frames, under coverLeft
        Recti damaged;              // within a pixel of it
        uint32_t atLeft, atRight;
    };
    const Case cases[] = {
        {"appears under a scissor", none, left, false, left, kRed, kBlack},
        {"the scissor moved", left, right, false, pic, kBlack, kRed},
        {"appears under an opaque cover under a scissor", none, pic, true, pic, kGreen, kRed},
    };
    auto scissor = [](const Recti& r) { glScissor(r.x, 720 - (r.y + r.h), r.w, r.h); };
    Image top = mImg;
    top.tex = Solid(0, kGreen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame({});
        for (const Recti& picScissor : {c.picBefore, c.picAfter}) {
            RenderRec_FrameBegin();
            RenderTestGl_Clear(0, 0, 0);
            ShowBeginTexture();
            glEnable(GL_SCISSOR_TEST);
            scissor(picScissor);
            if (picScissor.w > 0) ShowDrawImageRect(&mImg, pic);
            if (c.cover) {
                scissor(coverLeft);
                glDisable(GL_BLEND);
                ShowDrawImageRect(&top, cover);
                glEnable(GL_BLEND);
            }
            glDisable(GL_SCISSOR_TEST);
            ShowEndTexture();
            SwapGLBuffer();
            RenderRec_FrameEnd();
        }
        const RenderRecView* v = RenderRec_View();
        ASSERT_FALSE(v->full);
        const Recti& d = c.damaged;
        EXPECT_TRUE(Inside({d.x - 2, d.y - 2, d.w + 4, d.h + 4}, {v->damage.x, v->damage.y, v->damage.w, v->damage.h}))
            << v->damage.x << "," << v->damage.y << " " << v->damage.w << "x" << v->damage.h;
        EXPECT_EQ(At(left.x + 20, left.y + 20), c.atLeft);
        EXPECT_EQ(At(right.x + 20, right.y + 20), c.atRight);
        EXPECT_EQ(At(cover.x + 10, cover.y + 10), c.cover ? kGreen : kBlack);
        EXPECT_EQ(At(cover.x + cover.w - 10, cover.y + 10), kBlack);
    }
    glDeleteTextures(1, &top.tex);
}

// A target that keeps its picture takes the changed rectangles straight; once its content is lost,
// the next frame reaches it whole, the parts drawn straight since the retained picture's last
// update included.
TEST_F(RenderDamage, TargetLostAfterStraightFramesGetsTheWholePicture)
{
    const Recti a = {100, 100, 64, 32}, b = {900, 500, 40, 80};
    Frame({});
    Frame({a});
    EXPECT_TRUE(RenderRec_View()->intoTarget);
    EXPECT_FALSE(RenderRec_View()->copiedAll);
    RenderTestGl_Clear(0, 1, 0);  // outside a frame: the target's picture is gone
    RenderRec_TargetKept(0);
    Frame({a, b});
    EXPECT_FALSE(RenderRec_View()->intoTarget);
    EXPECT_TRUE(RenderRec_View()->copiedAll);
    EXPECT_EQ(At(a.x + 5, a.y + 5), kRed);
    EXPECT_EQ(At(b.x + 5, b.y + 5), kRed);
    EXPECT_EQ(At(600, 300), kBlack);
}

// Draws after the frame's last present land on the target as they would without recording, and
// with recording off every present is a plain one.
TEST_F(RenderDamage, UnpresentedDrawsAndRecordingOffDrawAtOnce)
{
    const Recti a = {300, 300, 50, 50};
    Frame({});
    RenderRec_FrameBegin();
    ShowBeginTexture();
    ShowDrawImageRect(&mImg, a);
    ShowEndTexture();
    RenderRec_FrameEnd();
    EXPECT_EQ(At(a.x + 5, a.y + 5), kRed);

    RenderRec_SetEnabled(0);
    const uint32_t presents = RenderRec_View()->presents;
    Frame({});
    EXPECT_EQ(At(a.x + 5, a.y + 5), kBlack);
    EXPECT_EQ(RenderRec_View()->presents, presents);
    EXPECT_FALSE(RenderRec_View()->enabled);
}

// Within a recorded frame the blend state set by the render sources is only tracked, GL taking it
// later: whether blending is source-over (which decides whether a picture's transparent margins
// may be left out) is the state last set, in a recorded frame as outside one.
TEST_F(RenderDamage, BlendStateAskedWithinAFrameIsTheOneLastSet)
{
    struct Case {
        const char* name;
        bool blend;
        GLenum src, dst;
        Int08 sourceOver;
    };
    const Case cases[] = {
        {"source-over", true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, 1},
        {"blending off", false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, 0},
        {"additive", true, GL_SRC_ALPHA, GL_ONE, 0},
        {"premultiplied", true, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 0},
    };
    for (bool recorded : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (recorded ? ", recorded" : ", drawn at once"));
            RenderRec_SetEnabled(recorded ? 1 : 0);
            // Each case starts from the opposite answer, so that a stale state shows.
            if (c.sourceOver) glDisable(GL_BLEND);
            else RenderTestGl_PageState();
            RenderRec_FrameBegin();
            (c.blend ? glEnable : glDisable)(GL_BLEND);
            glBlendFunc(c.src, c.dst);
            EXPECT_EQ(RenderRec_BlendsSourceOver(), c.sourceOver);
            RenderRec_FrameEnd();
            EXPECT_EQ(RenderRec_BlendsSourceOver(), c.sourceOver);
        }
    RenderTestGl_PageState();
}

// An 8 x 8 texture whose texels all differ in colour and opacity (seed picks the set), new or
// uploaded again into tex: stretched over a band, a copy of the wrong pixels or one blended twice
// shows.
GLuint Pattern(GLuint tex, int seed)
{
    std::vector<uint8_t> px(8 * 8 * 4);
    for (size_t i = 0; i < 64; i++) {
        for (int c = 0; c < 3; c++) px[i * 4 + c] = (uint8_t)(seed * 53 + i * 29 + c * 71);
        px[i * 4 + 3] = (uint8_t)(64 + (i * 37 + seed * 11) % 160);
    }
    if (tex == 0) return RenderTestGl_Texture(8, 8, GL_RGBA, px.data());
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return tex;
}

// A stack of translucent layers in a wide band, its top one changing from frame to frame (as the
// charging page's picture sequence does above its background, car and bar): the band's picture
// after the lower layers is kept and the later frames start from it, with exactly the pixels of
// drawing every frame whole. In the fourth frame something else changes too: the cache must serve
// only where it still holds that frame's lower layers, and is taken anew where it does not (a
// frame with a depth test anywhere neither uses nor takes it: depth is not cached). Every way to
// the target: straight on a framebuffer object that keeps its picture, through the retained
// framebuffer, and straight on the window shown in parts (whose pixels the cache keeps in the
// window's own layout).
TEST_F(RenderDamage, CachedLayersGiveTheSamePicturesAsDrawingWhole)
{
    enum Change { TOP, LIGHT, LOWER, REUPLOAD, FAR, FAR_DEPTH, GROWS };
    struct Case {
        const char* name;
        Change change;  // in the fourth frame
        int fromLayers; // rectangles started from the cache in that frame
        bool taken;     // the cache taken anew in it
        int rects;      // rectangles redrawn in it
    };
    const Case cases[] = {
        {"only the top layer changes", TOP, 1, false, 1},
        {"a small picture inside the band moves", LIGHT, 1, false, 1},
        {"a lower layer draws another picture", LOWER, 0, true, 1},
        {"a lower layer's texture gets new content", REUPLOAD, 0, true, 1},
        {"a picture far from the band appears", FAR, 1, false, 2},
        {"a picture far from the band appears with a depth test", FAR_DEPTH, 0, false, 2},
        {"the top layer grows past the cached band", GROWS, 0, true, 1},
    };
    const Recti band = {0, 292, 1920, 209}, lower = {100, 300, 800, 150}, top = {40, 292, 1800, 209},
                grown = {0, 250, 1920, 260}, far = {1700, 620, 40, 40};
    Image layers[7] = {};  // band, lower, lower's other picture, three top pictures, far
    for (int i = 0; i < 7; i++) layers[i].tex = Pattern(0, i + 1);

    enum Way { KEPT, RETAINED, WINDOW };
    GLint testFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &testFbo);
    OrvPlat_ShowWindow(OrvRenderHwnd);
    Image clear = {};  // wholly transparent: drawn with a depth test, it keeps the cache out
    clear.tex = Solid(0, 0);
    // The pictures frame by frame: one run with recording on, one with it off (or on, without the
    // cache).
    auto run = [&](const Case& c, bool record, Way way, std::vector<RenderRecView>* views, bool noCache) {
        glBindFramebuffer(GL_FRAMEBUFFER, way == WINDOW ? 0 : (GLuint)testFbo);
        std::vector<std::vector<uint8_t>> pictures;
        RenderRec_SetEnabled(record ? 1 : 0);
        Pattern(layers[1].tex, 2);  // as made, whatever the previous run uploaded
        for (int f = 0; f < 6; f++) {
            const bool changed = f >= 3;
            if (c.change == REUPLOAD && f == 3) Pattern(layers[1].tex, 9);
            RenderRec_FrameBegin();
            RenderTestGl_Clear(0.1f, 0.2f, 0.3f);
            ShowBeginTexture();
            ShowDrawImageRect(&layers[0], band);
            ShowDrawImageRect(&layers[c.change == LOWER && changed ? 2 : 1], lower);
            const int topPicture = c.change == LIGHT && f == 3 ? 2 : f % 3;
            ShowDrawImageRect(&layers[3 + topPicture], c.change == GROWS && changed ? grown : top);
            ShowDrawImageRect(&mImg, {c.change == LIGHT && changed ? 840 : 800, 300, 60, 20});
            if ((c.change == FAR || c.change == FAR_DEPTH) && f == 3) {
                if (c.change == FAR_DEPTH) glEnable(GL_DEPTH_TEST);
                ShowDrawImageRect(&layers[6], far);
                glDisable(GL_DEPTH_TEST);
            }
            if (noCache) {
                glEnable(GL_DEPTH_TEST);
                ShowDrawImageRect(&clear, {10, 10, 8, 8});
                glDisable(GL_DEPTH_TEST);
            }
            ShowEndTexture();
            std::vector<uint8_t> picture = PresentFrame(record, way != RETAINED, views);
            // A window may keep no alpha channel.
            for (size_t i = 3; way == WINDOW && i < picture.size(); i += 4) picture[i] = 255;
            pictures.push_back(picture);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)testFbo);
        return pictures;
    };
    const char* wayNames[] = {", straight on the target", ", through the retained framebuffer", ", on the window"};
    for (const Case& c : cases)
        for (Way way : {KEPT, RETAINED, WINDOW}) {
            SCOPED_TRACE(std::string(c.name) + wayNames[way]);
            std::vector<RenderRecView> views, plain;
            const std::vector<std::vector<uint8_t>> with = run(c, true, way, &views, false);
            if (way == WINDOW) {
                // On the window, texel edges may round otherwise than in the retained framebuffer
                // (its rows run the other way), through which the recorder brings the second frame:
                // the pictures drawn without recording differ there. The same frames recorded
                // without the cache are the reference. The window's back buffer holds the whole
                // picture after the frames drawn straight on it.
                const std::vector<std::vector<uint8_t>> without = run(c, true, way, &plain, true);
                for (size_t f = 0; f < with.size(); f++) {
                    EXPECT_EQ(plain[f].fromLayers + plain[f].layersTaken, 0);
                    if (views[f].intoTarget && plain[f].intoTarget) {
                        EXPECT_TRUE(with[f] == without[f]) << "frame " << f;
                    }
                }
                if (views[4].intoTarget) {
                    EXPECT_EQ(views[4].fromLayers, 1);
                }
                continue;
            }
            const std::vector<std::vector<uint8_t>> without = run(c, false, way, nullptr, false);
            for (size_t f = 0; f < with.size(); f++) EXPECT_TRUE(with[f] == without[f]) << "frame " << f;
            ASSERT_TRUE(views[0].full);
            for (int f = 1; f < 6; f++) EXPECT_FALSE(views[f].full) << "frame " << f;
            // The second frame takes the band after its lower layers, the third starts from it.
            EXPECT_TRUE(views[1].layersTaken);
            EXPECT_EQ(views[1].layerDraws, 3);  // the clear, the band, the lower layer
            EXPECT_EQ(views[2].fromLayers, 1);
            EXPECT_FALSE(views[2].layersTaken);
            EXPECT_EQ(views[3].rectNum, c.rects);
            EXPECT_EQ(views[3].fromLayers, c.fromLayers);
            EXPECT_EQ((bool)views[3].layersTaken, c.taken);
            // Whatever the fourth frame did, the fifth starts from the cache again.
            EXPECT_EQ(views[4].fromLayers, 1);
            const RenderRecRect& held = views[4].layerRect;
            EXPECT_TRUE(Inside(held, c.change == GROWS ? grown : top)) << held.x << "," << held.y << " " << held.w << "x" << held.h;
        }
    for (Image& l : layers) glDeleteTextures(1, &l.tex);
    glDeleteTextures(1, &clear.tex);
}

// One unchanged draw under the changes of a large rectangle is cached when it is a picture (a copy
// costs a fraction of drawing it again), not when it is a colour clear. Here an opaque picture
// over the whole screen, after a clear of depth only (as the page draws its background), under
// translucent bands whose opacity changes every frame: the later frames start from the cache with
// exactly the pixels of drawing every frame whole; a background whose texture gets new content is
// drawn again, never copied from the cache; and of two bands the cache serves one and is not
// taken back and forth between them.
TEST_F(RenderDamage, OneUnchangedPictureUnderChangesIsCached)
{
    enum Lower { PICTURE, CLEAR, REUPLOAD, TWO_BANDS };
    struct Case {
        const char* name;
        Lower lower;
        int cachedFrom;  // first frame started from the cache, -1 never
    };
    const Case cases[] = {
        {"an opaque picture over the whole screen", PICTURE, 2},
        {"only a colour clear", CLEAR, -1},
        {"the picture's texture gets new content in the fourth frame", REUPLOAD, 2},
        {"two bands far apart", TWO_BANDS, 2},
    };
    const Recti screen = {0, 0, 1920, 720}, band = {0, 200, 1920, 200}, other = {300, 500, 900, 180};
    Image background = {}, top = {};
    top.tex = Pattern(0, 3);
    GLint testFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &testFbo);
    auto run = [&](const Case& c, bool record, bool kept, std::vector<RenderRecView>* views) {
        std::vector<std::vector<uint8_t>> pictures;
        RenderRec_SetEnabled(record ? 1 : 0);
        background.tex = Solid(background.tex, 0x336699FF);
        for (int f = 0; f < 6; f++) {
            if (c.lower == REUPLOAD && f == 3) Solid(background.tex, 0x993366FF);
            RenderRec_FrameBegin();
            if (c.lower == CLEAR) {
                RenderTestGl_Clear(0.4f, 0.2f, 0.1f);
            } else {
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            ShowBeginTexture();
            if (c.lower != CLEAR) {
                glDisable(GL_BLEND);
                ShowDrawImageRect(&background, screen);
                glEnable(GL_BLEND);
            }
            ShowTextureAlpha(0.1f * (GLfloat)f);
            ShowDrawImageRect(&top, band);
            if (c.lower == TWO_BANDS) ShowDrawImageRect(&top, other);
            ShowTextureAlpha(0.0f);
            ShowEndTexture();
            pictures.push_back(PresentFrame(record, kept, views));
        }
        return pictures;
    };
    for (const Case& c : cases)
        for (bool kept : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (kept ? ", straight on the target" : ", through the retained framebuffer"));
            std::vector<RenderRecView> views;
            const std::vector<std::vector<uint8_t>> with = run(c, true, kept, &views);
            const std::vector<std::vector<uint8_t>> without = run(c, false, kept, nullptr);
            for (size_t f = 0; f < with.size(); f++) EXPECT_TRUE(with[f] == without[f]) << "frame " << f;
            for (int f = 2; f < 6; f++) {
                // A new background is drawn in the fourth frame and cached in the fifth.
                const bool anew = c.lower == REUPLOAD && (f == 3 || f == 4);
                const bool cached = c.cachedFrom >= 0 && f >= c.cachedFrom && !anew;
                EXPECT_EQ(views[f].fromLayers, cached ? 1 : 0) << "frame " << f;
                // Taken once, in the second frame, and again only after the background changed.
                EXPECT_EQ((bool)views[f].layersTaken, c.lower == REUPLOAD && f == 4) << "frame " << f;
            }
        }
    glDeleteTextures(1, &background.tex);
    glDeleteTextures(1, &top.tex);
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)testFbo);
}

// A picture that changes every other frame above a still background, and a small one elsewhere
// on it that changes every frame (the self test's steps and the frame-rate corner). The cache is
// first taken over the whole screen with the picture among its layers (the frame a full-screen
// overlay went); when the picture changes, the cache is taken again over the whole screen, not in
// the picture's rectangle alone, so that both keep starting from it, with the pixels of drawing
// every frame whole.
TEST_F(RenderDamage, CacheLostUnderSeveralRectanglesIsTakenAgainOverItsBox)
{
    const Recti screen = {0, 0, 1920, 720}, step = {737, 162, 516, 485};
    Image background = {}, overlay = {}, steps[2] = {};
    background.tex = Solid(0, 0x336699FF);
    overlay.tex = Solid(0, 0xFFFFFF80);
    for (int i = 0; i < 2; i++) steps[i].tex = Pattern(0, i + 1);
    GLint testFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &testFbo);
    auto run = [&](bool record, bool kept, std::vector<RenderRecView>* views) {
        std::vector<std::vector<uint8_t>> pictures;
        RenderRec_SetEnabled(record ? 1 : 0);
        for (int f = 0; f < 7; f++) {
            RenderRec_FrameBegin();
            glClear(GL_DEPTH_BUFFER_BIT);
            ShowBeginTexture();
            glDisable(GL_BLEND);
            ShowDrawImageRect(&background, screen);
            glEnable(GL_BLEND);
            ShowDrawImageRect(&steps[f < 3 ? 0 : (f - 3) / 2 % 2 == 0], step);
            ShowDrawImageRect(&mImg, {10 + f, 690, 60, 20});
            if (f == 0) ShowDrawImageRect(&overlay, screen);
            ShowEndTexture();
            pictures.push_back(PresentFrame(record, kept, views));
        }
        return pictures;
    };
    for (bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "straight on the target" : "through the retained framebuffer");
        std::vector<RenderRecView> views;
        const std::vector<std::vector<uint8_t>> with = run(true, kept, &views);
        const std::vector<std::vector<uint8_t>> without = run(false, kept, nullptr);
        for (size_t f = 0; f < with.size(); f++) EXPECT_TRUE(with[f] == without[f]) << "frame " << f;
        // Frame 1 takes the background and the picture, frame 2 starts the corner from them.
        EXPECT_TRUE(views[1].layersTaken);
        EXPECT_EQ(views[1].layerDraws, 2);
        EXPECT_EQ(views[2].fromLayers, 1);
        // The picture changes in frames 3 and 5: two rectangles each time, the cache taken again
        // in frame 3 over the whole screen, with the background alone, and serving from then on.
        for (int f = 3; f < 7; f++) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const bool stepped = f % 2 == 1;
            EXPECT_EQ(views[f].rectNum, stepped ? 2 : 1);
            EXPECT_EQ((bool)views[f].layersTaken, f == 3);
            const RenderRecRect& held = views[f].layerRect;
            EXPECT_TRUE(held.x == 0 && held.y == 0 && held.w == 1920 && held.h == 720)
                << held.x << "," << held.y << " " << held.w << "x" << held.h;
            EXPECT_EQ(views[f].layerDraws, 1);
            EXPECT_EQ(views[f].fromLayers, f == 3 ? 0 : views[f].rectNum);
        }
    }
    for (Image* img : {&background, &overlay, &steps[0], &steps[1]}) glDeleteTextures(1, &img->tex);
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)testFbo);
}

// The profiler's table of the driving page lists the elements that draw there, with their draws
// and pixels, and elements that only hide themselves without draws.
TEST(RenderProfile, DrivingPageTableListsItsElements)
{
    ASSERT_TRUE(RenderTestGl_Open());
    RenderProf_Reset();
    RenderProf_SetEnabled(1);
    Snapshot_Begin();
    std::string err;
    for (const char* line : {"frame 00 00 50 00 7D 04 40 09 00", "wait 5500", "frame 00 78 50 64 7D 01 40 09 50",
                             "frame 01 FF FF FF FF F7 FF FF 9F", "frames 10"})
        ASSERT_TRUE(Snapshot_Command(line, ".", &err)) << line << ": " << err;
    RenderProf_SetEnabled(0);

    const RenderProfView* v = RenderProf_View();
    EXPECT_GT(v->frames, 300u);
    auto row = [v](const char* name) -> const RenderProfRow* {
        for (Int32 i = 0; i < v->rowNum; i++)
            if (strcmp(v->rows[i].name, name) == 0) return &v->rows[i];
        return nullptr;
    };
    for (const char* name : {"background", "ShowSpeed", "ShowGear", "ShowBattery", "ShowFixLeds", "ShowDynamicLeds",
                             "ShowDrivingCar", "self test", "logo"}) {
        SCOPED_TRACE(name);
        const RenderProfRow* r = row(name);
        ASSERT_NE(r, nullptr);
        EXPECT_GT(r->calls, 0u);
        EXPECT_GT(r->draws, 0u);
        EXPECT_GT(r->pixels, 0u);
        EXPECT_GE(r->ms, 0.0);
    }
    const RenderProfRow* hidden = row("ShowMenuNull");
    ASSERT_NE(hidden, nullptr);
    EXPECT_GT(hidden->calls, 0u);
    EXPECT_EQ(hidden->draws, 0u);
    // The background covers the whole screen once a frame.
    EXPECT_EQ(row("background")->pixels % (1920u * 720u), 0u);
}

}  // namespace

namespace {

// The render clean-up releases all the renderer holds, the recorder's part included: the retained
// framebuffer with its colour and depth buffers, the layer cache the charging page's picture
// sequence made, and its copies of the last frame's draws and of the vertex buffers.
TEST(RenderRecordCleanUp, ReleasesTheRetainedPictureAndTheCopies)
{
    ASSERT_TRUE(RenderTestGl_Open());
    RenderRec_SetEnabled(1);
    Snapshot_Begin();
    std::string err;
    for (const char* line : {"frame 00 00 23 00 7D 04 8C 34 00", "frame 01 00 00 00 00 00 00 00 40", "wait 2500",
                             "frame 00 00 50 00 7D 04 40 09 00", "wait 5500", "frame 00 78 50 64 7D 01 40 09 50",
                             "frames 3"})
        ASSERT_TRUE(Snapshot_Command(line, ".", &err)) << line << ": " << err;
    const GLuint fbo = RenderRec_View()->retainedFbo, layerFbo = RenderRec_View()->layerFbo;
    ASSERT_NE(fbo, 0u);
    ASSERT_TRUE(glIsFramebuffer(fbo));
    ASSERT_NE(layerFbo, 0u);
    ASSERT_TRUE(glIsFramebuffer(layerFbo));
    GLint target = 0, buffers[2] = {0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    for (int i = 0; i < 2; i++)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, i == 0 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &buffers[i]);
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)target);
    for (GLint b : buffers) ASSERT_TRUE(glIsRenderbuffer((GLuint)b));
    EXPECT_GT(RenderRec_KeptBytes(), 20000u) << "the driving page's recorded draws";

    CleanUpRender(nullptr);
    EXPECT_FALSE(glIsFramebuffer(fbo));
    EXPECT_FALSE(glIsFramebuffer(layerFbo));
    EXPECT_EQ(RenderRec_View()->layerFbo, 0u);
    for (GLint b : buffers) EXPECT_FALSE(glIsRenderbuffer((GLuint)b));
    EXPECT_EQ(RenderRec_View()->retainedFbo, 0u);
    EXPECT_EQ(RenderRec_KeptBytes(), 0u);
}

}  // namespace
