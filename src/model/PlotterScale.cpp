#include "model/PlotterScale.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr double kDefaultSteps = 500;

// The items of the file in order: split at line ends and commas; blank
// lines hold no item.
std::vector<std::string> calibrationItems(const std::string& path) {
  std::vector<std::string> items;
  std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return items;
  for (const std::string& line : *lines) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    size_t start = 0;
    for (;;) {
      size_t comma = line.find(',', start);
      items.push_back(line.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return items;
}

double stepsPerInch(const std::vector<std::string>& items, size_t i) {
  double v = i < items.size() ? std::fabs(Val(items[i])) : 0.0;
  return v > 0 ? v : kDefaultSteps;
}

}  // namespace

void LoadPlotterScale(SharedState& s, const std::string& rootFolder) {
  const std::string candidates[] = {JoinPath(rootFolder, "zelxp.dat"), "zel32.dat", "zeldrin.dat"};
  // Without a calibration file both scales are the default, so a scale that
  // a pattern step changed never carries over into the next load.
  std::vector<std::string> items;
  for (const std::string& path : candidates)
    if (FileExists(path)) {
      items = calibrationItems(path);
      break;
    }
  s.PlotterScaleX = stepsPerInch(items, 0);
  s.PlotterScaleY = stepsPerInch(items, 1);
}

void LoadPlotterScale(SharedState& s) { LoadPlotterScale(s, SystemRoot()); }

}  // namespace tarvel
