#pragma once
// Drawing on an image in horizontal bands at once. The rows of the paint's
// clip box are cut into bands of about equal height; each band is drawn on
// a thread of `workers` through a QPainterDc of its own on the same pixels,
// with the paint's clip (so every drawer decides what to draw as the whole
// paint decides) and its output restricted to the band's rows
// (QPainterDc::RestrictOutput), with the paint Dc's attributes (background
// mode and colour, text colour and alignment, raster operation, fill mode,
// mapper flags). A band writes only the pixels of its rows, so the bands
// need no lock. Only the screen's plain pixel mapping can be cut so.

#include <QImage>
#include <cstddef>
#include <functional>

#include "platform/core/worker_threads.h"
#include "platform/gdi/dc.h"

namespace kv {

// Bands are at least this many rows high.
constexpr int32_t kMinBandRows = 16;

// The workers a view draws its bands with besides its own thread: one for
// every other processor.
size_t BandWorkerCount();

// One band: its Dc, its index from 0 and its rows (within the paint's clip box).
using BandDraw = std::function<void(Dc& band, size_t index, const Rect& rows)>;

// Up to `maxBands` bands, on as many threads as `workers` has. The number of bands drawn (draw runs once for each), or 0 when the paint
// cannot be cut (a mapping other than the plain pixels, an image the direct
// pixel writes cannot take, fewer rows than two bands): nothing was drawn
// then. `draw` must not throw.
size_t DrawImageInBands(QImage& image, Dc& paintDc, size_t maxBands, WorkerThreads& workers, const BandDraw& draw);

}  // namespace kv
