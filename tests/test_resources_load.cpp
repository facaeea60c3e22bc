// The generated Res/ tree read by the renderer's own loaders: every picture of both tables
// decodes and becomes a texture, and every model loads with its buffers; and the rectangle of a
// picture's pixels that are not fully transparent, read as its pixels are decoded, also for a
// picture the sequence worker decoded ahead.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OrvRender/RenderSeq.h"
#include "OrvRender/RenderUtils.h"
#include "OrvRender/Res_Model.h"
#include "OrvRender/Res_Png.h"
#include "OrvRender/Res_Tga.h"
#include "support/RenderFixtureFiles.h"
#include "support/RenderTestGl.h"
#include "support/TestWait.h"

#include <png.h>

namespace {

class LoadedResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RenderTestGl_Open()); }
    static void TearDownTestSuite() { RenderTestGl_Close(); }
};

// One table's worth of loader calls, so both picture tables run the same checks.
struct PictureTable {
    const char* name;
    Int32 count;
    const char* const* paths;
    UInt08* status;
    Image* images;
    void (*load)(Int32);
    void (*gen)(Int32, GLint, GLenum);
    void (*destroy)(Int32, Int32);
};

void ExpectEveryPictureLoads(const PictureTable& t)
{
    for (Int32 id = 0; id < t.count; ++id) {
        SCOPED_TRACE(std::string(t.name) + " " + t.paths[id]);
        t.load(id);
        ASSERT_EQ(t.status[id], 1) << "decoded into memory";
        const Image& img = t.images[id];
        EXPECT_TRUE(img.fmt == GL_RGB || img.fmt == GL_RGBA);
        EXPECT_GT(img.w, 0);
        EXPECT_GT(img.h, 0);
        EXPECT_LE(img.w, 1920);
        EXPECT_LE(img.h, 720);
        ASSERT_NE(img.dat, nullptr);
        t.gen(id, img.fmt, img.fmt);
        EXPECT_EQ(t.status[id], 2) << "texture made";
        EXPECT_NE(img.tex, 0xFFFFFFFFu);
        EXPECT_EQ(img.dat, nullptr) << "pixels are released once the texture exists";
        t.destroy(id, id);  // keep the software renderer's memory small
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// The picture has its texture and the shown rectangle want.
void ExpectShownRect(Int32 id, const Recti& want)
{
    Recti r = {-1, -1, -1, -1};
    ASSERT_EQ(ImageShownRect(&pngImg[id], &r), 1);
    EXPECT_EQ(r.x, want.x);
    EXPECT_EQ(r.y, want.y);
    EXPECT_EQ(r.w, want.w);
    EXPECT_EQ(r.h, want.h);
}

}  // namespace

TEST_F(LoadedResources, EveryPngAndTgaPictureBecomesATexture)
{
    Once_InitPngInfo();
    Once_InitTgaInfo();
    ExpectEveryPictureLoads({"png", PNG_NUM, pngFilePath, pngStatus, pngImg, Once_LoadPngData,
                             Once_GenPngTexture, DestroyPngResources});
    ExpectEveryPictureLoads({"tga", TGA_NUM, tgaFilePath, tgaStatus, tgaImg, Once_LoadTgaData,
                             Once_GenTgaTexture, DestroyTgaResources});
}

TEST_F(LoadedResources, EveryModelLoadsWithItsBuffers)
{
    Once_InitVboModelInfo();
    for (Int32 id = 0; id < VBO_NUM; ++id) {
        SCOPED_TRACE(vboFilePath[id]);
        Once_LoadVboModelData(id);
        ASSERT_EQ(vboStatus[id], 1);
        const Model3DVbo& m = vboModel[id];
        EXPECT_EQ(m.hdr & 3, 3) << "normals and texture coordinates";
        EXPECT_GT(m.face_num, 0u);
        Once_GenVboBuffer(id);
        EXPECT_EQ(vboStatus[id], 2);
        for (int b : {VBO_BUF_VTX, VBO_BUF_TXC, VBO_BUF_NOR, VBO_BUF_IDX}) EXPECT_NE(m.buf[b], 0xFFFFFFFFu) << b;
    }
    DestroyVboResources();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// The rectangle of a picture's pixels that are not fully transparent, read when its pixels are
// decoded (rows bottom row first, as stored): what the power-on's pictures are drawn under.
TEST_F(LoadedResources, ShownRectangleHoldsEveryPixelNotFullyTransparent)
{
    struct Case {
        const char* name;
        GLenum fmt;
        std::vector<std::pair<int, int>> seen;  // column, stored row of the pixels with alpha above 0
        Recti shown;
    };
    const int w = 5, h = 4;
    const Case cases[] = {
        {"RGB has no transparency", GL_RGB, {}, {0, 0, w, h}},
        {"one pixel", GL_RGBA, {{2, 1}}, {2, 1, 1, 1}},
        {"two pixels span their box", GL_RGBA, {{1, 3}, {3, 0}}, {1, 0, 3, 4}},
        {"opposite corners", GL_RGBA, {{0, 0}, {w - 1, h - 1}}, {0, 0, w, h}},
        {"every pixel transparent", GL_RGBA, {}, {0, 0, 0, 0}},
    };
    FixtureResDir dir;
    Once_InitPngInfo();
    const Int32 id = PNG_logo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyPngResources(id, id);
        Recti r = {-1, -1, -1, -1};
        EXPECT_EQ(ImageShownRect(&pngImg[id], &r), 0) << "no texture yet";
        const int bpp = c.fmt == GL_RGBA ? 4 : 3;
        std::vector<uint8_t> rows((size_t)w * h * bpp, 0);  // the file's rows: top row first
        for (const auto& p : c.seen) rows[((h - 1 - p.second) * w + p.first) * bpp + 3] = 1;
        ASSERT_TRUE(WriteFixturePng(pngFilePath[id], w, h, c.fmt == GL_RGBA ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                                    rows));
        Once_LoadPngData(id);
        Once_GenPngTexture(id, c.fmt, c.fmt);
        ExpectShownRect(id, c.shown);
    }
    DestroyPngResources(id, id);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// A sequence picture decoded ahead has its alpha read by the sequence worker, and the loader takes
// that reading with its pixels. Each picture is loaded both ways, one after the other, and every
// case differs from the one before it, so that a reading not handed over, or one left over from
// the picture before, shows.
TEST_F(LoadedResources, PicturesDecodedAheadKeepWhatTheirAlphaSays)
{
    struct Case {
        const char* name;
        int colorType;
        std::vector<uint8_t> rows;  // 2 x 2, top row first
        UInt08 opaque;
        Recti shown;  // rows bottom row first
    };
    const Case cases[] = {
        {"RGB", PNG_COLOR_TYPE_RGB, std::vector<uint8_t>(12, 9), 1, {0, 0, 2, 2}},
        {"one pixel seen, top left", PNG_COLOR_TYPE_RGBA, {1, 2, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0,
         {0, 1, 1, 1}},
        {"every alpha 255", PNG_COLOR_TYPE_RGBA, std::vector<uint8_t>(16, 255), 1, {0, 0, 2, 2}},
        {"one pixel seen, bottom right", PNG_COLOR_TYPE_RGBA, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7}, 0,
         {1, 0, 1, 1}},
    };
    FixtureResDir dir;
    Once_InitPngInfo();
    const Int32 id = PNG_check_000 + 1;
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFixturePng(pngFilePath[id], 2, 2, c.colorType, c.rows));
        for (const bool ahead : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (ahead ? ", decoded ahead" : ", decoded by the loader"));
            DestroyPngResources(id, id);
            const UInt32 taken = RenderSeq_View().taken;
            if (ahead) {
                RenderSeq_Ahead(id);
                ASSERT_TRUE(WaitFor([] { return RenderSeq_View().held == 1; }));
            }
            Once_LoadPngData(id);
            EXPECT_EQ(RenderSeq_View().taken - taken, ahead ? 1u : 0u);
            Once_GenPngTexture(id, pngImg[id].fmt, (GLenum)pngImg[id].fmt);
            EXPECT_EQ(IsOpaqueImage(&pngImg[id]), c.opaque);
            ExpectShownRect(id, c.shown);
        }
    }
    DestroyPngResources(id, id);
    RenderSeq_Stop();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}
