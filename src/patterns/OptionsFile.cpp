/*
 * Carries the pattern options between the shared state and a small text file. Reading goes in two
 * stages: the bytes are parsed into a record, then only the values found are copied to the state.
 * One table of member pointers fixes which line belongs to which box for both directions, so
 * reading and writing cannot drift apart.
 */
#include "patterns/OptionsFile.h"

#include <cmath>

#include "patterns/PatternDialog.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

// The order here is the file format; moving an entry makes existing files set the wrong boxes.
const std::array<int PatternOptions::*, kOptionBoxes> kOptionsFileBoxes = {
    &PatternOptions::Expansions, &PatternOptions::HPGL,    &PatternOptions::DXF,   &PatternOptions::Text,
    &PatternOptions::HalfFrames, &PatternOptions::Spar2x4, &PatternOptions::Stem,  &PatternOptions::Soles,
    &PatternOptions::Deck,       &PatternOptions::Keel,
};

namespace {

std::optional<int> boxValueOf(const std::string& line) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double v = std::nearbyint(Val(line));
  // 0.5 rounds to 0 and 0.6 to 1, while 1.5 rounds to 2 and so gives no value.
  if (v == 0) return 0;
  if (v == 1) return 1;
  return std::nullopt;
}

}  // namespace

OptionsRecord ParseOptionsFile(const std::string& bytes) {
  OptionsRecord r;
  // Only the first eleven lines mean anything; the rest is not looked at.
  std::vector<std::string> lines = SplitLines(bytes);
  if (lines.size() > static_cast<size_t>(kOptionBoxes + 1)) lines.resize(kOptionBoxes + 1);
  // A short file ends the loop early, and the remaining boxes stay without a value.
  for (int i = 0; i < kOptionBoxes && i < static_cast<int>(lines.size()); ++i) r.Boxes[i] = boxValueOf(lines[i]);
  if (lines.size() > static_cast<size_t>(kOptionBoxes)) r.ExportText = lines[kOptionBoxes];
  return r;
}

bool ReadOptionsFile(SharedState& s) {
  if (!FileExists(kOptionsFile)) return false;
  const std::optional<std::string> bytes = ReadFileBytes(kOptionsFile);
  if (!bytes) return false;
  const OptionsRecord r = ParseOptionsFile(*bytes);
  PatternOptions& options = s;
  for (int i = 0; i < kOptionBoxes; ++i)
    if (r.Boxes[i]) options.*kOptionsFileBoxes[i] = *r.Boxes[i];
  SetExportPathText(s, r.ExportText);
  return true;
}

std::vector<std::string> OptionsFileLines(const SharedState& s) {
  const PatternOptions& options = s;
  std::vector<std::string> lines;
  for (int PatternOptions::*box : kOptionsFileBoxes) lines.push_back(options.*box == 1 ? "1" : "0");
  // A line break in the box would end line 11 and start a twelfth.
  const std::string& path = s.Form3.Text6;
  // With no break found the length is npos, and substr keeps the whole text.
  lines.push_back(path.substr(0, path.find_first_of("\r\n")));
  return lines;
}

bool WriteOptionsFile(const SharedState& s) { return WriteLines(kOptionsFile, OptionsFileLines(s)); }

}  // namespace tarvel
