/* The OpenGL context of the render window. All of it runs on the display worker. */
#ifndef ORV_GL_H
#define ORV_GL_H

#include <GL/glew.h>

#include "BaseTypes.h"
#include "platform/OrvPlatform.h"

/* The render window; set by the display worker right after creating it. */
extern OrvPlat_Window* OrvRenderHwnd;

/* Makes the window's OpenGL 2.0 context current and loads the GL entry points; returns 1.
 * A failure of the extension loader is reported and start-up goes on. */
Int08 InitGL(void);
/* The most rectangles a frame may name as its changes. */
enum { ORV_GL_FRAME_RECTS_MAX = 8 };

/* What the layer that draws the frames says about the frame being presented. */
typedef struct Struct_OrvGL_Frame {
    Int08 tracked;   /* 1: a frame of the window whose changes since the previous tracked frame are
                        known; 0: any other (drawn elsewhere, or without tracking) */
    Int08 full;      /* a tracked frame that changed as a whole */
    Int32 rectNum;   /* a tracked frame's changed rectangles (window pixels, origin top left) */
    Recti rects[ORV_GL_FRAME_RECTS_MAX];
} OrvGL_Frame;

/* Called first by SwapGLBuffer: completes the frame in the back buffer and describes it. */
typedef void (*OrvGL_PresentBeginFun)(OrvGL_Frame* frame);
/* Called last by SwapGLBuffer: 1 when the frame was shown in parts, so that the back buffer still
 * holds the whole picture the window shows; 0 after a buffer swap. */
typedef void (*OrvGL_PresentEndFun)(Int08 shownInParts);
/* The layer above registers how it takes part in presenting (this layer does not know it);
 * NULL for none. Replaces what was registered. */
void OrvGL_RegisterPresentHooks(OrvGL_PresentBeginFun begin, OrvGL_PresentEndFun end);

/* Lets the registered hook complete the frame, waits for all OpenGL work (glFinish), then
 * presents the back buffer: only the changed rectangles of a tracked frame when the window
 * already shows the previous tracked frame and the platform can show parts, else by a buffer
 * swap; returns 1. */
Int08 SwapGLBuffer(void);
/* Makes no context current; the context goes with its window. */
void DeInitGL(void);

#endif
