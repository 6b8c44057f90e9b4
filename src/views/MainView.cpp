#include "views/MainView.h"

namespace tarvel {

void DrawThumbnails(SharedState&, DrawingSurface& sections, DrawingSurface& profile, DrawingSurface& plan) {
  sections.Clear();
  profile.Clear();
  plan.Clear();
}

void PaintMainView(SharedState&, DrawingSurface& picture2) { picture2.Clear(); }

}  // namespace tarvel
