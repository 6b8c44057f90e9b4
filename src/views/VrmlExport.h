#pragma once
// The VRML 1.0 model of the hull: both sides between neighbouring chine
// lines, the bulkheads, the bottom and deck strips, as triangle face sets in
// nine coloured groups, with a camera beside the hull.
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// The model's file name: the design file name with the extension of its own
// name replaced by ".wrl" (".wrl" added when it has none); the folder part is
// kept as it stands, dots included.
std::string VrmlFileName(const std::string& designFileName);

// The lines of the model from the chine points, ChineCount and MaxY as they
// stand (metres; VRML x = length, y = height, z = half-breadth).
std::vector<std::string> VrmlLines(const SharedState& s);

// The "VRML" button: repaints the main window so the chine points are
// current, writes the model next to the design file and, only once that file
// is written in full, copies it to "default.wrl" in the current directory.
// Returns whether both files were written.
bool VrmlExport(SharedState& s);

}  // namespace tarvel
