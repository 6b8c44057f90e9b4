/*
 * Writes the hull as a DXF drawing with end, side and plan views side by side in one set of
 * coordinates. HullDrawingLines first finds the largest half-breadth of the chine points, which
 * spaces the views, then sends each bulkhead and chine line through each view function to
 * polyline. WriteHullDrawing names the file after the design and keeps that half-breadth in the
 * shared state, even when the writing fails.
 */
#include "patterns/HullDrawing.h"

#include "development/Progress.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

struct Vertex {
  double x, y, z;
};

void polyline(std::vector<std::string>& out, const std::vector<Vertex>& vertices) {
  // DXF goes in pairs of lines, a group code and then its value. Code 66 with value 1 announces
  // that vertices follow, up to SEQEND.
  for (const char* line : {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0"})
    out.emplace_back(line);
  for (const Vertex& v : vertices) {
    for (const char* line : {"  0", "VERTEX", "  8", "0", " 10"}) out.emplace_back(line);
    out.push_back(PlainNumber(v.x));
    out.emplace_back(" 20");
    out.push_back(PlainNumber(v.y));
    out.emplace_back(" 30");
    out.push_back(PlainNumber(v.z));
  }
  out.emplace_back("  0");
  out.emplace_back("SEQEND");
}

// A point (x half-breadth, y height, z length) placed in one of the views.
using View = Vertex (*)(double x, double y, double z, double m);

Vertex endView(double x, double y, double z, double) { return {x, y, z}; }
// With m = 30 the end view's chine lines reach from -30 to 30, and z = 0 lands at 60 here and in
// the plan view, whose centre line lies at height 90.
Vertex sideView(double x, double y, double z, double m) { return {z + 2 * m, y, x}; }
Vertex planView(double x, double y, double z, double m) { return {z + 2 * m, x + 3 * m, y}; }

}  // namespace

std::string HullDrawingName(const std::string& designFileName) {
  const size_t start = designFileName.find_first_not_of(' ');
  const std::string name = start == std::string::npos ? "" : designFileName.substr(start);
  const size_t slash = name.find_last_of('/');
  // The search starts after the last slash, so a period in a directory name does not count:
  // "a.b/boat" gives "a.b/boat.DXF". The first period ends the name, so "boat.v1.x" gives
  // "boat.DXF".
  const size_t period = name.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (period == std::string::npos) return name + ".DXF";
  return name.substr(0, period + 1) + "DXF";
}

HullDrawing HullDrawingLines(const SharedState& s) {
  const int n = s.Chines();
  HullDrawing d;
  std::vector<std::string>& out = d.lines;
  for (const char* line : {"  0", "SECTION", "  2", "ENTITIES"}) out.emplace_back(line);

  // M is found while the end view's chine lines are written, before any view uses it.
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      if (s.ChinePoints[c][k][1].Num() > d.maxHalfBeam) d.maxHalfBeam = s.ChinePoints[c][k][1].Num();
  const double m = d.maxHalfBeam;

  for (View view : {endView, sideView, planView}) {
    for (int b = 0; b < kBulkheads; ++b) {
      const auto point = [&](int c, double side) {
        return view(side * s.OffsetX[b][c].Num(), s.OffsetY[b][c].Num(), s.OffsetZ[b][c].Num(), m);
      };
      std::vector<Vertex> v;
      // Down the mirror side from the sheer to the keel, then up the modelled side; the line stays
      // open across the top.
      for (int c = n; c >= 1; --c) v.push_back(point(c, -1));
      for (int c = 1; c <= n; ++c) v.push_back(point(c, 1));
      polyline(out, v);
    }
    for (int c = 1; c <= n; ++c) {
      const auto point = [&](int k, double side) {
        return view(side * s.ChinePoints[c][k][1].Num(), s.ChinePoints[c][k][2].Num(), s.ChinePoints[c][k][3].Num(), m);
      };
      std::vector<Vertex> v;
      // The mirror side runs from stem to transom and the modelled side back again, so the line
      // crosses at the transom; the repeated first point closes it at the stem.
      for (int k = 1; k <= kChinePoints; ++k) v.push_back(point(k, -1));
      for (int k = kChinePoints; k >= 1; --k) v.push_back(point(k, 1));
      v.push_back(point(1, -1));
      polyline(out, v);
    }
  }
  for (const char* line : {"  0", "ENDSEC", "  0", "EOF"}) out.emplace_back(line);
  return d;
}

bool WriteHullDrawing(SharedState& s) {
  s.MaxHalfBeam = 0;
  const std::string name = HullDrawingName(s.DesignFileName);
  ShowProgress(s, "Saving hull drawing " + name + "...");
  HullDrawing d = HullDrawingLines(s);
  s.MaxHalfBeam = d.maxHalfBeam;
  return WriteLines(name, d.lines);
}

}  // namespace tarvel
