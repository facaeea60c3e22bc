/* Damage-limited redraw of the render thread's frames.
 *
 * While a frame is recorded (from RenderRec_FrameBegin to its present), the drawing calls of the
 * render sources (glDrawArrays, glDrawElements, glClear) do not draw: each is kept with
 * everything it draws from (program and uniform values, textures with a content version, vertex
 * arrays, client arrays copied, blend, depth and scissor state) and the screen rectangle it covers
 * (within its scissor, under which it is also drawn again). State calls are only tracked: GL takes
 * the tracked state when something is drawn or uploaded at once, and after every replay. Resource
 * calls (texture and buffer uploads, shader builds) still run at once; an upload steps the content
 * version of what it changes. At the present the frame's list is compared with
 * the list of the previous presented frame: the rectangles of the draws that differ, appear or
 * vanish make the damage. The two lists are matched in order (the longest common run of equal
 * draws), so that a change early in the frame and one late in it damage only their own places,
 * not everything drawn between them. The damaged boxes are gathered into a few rectangles
 * (RENDER_REC_RECTS_MAX at most; two are joined when their union costs little more than the pair),
 * and for each rectangle the draws that touch it are replayed under its scissor. A target that
 * still holds the previous picture (RenderRec_TargetKept; a framebuffer object always does after a
 * present) takes them straight. Any other target gets them through a retained framebuffer, whose
 * whole picture is then copied to it; the retained picture is drawn whole again first when
 * rectangles went straight to the target since.
 * Layer cache: a large rectangle whose first draws (from the last one that covers it whole; two
 * at least, or one that is not a clear) stay the same while a draw above them changes is, after
 * those draws, copied into a cache framebuffer
 * of the screen's size, with copies of the draws that made it. A later rectangle inside it, in a
 * frame that draws there the same first draws, starts from that picture (one exact pixel copy) and
 * replays only the draws above them. Any other rectangle is replayed whole, and may take the cache
 * anew unless the cache serves another rectangle of the frame. A cache whose first draws changed
 * under several rectangles of a frame is taken again over its whole box, so that it keeps serving
 * all of them. Only in frames without depth tests, where the colour alone carries what a draw
 * leaves.
 * A frame in which nothing changed costs the comparison only. CLUSTER_DAMAGE=0 turns recording
 * off: every call then draws at once.
 *
 * The render sources reach the recorder through RenderRecordGl.h, which maps those GL names onto
 * it. Render thread only. */
#ifndef RENDER_RECORD_H
#define RENDER_RECORD_H

#include <stddef.h>

#include "BaseTypes.h"

/* A screen rectangle in pixels, origin top left, y downward; w or h 0 means empty. */
typedef struct Struct_RenderRecRect {
    Int32 x, y, w, h;
} RenderRecRect;

/* The most rectangles a present redraws one by one; more damage is joined into these. */
enum { RENDER_REC_RECTS_MAX = 8 };

/* What the last present did. */
typedef struct Struct_RenderRecView {
    Int08 enabled;         /* recording on (CLUSTER_DAMAGE not 0 and framebuffer copies possible) */
    Int08 full;            /* the whole screen was redrawn: first frame, clean-up, new target, or a
                              texture or buffer changed under a draw of the frame */
    Int32 draws;           /* draws and clears recorded in the frame */
    Int32 changed;         /* of those, the ones that differ from the previous frame's */
    RenderRecRect damage;  /* bounds of the redrawn area; empty when nothing changed */
    Int32 rectNum;         /* the redrawn rectangles, disjoint or not; the whole screen when full */
    RenderRecRect rects[RENDER_REC_RECTS_MAX];
    Int08 toWindow;        /* the frame's target is the window's own framebuffer */
    Int32 replayed;        /* draws and clears drawn again in the rectangles (a draw that paints over
                              a whole rectangle leaves out what lies under it there) */
    Int08 intoTarget;      /* the rectangles were drawn straight on the target, which still held
                              the previous picture: nothing was copied */
    Int08 copiedAll;       /* the whole picture was copied to the target, not only the rectangles */
    UInt32 presents;       /* frames presented through the recorder since start */
    UInt32 retainedFbo;    /* the retained framebuffer, 0 while there is none */
    Int32 fromLayers;      /* rectangles that started from the cached layers */
    Int08 layersTaken;     /* the layer cache was taken anew in this present */
    RenderRecRect layerRect; /* the rectangle the layer cache holds; empty when it holds none */
    Int32 layerDraws;      /* the draws whose picture it holds */
    UInt32 layerFbo;       /* the layer cache's framebuffer, 0 while there is none */
} RenderRecView;

/* Starts recording the frame the render function is about to draw (when recording is on). */
void RenderRec_FrameBegin(void);
/* Ends the render function's frame: draws recorded after its last present are drawn at once on
 * the target, as they would have been without recording; recording stops until the next begin. */
void RenderRec_FrameEnd(void);
/* Called by the present before the swap: finds the damage, redraws it into the retained
 * framebuffer and copies that to the target. Does nothing while not recording. */
void RenderRec_Present(void);
/* Render clean-up: releases the retained framebuffer and its buffers, the layer cache and every
 * copy the recorder keeps between frames; the next present makes them anew and redraws the whole screen. */
void RenderRec_Release(void);
/* Told by the presenter after each present: 1 when the target still holds the picture just
 * presented (the window showed it without a buffer swap, or the target is a framebuffer object), so
 * that the next present draws only what changed straight on it; 0 when the target's content is no
 * longer known (after a swap). */
void RenderRec_TargetKept(Int08 kept);

/* Turns recording on or off for the following frames (start value from CLUSTER_DAMAGE). */
void RenderRec_SetEnabled(Int08 on);
/* 1 when recording is on. */
Int08 RenderRec_Enabled(void);
/* What the last present did. */
const RenderRecView* RenderRec_View(void);
/* 1 when blending is on with source-over factors (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA), as the
 * render sources last set it: tracked while a frame is recorded, read from GL otherwise. */
Int08 RenderRec_BlendsSourceOver(void);
/* Bytes of memory the recorder keeps between frames: the recorded draws (those of the layer
 * cache included), the uniform values it saw and its copies of vertex and index buffers. */
size_t RenderRec_KeptBytes(void);

/* Helper of a frame function: begins a frame on construction and ends it when it goes out of
 * scope, whichever way the function returns. */
struct RenderRecFrameScope {
    RenderRecFrameScope() { RenderRec_FrameBegin(); }
    ~RenderRecFrameScope() { RenderRec_FrameEnd(); }
    RenderRecFrameScope(const RenderRecFrameScope&) = delete;
    RenderRecFrameScope& operator=(const RenderRecFrameScope&) = delete;
};

#endif
