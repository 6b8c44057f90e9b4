#pragma once
#include "model/SharedState.h"

namespace tarvel {

enum class ShownView { Profile, Sections, Plan, Perspective };

// The one rule of which view the main area shows: the profile while the rig
// is drawn, else the checked View item, else the 3-D perspective. The paint
// and the editing both use it.
ShownView CurrentView(const SharedState& s);

// Model coordinate numbers (1 X, 2 Y, 3 Z) drawn across and up in a 2-D
// view; the 3-D perspective has none and gets the profile's.
struct ViewPlane {
  int across, up;
};
ViewPlane PlaneOf(ShownView view);

}  // namespace tarvel
