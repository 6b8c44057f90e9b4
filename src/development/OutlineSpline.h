#pragma once
// A developed panel's outline edge as the cutter follows it: a parametric
// natural cubic spline through the outline's corner points, sampled 11 times
// per interval, each corner point preceded by the hand-plot marker so that
// the hand-plotting table lists exactly the corners.
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

struct OutlinePoint {
  double x = 0.0, y = 0.0;  // drawing units (strip units during a development)
};

// Appends to the open pen-plot file's lines: "/* hand plot */" and the first
// point, then for each interval its 11 samples, "/* hand plot */" and the
// interval's end point; 2 + 13(n-1) lines. The knots lie 10 parameter units
// apart whatever the distance between the points. Points are taken down to
// whole steps through PlotterScaleX and PlotterScaleY; no pen command is
// written. An empty list writes nothing.
void WriteOutlineSpline(std::vector<std::string>& out, const std::vector<OutlinePoint>& points,
                        const PlotterScale& scale);

}  // namespace tarvel
