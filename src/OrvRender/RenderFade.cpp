// The cross-fade program: built on first use, its handles, and the one-pass draw of three pictures.
#include "OrvRender/RenderFade.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>

#include "OrvRender/RenderRecordGl.h"
#include "OrvRender/Screens/ShowCommon.h"

namespace {

const char* const kFadeVp = "./Res/shader/prog_texture_cross_fade.vp";
const char* const kFadeFp = "./Res/shader/prog_texture_cross_fade.fp";

struct FadeProgram {
    Int08 requested;  // a build was tried since start or the last clean-up (a failure is not retried)
    UInt32 prog;      // 0xFFFFFFFF while not built
    GLint mdv, prj, txc2, txc3, tex, tex2, tex3, alp, alp2, vtx, txc;
};
FadeProgram mFade = {0, 0xFFFFFFFF, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

bool RenderFade_Build(void)
{
    if (mFade.requested) return mFade.prog != 0xFFFFFFFF;
    mFade.requested = 1;
    mFade.prog = LoadShaderPair(kFadeVp, kFadeFp);
    if (mFade.prog == 0xFFFFFFFF) {
        printf("load shader %s failure\n", kFadeFp);
        return false;
    }
    const GLuint p = mFade.prog;
    mFade.mdv = glGetUniformLocation(p, "u_mat4_mdv");
    mFade.prj = glGetUniformLocation(p, "u_mat4_prj");
    mFade.txc2 = glGetUniformLocation(p, "u_v4_txc_2");
    mFade.txc3 = glGetUniformLocation(p, "u_v4_txc_3");
    mFade.tex = glGetUniformLocation(p, "u_sam_tex");
    mFade.tex2 = glGetUniformLocation(p, "u_sam_tex_2");
    mFade.tex3 = glGetUniformLocation(p, "u_sam_tex_3");
    mFade.alp = glGetUniformLocation(p, "u_flt_inv_alpha");
    mFade.alp2 = glGetUniformLocation(p, "u_flt_inv_alpha_2");
    mFade.vtx = glGetAttribLocation(p, "a_v3_vtx");
    mFade.txc = glGetAttribLocation(p, "a_v2_txc");
    return true;
}

// The screen pixels a rectangle covers (left, top, right, bottom), empty when none.
Recti RenderFade_OnScreen(const Recti& r)
{
    const Int32 x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const Int32 x1 = std::min(r.x + r.w, 1920), y1 = std::min(r.y + r.h, 720);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1, y1};
}

bool RenderFade_SamePixels(const Recti& r, const Recti& s)
{
    const Recti a = RenderFade_OnScreen(r), b = RenderFade_OnScreen(s);
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && s.w > 0 && s.h > 0;
}

// Where a picture drawn in rect is sampled, from the coordinates (s, t) of the quad drawn in quad
// (t = 0 is a rectangle's bottom edge): scale in the first two, offset in the last two.
void RenderFade_TexCoordsFrom(const Recti& quad, const Recti& rect, GLfloat out[4])
{
    out[0] = (GLfloat)quad.w / (GLfloat)rect.w;
    out[1] = (GLfloat)quad.h / (GLfloat)rect.h;
    out[2] = (GLfloat)(quad.x - rect.x) / (GLfloat)rect.w;
    out[3] = (GLfloat)((rect.y + rect.h) - (quad.y + quad.h)) / (GLfloat)rect.h;
}

void RenderFade_Bind(GLenum unit, GLuint tex)
{
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, tex);
}

}  // namespace

Int08 RenderFade_Draw(const RenderFade_Layer* base, const RenderFade_Layer* a, const RenderFade_Layer* b)
{
    if (!RenderFade_SamePixels(a->rect, b->rect) || !RenderFade_SamePixels(a->rect, base->rect)) return 0;
    for (const RenderFade_Layer* l : {base, a, b})
        if (l->img->tex == 0xFFFFFFFFu) return 0;
    if (!RenderFade_Build()) return 0;

    GLfloat txc2[4], txc3[4];
    RenderFade_TexCoordsFrom(a->rect, b->rect, txc2);
    RenderFade_TexCoordsFrom(a->rect, base->rect, txc3);
    glUseProgram(mFade.prog);
    ShowUploadMatrices(mFade.prj, mFade.mdv);
    glUniform4fv(mFade.txc2, 1, txc2);
    glUniform4fv(mFade.txc3, 1, txc3);
    glUniform1i(mFade.tex, 0);
    glUniform1i(mFade.tex2, 1);
    glUniform1i(mFade.tex3, 2);
    glUniform1f(mFade.alp, a->inv);
    glUniform1f(mFade.alp2, b->inv);
    RenderFade_Bind(GL_TEXTURE1, b->img->tex);
    RenderFade_Bind(GL_TEXTURE2, base->img->tex);
    glActiveTexture(GL_TEXTURE0);
    glEnableVertexAttribArray(mFade.vtx);
    glEnableVertexAttribArray(mFade.txc);
    glDisable(GL_BLEND);
    Recti quad = a->rect;
    DrawGlPicRect(SHOW_Z, &quad, mFade.vtx, mFade.txc, QuadTexCoords, a->img->tex);
    glEnable(GL_BLEND);
    glDisableVertexAttribArray(mFade.vtx);
    glDisableVertexAttribArray(mFade.txc);
    // Units 1 and 2 emptied: the recorder tells later draws apart by the textures of every unit,
    // and they do not sample these.
    RenderFade_Bind(GL_TEXTURE2, 0);
    RenderFade_Bind(GL_TEXTURE1, 0);
    glActiveTexture(GL_TEXTURE0);
    return 1;
}

void RenderFade_Release(void)
{
    if (mFade.prog != 0xFFFFFFFF) glDeleteProgram(mFade.prog);
    mFade.prog = 0xFFFFFFFF;
    mFade.requested = 0;
}
