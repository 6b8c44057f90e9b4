#include "views/MainView.h"

#include "views/Overlays.h"
#include "views/Perspective.h"
#include "views/ShownView.h"
#include "views/ViewScale.h"
#include "views/Views2D.h"

namespace tarvel {
namespace {

// One thumbnail: the untilted hull, one side only, in the box's own scale.
void DrawThumbnailLines(const SharedState& s, DrawingSurface& box, int index) {
  const float r = AreaAspect(box);
  if (r == 0.0f) return;
  ApplyScale(box, ThumbnailScale(s, index, r));
  const ViewPlane p = PlaneOf(index == 0 ? ShownView::Sections : index == 1 ? ShownView::Profile : ShownView::Plan);
  const int n = UsedChines(s);
  const Rgb lightGrey = StandardColour(7), darkBlue = StandardColour(1);
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints - 1; ++k)
      box.Line(s.ChinePoints[c][k][p.across], s.ChinePoints[c][k][p.up], s.ChinePoints[c][k + 1][p.across],
               s.ChinePoints[c][k + 1][p.up], lightGrey);
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n - 1; ++c)
      box.Line(OffsetCoord(s, b, c, p.across), OffsetCoord(s, b, c, p.up), OffsetCoord(s, b, c + 1, p.across),
               OffsetCoord(s, b, c + 1, p.up), darkBlue);
  if (index == 0) box.Line(0, 0, 0, 200, lightGrey);
  if (index == 2) box.Line(0, 0, 300, 0, lightGrey);
}

void DrawThumbnail(const SharedState& s, DrawingSurface& box, int index) {
  box.Clear();
  DrawThumbnailLines(s, box, index);
  box.Refresh();
}

void DrawMainView(SharedState& s, DrawingSurface& picture2, DrawingSurface* planThumbnail) {
  const float a = AreaAspect(picture2);
  if (a == 0.0f) return;
  const bool rigShown = s.Form4.Rig == 1;
  if (rigShown) RigPrePass(s);
  const ShownView view = CurrentView(s);
  ApplyScale(picture2, MainViewScale(s, view, a));
  const bool waterline = s.WaterlineHeight.Num() != 0;
  switch (view) {
    case ShownView::Profile:
      DrawProfile(s, picture2);
      if (waterline) DrawProfileOverlays(s, picture2);
      break;
    case ShownView::Sections:
      DrawSections(s, picture2);
      if (waterline) DrawSectionsOverlays(s, picture2);
      break;
    case ShownView::Plan:
      DrawPlan(s, picture2);
      if (waterline) {
        DrawPlanOverlays(s, picture2, planThumbnail);
        if (planThumbnail) planThumbnail->Refresh();
      }
      break;
    case ShownView::Perspective:
      DrawPerspective(s, picture2);
      break;
  }
  DrawPersonFigure(s, picture2);
  if (rigShown) DrawGaffRig(s, picture2);
}

}  // namespace

void DrawThumbnails(SharedState& s, DrawingSurface& sections, DrawingSurface& profile, DrawingSurface& plan) {
  DrawThumbnail(s, sections, 0);
  DrawThumbnail(s, profile, 1);
  DrawThumbnail(s, plan, 2);
}

void PaintMainView(SharedState& s, DrawingSurface& picture2, DrawingSurface* planThumbnail) {
  picture2.Clear();
  DrawMainView(s, picture2, planThumbnail);
  picture2.Refresh();
}

}  // namespace tarvel
