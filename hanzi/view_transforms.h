#pragma once
// Design units to view pixels for the three square hanzi views. Each view
// converts a character's strokes once with its own transform; drawing and the
// tracing judgement then work on these integer pixels, and their thresholds
// are tuned to exactly this arithmetic (double precision, truncation toward
// zero, integer division).
#include "platform/geometry.h"

// Review view, 100 x 100: lines up with the glyph the view draws at (1, 0).
Point toReviewPixels(int x, int y);

// Practice view, 130 x 130.
Point toPracticePixels(int x, int y);

// Stroke-order view, 150 x 150.
Point toOrderPixels(int x, int y);
