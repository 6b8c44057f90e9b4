#pragma once
// The development of a hull panel: the strip's triangles, given only by their
// side lengths, are laid out flat one after the other, each against the end
// edge of the one before, and the flat panel is previewed and written as its
// pen-plot file with marked station rungs, labels and a splined outline.
//
// Triangle k has the first edge C(k) (lower line to upper line), the end edge
// C(k+1) and a third side: the lower edge A3(k) when the upper entry A1(k) is
// 0, the upper edge A1(k) otherwise. Its flat corners are P0, P1 on the lower
// line and Q0, Q1 on the upper line; P0-Q0 is the first edge, P1-Q1 the end
// edge, and the corner it does not add is shared (Q1 = Q0 or P1 = P0).
// Lengths and corners are in strip units (inches when the divisor is 1).
#include <string>
#include <vector>

#include "development/OutlineSpline.h"
#include "development/Progress.h"
#include "development/StripFile.h"
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

constexpr int kStripTriangles = 24;  // in every strip the program writes
constexpr int kMaxTriangles = 25;    // a strip without a stop mark

using FlatPoint = OutlinePoint;

struct FlatTriangle {
  FlatPoint P0, Q0, Q1, P1;
};

struct DevelopedPanel {
  int count = 0;  // the triangles laid out, 0..count-1 (the stop index)
  FlatTriangle t[kMaxTriangles];
  // Extents over the corners of triangles 1..count-1; triangle 0's own
  // corners enter only through the triangle placed against it.
  double maxX = -500000, maxY = -500000, minX = 500000, minY = 500000;
};

// The first k at which the upper and the lower entry are both 0, or 25.
int StopIndex(const StripLengths& strip);

// One triangle in its own frame: P0 at the origin, Q0 on the +y axis at
// `first`, the new corner on the +x side at distance `third` from P0 (third
// side on the lower line) or from Q0 (on the upper line). The angle comes
// from the half-angle formula with 3.1415 for pi, as stored patterns have
// it. A triangle that cannot close or lies flat gets the nearest placement
// along its first edge, and one with no first edge gets its new corner
// square to it, so the corner always lies at distance `third`.
FlatTriangle LayOutTriangle(double first, double end, double third, bool thirdOnLower);

// Lays out and chains the triangles of a strip up to its stop index.
DevelopedPanel DevelopStrip(const StripLengths& strip);

// Clears the surface and draws the panel's triangles in dark green under a
// user scale that fits the panel with a margin of 10 divisor units; shows
// the drawing at once. A panel of fewer than two triangles is not drawn.
void PreviewPanel(DrawingSurface& surface, const DevelopedPanel& panel, double divisor);

// The outline lists: the upper line from the stem to the transom (Q0, Q1 of
// each triangle) and the lower line back (P1, P0 from the last triangle).
// A point is left out when its x and y give the same "0.0" texts as the
// last point taken, or when it lies within 0.01 inch of it: the corners that
// neighbouring triangles share enter once.
std::vector<FlatPoint> UpperOutline(const DevelopedPanel& panel, double divisor);
std::vector<FlatPoint> LowerOutline(const DevelopedPanel& panel, double divisor);

// The lines of a developed panel's pen-plot file, in steps of the plotter
// scales as they stand (the loaded ones divided by the strip's divisor):
//   start_plot
//   /* Hull Xscale: 500 Yscale: 500 <date> */
//   P0(k), 1 pendown, Q0(k), 1 penup     a station rung, for each even k
//   the labels "F", "BH1", "BH2", "T", "B", "BH3", "A" with the marking pen,
//   when "Text" is ticked; one whose triangle lies at or beyond the stop is
//   left out
//   P0(0), 0 pendown                     the origin; then the cutter follows
//   the upper spline from the stem to the transom and the lower one back
//   0 penup
//   end_plot
std::vector<std::string> PanelPlotLines(const SharedState& s, const DevelopedPanel& panel, double divisor,
                                        const std::string& date);

// The pen-plot file name of a strip: the name up to and including its first
// ".", leading blanks removed, then "vq" ("deck.tri" gives "deck.vq").
std::string PanelFileName(const std::string& stripName);

// The strips of the run's developed panels, in the order they are
// developed: "deck.tri", "keel.tri", "sole1.tri", "sole2.tri" where their
// boxes are ticked, then chine1.tri to chine<N-1>.tri.
std::vector<std::string> PanelStripNames(const SharedState& s);

// Develops every panel of a pattern run: "deck.tri", "keel.tri", "sole1.tri"
// and "sole2.tri" where their boxes are ticked, then chine1.tri to
// chine<N-1>.tri; previews each in the main view and writes its pen-plot
// file. A strip that cannot be read gives no panel. Leaves MaxX and MaxY at
// the last panel's extents and the plotter scales at the last panel's
// loaded scales divided by its divisor. Returns the panel files it could not
// write.
UnwrittenFiles ExpandPanels(SharedState& s);

}  // namespace tarvel
