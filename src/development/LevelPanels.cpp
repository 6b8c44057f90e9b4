#include "development/LevelPanels.h"

#include <cmath>
#include <limits>

#include "development/PanelDevelopment.h"
#include "development/PenPlot.h"
#include "development/Progress.h"
#include "model/PlotterScale.h"
#include "platform/Files.h"

namespace tarvel {

namespace {

constexpr const char* kScratch = "temp";

// Nearest whole step, halves away from zero; no negative zero. A value too
// large to hold is held at the end of the range, one that overflowed a
// double included.
std::string roundedSteps(double steps) {
  if (std::isnan(steps)) return "0";
  const double r = std::round(steps);
  constexpr double limit = 9223372036854775807.0;
  if (r >= limit) return std::to_string(std::numeric_limits<long long>::max());
  if (r <= -limit) return std::to_string(std::numeric_limits<long long>::min());
  return std::to_string(static_cast<long long>(r));
}

}  // namespace

double LevellingAngle(const std::vector<std::string>& lines, double scaleX, double scaleY) {
  double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0;
  double lowX = 0, highX = 0;
  for (const std::string& line : lines) {
    const std::optional<PlotPoint> p = LevellingPoint(line);
    if (!p) continue;
    const double x = p->x / scaleX, y = p->y / scaleY;
    if (n == 0 || x < lowX) lowX = x;
    if (n == 0 || x > highX) highX = x;
    n += 1;
    sx += x;
    sy += y;
    sxy += x * y;
    sxx += x * x;
  }
  // Points on one vertical (or none) have no slope; the sums would give
  // one from rounding alone.
  if (!(highX > lowX)) return 0.0;
  const double denominator = n * sxx - sx * sx;
  if (denominator == 0.0) return 0.0;
  const double b = (n * sxy - sy * sx) / denominator;
  return std::isfinite(b) ? -std::atan(b) : 0.0;
}

std::vector<std::string> LevelledLines(const std::vector<std::string>& lines, double theta, double scaleX,
                                       double scaleY) {
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) {
    const std::optional<PlotPoint> p = LevellingPoint(line);
    if (!p) {
      out.push_back(line);
      continue;
    }
    const double x = p->x / scaleX, y = p->y / scaleY;
    double stepsX, stepsY;
    if (std::isfinite(x) && std::isfinite(y)) {
      const double xr = x * cosT - y * sinT, yr = x * sinT + y * cosT;
      stepsX = xr * scaleX;
      stepsY = yr * scaleY;
    } else {
      // A scale below one step per inch carried the point past the largest
      // number on its way to inches; the wider type turns it whole.
      const long double lx = static_cast<long double>(p->x) / scaleX, ly = static_cast<long double>(p->y) / scaleY;
      stepsX = static_cast<double>((lx * cosT - ly * sinT) * scaleX);
      stepsY = static_cast<double>((lx * sinT + ly * cosT) * scaleY);
    }
    out.push_back(roundedSteps(stepsX) + " " + roundedSteps(stepsY) + p->rest);
  }
  return out;
}

bool LevelPanelFile(const std::string& fileName, double scaleX, double scaleY) {
  const std::optional<std::vector<std::string>> lines = ReadLines(fileName);
  if (!lines) return false;
  const double theta = LevellingAngle(*lines, scaleX, scaleY);
  if (!WriteLines(kScratch, LevelledLines(*lines, theta, scaleX, scaleY))) return false;
  return CopyFile(kScratch, fileName);
}

UnwrittenFiles LevelPanels(SharedState& s) {
  UnwrittenFiles unwritten;
  LoadPlotterScale(s);
  const double scaleX = s.PlotterScaleX.Num(), scaleY = s.PlotterScaleY.Num();
  for (const std::string& strip : PanelStripNames(s)) {
    const std::string name = PanelFileName(strip);
    ShowProgress(s, "Leveling..." + name);
    // A panel the development could not write is not there to level.
    if (FileExists(name)) NoteWrite(unwritten, LevelPanelFile(name, scaleX, scaleY), name);
  }
  ShowProgress(s, "Done...");
  return unwritten;
}

}  // namespace tarvel
