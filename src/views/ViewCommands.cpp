/*
 * Commands change the view flags, zoom box or 3-D points in the shared state before their last
 * repaint, so that repaint shows the new state. With no Form1 item checked the perspective is
 * shown, unless the rig is drawn. Turns are applied to the points themselves, so they add up until
 * the points are set anew.
 */
#include "views/ViewCommands.h"

#include <cmath>

#include "views/ViewScale.h"

namespace tarvel {
namespace {

void ClearZoomBox(SharedState& s) {
  s.ZoomTop = 0;
  s.ZoomBottom = 0;
  s.ZoomRight = 0;
  s.ZoomLeft = 0;
}

// Perspective matches none of the three, so it unchecks them all.
void CheckOnly(SharedState& s, ShownView view) {
  s.Form1.Sections = view == ShownView::Sections;
  s.Form1.Profile = view == ShownView::Profile;
  s.Form1.Plan = view == ShownView::Plan;
}

void RotateSet(double (&set)[kMaxChines + 1][kChinePoints + 1][4], int n, int i, int j, double angle) {
  const double c = std::cos(angle), sn = std::sin(angle);
  for (int ch = 1; ch <= n; ++ch)
    for (int p = 1; p <= kChinePoints; ++p) {
      // Both old values are read before either is written, since each result needs both; a quarter
      // turn takes (1, 0) to (0, -1).
      const double u = set[ch][p][i], v = set[ch][p][j];
      set[ch][p][i] = u * c + v * sn;
      set[ch][p][j] = v * c - u * sn;
    }
}

}  // namespace

void ChooseMenuView(SharedState& s, ShownView view) {
  CheckOnly(s, view);
  s.RepaintMainView();
}

void ThumbnailClick(SharedState& s, int index) {
  s.RepaintMainWindow();
  ClearZoomBox(s);
  if (index == 0) CheckOnly(s, ShownView::Sections);
  else if (index == 1) CheckOnly(s, ShownView::Profile);
  else if (index == 2) CheckOnly(s, ShownView::Plan);
  s.RepaintMainView();
}

void LogoClick(SharedState& s) {
  ClearZoomBox(s);
  CheckOnly(s, ShownView::Perspective);
  s.RepaintMainWindow();
}

void ToggleTrueView(SharedState& s) {
  s.Form1.TrueView = !s.Form1.TrueView;
  s.Status().SetText(1, s.Form1.TrueView ? "true view" : "false view");
  s.RepaintMainView();
}

void Rotate3DPointSets(SharedState& s, int i, int j, double angle) {
  const int n = s.Chines();
  RotateSet(s.View3DPoints, n, i, j, angle);
  RotateSet(s.View3DMirror, n, i, j, angle);
}

void SpinView(SharedState& s, SpinAxis axis) {
  s.Form1.Profile = false;
  s.Form1.Sections = false;
  s.Form1.Plan = false;
  const double step = s.SpinStep;
  switch (axis) {
    case SpinAxis::X: Rotate3DPointSets(s, 1, 2, step); break;
    case SpinAxis::Y: Rotate3DPointSets(s, 1, 3, step); break;
    case SpinAxis::Z: Rotate3DPointSets(s, 2, 3, step); break;
  }
  s.RepaintMainView();
}

bool ViewArrowKey(SharedState& s, int keyCode) {
  // Only the size is kept, so a sign left by an earlier key cannot reverse this one: from -0.1,
  // Left still spins by 0.1. The sign set below stays in SpinStep for later spins.
  const double step = std::fabs(s.SpinStep.Num());
  switch (keyCode) {
    case kKeyLeft: s.SpinStep = step; SpinView(s, SpinAxis::Y); return true;
    case kKeyRight: s.SpinStep = -step; SpinView(s, SpinAxis::Y); return true;
    case kKeyUp: s.SpinStep = -step; SpinView(s, SpinAxis::Z); return true;
    case kKeyDown: s.SpinStep = step; SpinView(s, SpinAxis::Z); return true;
    default: return false;
  }
}

}  // namespace tarvel
