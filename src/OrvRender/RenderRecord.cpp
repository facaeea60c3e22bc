// Frame recorder: the tracked GL state, the recorded draws, the diff of two frames, the replay
// under a scissor into the retained framebuffer and the copy to the frame's target.
#include "OrvRender/RenderRecord.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "OrvRender/RenderProfile.h"
#include "lib/OrvGL.h"

namespace {

const Int32 kScreenW = 1920, kScreenH = 720;
const Int32 kUnits = 3;     // texture units the programs sample
const Int32 kAttribs = 16;  // vertex attribute slots tracked

// A rectangle in GL window pixels (origin bottom left); empty when w or h is 0.
struct RecBox {
    Int32 x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};
const RecBox kNoBox = {0, 0, 0, 0};
const RecBox kScreenBox = {0, 0, kScreenW, kScreenH};

RecBox RecUnion(const RecBox& a, const RecBox& b)
{
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool RecIntersect(const RecBox& a, const RecBox& b)
{
    return !a.Empty() && !b.Empty() && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

RecBox RecClip(const RecBox& a, const RecBox& b)
{
    const RecBox r = {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.Empty() ? kNoBox : r;
}

int64_t RecArea(const RecBox& a) { return a.Empty() ? 0 : (int64_t)(a.x1 - a.x0) * (a.y1 - a.y0); }

enum RecUniformKind : UInt08 { REC_U1F, REC_U1I, REC_U3FV, REC_U4FV, REC_UM4FV };
const Int32 kUniformFloats[] = {1, 1, 3, 4, 16};

// One uniform value as set; ints are kept in their bytes.
struct RecUniform {
    GLint loc;
    UInt08 kind;
    GLsizei count;
    std::vector<GLfloat> v;
};

struct RecAttrib {
    GLint size;
    GLenum type;
    GLboolean norm;
    GLsizei stride;
    GLuint buffer;
    const void* ptr;
    bool enabled;
};

// The GL state the render sources set, as the recorder last saw it.
struct RecShadow {
    GLuint program;
    GLuint tex[kUnits];
    GLint activeUnit;
    GLuint arrayBuf, elemBuf;
    bool blend, depthTest, cull, tex2d, scissorTest;
    GLenum blendSrc, blendDst, depthFunc;
    GLfloat lineWidth;
    GLint viewport[4];
    GLint scissor[4];
    GLfloat clearColor[4];
    GLfloat clearDepth;
    RecAttrib attribs[kAttribs];
};

// The state part of a recorded command, compared byte for byte (zero-filled, padding included).
struct RecState {
    UInt08 kind;  // REC_DRAW_ARRAYS, REC_DRAW_ELEMENTS, REC_CLEAR
    UInt08 blend, depthTest, cull;
    UInt08 scissorTest;
    GLint scissor[4];  // x, y, w, h on the window while scissorTest; zero otherwise
    GLenum mode;
    GLint first;
    GLsizei count;
    GLenum idxType;
    GLuint elemBuf;
    UInt32 elemVersion;
    GLbitfield clearMask;
    GLuint program;
    GLuint tex[kUnits];
    UInt32 texVersion[kUnits];
    GLenum blendSrc, blendDst, depthFunc;
    GLfloat lineWidth;
    GLint viewport[4];
    GLfloat clearColor[4];
    GLfloat clearDepth;
    uint64_t idxOffset;      // element buffer offset, or offset of the copied indices in data
    uint64_t uniformBytes;   // the uniform values at the start of data
};
enum { REC_DRAW_ARRAYS = 1, REC_DRAW_ELEMENTS, REC_CLEAR };

// A vertex array of a recorded draw: a buffer with its version, or copied client memory.
struct RecCmdAttrib {
    GLuint index;
    GLint size;
    GLenum type;
    GLboolean norm;
    GLsizei stride;
    GLuint buffer;
    UInt32 version;
    uint64_t offset;  // buffer offset, or offset of the copy in data
    uint64_t bytes;   // length of the copy (0 for a buffer)
};

struct RecCmd {
    RecState st;
    std::vector<RecCmdAttrib> attribs;
    std::vector<UInt08> data;  // uniform values, then copied client arrays and indices
    RecBox box;
    RecBox cover;   // window pixels the command surely replaces whole, whatever lay under them
    uint64_t hash;  // of st, attribs and data: most unequal commands differ here already
};

struct RecProgramLocs {
    GLint vtx, prj, mdv;
    UInt32 attribsRead;  // the vertex attribute slots the program reads
};

// What the recorder knows of a program: its locations, looked up on its first draw, and the
// uniform values set on it, in location order.
struct RecProgram {
    bool located = false;
    RecProgramLocs locs = {-1, -1, -1, 0};
    std::vector<RecUniform> uniforms;
};

// Object-space bounds of the positions one vertex layout reads from a buffer.
struct RecBufferBounds {
    uint64_t offset;
    GLint size;
    GLsizei stride;
    bool any;
    GLfloat lo[3], hi[3];
};

struct RecBufferCopy {
    UInt32 version;
    std::vector<UInt08> bytes;
    std::vector<RecBufferBounds> bounds;  // per layout, until the next upload
};

// Marks of textures or buffers, indexed by their GL name (GL hands out small integers from 1 and
// reuses freed ones): every draw looks up the content version of its textures, and every upload
// asks whether a draw of the frame uses what it changes; a hash lookup for each was a large part of
// a frame at rest.
struct RecMarks {
    struct Mark {
        UInt32 version;  // content version, 0 before the first upload
        UInt32 used;     // the last frame stamp in which a recorded draw used it
    };
    std::vector<Mark> marks;

    UInt32 VersionOf(GLuint name) const { return name < marks.size() ? marks[name].version : 0; }
    bool UsedIn(GLuint name, UInt32 stamp) const { return name < marks.size() && marks[name].used == stamp; }
    Mark& At(GLuint name)
    {
        if (name >= marks.size()) marks.resize((size_t)name + 1, Mark{0, 0});
        return marks[name];
    }
    void SetVersion(GLuint name, UInt32 v) { At(name).version = v; }
    void Use(GLuint name, UInt32 stamp) { At(name).used = stamp; }
    size_t Bytes(void) const { return marks.capacity() * sizeof(Mark); }
};

struct Recorder {
    Int08 enabled = -1;  // -1: not read from the environment yet
    bool recording = false;
    bool direct = false;     // a resource changed under a recorded draw: this frame draws at once
    bool invalid = true;     // the retained framebuffer does not hold the previous frame
    bool targetKept = false; // the target still holds the picture of the previous present
    bool behind = false;     // the retained framebuffer misses rectangles drawn straight on the target
    GLint target = 0;        // the framebuffer the frame is presented to
    GLuint fbo = 0, color = 0, depth = 0;
    bool fboFailed = false;
    RecShadow sh;
    // While a frame is recorded, the state calls of the render sources are only tracked: GL needs
    // the state when something is drawn or uploaded at once, and the replay sets its own. GL then
    // lags the tracked state until the next catch-up (the end of a replay puts it back whole).
    bool lagging = false;
    std::vector<GLuint> laggingUniforms;  // programs whose uniform values GL lags
    GLuint glProgram = 0;                 // the program GL has in use, lagging or not
    UInt32 glAttribsOn = 0;               // the vertex attribute arrays GL has enabled
    std::unordered_map<GLuint, RecProgram> programs;
    RecProgram* shProgram = nullptr;  // the record of sh.program; null until asked for
    std::unordered_map<GLuint, RecBufferCopy> buffers;
    RecMarks texMarks, bufMarks;
    UInt32 frameStamp = 1;  // stepped when a new frame's draws start: the marks of the last one lapse
    UInt32 nextVersion = 1;
    std::vector<RecCmd> cur, prev;
    std::vector<RecCmd> spare;  // commands of past frames whose arrays new ones reuse
    // The layer cache: a rectangle's picture after its first draws, and copies of those draws.
    GLuint layerFbo = 0, layerTex = 0;
    GLenum layerLayout = 0;         // the pixel layout the texture was made for
    bool layerFailed = false;
    RecBox layerBox = kNoBox;
    GLuint layerFrom = 0;           // the framebuffer the picture was taken from
    std::vector<RecCmd> layerCmds;  // from the last draw that covers the box whole
    RenderRecView view;
};

Recorder mRec;

UInt32 RenderRec_TypeSize(GLenum type)
{
    switch (type) {
    case GL_UNSIGNED_BYTE: case GL_BYTE: return 1;
    case GL_UNSIGNED_SHORT: case GL_SHORT: return 2;
    default: return 4;
    }
}

UInt32 RenderRec_NewVersion(void) { return mRec.nextVersion++; }

// Spare commands kept at most: a few frames' worth of draws on the busiest page.
const size_t kSpareMax = 4096;

// Empties the current list for a new frame's draws. Its commands go to the spare ones, so that the
// next frame's draws reuse their arrays instead of allocating two per draw.
void RenderRec_NewFrameList(void)
{
    for (RecCmd& c : mRec.cur)
        if (mRec.spare.size() < kSpareMax) mRec.spare.push_back(std::move(c));
    mRec.cur.clear();
    mRec.frameStamp++;
}

// A command to capture into: a spare one emptied, its arrays' memory kept.
RecCmd RenderRec_NewCmd(void)
{
    if (mRec.spare.empty()) return RecCmd();
    RecCmd c = std::move(mRec.spare.back());
    mRec.spare.pop_back();
    c.attribs.clear();
    c.data.clear();
    return c;
}

/* ---- Shadow state --------------------------------------------------------------------------- */

// The record of a program; the one in use is kept at hand, as every draw and uniform asks for it.
RecProgram& RenderRec_Program(GLuint program)
{
    if (program == mRec.sh.program) {
        if (mRec.shProgram == nullptr) mRec.shProgram = &mRec.programs[program];
        return *mRec.shProgram;
    }
    return mRec.programs[program];
}

// A program's record goes (linked again or deleted): its locations and values no longer hold.
void RenderRec_ForgetProgram(GLuint program)
{
    mRec.programs.erase(program);
    mRec.shProgram = nullptr;
}

// The tracked enabled vertex attribute arrays, one bit each.
UInt32 RenderRec_AttribsOn(void)
{
    UInt32 on = 0;
    for (Int32 i = 0; i < kAttribs; i++)
        if (mRec.sh.attribs[i].enabled) on |= 1u << i;
    return on;
}

// Reads the state back from GL at the start of a frame: tests and tools set some of it with calls
// the recorder does not see.
void RenderRec_SyncShadow(void)
{
    RecShadow& s = mRec.sh;
    GLint v = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &v);
    s.program = (GLuint)v;
    mRec.shProgram = nullptr;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &v);
    s.activeUnit = v - GL_TEXTURE0;
    for (Int32 u = 0; u < kUnits; u++) {
        glActiveTexture(GL_TEXTURE0 + u);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &v);
        s.tex[u] = (GLuint)v;
    }
    glActiveTexture(GL_TEXTURE0 + s.activeUnit);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &v);
    s.arrayBuf = (GLuint)v;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &v);
    s.elemBuf = (GLuint)v;
    s.blend = glIsEnabled(GL_BLEND);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    s.cull = glIsEnabled(GL_CULL_FACE);
    s.tex2d = glIsEnabled(GL_TEXTURE_2D);
    s.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, s.scissor);
    glGetIntegerv(GL_BLEND_SRC_RGB, &v);
    s.blendSrc = (GLenum)v;
    glGetIntegerv(GL_BLEND_DST_RGB, &v);
    s.blendDst = (GLenum)v;
    glGetIntegerv(GL_DEPTH_FUNC, &v);
    s.depthFunc = (GLenum)v;
    glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clearColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &s.clearDepth);
    for (Int32 i = 0; i < kAttribs; i++) {
        RecAttrib& a = s.attribs[i];
        GLint e = 0, size = 4, type = GL_FLOAT, norm = 0, stride = 0, buf = 0;
        void* ptr = nullptr;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &e);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &norm);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buf);
        glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &ptr);
        a = {size, (GLenum)type, (GLboolean)norm, stride, (GLuint)buf, ptr, e != 0};
    }
    mRec.glProgram = s.program;
    mRec.glAttribsOn = RenderRec_AttribsOn();
    mRec.lagging = false;
    mRec.laggingUniforms.clear();
}

void RenderRec_ApplyUniformValues(GLint loc, UInt08 kind, GLsizei count, const GLfloat* v)
{
    switch (kind) {
    case REC_U1F: glUniform1f(loc, v[0]); break;
    case REC_U1I: { GLint i; memcpy(&i, v, sizeof i); glUniform1i(loc, i); break; }
    case REC_U3FV: glUniform3fv(loc, count, v); break;
    case REC_U4FV: glUniform4fv(loc, count, v); break;
    default: glUniformMatrix4fv(loc, count, GL_FALSE, v); break;
    }
}

void RenderRec_ApplyUniform(const RecUniform& u) { RenderRec_ApplyUniformValues(u.loc, u.kind, u.count, u.v.data()); }

void RenderRec_SetUniform(GLint loc, UInt08 kind, GLsizei count, const void* v)
{
    if (loc < 0 || count <= 0) return;
    // Kept in location order, so that two draws with the same values capture the same bytes.
    std::vector<RecUniform>& list = RenderRec_Program(mRec.sh.program).uniforms;
    auto it = std::lower_bound(list.begin(), list.end(), loc, [](const RecUniform& u, GLint l) { return u.loc < l; });
    if (it == list.end() || it->loc != loc) it = list.insert(it, {loc, kind, count, {}});
    it->kind = kind;
    it->count = count;
    it->v.resize((size_t)kUniformFloats[kind] * count);
    memcpy(it->v.data(), v, it->v.size() * sizeof(GLfloat));
}

// Puts GL back into the tracked state after a replay changed it.
void RenderRec_RestoreState(const std::vector<GLuint>& programs)
{
    const RecShadow& s = mRec.sh;
    auto apply = [](GLuint p) {
        glUseProgram(p);
        for (const RecUniform& u : RenderRec_Program(p).uniforms) RenderRec_ApplyUniform(u);
    };
    for (GLuint p : programs)
        if (p != 0) apply(p);
    for (GLuint p : mRec.laggingUniforms)
        if (p != 0 && std::find(programs.begin(), programs.end(), p) == programs.end()) apply(p);
    glUseProgram(s.program);
    for (Int32 u = 0; u < kUnits; u++) {
        glActiveTexture(GL_TEXTURE0 + u);
        glBindTexture(GL_TEXTURE_2D, s.tex[u]);
    }
    glActiveTexture(GL_TEXTURE0 + s.activeUnit);
    for (Int32 i = 0; i < kAttribs; i++) {
        const RecAttrib& a = s.attribs[i];
        glBindBuffer(GL_ARRAY_BUFFER, a.buffer);
        glVertexAttribPointer(i, a.size, a.type, a.norm, a.stride, a.ptr);
        if (a.enabled) glEnableVertexAttribArray(i);
        else glDisableVertexAttribArray(i);
    }
    glBindBuffer(GL_ARRAY_BUFFER, s.arrayBuf);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.elemBuf);
    (s.blend ? glEnable : glDisable)(GL_BLEND);
    (s.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    (s.cull ? glEnable : glDisable)(GL_CULL_FACE);
    (s.tex2d ? glEnable : glDisable)(GL_TEXTURE_2D);
    (s.scissorTest ? glEnable : glDisable)(GL_SCISSOR_TEST);
    glScissor(s.scissor[0], s.scissor[1], s.scissor[2], s.scissor[3]);
    glBlendFunc(s.blendSrc, s.blendDst);
    glDepthFunc(s.depthFunc);
    glLineWidth(s.lineWidth);
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glClearColor(s.clearColor[0], s.clearColor[1], s.clearColor[2], s.clearColor[3]);
    glClearDepth(s.clearDepth);
    mRec.glProgram = s.program;
    mRec.glAttribsOn = RenderRec_AttribsOn();
    mRec.lagging = false;
    mRec.laggingUniforms.clear();
}

// GL takes the tracked state when it lags it: before anything is drawn or uploaded at once.
void RenderRec_CatchUp(void)
{
    if (mRec.lagging) RenderRec_RestoreState({});
}

/* ---- Screen rectangle of a draw ------------------------------------------------------------- */

const RecProgramLocs& RenderRec_Locs(RecProgram& rp, GLuint program)
{
    if (rp.located) return rp.locs;
    RecProgramLocs l = {-1, -1, -1, 0};
    if (program != 0) {
        l = {glGetAttribLocation(program, "a_v3_vtx"), glGetUniformLocation(program, "u_mat4_prj"),
             glGetUniformLocation(program, "u_mat4_mdv"), 0};
        GLint n = 0;
        glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &n);
        for (GLint i = 0; i < n; i++) {
            char name[64];
            GLint size = 0;
            GLenum type = 0;
            glGetActiveAttrib(program, (GLuint)i, sizeof name, nullptr, &size, &type, name);
            const GLint loc = glGetAttribLocation(program, name);
            if (loc >= 0 && loc < kAttribs) l.attribsRead |= 1u << loc;
        }
    }
    rp.locs = l;
    rp.located = true;
    return rp.locs;
}

const GLfloat* RenderRec_Matrix(const RecProgram& rp, GLint loc)
{
    if (loc < 0) return nullptr;
    for (const RecUniform& u : rp.uniforms)
        if (u.loc == loc && u.kind == REC_UM4FV) return u.v.data();
    return nullptr;
}

// Grows a window-pixel box by one transformed point; false when the point lies behind the eye.
struct RecBounds {
    GLfloat m[16];
    const GLint* vp;
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    bool Add(GLfloat x, GLfloat y, GLfloat z)
    {
        double cx = m[0] * x + m[4] * y + m[8] * z + m[12];
        double cy = m[1] * x + m[5] * y + m[9] * z + m[13];
        double cw = m[3] * x + m[7] * y + m[11] * z + m[15];
        if (!(cw > 1e-6)) return false;
        double wx = vp[0] + (cx / cw + 1.0) * 0.5 * vp[2];
        double wy = vp[1] + (cy / cw + 1.0) * 0.5 * vp[3];
        x0 = std::min(x0, wx);
        x1 = std::max(x1, wx);
        y0 = std::min(y0, wy);
        y1 = std::max(y1, wy);
        return true;
    }
};

// Object-space bounds of the float positions in a buffer, cached with the buffer's version.
bool RenderRec_BufferBounds(GLuint buf, const RecCmdAttrib& a, GLfloat lo[3], GLfloat hi[3])
{
    auto it = mRec.buffers.find(buf);
    if (it == mRec.buffers.end() || a.type != GL_FLOAT) return false;
    RecBufferCopy& copy = it->second;
    for (const RecBufferBounds& b : copy.bounds)
        if (b.offset == a.offset && b.size == a.size && b.stride == a.stride) {
            memcpy(lo, b.lo, sizeof b.lo);
            memcpy(hi, b.hi, sizeof b.hi);
            return b.any;
        }
    const std::vector<UInt08>& bytes = copy.bytes;
    const size_t elem = (size_t)a.size * 4, stride = a.stride ? (size_t)a.stride : elem;
    RecBufferBounds b = {a.offset, a.size, a.stride, false, {1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (size_t off = a.offset; off + elem <= bytes.size(); off += stride) {
        GLfloat p[4] = {0, 0, 0, 1};
        memcpy(p, &bytes[off], elem);
        for (Int32 k = 0; k < 3; k++) {
            b.lo[k] = std::min(b.lo[k], p[k]);
            b.hi[k] = std::max(b.hi[k], p[k]);
        }
        b.any = true;
    }
    copy.bounds.push_back(b);
    memcpy(lo, b.lo, sizeof b.lo);
    memcpy(hi, b.hi, sizeof b.hi);
    return b.any;
}

// The vertex numbers a draw uses: first..first+count, or its indices.
template <typename F>
bool RenderRec_EachVertex(const RecCmd& c, F f)
{
    if (c.st.kind == REC_DRAW_ARRAYS) {
        for (GLint i = 0; i < c.st.count; i++) f((UInt32)(c.st.first + i));
        return true;
    }
    const UInt08* idx = nullptr;
    if (c.st.elemBuf != 0) {
        auto it = mRec.buffers.find(c.st.elemBuf);
        if (it == mRec.buffers.end()) return false;
        const uint64_t need = c.st.idxOffset + (uint64_t)c.st.count * RenderRec_TypeSize(c.st.idxType);
        if (need > it->second.bytes.size()) return false;
        idx = it->second.bytes.data() + c.st.idxOffset;
    } else {
        idx = c.data.data() + c.st.idxOffset;
    }
    for (GLsizei i = 0; i < c.st.count; i++) {
        UInt32 n = 0;
        switch (c.st.idxType) {
        case GL_UNSIGNED_BYTE: n = idx[i]; break;
        case GL_UNSIGNED_SHORT: { UInt16 s; memcpy(&s, idx + 2 * i, 2); n = s; break; }
        default: memcpy(&n, idx + 4 * i, 4); break;
        }
        f(n);
    }
    return true;
}

// The position array a draw reads and its program's projection times model-view (column-major);
// null when the program has no such matrices or the draw no position array.
const RecCmdAttrib* RenderRec_PositionInput(const RecCmd& c, GLfloat m[16])
{
    RecProgram& rp = RenderRec_Program(c.st.program);
    const RecProgramLocs& l = RenderRec_Locs(rp, c.st.program);
    const GLfloat* prj = RenderRec_Matrix(rp, l.prj);
    const GLfloat* mdv = RenderRec_Matrix(rp, l.mdv);
    const RecCmdAttrib* pos = nullptr;
    for (const RecCmdAttrib& a : c.attribs)
        if ((GLint)a.index == l.vtx) pos = &a;
    if (prj == nullptr || mdv == nullptr || pos == nullptr) return nullptr;
    for (Int32 col = 0; col < 4; col++)
        for (Int32 row = 0; row < 4; row++) {
            GLfloat sum = 0;
            for (Int32 k = 0; k < 4; k++) sum += prj[k * 4 + row] * mdv[col * 4 + k];
            m[col * 4 + row] = sum;
        }
    return pos;
}

// The window pixels a command recorded under a scissor may touch; the whole screen without one.
RecBox RenderRec_ScissorBox(const RecState& st)
{
    if (!st.scissorTest) return kScreenBox;
    return RecClip(kScreenBox, {st.scissor[0], st.scissor[1], st.scissor[0] + st.scissor[2], st.scissor[1] + st.scissor[3]});
}

// The window pixels a draw may touch: its positions through the program's matrices, one pixel
// wider on each side (and half a wide line more); the whole screen when that cannot be known.
RecBox RenderRec_DrawBox(const RecCmd& c, const RecCmdAttrib* pos, const GLfloat m[16])
{
    if (c.st.kind == REC_CLEAR) return kScreenBox;
    if (pos == nullptr || pos->type != GL_FLOAT) return kScreenBox;
    RecBounds b;
    memcpy(b.m, m, sizeof b.m);
    b.vp = c.st.viewport;
    bool ok = true;
    if (pos->buffer != 0) {
        GLfloat lo[3], hi[3];
        if (!RenderRec_BufferBounds(pos->buffer, *pos, lo, hi)) return kScreenBox;
        for (Int32 k = 0; k < 8; k++)
            ok = ok && b.Add(k & 1 ? hi[0] : lo[0], k & 2 ? hi[1] : lo[1], k & 4 ? hi[2] : lo[2]);
    } else {
        const size_t elem = (size_t)pos->size * 4, stride = pos->stride ? (size_t)pos->stride : elem;
        ok = RenderRec_EachVertex(c, [&](UInt32 n) {
            const size_t off = (size_t)n * stride;
            if (off + elem > pos->bytes) {
                ok = false;
                return;
            }
            GLfloat p[4] = {0, 0, 0, 1};
            memcpy(p, c.data.data() + pos->offset + off, elem);
            ok = ok && b.Add(p[0], p[1], p[2]);
        }) && ok;
    }
    if (!ok) return kScreenBox;
    if (b.x0 > b.x1) return kNoBox;
    const double grow = 1.0 + ((c.st.mode == GL_LINES || c.st.mode == GL_LINE_STRIP || c.st.mode == GL_LINE_LOOP)
                                   ? c.st.lineWidth / 2.0 : 0.0);
    RecBox box = {(Int32)std::floor(b.x0 - grow), (Int32)std::floor(b.y0 - grow), (Int32)std::ceil(b.x1 + grow),
                  (Int32)std::ceil(b.y1 + grow)};
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, kScreenW);
    box.y1 = std::min(box.y1, kScreenH);
    return box.Empty() ? kNoBox : box;
}

// The pixels a command replaces whole: a colour clear every pixel (under the replay's scissor);
// a draw without blending and depth test whose four corners make an axis-aligned rectangle on the
// window (a fan, or a strip across its diagonal) writes every pixel whose centre lies inside it.
// A centre must lie a sixteenth of a pixel inside the corners, more than a rasteriser moves a
// corner when it snaps it to its sub-pixel grid, so that rounding can only make the box smaller; a
// picture whose corners fall on pixel edges (the page background, the whole screen) covers every
// pixel up to them. Empty for any other command.
RecBox RenderRec_CoverBox(const RecCmd& c, const RecCmdAttrib* pos, const GLfloat m[16])
{
    if (c.st.kind == REC_CLEAR) return (c.st.clearMask & GL_COLOR_BUFFER_BIT) ? kScreenBox : kNoBox;
    if (c.st.kind != REC_DRAW_ARRAYS || c.st.blend || c.st.depthTest || c.st.count != 4 || c.st.first != 0 ||
        (c.st.mode != GL_TRIANGLE_FAN && c.st.mode != GL_TRIANGLE_STRIP))
        return kNoBox;
    if (pos == nullptr || pos->type != GL_FLOAT || pos->buffer != 0) return kNoBox;
    const size_t elem = (size_t)pos->size * 4, stride = pos->stride ? (size_t)pos->stride : elem;
    if (pos->bytes < 3 * stride + elem) return kNoBox;
    double wx[4], wy[4];
    for (Int32 i = 0; i < 4; i++) {
        GLfloat p[4] = {0, 0, 0, 1};
        memcpy(p, c.data.data() + pos->offset + i * stride, elem);
        const double cx = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
        const double cy = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
        const double cw = m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15];
        if (!(cw > 1e-6)) return kNoBox;
        wx[i] = c.st.viewport[0] + (cx / cw + 1.0) * 0.5 * c.st.viewport[2];
        wy[i] = c.st.viewport[1] + (cy / cw + 1.0) * 0.5 * c.st.viewport[3];
    }
    const double x0 = *std::min_element(wx, wx + 4), x1 = *std::max_element(wx, wx + 4);
    const double y0 = *std::min_element(wy, wy + 4), y1 = *std::max_element(wy, wy + 4);
    const double eps = 1e-3;
    auto corner = [&](Int32 i) {
        const bool left = std::fabs(wx[i] - x0) < eps, right = std::fabs(wx[i] - x1) < eps;
        const bool bottom = std::fabs(wy[i] - y0) < eps, top = std::fabs(wy[i] - y1) < eps;
        return (left || right) && (bottom || top) ? (right ? 1 : 0) + (top ? 2 : 0) : -1;
    };
    Int32 seen = 0, k[4];
    for (Int32 i = 0; i < 4; i++) {
        k[i] = corner(i);
        if (k[i] < 0) return kNoBox;
        seen |= 1 << k[i];
    }
    if (seen != 0xF) return kNoBox;
    // The two triangles share one edge: it must be a diagonal (opposite corners differ in both bits).
    const Int32 a = c.st.mode == GL_TRIANGLE_FAN ? k[0] : k[1], b = k[2];
    if ((a ^ b) != 3) return kNoBox;
    const double inside = 1.0 / 16;
    RecBox box = {(Int32)std::ceil(x0 - 0.5 + inside), (Int32)std::ceil(y0 - 0.5 + inside),
                  (Int32)std::floor(x1 - 0.5 - inside) + 1, (Int32)std::floor(y1 - 0.5 - inside) + 1};
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, kScreenW);
    box.y1 = std::min(box.y1, kScreenH);
    return box.Empty() ? kNoBox : box;
}

/* ---- Recording ------------------------------------------------------------------------------ */

Int08 RenderRec_On(void)
{
    if (mRec.enabled < 0) {
        const char* env = getenv("CLUSTER_DAMAGE");
        mRec.enabled = (env != nullptr && strcmp(env, "0") == 0) ? 0 : 1;
    }
    return mRec.enabled;
}

void RenderRec_PutData(RecCmd& c, const void* p, size_t n)
{
    const UInt08* b = (const UInt08*)p;
    c.data.insert(c.data.end(), b, b + n);
}

// The command of a draw or clear with the tracked state it depends on (and nothing else, so that
// a state it ignores does not make it differ): a clear takes its values and mask, a draw its
// program, textures, blending, depth test and viewport.
void RenderRec_Capture(RecCmd& c, UInt08 kind)
{
    memset(&c.st, 0, sizeof c.st);
    const RecShadow& s = mRec.sh;
    RecState& st = c.st;
    st.kind = kind;
    if (s.scissorTest) {
        st.scissorTest = 1;
        memcpy(st.scissor, s.scissor, sizeof st.scissor);
    }
    if (kind == REC_CLEAR) {
        memcpy(st.clearColor, s.clearColor, sizeof st.clearColor);
        st.clearDepth = s.clearDepth;
        return;
    }
    st.blend = s.blend;
    st.depthTest = s.depthTest;
    st.cull = s.cull;
    st.program = s.program;
    for (Int32 u = 0; u < kUnits; u++) {
        st.tex[u] = s.tex[u];
        st.texVersion[u] = mRec.texMarks.VersionOf(s.tex[u]);
    }
    st.blendSrc = s.blendSrc;
    st.blendDst = s.blendDst;
    st.depthFunc = s.depthFunc;
    st.lineWidth = s.lineWidth;
    memcpy(st.viewport, s.viewport, sizeof st.viewport);
}

// The uniforms of the draw's program, then every enabled vertex array the program reads (client
// arrays copied up to the last vertex the draw uses; an array the program does not read may point
// at memory long gone, and GL does not read it either).
// Appends n bytes at *at and moves it past them.
void RenderRec_Write(UInt08** at, const void* p, size_t n)
{
    memcpy(*at, p, n);
    *at += n;
}

void RenderRec_CaptureInputs(RecCmd& c, UInt32 vertexEnd)
{
    RecProgram& rp = RenderRec_Program(c.st.program);
    const UInt32 read = RenderRec_Locs(rp, c.st.program).attribsRead;
    const std::vector<RecUniform>& uniforms = rp.uniforms;
    // The uniforms are written in one go into room made for them at once: every draw of every
    // frame takes them.
    size_t uniformBytes = 0;
    for (const RecUniform& u : uniforms) uniformBytes += sizeof u.loc + sizeof u.kind + sizeof u.count + u.v.size() * sizeof(GLfloat);
    size_t need = c.data.size() + uniformBytes;
    for (Int32 i = 0; i < kAttribs; i++) {
        const RecAttrib& a = mRec.sh.attribs[i];
        if (a.enabled && (read & (1u << i)) && a.buffer == 0 && a.ptr != nullptr && vertexEnd > 0) {
            const size_t elem = (size_t)a.size * RenderRec_TypeSize(a.type);
            need += (vertexEnd - 1) * (a.stride ? (size_t)a.stride : elem) + elem;
        }
    }
    c.data.reserve(need);
    c.attribs.reserve((size_t)__builtin_popcount(read));
    const size_t start = c.data.size();
    c.data.resize(start + uniformBytes);
    UInt08* at = c.data.data() + start;
    for (const RecUniform& u : uniforms) {
        RenderRec_Write(&at, &u.loc, sizeof u.loc);
        RenderRec_Write(&at, &u.kind, sizeof u.kind);
        RenderRec_Write(&at, &u.count, sizeof u.count);
        RenderRec_Write(&at, u.v.data(), u.v.size() * sizeof(GLfloat));
    }
    c.st.uniformBytes = c.data.size();
    for (Int32 i = 0; i < kAttribs; i++) {
        const RecAttrib& a = mRec.sh.attribs[i];
        if (!a.enabled || !(read & (1u << i))) continue;
        RecCmdAttrib ca;
        memset(&ca, 0, sizeof ca);
        ca.index = (GLuint)i;
        ca.size = a.size;
        ca.type = a.type;
        ca.norm = a.norm;
        ca.stride = a.stride;
        ca.buffer = a.buffer;
        if (a.buffer != 0) {
            auto it = mRec.buffers.find(a.buffer);
            ca.version = it == mRec.buffers.end() ? 0 : it->second.version;
            ca.offset = (uint64_t)(uintptr_t)a.ptr;
            mRec.bufMarks.Use(a.buffer, mRec.frameStamp);
        } else if (a.ptr != nullptr && vertexEnd > 0) {
            const size_t elem = (size_t)a.size * RenderRec_TypeSize(a.type);
            const size_t stride = a.stride ? (size_t)a.stride : elem;
            ca.offset = c.data.size();
            ca.bytes = (vertexEnd - 1) * stride + elem;
            RenderRec_PutData(c, a.ptr, ca.bytes);
        }
        c.attribs.push_back(ca);
    }
    for (Int32 u = 0; u < kUnits; u++)
        if (c.st.tex[u] != 0) mRec.texMarks.Use(c.st.tex[u], mRec.frameStamp);
    if (c.st.elemBuf != 0) mRec.bufMarks.Use(c.st.elemBuf, mRec.frameStamp);
}

// Binds the inputs of a recorded command and draws it.
void RenderRec_Execute(const RecCmd& c, GLuint* program, UInt32* enabledMask)
{
    const RecState& st = c.st;
    if (st.kind == REC_CLEAR) {
        glClearColor(st.clearColor[0], st.clearColor[1], st.clearColor[2], st.clearColor[3]);
        glClearDepth(st.clearDepth);
        glClear(st.clearMask);
        return;
    }
    (st.blend ? glEnable : glDisable)(GL_BLEND);
    (st.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    (st.cull ? glEnable : glDisable)(GL_CULL_FACE);
    glBlendFunc(st.blendSrc, st.blendDst);
    glDepthFunc(st.depthFunc);
    glLineWidth(st.lineWidth);
    glViewport(st.viewport[0], st.viewport[1], st.viewport[2], st.viewport[3]);
    if (*program != st.program) {
        glUseProgram(st.program);
        *program = st.program;
    }
    // Uniforms, as written by RenderRec_CaptureInputs; the values are copied out to aligned memory,
    // on the stack for all but unusually long arrays.
    size_t off = 0;
    GLfloat local[64];
    std::vector<GLfloat> longer;
    while (off < st.uniformBytes) {
        GLint loc;
        GLsizei count;
        memcpy(&loc, &c.data[off], sizeof loc);
        off += sizeof loc;
        const UInt08 kind = c.data[off];
        off += sizeof kind;
        memcpy(&count, &c.data[off], sizeof count);
        off += sizeof count;
        const size_t n = (size_t)kUniformFloats[kind] * count;
        GLfloat* v = local;
        if (n > sizeof local / sizeof local[0]) {
            longer.resize(n);
            v = longer.data();
        }
        memcpy(v, &c.data[off], n * sizeof(GLfloat));
        off += n * sizeof(GLfloat);
        RenderRec_ApplyUniformValues(loc, kind, count, v);
    }
    for (Int32 u = 0; u < kUnits; u++) {
        glActiveTexture(GL_TEXTURE0 + u);
        glBindTexture(GL_TEXTURE_2D, st.tex[u]);
    }
    UInt32 mask = 0;
    for (const RecCmdAttrib& a : c.attribs) {
        mask |= 1u << a.index;
        glBindBuffer(GL_ARRAY_BUFFER, a.buffer);
        const void* p = a.buffer != 0 ? (const void*)(uintptr_t)a.offset
                                      : (a.bytes != 0 ? (const void*)(c.data.data() + a.offset) : nullptr);
        glVertexAttribPointer(a.index, a.size, a.type, a.norm, a.stride, p);
    }
    for (Int32 i = 0; i < kAttribs; i++) {
        const UInt32 bit = 1u << i;
        if ((mask & bit) && !(*enabledMask & bit)) glEnableVertexAttribArray(i);
        if (!(mask & bit) && (*enabledMask & bit)) glDisableVertexAttribArray(i);
    }
    *enabledMask = mask;
    if (st.kind == REC_DRAW_ARRAYS) {
        glDrawArrays(st.mode, st.first, st.count);
    } else {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.elemBuf);
        const void* idx = st.elemBuf != 0 ? (const void*)(uintptr_t)st.idxOffset
                                          : (const void*)(c.data.data() + st.idxOffset);
        glDrawElements(st.mode, st.count, st.idxType, idx);
    }
}

bool RecContains(const RecBox& outer, const RecBox& r)
{
    return !outer.Empty() && outer.x0 <= r.x0 && outer.y0 <= r.y0 && r.x1 <= outer.x1 && r.y1 <= outer.y1;
}

bool RenderRec_AnyDepthTest(const std::vector<RecCmd>& cmds)
{
    for (const RecCmd& c : cmds)
        if (c.st.kind != REC_CLEAR && c.st.depthTest) return true;
    return false;
}

// The first command whose pixels can show inside clip: the last one that replaces the whole clip,
// since everything before it is painted over there. Only where no depth-tested draw reaches the
// clip, so that what the commands before it leave in the depth buffer there is read by no one (a
// frame that tests depth clears it first, and a replay that reaches a depth-tested draw starts
// from that clear).
size_t RenderRec_FirstVisible(const std::vector<RecCmd>& cmds, const RecBox& clip)
{
    for (const RecCmd& c : cmds)
        if (c.st.kind != REC_CLEAR && c.st.depthTest && RecIntersect(c.box, clip)) return 0;
    for (size_t i = cmds.size(); i-- > 0;)
        if (RecContains(cmds[i].cover, clip)) return i;
    return 0;
}

// Draws the commands from..to of a list on the bound framebuffer, then puts the tracked state
// back. With a clip, only the commands that touch it are drawn, scissored to it: the others cannot
// change a pixel inside. A command recorded under a scissor draws under it too. Returns how many
// were drawn.
Int32 RenderRec_ReplayRange(const std::vector<RecCmd>& cmds, const RecBox* clip, size_t from, size_t to)
{
    Int32 drawn = 0;
    if (from >= to) return drawn;
    GLuint program = mRec.glProgram;
    UInt32 enabled = mRec.glAttribsOn;
    std::vector<GLuint> programs;  // the few programs the replay used, each once
    glEnable(GL_SCISSOR_TEST);
    RecBox scissored = {-1, -1, -1, -1};
    for (size_t i = from; i < to; i++) {
        const RecCmd& c = cmds[i];
        if (clip != nullptr && !RecIntersect(c.box, *clip)) continue;
        const RecBox region = RecClip(clip != nullptr ? *clip : kScreenBox, RenderRec_ScissorBox(c.st));
        if (region.Empty()) continue;
        if (memcmp(&region, &scissored, sizeof region) != 0) {
            glScissor(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
            scissored = region;
        }
        drawn++;
        if (c.st.kind != REC_CLEAR && std::find(programs.begin(), programs.end(), c.st.program) == programs.end())
            programs.push_back(c.st.program);
        RenderRec_Execute(c, &program, &enabled);
    }
    RenderRec_RestoreState(programs);
    return drawn;
}

// A whole list, or under a clip from its first visible command.
Int32 RenderRec_Replay(const std::vector<RecCmd>& cmds, const RecBox* clip = nullptr)
{
    return RenderRec_ReplayRange(cmds, clip, clip != nullptr ? RenderRec_FirstVisible(cmds, *clip) : 0, cmds.size());
}

// A resource a recorded draw of this frame uses is about to change: the draws so far are drawn
// at once into the retained framebuffer, and the rest of the frame draws at once after them.
void RenderRec_GoDirect(void)
{
    if (!mRec.recording || mRec.direct || mRec.fbo == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, mRec.fbo);
    RenderRec_Replay(mRec.cur);
    RenderRec_CatchUp();  // an empty list replays nothing
    mRec.direct = true;
}

bool RenderRec_Recording(void) { return mRec.recording && !mRec.direct; }

// True when a tracked state call is only tracked, GL lagging until the next catch-up: while a frame
// is recorded (a frame at rest tracked some seven hundred such calls, each of which GL would have
// taken and the replay set again).
bool RenderRec_Defer(void)
{
    if (!RenderRec_Recording()) return false;
    mRec.lagging = true;
    return true;
}

// The same for a uniform value of the program in use: that program's values are set again at the
// catch-up.
bool RenderRec_DeferUniform(void)
{
    if (!RenderRec_Defer()) return false;
    std::vector<GLuint>& list = mRec.laggingUniforms;
    if (std::find(list.begin(), list.end(), mRec.sh.program) == list.end()) list.push_back(mRec.sh.program);
    return true;
}

// FNV-1a over the bytes that make two commands equal (the state is zero-filled, padding included),
// taken eight bytes at a step: every draw of every frame is hashed, vertices and uniforms included,
// and a multiply per byte was a large part of a frame at rest.
uint64_t RenderRec_HashBytes(uint64_t h, const void* p, size_t n)
{
    const UInt08* b = (const UInt08*)p;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        memcpy(&w, b + i, 8);
        h = (h ^ w) * 1099511628211ull;
    }
    for (; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

uint64_t RenderRec_Hash(const RecCmd& c)
{
    uint64_t h = RenderRec_HashBytes(14695981039346656037ull, &c.st, sizeof c.st);
    h = RenderRec_HashBytes(h, c.attribs.data(), c.attribs.size() * sizeof(RecCmdAttrib));
    return RenderRec_HashBytes(h, c.data.data(), c.data.size());
}

// Forgets the layer cache's picture (the framebuffer stays for the next one).
void RenderRec_DropLayers(void)
{
    std::vector<RecCmd>().swap(mRec.layerCmds);
    mRec.layerBox = kNoBox;
    mRec.layerFrom = 0;
}

// Takes a captured command: while the frame is recorded it is kept; in a frame drawn at once it is
// kept for the next frame's diff as well. True when the caller must draw it at once.
bool RenderRec_Take(RecCmd&& c)
{
    const RecBox scissor = RenderRec_ScissorBox(c.st);
    GLfloat m[16];
    const RecCmdAttrib* pos = c.st.kind == REC_CLEAR ? nullptr : RenderRec_PositionInput(c, m);
    c.box = RecClip(RenderRec_DrawBox(c, pos, m), scissor);
    c.cover = RecClip(RenderRec_CoverBox(c, pos, m), scissor);
    c.hash = RenderRec_Hash(c);
    if (RenderProf_Enabled()) {
        const RecBox& b = c.box;
        RenderProf_Draw(b.Empty() ? 0 : (uint64_t)(b.x1 - b.x0) * (uint64_t)(b.y1 - b.y0));
    }
    const bool now = !RenderRec_Recording();
    if (mRec.recording) mRec.cur.push_back(std::move(c));
    if (now) RenderRec_CatchUp();
    return now;
}

// Outside frames and without the profiler a call only draws.
bool RenderRec_DrawOnly(void) { return !mRec.recording && !RenderProf_Enabled(); }

bool RenderRec_SameCmd(const RecCmd& a, const RecCmd& b)
{
    return a.hash == b.hash && memcmp(&a.st, &b.st, sizeof a.st) == 0 && a.attribs.size() == b.attribs.size() &&
           (a.attribs.empty() || memcmp(a.attribs.data(), b.attribs.data(), a.attribs.size() * sizeof(RecCmdAttrib)) == 0) &&
           a.data == b.data;
}

/* ---- Retained framebuffer ------------------------------------------------------------------- */

bool RenderRec_EnsureFbo(void)
{
    if (mRec.fbo != 0) return true;
    if (mRec.fboFailed) return false;
    if (glGenFramebuffers == nullptr || glBlitFramebuffer == nullptr) {
        mRec.fboFailed = true;
        return false;
    }
    // The depth buffer matches the target's precision, so that depth tests decide alike.
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGenFramebuffers(1, &mRec.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, mRec.fbo);
    glGenRenderbuffers(1, &mRec.color);
    glBindRenderbuffer(GL_RENDERBUFFER, mRec.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kScreenW, kScreenH);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mRec.color);
    glGenRenderbuffers(1, &mRec.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, mRec.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, kScreenW,
                          kScreenH);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mRec.depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)mRec.target);
    if (!ok) {
        glDeleteRenderbuffers(1, &mRec.color);
        glDeleteRenderbuffers(1, &mRec.depth);
        glDeleteFramebuffers(1, &mRec.fbo);
        mRec.fbo = mRec.color = mRec.depth = 0;
        mRec.fboFailed = true;
        return false;
    }
    mRec.invalid = true;
    return true;
}

RenderRecRect RenderRec_ScreenRect(const RecBox& b)
{
    if (b.Empty()) return {0, 0, 0, 0};
    return {b.x0, kScreenH - b.y1, b.x1 - b.x0, b.y1 - b.y0};
}

// Marks the commands of two lists that are kept from one to the other: the longest common
// subsequence of equal commands (Myers' difference algorithm, which is quick when few commands
// differ). A pixel outside every box of an unmarked command sees the same kept commands in the same
// order in both frames, so it keeps its colour. When more than kEditsMax commands differ, the
// search stops and only the common start and end count as kept.
const Int32 kEditsMax = 96;

void RenderRec_Match(const std::vector<RecCmd>& before, const std::vector<RecCmd>& now, std::vector<UInt08>* keptBefore,
                     std::vector<UInt08>* keptNow)
{
    keptBefore->assign(before.size(), 0);
    keptNow->assign(now.size(), 0);
    size_t head = 0;
    const size_t common = std::min(before.size(), now.size());
    while (head < common && RenderRec_SameCmd(before[head], now[head])) head++;
    size_t tail = 0;
    while (tail < common - head && RenderRec_SameCmd(before[before.size() - 1 - tail], now[now.size() - 1 - tail]))
        tail++;
    for (size_t i = 0; i < head; i++) (*keptBefore)[i] = (*keptNow)[i] = 1;
    for (size_t i = 0; i < tail; i++) (*keptBefore)[before.size() - 1 - i] = (*keptNow)[now.size() - 1 - i] = 1;

    // The middle parts (before from x, now from y); trace[d] is the furthest x on each diagonal
    // k = x - y in -(d+1)..d+1 before the d-th edit.
    const Int32 n = (Int32)(before.size() - head - tail), m = (Int32)(now.size() - head - tail);
    if (n == 0 || m == 0) return;
    auto same = [&](Int32 x, Int32 y) { return RenderRec_SameCmd(before[head + x], now[head + y]); };
    const Int32 mid = kEditsMax + 1;
    std::vector<Int32> v(2 * mid + 1, 0);
    std::vector<std::vector<Int32>> trace;
    Int32 edits = -1;
    for (Int32 d = 0; d <= kEditsMax && edits < 0; d++) {
        trace.emplace_back(v.begin() + mid - d - 1, v.begin() + mid + d + 2);
        for (Int32 k = -d; k <= d && edits < 0; k += 2) {
            Int32 x = (k == -d || (k != d && v[mid + k - 1] < v[mid + k + 1])) ? v[mid + k + 1] : v[mid + k - 1] + 1;
            Int32 y = x - k;
            while (x < n && y < m && same(x, y)) {
                x++;
                y++;
            }
            v[mid + k] = x;
            if (x >= n && y >= m) edits = d;
        }
    }
    if (edits < 0) return;  // too different: the middle parts count as changed whole

    // Back from the end: each edit is preceded by its run of kept commands.
    Int32 x = n, y = m;
    for (Int32 d = edits; d >= 0; d--) {
        const std::vector<Int32>& p = trace[d];
        auto at = [&](Int32 k) { return p[k + d + 1]; };
        const Int32 k = x - y;
        const Int32 pk = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
        const Int32 px = at(pk), py = px - pk;
        while (x > px && y > py && x > 0 && y > 0) {
            (*keptBefore)[head + x - 1] = 1;
            (*keptNow)[head + y - 1] = 1;
            x--;
            y--;
        }
        x = px;
        y = py;
    }
}

// Joins boxes into at most RENDER_REC_RECTS_MAX rectangles. A box joins a rectangle when the
// union costs little more than the two apart (each rectangle is one more pass over the recorded
// draws); past the limit, the pair whose union adds the least is joined until the rest fit.
const int64_t kRectPassPixels = 128 * 128;

std::vector<RecBox> RenderRec_JoinBoxes(const std::vector<RecBox>& boxes)
{
    std::vector<RecBox> rects;
    auto extra = [](const RecBox& a, const RecBox& b) { return RecArea(RecUnion(a, b)) - RecArea(a) - RecArea(b); };
    for (const RecBox& box : boxes) {
        if (box.Empty()) continue;
        RecBox cur = box;
        // A joined rectangle is bigger and may now reach others: look again until none joins.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < rects.size(); i++) {
                if (extra(rects[i], cur) > kRectPassPixels) continue;
                cur = RecUnion(cur, rects[i]);
                rects.erase(rects.begin() + (long)i);
                joined = true;
                break;
            }
        }
        rects.push_back(cur);
    }
    while (rects.size() > (size_t)RENDER_REC_RECTS_MAX) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); i++)
            for (size_t j = i + 1; j < rects.size(); j++) {
                const int64_t e = extra(rects[i], rects[j]);
                if (e < best) {
                    best = e;
                    bi = i;
                    bj = j;
                }
            }
        rects[bi] = RecUnion(rects[bi], rects[bj]);
        rects.erase(rects.begin() + (long)bj);
    }
    return rects;
}

// The rectangles to redraw: the boxes of the commands of either list that the other does not keep.
// keptNow marks the commands of now kept from before.
std::vector<RecBox> RenderRec_Damage(const std::vector<RecCmd>& before, const std::vector<RecCmd>& now, Int32* changed,
                                     std::vector<UInt08>* keptNow)
{
    std::vector<UInt08> keptBefore;
    RenderRec_Match(before, now, &keptBefore, keptNow);
    std::vector<RecBox> boxes;
    *changed = 0;
    for (size_t i = 0; i < before.size(); i++)
        if (!keptBefore[i]) boxes.push_back(before[i].box);
    for (size_t i = 0; i < now.size(); i++)
        if (!(*keptNow)[i]) {
            boxes.push_back(now[i].box);
            (*changed)++;
        }
    return RenderRec_JoinBoxes(boxes);
}

}  // namespace

/* ---- Present ------------------------------------------------------------------------------- */

namespace {

// Presents counted by the view when the present hook last looked: a new count means the frame
// went through the recorder.
UInt32 mRec_HookedPresents = 0;
// The frame being presented went through the recorder.
bool mRec_Recorded = false;

// The present's first step: the recorded frame drawn where it changed and copied to the back
// buffer, and what changed told to the presenter.
void RenderRec_PresentBegin(OrvGL_Frame* frame)
{
    RenderRec_Present();
    const RenderRecView& v = mRec.view;
    mRec_Recorded = v.presents != mRec_HookedPresents;
    frame->tracked = mRec_Recorded && v.toWindow;
    mRec_HookedPresents = v.presents;
    frame->full = v.full;
    static_assert((int)ORV_GL_FRAME_RECTS_MAX >= (int)RENDER_REC_RECTS_MAX, "the presenter takes every rectangle");
    frame->rectNum = v.rectNum;
    for (Int32 i = 0; i < frame->rectNum; i++)
        frame->rects[i] = {v.rects[i].x, v.rects[i].y, v.rects[i].w, v.rects[i].h};
    // The "(present)" profile row stays open until the end hook.
    RenderProf_Enter("(present)");
}

// The present's last step: shown in parts, the back buffer keeps the whole picture for the next
// frame's changes; a framebuffer object keeps what the recorder put there through the window's swap.
void RenderRec_PresentEnd(Int08 shownInParts)
{
    RenderProf_Leave();
    RenderProf_FrameEnd();
    RenderRec_TargetKept(shownInParts || (mRec_Recorded && !mRec.view.toWindow));
}

}  // namespace

/* ---- Frame ---------------------------------------------------------------------------------- */

void RenderRec_FrameBegin(void)
{
    static bool hooked = false;
    if (!hooked) {
        // Every frame the render thread draws is presented through the recorder, recorded or not.
        OrvGL_RegisterPresentHooks(RenderRec_PresentBegin, RenderRec_PresentEnd);
        hooked = true;
    }
    if (!RenderRec_On()) return;
    RenderRec_CatchUp();  // a frame begun without the end of the last one
    RenderRec_SyncShadow();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (target != mRec.target) {
        mRec.invalid = true;  // another picture to keep
        mRec.targetKept = false;
        RenderRec_DropLayers();  // taken from another framebuffer, whose format may differ
    }
    mRec.target = target;
    RenderRec_NewFrameList();
    mRec.direct = false;
    mRec.recording = RenderRec_EnsureFbo();
}

void RenderRec_FrameEnd(void)
{
    if (!mRec.recording) return;
    mRec.recording = false;
    if (mRec.direct) {
        // Unpresented draws went into the retained picture: it no longer holds the presented one.
        glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)mRec.target);
        mRec.invalid = true;
    } else if (!mRec.cur.empty()) {
        RenderRec_Replay(mRec.cur);
        mRec.targetKept = false;  // the target now differs from the retained picture
    }
    RenderRec_CatchUp();
    mRec.direct = false;
    RenderRec_NewFrameList();
}

namespace {

/* ---- Layer cache ---------------------------------------------------------------------------- */

// A rectangle smaller than this replays its layers about as quickly as it copies them. Under its
// changes it needs two unchanged draws, or one that is not a clear: a copy of the pixels costs a
// fraction of any draw over them (on software Mesa a seventh of a full-screen picture drawn at 4/3
// of its size), but about what a colour clear costs.
const int64_t kLayerMinPixels = 128 * 128;
const size_t kLayerMinDraws = 2;

void RenderRec_DeleteLayerFbo(void)
{
    if (mRec.layerFbo == 0) return;
    glDeleteTextures(1, &mRec.layerTex);
    glDeleteFramebuffers(1, &mRec.layerFbo);
    mRec.layerFbo = mRec.layerTex = 0;
    mRec.layerLayout = 0;
}

// Makes the cache's texture, the screen's size, 8 bits a channel, bound on the active unit. Its
// pixels are laid out as layout names: a driver that picks the layout by the pixels a texture is
// given (software Mesa) then copies between it and a framebuffer of that layout row by row, not
// through a shader (a quarter of a millisecond for the charging band against three to five). The
// channels are asked for unsized, which leaves the driver the choice, and checked: any size but 8
// takes the sized format instead, whatever its layout.
void RenderRec_LayerTexture(GLenum layout)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kScreenW, kScreenH, 0, layout, GL_UNSIGNED_BYTE, nullptr);
    bool eight = true;
    for (GLenum channel : {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE}) {
        GLint bits = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, channel, &bits);
        eight = eight && bits == 8;
    }
    if (!eight) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreenW, kScreenH, 0, layout, GL_UNSIGNED_BYTE, nullptr);
}

// The cache's framebuffer for pictures of fb (bound), made on first use and made again when fb's
// pixel layout differs: X11 windows keep their pixels as BGRA (a 32-bit TrueColor visual on a
// little-endian machine), the recorder's and the tests' framebuffer objects as RGBA.
bool RenderRec_EnsureLayerFbo(GLuint fb)
{
    if (mRec.layerFailed) return false;
    const GLenum layout = fb == 0 ? GL_BGRA : GL_RGBA;
    if (mRec.layerFbo != 0 && layout == mRec.layerLayout) return true;
    RenderRec_DeleteLayerFbo();
    glGenTextures(1, &mRec.layerTex);
    glBindTexture(GL_TEXTURE_2D, mRec.layerTex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    RenderRec_LayerTexture(layout);
    // The tracked binding of the active unit, as the replay left it.
    const GLint u = mRec.sh.activeUnit;
    glBindTexture(GL_TEXTURE_2D, u >= 0 && u < kUnits ? mRec.sh.tex[u] : 0);
    glGenFramebuffers(1, &mRec.layerFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, mRec.layerFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mRec.layerTex, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    mRec.layerLayout = layout;
    if (!ok) {
        RenderRec_DeleteLayerFbo();
        mRec.layerFailed = true;
    }
    return ok;
}

// Copies a rectangle of fb (bound) into the cache (save) or back from it: one exact pixel copy at
// the same place, no scaling, no blending. A blit obeys the scissor, so the tracked one is off
// around it.
void RenderRec_LayerCopy(GLuint fb, const RecBox& r, bool save)
{
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, save ? fb : mRec.layerFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, save ? mRec.layerFbo : fb);
    glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    if (mRec.sh.scissorTest) glEnable(GL_SCISSOR_TEST);
}

// Where the cached draws end in a frame to be drawn on fb: the index after the last of them when
// the frame draws in the cache's rectangle, from its last draw that covers it whole, exactly the
// cached draws first (same commands, so same textures and buffers with the same content versions);
// 0 when the cached picture is not the frame's. The caller makes sure no draw tests depth.
size_t RenderRec_LayerEnd(const std::vector<RecCmd>& cmds, GLuint fb)
{
    if (mRec.layerCmds.empty() || fb != mRec.layerFrom || cmds.empty()) return 0;
    const RecBox& box = mRec.layerBox;
    size_t i = RenderRec_FirstVisible(cmds, box), k = 0;
    if (!RecContains(cmds[i].cover, box)) return 0;
    for (; i < cmds.size() && k < mRec.layerCmds.size(); i++) {
        if (!RecIntersect(cmds[i].box, box)) continue;
        if (!RenderRec_SameCmd(cmds[i], mRec.layerCmds[k])) return 0;
        k++;
    }
    return k == mRec.layerCmds.size() ? i : 0;
}

// The end of the layers worth caching in a rectangle replayed from its first visible command
// from: the run of draws there kept from the previous frame, when it starts with a draw that covers
// the rectangle whole and holds enough draws; from when there is none.
size_t RenderRec_LayersBelow(const RecBox& r, size_t from, const std::vector<UInt08>& keptNow)
{
    const std::vector<RecCmd>& cmds = mRec.cur;
    if (RecArea(r) < kLayerMinPixels || from >= cmds.size() || !RecContains(cmds[from].cover, r)) return from;
    size_t end = from, layers = 0;
    for (size_t i = from; i < cmds.size(); i++) {
        if (!RecIntersect(cmds[i].box, r)) continue;
        if (!keptNow[i]) break;
        layers++;
        end = i + 1;
    }
    const bool worth = layers >= kLayerMinDraws || (layers == 1 && cmds[from].st.kind != REC_CLEAR);
    return worth ? end : from;
}

// Copies the rectangle's picture on fb, its draws from..end drawn, into the cache, with the draws.
bool RenderRec_TakeLayers(const RecBox& r, size_t from, size_t end, GLuint fb)
{
    if (!RenderRec_EnsureLayerFbo(fb)) return false;
    RenderRec_LayerCopy(fb, r, true);
    mRec.layerCmds.clear();
    for (size_t i = from; i < end; i++)
        if (RecIntersect(mRec.cur[i].box, r)) mRec.layerCmds.push_back(mRec.cur[i]);
    mRec.layerBox = r;
    mRec.layerFrom = fb;
    return true;
}

// What one present's replay into its rectangles knows about the layer cache.
struct RecLayerPass {
    GLuint fb;                         // the framebuffer the rectangles are drawn on
    bool usable;                       // no depth test in the frame: the cache may serve or be taken
    size_t layerEnd;                   // RenderRec_LayerEnd of the frame, 0 when the cache is not its
    const std::vector<UInt08>* keptNow;
    bool taken;                        // the cache was taken in this present (once at most)
    bool serves;                       // the cache serves a rectangle of this present: kept as it is
};

// The rectangle starts from the cached layers: they are the frame's there.
bool RenderRec_LayersServe(const RecBox& r, size_t from, const RecLayerPass& p)
{
    return p.layerEnd > from && RecContains(mRec.layerBox, r);
}

// One rectangle, under its scissor: from the cached layers when they are the frame's there, else
// from its first visible command, the cache taken on the way when its lower draws did not change
// and the cache serves no other rectangle of the present (two rectangles would otherwise take it
// from each other frame after frame, each take a copy that serves no one).
Int32 RenderRec_ReplayRect(const RecBox& r, RecLayerPass& p)
{
    const std::vector<RecCmd>& cmds = mRec.cur;
    const size_t from = RenderRec_FirstVisible(cmds, r);
    if (RenderRec_LayersServe(r, from, p)) {
        RenderRec_LayerCopy(p.fb, r, false);
        mRec.view.fromLayers++;
        return RenderRec_ReplayRange(cmds, &r, p.layerEnd, cmds.size());
    }
    const size_t end = p.usable && !p.taken && !p.serves ? RenderRec_LayersBelow(r, from, *p.keptNow) : from;
    Int32 drawn = RenderRec_ReplayRange(cmds, &r, from, end);
    if (end > from && RenderRec_TakeLayers(r, from, end, p.fb)) {
        p.layerEnd = end;
        p.taken = true;
    }
    return drawn + RenderRec_ReplayRange(cmds, &r, end, cmds.size());
}

// When the cache no longer holds this frame's lower layers, the rectangles it held for several
// rectangles of the present are joined into its box, which is taken again whole when its unchanged
// draws are still worth a take. A take in one of them would serve the others no more (a picture
// that changes above a still background, with the frame-rate corner elsewhere on the same
// background): one replay of the box now keeps them all served from then on. True, with the
// rectangles to replay in joined, when the box is taken again; false leaves the rectangles as they
// are (every frame but such a one, with no copy of them).
bool RenderRec_RegainLayerBox(const std::vector<RecBox>& rects, const RecLayerPass& p, std::vector<RecBox>* joined)
{
    const RecBox& box = mRec.layerBox;
    if (!p.usable || p.layerEnd > 0 || mRec.layerCmds.empty() || mRec.layerFrom != p.fb) return false;
    auto held = [&](const RecBox& r) { return RecContains(box, r); };
    if (std::count_if(rects.begin(), rects.end(), held) < 2) return false;
    const size_t from = RenderRec_FirstVisible(mRec.cur, box);
    if (RenderRec_LayersBelow(box, from, *p.keptNow) == from) return false;
    joined->assign(1, box);
    for (const RecBox& r : rects)
        if (!held(r)) joined->push_back(r);
    return true;
}

// Draws the frame again inside each rectangle, under its scissor, on fb (bound); whole draws
// every command without looking at the rectangles' reach.
void RenderRec_ReplayRects(const std::vector<RecBox>& damage, bool whole, GLuint fb, const std::vector<UInt08>& keptNow)
{
    if (damage.empty()) return;
    RenderProfSection prof("(replay)");
    RecLayerPass pass = {fb, !whole && !RenderRec_AnyDepthTest(mRec.cur), 0, &keptNow, false, false};
    if (pass.usable) pass.layerEnd = RenderRec_LayerEnd(mRec.cur, fb);
    std::vector<RecBox> joined;
    const std::vector<RecBox>& rects = RenderRec_RegainLayerBox(damage, pass, &joined) ? joined : damage;
    for (size_t i = 0; pass.layerEnd > 0 && i < rects.size() && !pass.serves; i++)
        pass.serves = RenderRec_LayersServe(rects[i], RenderRec_FirstVisible(mRec.cur, rects[i]), pass);
    for (const RecBox& r : rects)
        mRec.view.replayed += whole ? RenderRec_Replay(mRec.cur) : RenderRec_ReplayRect(r, pass);
    mRec.view.layersTaken = pass.taken;
}

}  // namespace

void RenderRec_Present(void)
{
    if (!mRec.recording) return;
    RenderRecView& v = mRec.view;
    v.enabled = 1;
    v.draws = (Int32)mRec.cur.size();
    Int32 changed = 0;
    std::vector<UInt08> keptNow;
    std::vector<RecBox> rects = RenderRec_Damage(mRec.prev, mRec.cur, &changed, &keptNow);
    v.full = mRec.invalid || mRec.direct;
    if (v.full) rects.assign(1, kScreenBox);
    v.changed = changed;
    RecBox bounds = kNoBox;
    for (const RecBox& r : rects) bounds = RecUnion(bounds, r);
    v.damage = RenderRec_ScreenRect(bounds);
    v.rectNum = (Int32)rects.size();
    for (size_t i = 0; i < rects.size(); i++) v.rects[i] = RenderRec_ScreenRect(rects[i]);
    v.toWindow = mRec.target == 0;
    v.presents++;
    v.replayed = 0;
    v.fromLayers = 0;
    v.layersTaken = 0;
    // A target that still holds the previous picture takes the rectangles straight, without the
    // retained framebuffer and the copy from it (one pass of the renderer less per frame); the
    // retained picture then falls behind and is drawn whole again when it is next needed.
    v.intoTarget = mRec.targetKept && !v.full;
    if (v.intoTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)mRec.target);
        RenderRec_ReplayRects(rects, false, (GLuint)mRec.target, keptNow);
        v.copiedAll = 0;
        mRec.behind = true;
    } else {
        // Any other target (after a buffer swap its content is not ours to keep, or the frame
        // changed whole) takes the retained picture, brought up to date, whole.
        glBindFramebuffer(GL_FRAMEBUFFER, mRec.fbo);
        if (!mRec.direct) {
            if (mRec.behind) RenderRec_ReplayRects(std::vector<RecBox>(1, kScreenBox), true, mRec.fbo, keptNow);
            else RenderRec_ReplayRects(rects, v.full, mRec.fbo, keptNow);
        }
        mRec.behind = false;
        RenderProfSection prof("(copy)");
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mRec.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (GLuint)mRec.target);
        v.copiedAll = 1;
        glBlitFramebuffer(0, 0, kScreenW, kScreenH, 0, 0, kScreenW, kScreenH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)mRec.target);
    }
    v.layerRect = RenderRec_ScreenRect(mRec.layerCmds.empty() ? kNoBox : mRec.layerBox);
    v.layerDraws = (Int32)mRec.layerCmds.size();

    mRec.prev.swap(mRec.cur);
    RenderRec_NewFrameList();
    mRec.invalid = false;
    mRec.direct = false;
    mRec.targetKept = false;  // until the presenter says otherwise
}

void RenderRec_TargetKept(Int08 kept) { mRec.targetKept = kept != 0; }

void RenderRec_Release(void)
{
    if (mRec.fbo != 0) {
        glDeleteRenderbuffers(1, &mRec.color);
        glDeleteRenderbuffers(1, &mRec.depth);
        glDeleteFramebuffers(1, &mRec.fbo);
        mRec.fbo = mRec.color = mRec.depth = 0;
    }
    RenderRec_DeleteLayerFbo();
    RenderRec_DropLayers();
    // Swapped with empty ones, so that their memory goes too.
    std::vector<RecCmd>().swap(mRec.cur);
    std::vector<RecCmd>().swap(mRec.prev);
    std::vector<RecCmd>().swap(mRec.spare);
    decltype(mRec.programs)().swap(mRec.programs);
    mRec.shProgram = nullptr;
    decltype(mRec.buffers)().swap(mRec.buffers);
    mRec.texMarks = RecMarks();
    mRec.bufMarks = RecMarks();
    mRec.direct = false;
    mRec.invalid = true;
    mRec.targetKept = false;
    mRec.behind = false;
}

void RenderRec_SetEnabled(Int08 on)
{
    mRec.enabled = on ? 1 : 0;
    mRec.invalid = true;
    mRec.targetKept = false;
    mRec.behind = false;
    mRec.prev.clear();
    RenderRec_DropLayers();
}

Int08 RenderRec_Enabled(void) { return RenderRec_On(); }

Int08 RenderRec_BlendsSourceOver(void)
{
    // While a frame is recorded GL may lag the tracked state, which the replay draws with (one
    // function for colour and alpha); otherwise GL holds it, whoever set it.
    if (mRec.recording) {
        const RecShadow& s = mRec.sh;
        return s.blend && s.blendSrc == GL_SRC_ALPHA && s.blendDst == GL_ONE_MINUS_SRC_ALPHA;
    }
    GLint src = 0, dst = 0, dstAlpha = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dstAlpha);
    return glIsEnabled(GL_BLEND) && src == GL_SRC_ALPHA && dst == GL_ONE_MINUS_SRC_ALPHA &&
           dstAlpha == GL_ONE_MINUS_SRC_ALPHA;
}

const RenderRecView* RenderRec_View(void)
{
    mRec.view.enabled = RenderRec_On() && !mRec.fboFailed;
    mRec.view.retainedFbo = mRec.fbo;
    mRec.view.layerFbo = mRec.layerFbo;
    return &mRec.view;
}

size_t RenderRec_KeptBytes(void)
{
    size_t n = 0;
    for (const std::vector<RecCmd>* list : {&mRec.cur, &mRec.prev, &mRec.spare, &mRec.layerCmds}) {
        n += list->capacity() * sizeof(RecCmd);
        for (const RecCmd& c : *list) n += c.attribs.capacity() * sizeof(RecCmdAttrib) + c.data.capacity();
    }
    for (const auto& b : mRec.buffers)
        n += sizeof(b) + b.second.bytes.capacity() + b.second.bounds.capacity() * sizeof(RecBufferBounds);
    for (const auto& p : mRec.programs) {
        n += sizeof(p) + p.second.uniforms.capacity() * sizeof(RecUniform);
        for (const RecUniform& v : p.second.uniforms) n += v.v.capacity() * sizeof(GLfloat);
    }
    n += mRec.texMarks.Bytes() + mRec.bufMarks.Bytes();
    return n;
}

/* ---- The GL names of the render sources ------------------------------------------------------ */

void RenderRec_DrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (RenderRec_DrawOnly()) {
        glDrawArrays(mode, first, count);
        return;
    }
    if (count <= 0) return;
    RecCmd c = RenderRec_NewCmd();
    RenderRec_Capture(c, REC_DRAW_ARRAYS);
    c.st.mode = mode;
    c.st.first = first;
    c.st.count = count;
    RenderRec_CaptureInputs(c, (UInt32)(first + count));
    if (RenderRec_Take(std::move(c))) glDrawArrays(mode, first, count);
}

void RenderRec_DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    if (RenderRec_DrawOnly()) {
        glDrawElements(mode, count, type, indices);
        return;
    }
    if (count <= 0) return;
    RecCmd c = RenderRec_NewCmd();
    RenderRec_Capture(c, REC_DRAW_ELEMENTS);
    c.st.mode = mode;
    c.st.count = count;
    c.st.idxType = type;
    c.st.elemBuf = mRec.sh.elemBuf;
    auto eb = mRec.buffers.find(c.st.elemBuf);
    c.st.elemVersion = eb == mRec.buffers.end() ? 0 : eb->second.version;
    // The highest index tells how much of the client arrays to copy; client indices are read from
    // a first copy, and land behind the uniforms and arrays.
    std::vector<UInt08> idx;
    if (c.st.elemBuf == 0) {
        RenderRec_PutData(c, indices, (size_t)count * RenderRec_TypeSize(type));
    } else {
        c.st.idxOffset = (uint64_t)(uintptr_t)indices;
    }
    UInt32 end = 0;
    RenderRec_EachVertex(c, [&](UInt32 n) { end = std::max(end, n + 1); });
    idx.swap(c.data);
    RenderRec_CaptureInputs(c, end);
    if (c.st.elemBuf == 0) {
        c.st.idxOffset = c.data.size();
        c.data.insert(c.data.end(), idx.begin(), idx.end());
    }
    if (RenderRec_Take(std::move(c))) glDrawElements(mode, count, type, indices);
}

void RenderRec_Clear(GLbitfield mask)
{
    if (RenderRec_DrawOnly()) {
        glClear(mask);
        return;
    }
    RecCmd c = RenderRec_NewCmd();
    RenderRec_Capture(c, REC_CLEAR);
    c.st.clearMask = mask;
    if (RenderRec_Take(std::move(c))) glClear(mask);
}

void RenderRec_UseProgram(GLuint program)
{
    if (program != mRec.sh.program) {
        RenderProf_ProgramSwitch();
        mRec.shProgram = nullptr;
    }
    mRec.sh.program = program;
    if (RenderRec_Defer()) return;
    glUseProgram(program);
    mRec.glProgram = program;
}

void RenderRec_Uniform1f(GLint loc, GLfloat v)
{
    RenderRec_SetUniform(loc, REC_U1F, 1, &v);
    if (!RenderRec_DeferUniform()) glUniform1f(loc, v);
}

void RenderRec_Uniform1i(GLint loc, GLint v)
{
    RenderRec_SetUniform(loc, REC_U1I, 1, &v);
    if (!RenderRec_DeferUniform()) glUniform1i(loc, v);
}

void RenderRec_Uniform3fv(GLint loc, GLsizei count, const GLfloat* v)
{
    RenderRec_SetUniform(loc, REC_U3FV, count, v);
    if (!RenderRec_DeferUniform()) glUniform3fv(loc, count, v);
}

void RenderRec_Uniform4fv(GLint loc, GLsizei count, const GLfloat* v)
{
    RenderRec_SetUniform(loc, REC_U4FV, count, v);
    if (!RenderRec_DeferUniform()) glUniform4fv(loc, count, v);
}

void RenderRec_UniformMatrix4fv(GLint loc, GLsizei count, GLboolean transpose, const GLfloat* v)
{
    // Transposed matrices are not used by the render sources; they are kept as given.
    RenderRec_SetUniform(loc, REC_UM4FV, count, v);
    if (!RenderRec_DeferUniform()) glUniformMatrix4fv(loc, count, transpose, v);
}

void RenderRec_EnableVertexAttribArray(GLuint index)
{
    if (index < (GLuint)kAttribs) {
        mRec.sh.attribs[index].enabled = true;
        if (RenderRec_Defer()) return;
        mRec.glAttribsOn |= 1u << index;
    }
    glEnableVertexAttribArray(index);
}

void RenderRec_DisableVertexAttribArray(GLuint index)
{
    if (index < (GLuint)kAttribs) {
        mRec.sh.attribs[index].enabled = false;
        if (RenderRec_Defer()) return;
        mRec.glAttribsOn &= ~(1u << index);
    }
    glDisableVertexAttribArray(index);
}

void RenderRec_VertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean norm, GLsizei stride,
                                   const void* ptr)
{
    if (index < (GLuint)kAttribs) {
        RecAttrib& a = mRec.sh.attribs[index];
        a.size = size;
        a.type = type;
        a.norm = norm;
        a.stride = stride;
        a.buffer = mRec.sh.arrayBuf;
        a.ptr = ptr;
        if (RenderRec_Defer()) return;
    } else {
        RenderRec_CatchUp();  // GL takes the array from the buffer it has bound
    }
    glVertexAttribPointer(index, size, type, norm, stride, ptr);
}

namespace {
bool* RenderRec_Cap(GLenum cap)
{
    switch (cap) {
    case GL_BLEND: return &mRec.sh.blend;
    case GL_DEPTH_TEST: return &mRec.sh.depthTest;
    case GL_CULL_FACE: return &mRec.sh.cull;
    case GL_TEXTURE_2D: return &mRec.sh.tex2d;
    case GL_SCISSOR_TEST: return &mRec.sh.scissorTest;
    default: return nullptr;
    }
}
}  // namespace

void RenderRec_Enable(GLenum cap)
{
    bool* b = RenderRec_Cap(cap);
    if (b != nullptr) {
        *b = true;
        if (RenderRec_Defer()) return;
    }
    glEnable(cap);
}

void RenderRec_Disable(GLenum cap)
{
    bool* b = RenderRec_Cap(cap);
    if (b != nullptr) {
        *b = false;
        if (RenderRec_Defer()) return;
    }
    glDisable(cap);
}

void RenderRec_Scissor(GLint x, GLint y, GLsizei w, GLsizei h)
{
    const GLint box[4] = {x, y, w, h};
    memcpy(mRec.sh.scissor, box, sizeof box);
    if (!RenderRec_Defer()) glScissor(x, y, w, h);
}

void RenderRec_BlendFunc(GLenum src, GLenum dst)
{
    mRec.sh.blendSrc = src;
    mRec.sh.blendDst = dst;
    if (!RenderRec_Defer()) glBlendFunc(src, dst);
}

void RenderRec_DepthFunc(GLenum func)
{
    mRec.sh.depthFunc = func;
    if (!RenderRec_Defer()) glDepthFunc(func);
}

void RenderRec_ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    const GLfloat c[4] = {r, g, b, a};
    memcpy(mRec.sh.clearColor, c, sizeof c);
    if (!RenderRec_Defer()) glClearColor(r, g, b, a);
}

void RenderRec_ClearDepth(GLdouble depth)
{
    mRec.sh.clearDepth = (GLfloat)depth;
    if (!RenderRec_Defer()) glClearDepth(depth);
}

void RenderRec_LineWidth(GLfloat width)
{
    mRec.sh.lineWidth = width;
    if (!RenderRec_Defer()) glLineWidth(width);
}

void RenderRec_Viewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    const GLint v[4] = {x, y, w, h};
    memcpy(mRec.sh.viewport, v, sizeof v);
    if (!RenderRec_Defer()) glViewport(x, y, w, h);
}

void RenderRec_ActiveTexture(GLenum unit)
{
    mRec.sh.activeUnit = (GLint)(unit - GL_TEXTURE0);
    if (!RenderRec_Defer()) glActiveTexture(unit);
}

void RenderRec_BindTexture(GLenum target, GLuint tex)
{
    if (target == GL_TEXTURE_2D && mRec.sh.activeUnit >= 0 && mRec.sh.activeUnit < kUnits) {
        mRec.sh.tex[mRec.sh.activeUnit] = tex;
        if (RenderRec_Defer()) return;
    } else {
        RenderRec_CatchUp();  // bound on the unit GL has active
    }
    glBindTexture(target, tex);
}

void RenderRec_BindBuffer(GLenum target, GLuint buf)
{
    if (target == GL_ARRAY_BUFFER) mRec.sh.arrayBuf = buf;
    if (target == GL_ELEMENT_ARRAY_BUFFER) mRec.sh.elemBuf = buf;
    if ((target == GL_ARRAY_BUFFER || target == GL_ELEMENT_ARRAY_BUFFER) && RenderRec_Defer()) return;
    glBindBuffer(target, buf);
}

namespace {
// The texture bound on the active unit changes: a draw of this frame that uses it must see its
// old content, so the frame turns to drawing at once first.
void RenderRec_TextureChanges(GLuint tex)
{
    if (tex == 0) return;
    if (mRec.recording && !mRec.direct && mRec.texMarks.UsedIn(tex, mRec.frameStamp)) RenderRec_GoDirect();
    mRec.texMarks.SetVersion(tex, RenderRec_NewVersion());
}

GLuint RenderRec_BoundTexture(void)
{
    const GLint u = mRec.sh.activeUnit;
    if (u >= 0 && u < kUnits) return mRec.sh.tex[u];
    GLint v = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &v);
    return (GLuint)v;
}

void RenderRec_BufferChanges(GLuint buf)
{
    if (buf == 0) return;
    if (mRec.recording && !mRec.direct && mRec.bufMarks.UsedIn(buf, mRec.frameStamp)) RenderRec_GoDirect();
}
}  // namespace

void RenderRec_TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei w, GLsizei h, GLint border,
                          GLenum format, GLenum type, const void* px)
{
    RenderRec_CatchUp();
    RenderRec_TextureChanges(RenderRec_BoundTexture());
    glTexImage2D(target, level, internalFormat, w, h, border, format, type, px);
}

void RenderRec_TexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format,
                             GLenum type, const void* px)
{
    RenderRec_CatchUp();
    RenderRec_TextureChanges(RenderRec_BoundTexture());
    glTexSubImage2D(target, level, x, y, w, h, format, type, px);
}

void RenderRec_TexParameteri(GLenum target, GLenum name, GLint value)
{
    RenderRec_CatchUp();
    RenderRec_TextureChanges(RenderRec_BoundTexture());
    glTexParameteri(target, name, value);
}

void RenderRec_TexParameterfv(GLenum target, GLenum name, const GLfloat* values)
{
    RenderRec_CatchUp();
    RenderRec_TextureChanges(RenderRec_BoundTexture());
    glTexParameterfv(target, name, values);
}

void RenderRec_GenerateMipmap(GLenum target)
{
    RenderRec_CatchUp();
    RenderRec_TextureChanges(RenderRec_BoundTexture());
    glGenerateMipmap(target);
}

void RenderRec_DeleteTextures(GLsizei n, const GLuint* textures)
{
    RenderRec_CatchUp();
    for (GLsizei i = 0; i < n; i++) {
        RenderRec_TextureChanges(textures[i]);
        for (Int32 u = 0; u < kUnits; u++)
            if (mRec.sh.tex[u] == textures[i]) mRec.sh.tex[u] = 0;  // GL unbinds a deleted texture
    }
    glDeleteTextures(n, textures);
}

void RenderRec_BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    RenderRec_CatchUp();
    const GLuint buf = target == GL_ARRAY_BUFFER ? mRec.sh.arrayBuf
                       : target == GL_ELEMENT_ARRAY_BUFFER ? mRec.sh.elemBuf : 0;
    if (buf != 0) {
        RenderRec_BufferChanges(buf);
        RecBufferCopy& copy = mRec.buffers[buf];
        copy.version = RenderRec_NewVersion();
        copy.bounds.clear();
        copy.bytes.assign((const UInt08*)data, data ? (const UInt08*)data + size : (const UInt08*)data);
        if (data == nullptr) copy.bytes.assign((size_t)size, 0);
    }
    glBufferData(target, size, data, usage);
}

void RenderRec_DeleteBuffers(GLsizei n, const GLuint* buffers)
{
    RenderRec_CatchUp();
    for (GLsizei i = 0; i < n; i++) {
        RenderRec_BufferChanges(buffers[i]);
        mRec.buffers.erase(buffers[i]);
        if (mRec.sh.arrayBuf == buffers[i]) mRec.sh.arrayBuf = 0;
        if (mRec.sh.elemBuf == buffers[i]) mRec.sh.elemBuf = 0;
        for (RecAttrib& a : mRec.sh.attribs)
            if (a.buffer == buffers[i]) a.buffer = 0;
    }
    glDeleteBuffers(n, buffers);
}

void RenderRec_LinkProgram(GLuint program)
{
    RenderRec_CatchUp();
    RenderRec_ForgetProgram(program);  // a linked program starts with its uniforms at 0
    RenderRec_DropLayers();        // its draws may look alike and draw otherwise
    glLinkProgram(program);
}

void RenderRec_DeleteProgram(GLuint program)
{
    RenderRec_CatchUp();
    RenderRec_ForgetProgram(program);
    RenderRec_DropLayers();
    glDeleteProgram(program);
}
