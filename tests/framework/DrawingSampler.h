// SPDX-License-Identifier: MIT
// A second drawn picture for the tests: stripes clipped to an ellipse and
// to a rectangle, a frame of a three-pixel pen and an outlined ellipse.
#ifndef TESTS_FRAMEWORK_DRAWINGSAMPLER_H
#define TESTS_FRAMEWORK_DRAWINGSAMPLER_H

#include "Framework.h"

void DrawSampler(CDC& dc, const CRect& rc);

#endif
