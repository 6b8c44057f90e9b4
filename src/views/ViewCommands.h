#pragma once
// The commands that choose what the main view shows: the View menu items,
// "&True View", the thumbnail and logo clicks, the spin buttons and the
// arrow keys. The window handlers call these and then move the focus to the
// stem's station box.
#include "model/SharedState.h"
#include "views/ShownView.h"

namespace tarvel {

// "&Sections", "&Profile" or "P&lan": checks that item alone (the zoom box
// stays) and repaints the main view.
void ChooseMenuView(SharedState& s, ShownView view);

// Thumbnail 0 sections, 1 profile, 2 plan: the whole window's repaint (which
// resets the 3-D orientation), the zoom box cleared, that item checked alone,
// then the main view's repaint. Another index checks no item.
void ThumbnailClick(SharedState& s, int index);

// The logo: no zoom box, no view item, the whole window's repaint (the 3-D
// view in its start orientation).
void LogoClick(SharedState& s);

// Toggles "&True View" with "false view" or "true view" in status panel 1.
void ToggleTrueView(SharedState& s);

// Turns both 3-D point sets in place by `angle` in the plane of view
// coordinates i and j (chines in use, points 1..13).
void Rotate3DPointSets(SharedState& s, int i, int j, double angle);

// Spin buttons: "X" turns coordinates 1 and 2, "Y" 1 and 3, "Z" 2 and 3, by
// SpinStep; the view items are unchecked and the main view repainted.
enum class SpinAxis { X, Y, Z };
void SpinView(SharedState& s, SpinAxis axis);

// Key codes of the arrow keys.
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// An arrow key sets SpinStep's sign and spins (Left/Right about "Y",
// Up/Down about "Z"); true when the key was used and must go no further.
bool ViewArrowKey(SharedState& s, int keyCode);

}  // namespace tarvel
