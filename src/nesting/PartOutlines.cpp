#include "nesting/PartOutlines.h"

#include <cmath>
#include <string_view>

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

std::string_view trimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A table written elsewhere may still carry the CR of a CR LF line end.
std::string_view withoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool isNameLine(std::string_view line) { return line.find("vq") != std::string_view::npos; }

// The caption from line 1: from eight characters before its first period to
// its end, so that it starts with an eight-letter design name.
void setCaption(NestingControls& c, std::string_view line1) {
  const size_t period = line1.find('.');
  if (period == std::string_view::npos || period < 8) return;
  c.Caption = std::string(trimBlanks(line1.substr(period - 8)));
}

// X is the text before the line's first blank, Y the first blank-delimited
// item after it. A line without a blank holds no point.
bool readPoint(std::string_view line, double& x, double& y) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view rest = trimBlanks(line.substr(blank + 1));
  x = Val(line.substr(0, blank));
  y = Val(rest.substr(0, rest.find(' ')));
  return std::fabs(x) <= kMaxOutlineInches && std::fabs(y) <= kMaxOutlineInches;
}

struct Extents {
  double maxX = -kMaxOutlineInches, maxY = -kMaxOutlineInches;
  double minX = kMaxOutlineInches, minY = kMaxOutlineInches;
};

void startPart(NestingData& d, int k) {
  d.PartPointCount[k] = 0;
  d.PartSizeX[k] = 0;
  d.PartSizeY[k] = 0;
}

void endPart(NestingData& d, int k, const Extents& e) {
  const int n = d.PartPointCount[k];
  if (n == 0) return;
  d.PartSizeX[k] = e.maxX - e.minX;
  d.PartSizeY[k] = e.maxY - e.minY;
  if (d.PartPosX[k] == 0) d.PartPosX[k] = d.PartSizeX[k] / 2;
  if (d.PartPosY[k] == 0) d.PartPosY[k] = d.PartSizeY[k] / 2;
  const double midX = (e.maxX + e.minX) / 2, midY = (e.maxY + e.minY) / 2;
  for (int j = 1; j <= n; ++j) {
    d.PartX[k][j] -= midX;
    d.PartY[k][j] -= midY;
    d.CopyX[k][j] = d.PartX[k][j];
    d.CopyY[k][j] = d.PartY[k][j];
  }
}

}  // namespace

void ReadPartOutlines(NestingData& d, NestingControls& c, const std::vector<std::string>& lines) {
  setCaption(c, lines.empty() ? std::string_view() : withoutCr(lines[0]));

  size_t next = 1;
  auto nextLine = [&](std::string_view& line) {
    if (next >= lines.size()) return false;
    line = withoutCr(lines[next++]);
    return true;
  };

  std::string_view line;
  bool found = false;
  while (nextLine(line))
    if (isNameLine(line)) {
      found = true;
      break;
    }
  if (!found) return;

  int k = 0;
  for (;;) {
    // `line` is a name line: a new part.
    const size_t blank = line.find(' ');
    c.List1.emplace_back(line.substr(0, blank));
    ++k;
    const bool held = k <= kMaxParts;
    Extents e;
    if (held) {
      d.PartCount = k;
      startPart(d, k);
    }
    for (;;) {
      if (!nextLine(line)) line = {};
      if (line.empty() || isNameLine(line)) break;
      double x = 0, y = 0;
      if (!readPoint(line, x, y) || !held || d.PartPointCount[k] >= kMaxPartPoints) continue;
      const int j = ++d.PartPointCount[k];
      d.PartX[k][j] = d.CopyX[k][j] = x;
      d.PartY[k][j] = d.CopyY[k][j] = y;
      if (x > e.maxX) e.maxX = x;
      if (x < e.minX) e.minX = x;
      if (y > e.maxY) e.maxY = y;
      if (y < e.minY) e.minY = y;
    }
    if (held) endPart(d, k, e);
    if (line.empty()) return;
  }
}

void LoadPartOutlines(NestingData& d, NestingControls& c, const std::string& path) {
  if (!FileExists(path)) {
    c.Caption = "No handplot.txt";
    return;
  }
  const auto lines = ReadLines(path);
  if (!lines) {
    c.Caption = "Cannot read handplot.txt";
    return;
  }
  ReadPartOutlines(d, c, *lines);
}

}  // namespace tarvel
