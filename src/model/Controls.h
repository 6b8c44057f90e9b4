#pragma once
// Change handling of the control values kept in the shared state: the
// station and chine-count boxes of the main window and the rig and ballast
// boxes of the Open dialog. The windows forward their control events here;
// the design-file reader sets the same values through these functions.
#include <string>

#include "model/SharedState.h"

namespace tarvel {

// Station box b: a key stroke checks Auto-Spline; Enter (13) moves bulkhead b
// of every chine line in use to the box's number and repaints.
void StationKeyPress(SharedState& s, int b, int key);
void SetStationText(SharedState& s, int b, const std::string& text);

// Chine-count box: sets the text and runs its change handling (clamped to
// 2..30, a new chine extrapolated when the count grows into an empty one).
void SetChineCountText(SharedState& s, const std::string& text);
// Spinner: a changed value rewrites the chine-count box.
void SetChineSpinner(SharedState& s, int value);

// Open dialog rig boxes (RigBox order): set the rig variable and repaint the
// main view. Ballast boxes 0..2 (Text11..Text13): set the ballast variable.
void SetRigText(SharedState& s, int box, const std::string& text);
void SetBallastText(SharedState& s, int box, const std::string& text);
// Step options (one group) and the rig switch: repaint the main view.
void SetDeckStep(SharedState& s, bool deck);
void SetRigShown(SharedState& s, bool shown);

// "Working on..." followed by the design file name, in status panel 1.
void ShowWorkingOn(SharedState& s);

}  // namespace tarvel
