#pragma once
// The main window's commands that need no window: the steps of File > Open
// before the Open dialog shows, the levelling before a save, clearing old
// patterns, the autosave tick and the close prompt.
#include <string>

#include "model/SharedState.h"

namespace tarvel {

inline constexpr const char* kAutosaveFile = "default.tvl";

// The text of the start-up message, each line ended by a line break.
std::string StartUpMessage();

// PitchAngle := 0, then PitchHull: the offsets and chine points back to level.
void LevelHull(SharedState& s);

// File > Open before the dialog shows: clears the hydrostatic results and the
// centre of gravity, levels the hull, and switches the waterline display and
// the results list off (the Heel item keeps its state).
void PrepareFileOpen(SharedState& s);

// Deletes "*.vq" and "handplot.txt" in the current directory, without asking.
void ClearOldPatterns();

// One autosave: "Autosaving...default.tvl" in status panel 1 while the whole
// design, as it stands, is written to "default.tvl" in the current
// directory; then the panel's earlier text again. True when written.
bool AutosaveTick(SharedState& s);

// The close prompt: levels the hull and asks whether to save to the design
// file. Returns true when the window may close (Yes with the file written,
// or No); Cancel, a closed box, or a Yes whose file could not be written
// (which says so) keep the program running.
bool ClosePrompt(SharedState& s);

}  // namespace tarvel
