#pragma once
// Strips for the development tests, built from two lines of 13 points in
// space through the strip file's lines, and the flat panel's corners
// matched back to those points, so a test compares every flat distance with
// the one in space.
#include <array>
#include <cmath>
#include <vector>

#include "development/PanelDevelopment.h"
#include "development/StripFile.h"

namespace tarvel::testing {

using Point3 = StripPoint;
using Line13 = StripLine;

inline double Distance(const Point3& a, const Point3& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// The strip between lower line a and upper line b, through its file lines.
inline StripLengths MeasureStrip(const Line13& a, const Line13& b) { return ParseStripLines(StripFileLines(a, b)); }

inline DevelopedPanel Develop(const StripLengths& st) { return DevelopStrip(st); }

// The flat points of the two lines, lower line point s at index s - 1.
struct FlatLines {
  std::vector<FlatPoint> lower, upper;
};

inline FlatLines FlatLinesOf(const DevelopedPanel& p) {
  FlatLines f;
  for (int j = 0; 2 * j < p.count; ++j) {
    const FlatTriangle& even = p.t[2 * j];
    if (j == 0) {
      f.lower.push_back(even.P0);
      f.upper.push_back(even.Q0);
    }
    f.lower.push_back(even.P1);
    if (2 * j + 1 < p.count) f.upper.push_back(p.t[2 * j + 1].Q1);
  }
  return f;
}

inline double FlatDistance(const FlatPoint& a, const FlatPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The largest difference between a flat and a spatial distance over every
// pair of corners of a developed strip of 24 triangles.
inline double WorstDistanceError(const DevelopedPanel& p, const Line13& a, const Line13& b) {
  const FlatLines f = FlatLinesOf(p);
  std::vector<FlatPoint> flat;
  std::vector<Point3> space;
  for (size_t i = 0; i < f.lower.size(); ++i) {
    flat.push_back(f.lower[i]);
    space.push_back(a[i]);
  }
  for (size_t i = 0; i < f.upper.size(); ++i) {
    flat.push_back(f.upper[i]);
    space.push_back(b[i]);
  }
  double worst = 0;
  for (size_t i = 0; i < flat.size(); ++i)
    for (size_t j = i + 1; j < flat.size(); ++j)
      worst = std::max(worst, std::fabs(FlatDistance(flat[i], flat[j]) - Distance(space[i], space[j])));
  return worst;
}

}  // namespace tarvel::testing
