// The cross-fade program: built on first use, its handles, and the one-pass draw of two pictures.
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
    GLint mdv, prj, txc2, tex, tex2, alp, alp2, vtx, txc;
};
FadeProgram mFade = {0, 0xFFFFFFFF, -1, -1, -1, -1, -1, -1, -1, -1, -1};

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
    mFade.tex = glGetUniformLocation(p, "u_sam_tex");
    mFade.tex2 = glGetUniformLocation(p, "u_sam_tex_2");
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

}  // namespace

Int08 RenderFade_Draw(const Image* a, Recti ra, Flt32 invA, const Image* b, Recti rb, Flt32 invB)
{
    const Recti sa = RenderFade_OnScreen(ra), sb = RenderFade_OnScreen(rb);
    if (sa.x != sb.x || sa.y != sb.y || sa.w != sb.w || sa.h != sb.h || rb.w <= 0 || rb.h <= 0) return 0;
    if (a->tex == 0xFFFFFFFFu || b->tex == 0xFFFFFFFFu || !RenderFade_Build()) return 0;

    // b's coordinates where the quad of a samples (s, t): t = 0 is a rectangle's bottom edge.
    const GLfloat txc2[4] = {(GLfloat)ra.w / (GLfloat)rb.w, (GLfloat)ra.h / (GLfloat)rb.h,
                             (GLfloat)(ra.x - rb.x) / (GLfloat)rb.w,
                             (GLfloat)((rb.y + rb.h) - (ra.y + ra.h)) / (GLfloat)rb.h};
    glUseProgram(mFade.prog);
    ShowUploadMatrices(mFade.prj, mFade.mdv);
    glUniform4fv(mFade.txc2, 1, txc2);
    glUniform1i(mFade.tex, 0);
    glUniform1i(mFade.tex2, 1);
    glUniform1f(mFade.alp, invA);
    glUniform1f(mFade.alp2, invB);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, b->tex);
    glActiveTexture(GL_TEXTURE0);
    glEnableVertexAttribArray(mFade.vtx);
    glEnableVertexAttribArray(mFade.txc);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawGlPicRect(SHOW_Z, &ra, mFade.vtx, mFade.txc, QuadTexCoords, a->tex);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisableVertexAttribArray(mFade.vtx);
    glDisableVertexAttribArray(mFade.txc);
    // Unit 1 emptied: the recorder tells later draws apart by the textures of both units, and
    // they do not sample this one.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    return 1;
}

void RenderFade_Release(void)
{
    if (mFade.prog != 0xFFFFFFFF) glDeleteProgram(mFade.prog);
    mFade.prog = 0xFFFFFFFF;
    mFade.requested = 0;
}
