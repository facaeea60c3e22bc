/* Two pictures cross-fading over an opaque one, drawn in one pass: a program that samples all three
 * and writes the result once, instead of three full-screen draws that each read and write every
 * pixel (the self test's last half second fades its own background out and the page's in, both
 * over the page background). The picture equals that of the three draws up to rounding in the
 * last bit of a channel, and the pass writes every pixel of its rectangle whole (no blending), so
 * that damage-limited redraw can start a changed rectangle from it. The program
 * (./Res/shader/prog_texture_cross_fade.vp, .fp) is built on first use. Render thread only. */
#ifndef RENDER_FADE_H
#define RENDER_FADE_H

#include "BaseTypes.h"

/* One picture of a cross-fade: its texture, the rectangle it is drawn in, its inverted opacity. */
typedef struct {
    const Image* img;
    Recti rect;
    Flt32 inv;
} RenderFade_Layer;

/* Draws base whole (opaque: its alpha and inverted opacity are ignored), a over it and b over
 * that, as three draws of the simple texture program with straight-alpha blending would, in one
 * pass; the page's blending (on, source alpha, one minus source alpha) is on before and after.
 * Returns 1 when drawn, 0 when the caller must draw them one after the other: the rectangles do
 * not cover the same screen pixels, a picture has no texture, or the program did not build. */
Int08 RenderFade_Draw(const RenderFade_Layer* base, const RenderFade_Layer* a, const RenderFade_Layer* b);
/* Render clean-up: deletes the program; the next draw builds it again. */
void RenderFade_Release(void);

#endif
