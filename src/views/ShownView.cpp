/*
 * Picks the view by the first flag that holds, with Form4.Rig ahead of the Form1 items, and gives
 * the coordinate pair a view is drawn in.
 */
#include "views/ShownView.h"

namespace tarvel {

ShownView CurrentView(const SharedState& s) {
  if (s.Form4.Rig == 1) return ShownView::Profile;
  if (s.Form1.Profile) return ShownView::Profile;
  if (s.Form1.Sections) return ShownView::Sections;
  if (s.Form1.Plan) return ShownView::Plan;
  return ShownView::Perspective;
}

ViewPlane PlaneOf(ShownView view) {
  switch (view) {
    case ShownView::Sections: return {1, 2};
    case ShownView::Plan: return {3, 1};
    default: return {3, 2};
  }
}

}  // namespace tarvel
