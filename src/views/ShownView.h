#pragma once
#include "model/SharedState.h"

namespace tarvel {

enum class ShownView { Profile, Sections, Plan, Perspective };

// The one rule of which view the main area shows: the profile while the rig
// is drawn, else the checked View item, else the 3-D perspective. The paint
// and the editing both use it.
ShownView CurrentView(const SharedState& s);

}  // namespace tarvel
