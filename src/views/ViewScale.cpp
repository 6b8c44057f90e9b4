/*
 * Chooses the rectangle of model inches that a drawing area shows. In the main view a zoom box
 * wins; otherwise the margin is added around the hull's extents, and where proportions count, one
 * side is derived from the other through the area's height over its width.
 */
#include "views/ViewScale.h"

namespace tarvel {

float AreaAspect(const DrawingSurface& area) {
  if (area.WidthPx() <= 0 || area.HeightPx() <= 0) return 0.0f;
  return static_cast<float>(area.HeightPx()) / static_cast<float>(area.WidthPx());
}

bool ZoomInForce(const SharedState& s) {
  return s.ZoomRight != 0 && s.ZoomRight != s.ZoomLeft && s.ZoomTop != s.ZoomBottom;
}

// Callers must leave out an aspect of 0, which true-view cases divide by.
ViewRect MainViewScale(const SharedState& s, ShownView view, float aspect) {
  if (ZoomInForce(s)) return {s.ZoomLeft, s.ZoomTop, s.ZoomRight, s.ZoomBottom};
  const double m = s.ViewMargin;
  const double maxX = s.MaxX, maxY = s.MaxY, maxZ = s.MaxZ;
  const double a = aspect;
  const bool trueView = s.Form1.TrueView;
  switch (view) {
    case ShownView::Profile:
      if (!trueView) return {-m, maxY + m, maxZ + m, -m};
      // A hull of no length is fitted by its height (no division by a zero length).
      if (maxZ == 0 || maxY / maxZ > a) return {-m, maxY + m, maxY / a + m, -m};
      // With maxY 40, maxZ 100, margin 5 and aspect 0.5, the ratio 0.4 is not above 0.5, so right
      // is 105 and top 52.5. With maxY 60 the height governs instead: right is 125 and top 65.
      return {-m, (maxZ + m) * a, maxZ + m, -m};
    case ShownView::Sections:
      if (!trueView) return {-m, maxY + m, maxX + m, -m};
      return {-m, maxY + m, (maxY + m) / a, -m};
    case ShownView::Plan:
      if (!trueView) return {-m, maxX + m, maxZ + m, -m};
      return {-m, (maxZ + m) * a, maxZ + m, -m};
    case ShownView::Perspective:
      break;
  }
  return {-m, (maxZ + m) * a, maxZ + m, -m};
}

ViewRect ThumbnailScale(const SharedState& s, ShownView view, float r) {
  const double m = s.ViewMargin;
  const double maxY = s.MaxY, maxZ = s.MaxZ;
  if (view == ShownView::Sections) return {-m, maxY + m, (maxY + m) / r, -m};
  return {-m, (maxZ + m) * r, maxZ + m, -m};
}

void ApplyScale(DrawingSurface& area, const ViewRect& r) { area.SetScale(r.left, r.top, r.right, r.bottom); }

}  // namespace tarvel
