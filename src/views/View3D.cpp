/*
 * Turns the two 3-D point sets into a wire frame of projected lines. DrawPerspective first has
 * ComputeShift scan both sets for the smallest projected coordinates, then a Projector takes that
 * shift off the points it draws, so a smallest value below 500 lands on 0. Both passes go through
 * ProjectPoint and must cover the same points.
 */
#include "views/View3D.h"

#include <cmath>

#include "views/ViewScale.h"

namespace tarvel {
namespace {

constexpr double kEye = 5000;

class Projector {
 public:
  Projector(DrawingSurface& area, PerspectiveShift shift) : area_(area), shift_(shift) {}

  Projected At(const double (&pt)[4]) const {
    Projected p = ProjectPoint(pt[1], pt[2], pt[3]);
    p.u -= shift_.su;
    p.v -= shift_.sv;
    return p;
  }

  // Starts a path at a point with a dot in the foreground colour.
  void Start(const double (&pt)[4]) {
    last_ = At(pt);
    if (last_.ok) area_.Dot(last_.u, last_.v);
  }
  // Continues the path to a point; nothing is drawn when either end is unusable.
  void To(const double (&pt)[4], Rgb colour) {
    Projected p = At(pt);
    if (last_.ok && p.ok) area_.Line(last_.u, last_.v, p.u, p.v, colour);
    // Stored even when unusable, so one bad point drops the lines on both its sides and the path
    // resumes at the next good pair.
    last_ = p;
  }
  void Segment(const double (&a)[4], const double (&b)[4], Rgb colour) {
    Projected p = At(a), q = At(b);
    if (p.ok && q.ok) area_.Line(p.u, p.v, q.u, q.v, colour);
  }

 private:
  DrawingSurface& area_;
  PerspectiveShift shift_;
  Projected last_;
};

}  // namespace

Projected ProjectPoint(double x, double y, double z) {
  Projected p;
  // Written as a negation so that a NaN depth is refused too. At a depth of 5000, x = 100 becomes
  // 100 * 5000 / 10000 = 50.
  if (!(kEye + z > 0)) return p;
  p.u = x * kEye / (kEye + z);
  p.v = y * kEye / (kEye + z);
  p.ok = std::isfinite(p.u) && std::isfinite(p.v);
  return p;
}

PerspectiveShift ComputeShift(const SharedState& s) {
  PerspectiveShift shift;
  const int n = s.Chines();
  auto take = [&](const double (&pt)[4]) {
    Projected p = ProjectPoint(pt[1], pt[2], pt[3]);
    if (!p.ok) return;
    if (p.u < shift.su) shift.su = p.u;
    if (p.v < shift.sv) shift.sv = p.v;
  };
  for (int j = 1; j <= kChinePoints; ++j)
    for (int c = 1; c <= n; ++c) {
      take(s.View3DPoints[c][j]);
      take(s.View3DMirror[c][j]);
    }
  return shift;
}

void DrawPerspective(const SharedState& s, DrawingSurface& area) {
  const int n = s.Chines();
  const Rgb fore = area.ForeColor();
  const Rgb darkBlue = StandardColour(1), lightGrey = StandardColour(7);
  Projector pr(area, ComputeShift(s));

  for (int c = 1; c <= n; ++c) {
    for (const auto* set : {&s.View3DPoints, &s.View3DMirror}) {
      pr.Start((*set)[c][1]);
      for (int j = 2; j <= kChinePoints; ++j) pr.To((*set)[c][j], fore);
    }
  }

  // The n >= 1 test keeps chine rows 1 and n from being used when there are no chines.
  for (int j = 1; j <= kChinePoints && n >= 1; ++j) {
    for (const auto* set : {&s.View3DPoints, &s.View3DMirror}) {
      pr.Start((*set)[1][j]);
      for (int c = 2; c <= n; ++c) pr.To((*set)[c][j], darkBlue);
    }
    pr.Segment(s.View3DPoints[1][j], s.View3DMirror[1][j], darkBlue);
    // Holds for j = 1, 4, 7, 10 and 13.
    if ((j - 1) % 3 == 0) pr.Segment(s.View3DPoints[n][j], s.View3DMirror[n][j], lightGrey);
  }

  // Chines 1 and n already have their line at the last point from the loop above.
  for (int c = 2; c <= n - 1; ++c)
    pr.Segment(s.View3DPoints[c][kChinePoints], s.View3DMirror[c][kChinePoints], lightGrey);
}

}  // namespace tarvel
