#pragma once
// The options file "hull.dat" in the current directory: the pattern
// dialog's ten check boxes and its export path, kept between runs. Eleven
// lines, CR LF:
//   1 .. 10   the boxes, 0 or 1, in this order: "Expansions", "HPGL", "DXF",
//             "Text", "Half Frames", "2x4 Spar", "Stem (BH 0)", "Soles",
//             "Deck", "Keel"
//   11        the "Export Path:" box's text as typed (it may hold commas)
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

inline constexpr const char* kOptionsFile = "hull.dat";
inline constexpr int kOptionBoxes = 10;

// The box of each of lines 1..10, in file order.
extern const std::array<int PatternOptions::*, kOptionBoxes> kOptionsFileBoxes;

// What a file holds, before any of it reaches the state. A box whose line is
// missing, or whose number (rounded, halves to even) is neither 0 nor 1, has
// no value and keeps its state.
struct OptionsRecord {
  std::array<std::optional<int>, kOptionBoxes> Boxes;
  std::string ExportText;  // line 11, empty when there is none
};

OptionsRecord ParseOptionsFile(const std::string& bytes);

// Load step 3: when "hull.dat" exists, sets the boxes it gives and the export
// box (and so ExportPath). True when the file was read.
bool ReadOptionsFile(SharedState& s);

// The eleven lines from the boxes and the export box as they stand.
std::vector<std::string> OptionsFileLines(const SharedState& s);
// Unload step: replaces "hull.dat"; an options file that cannot be written
// leaves the old one. True when written.
bool WriteOptionsFile(const SharedState& s);

}  // namespace tarvel
