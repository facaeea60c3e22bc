/* Decoding ahead of the picture sequences (self test, charging light): a screen that plays a
 * sequence names the pictures it will draw next, a worker thread decodes them from their files (at
 * the lowest priority, so that it takes no processor time the frames need), and the picture loader
 * takes a decoded picture instead of decoding it on the render thread, with what its alpha says
 * (ImageAlphaScan, also off the render thread). Textures are still made on the render thread, when
 * the picture is first drawn. A picture the worker has not finished in time is decoded by the
 * loader as before. At most RENDER_SEQ_AHEAD pictures are wanted at once (the oldest wish gives
 * way), and only wanted pictures are kept decoded. Every function is called on the render thread. */
#ifndef RENDER_SEQ_H
#define RENDER_SEQ_H

#include "BaseTypes.h"

enum { RENDER_SEQ_AHEAD = 8 };

/* What the worker did since start. */
typedef struct Struct_RenderSeqView {
    UInt32 asked;    /* pictures the loader needed (asked - taken were decoded on the render thread) */
    UInt32 waited;   /* of those, pictures the render thread waited for while the worker decoded them */
    UInt32 decoded;  /* pictures decoded ahead */
    UInt32 taken;    /* of those, taken by the loader */
    UInt32 dropped;  /* decoded but no longer wanted, freed */
    Int32 held;      /* decoded pictures held now */
} RenderSeqView;

/* Picture id (of the PNG table) will be drawn soon: decode it ahead unless it is loaded already,
 * wanted already or out of the table. Starts the worker on first use. */
void RenderSeq_Ahead(Int32 id);
/* Hands a picture decoded ahead to the loader: fills w, h, fmt and dat of img, and opaque and shown
 * as ImageAlphaScan reads them (the worker read them off the render thread), and returns 1, or 0
 * when it is not ready. Either way the picture is no longer wanted. */
Int08 RenderSeq_Take(Int32 id, Image* img, UInt08* opaque, Recti* shown);
/* Forgets the wishes and the decoded pictures of ids first to last (their screen went). */
void RenderSeq_Drop(Int32 first, Int32 last);
/* Ends the worker and frees what it held (render clean-up); a later wish starts it again. */
void RenderSeq_Stop(void);
/* What the worker did so far. */
RenderSeqView RenderSeq_View(void);

#endif
