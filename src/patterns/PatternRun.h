#pragma once
// The pattern run: what the pattern dialog's "Save" does. With "Expansions"
// ticked it clears the old pattern files, writes the strip files and the
// pattern files, and runs the panel development and its outputs; ticked or
// not, it then saves the design, copies it to "default.tvl" and repaints.
#include <functional>
#include <string>

#include "development/Progress.h"
#include "model/SharedState.h"

namespace tarvel {

// What the run asks of the windows; an empty hook does nothing.
struct PatternRunWindows {
  std::function<void()> HideDialog;
  std::function<void()> UnloadNestingWindow;
  std::function<void()> RefreshFileList;
};

// The whole run, inside one event. A file that cannot be written does not
// stop it; when the run is over one message names the files it could not
// write.
void PatternRun(SharedState& s, const PatternRunWindows& windows);

// That message: the first few names, and how many there were in all.
std::string UnwrittenFilesMessage(const UnwrittenFiles& unwritten);

// Step 3: fewer than three chine lines untick "Soles".
void ApplySolesRule(SharedState& s);

// Step 4: deletes the regular files of the current directory that match
// "chine*.tri" and "*.vq", and "handplot.txt". The other strips stay; a run
// writes them anew when their boxes are ticked.
void DeleteOldPatterns();

// Steps 7 to 12: the bulkhead, frame, transom, stem and sheet patterns and
// the three-view hull drawing.
UnwrittenFiles WritePatternFiles(SharedState& s);

// Step 13: the panel development, the levelling, the hand-plotting table
// and, by their boxes, the HPGL and DXF exports.
UnwrittenFiles RunDevelopment(SharedState& s);

// Steps 14 to 16: writes the design file and, once it is written in full,
// copies it to "default.tvl" in the current directory unless it is that
// file; panel 1 then reads "Working on..." with the name. A design that
// cannot be written leaves "default.tvl" alone and says so in panel 1.
// Returns the design file when it was not written, or "default.tvl" when
// the copy failed.
UnwrittenFiles SaveDesign(SharedState& s);

}  // namespace tarvel
