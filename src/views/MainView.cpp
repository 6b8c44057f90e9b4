#include "views/MainView.h"

#include "views/Overlays.h"
#include "views/View3D.h"
#include "views/ShownView.h"
#include "views/ViewScale.h"
#include "views/Views2D.h"

namespace tarvel {
namespace {

// One thumbnail: the untilted hull, one side only, in the box's own scale.
void DrawThumbnailLines(const SharedState& s, DrawingSurface& box, ShownView view) {
  const float r = AreaAspect(box);
  if (r == 0.0f) return;
  ApplyScale(box, ThumbnailScale(s, view, r));
  const ViewPlane p = PlaneOf(view);
  DrawChineLines(s, box, p, false);
  DrawBulkheadOutlines(s, box, p);
  DrawCentreLine(box, view);
}

void DrawThumbnail(const SharedState& s, DrawingSurface& box, ShownView view) {
  box.Clear();
  DrawThumbnailLines(s, box, view);
  box.Refresh();
}

void DrawMainView(SharedState& s, DrawingSurface& picture2, DrawingSurface* planThumbnail) {
  const float a = AreaAspect(picture2);
  const bool rigShown = s.Form4.Rig == 1;
  // The mast step and the raised MaxY are state that later code reads, so
  // they are found even when the area has no size to draw into.
  if (rigShown) RigPrePass(s);
  if (a == 0.0f) return;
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
  DrawThumbnail(s, sections, ShownView::Sections);
  DrawThumbnail(s, profile, ShownView::Profile);
  DrawThumbnail(s, plan, ShownView::Plan);
}

void PaintMainView(SharedState& s, DrawingSurface& picture2, DrawingSurface* planThumbnail) {
  picture2.Clear();
  DrawMainView(s, picture2, planThumbnail);
  picture2.Refresh();
}

}  // namespace tarvel
