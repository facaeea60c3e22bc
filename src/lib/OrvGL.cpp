#include "lib/OrvGL.h"

#include <cstdio>

#include "platform/OrvRenderWindow.h"

OrvPlat_Window* OrvRenderHwnd = nullptr;

Int08 InitGL(void)
{
    OrvPlat_MakeContextCurrent(OrvRenderHwnd);
    glewExperimental = GL_TRUE;
    GLenum rc = glewInit();
    // GLX-only builds of GLEW report "no GLX display" under some servers although every entry
    // point loaded; start-up carries on either way.
    if (rc != GLEW_OK) printf("glewInit: %s\n", (const char*)glewGetErrorString(rc));
    return 1;
}

static OrvGL_PresentBeginFun mGl_PresentBegin = nullptr;
static OrvGL_PresentEndFun mGl_PresentEnd = nullptr;

void OrvGL_RegisterPresentHooks(OrvGL_PresentBeginFun begin, OrvGL_PresentEndFun end)
{
    mGl_PresentBegin = begin;
    mGl_PresentEnd = end;
}

// 1 while the window shows the last tracked frame, so that the next tracked frame may show only
// what changed on it.
static Int08 mGl_WindowShowsTracked = 0;

// Shows a tracked frame: only its changed rectangles when the window already shows the previous
// tracked frame and the platform can show parts; 0 when it cannot.
static Int08 SwapGLBuffer_Partial(const OrvGL_Frame* f)
{
    if (!f->tracked || !mGl_WindowShowsTracked || f->full) return 0;
    return OrvPlat_PresentRects(OrvRenderHwnd, f->rects, f->rectNum);
}

Int08 SwapGLBuffer(void)
{
    OrvGL_Frame frame = {};
    if (mGl_PresentBegin) mGl_PresentBegin(&frame);
    glFinish();
    const Int08 partial = SwapGLBuffer_Partial(&frame);
    if (!partial) OrvPlat_SwapBuffers(OrvRenderHwnd);
    mGl_WindowShowsTracked = frame.tracked;
    if (mGl_PresentEnd) mGl_PresentEnd(partial);
    return 1;
}

void DeInitGL(void) { OrvPlat_ReleaseContext(); }
