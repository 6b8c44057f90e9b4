#pragma once
// The pattern run: what the pattern dialog's "Save" does. With "Expansions"
// ticked it clears the old pattern files, writes the strip files and the
// pattern files, and runs the panel development and its outputs; ticked or
// not, it then saves the design, copies it to "default.tvl" and repaints.
#include <functional>
#include <string>

#include "model/SharedState.h"

namespace tarvel {

// What the run asks of the windows; an empty hook does nothing.
struct PatternRunWindows {
  std::function<void()> HideDialog;
  std::function<void()> UnloadNestingWindow;
  std::function<void()> RefreshFileList;
};

// The whole run, inside one event.
void PatternRun(SharedState& s, const PatternRunWindows& windows);

// Step 3: fewer than three chine lines untick "Soles".
void ApplySolesRule(SharedState& s);

// Step 4: deletes the regular files of the current directory that match
// "chine*.tri" and "*.vq", and "handplot.txt". The other strips stay; a run
// writes them anew when their boxes are ticked.
void DeleteOldPatterns();

// Steps 7 to 12: the bulkhead, frame, transom, stem and sheet patterns and
// the three-view hull drawing.
void WritePatternFiles(SharedState& s);

// Step 13: the panel development, the levelling, the hand-plotting table
// and, by their boxes, the HPGL and DXF exports.
void RunDevelopment(SharedState& s);

// Steps 14 to 16: writes the design file and, once it is written in full,
// copies it to "default.tvl" in the current directory unless it is that
// file; panel 1 then reads "Working on..." with the name. A design that
// cannot be written leaves "default.tvl" alone and says so in panel 1.
// True when the design file was written.
bool SaveDesign(SharedState& s);

// True when both names lead to one existing file (symbolic links followed).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace tarvel
