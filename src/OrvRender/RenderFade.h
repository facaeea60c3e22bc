/* Two pictures cross-fading over what lies under them, drawn in one pass: a program that samples
 * both and blends their premultiplied sum once, instead of two full-screen draws that each read and
 * write every pixel (the self test's last half second fades its own background out and the page's
 * in, both over the page background). The picture equals that of the two draws up to rounding in
 * the last bit of a channel; the alpha channel, which the window does not keep, is the usual
 * "over" sum. The program (./Res/shader/prog_texture_cross_fade.vp, .fp) is built on first use.
 * Render thread only. */
#ifndef RENDER_FADE_H
#define RENDER_FADE_H

#include "BaseTypes.h"

/* Draws picture a in rect ra with inverted opacity invA and picture b over it in rb with invB, as
 * two draws of the simple texture program with straight-alpha blending would, in one pass; the
 * page's blending (source alpha, one minus source alpha) is on before and after. Returns 1 when
 * drawn, 0 when the caller must draw them one after the other: the rectangles do not cover the
 * same screen pixels, a picture has no texture, or the program did not build. */
Int08 RenderFade_Draw(const Image* a, Recti ra, Flt32 invA, const Image* b, Recti rb, Flt32 invB);
/* Render clean-up: deletes the program; the next draw builds it again. */
void RenderFade_Release(void);

#endif
