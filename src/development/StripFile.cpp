/*
 * Turns two hull lines into the side lengths of a strip file and reads such a file back into
 * arrays. The entries carry no labels, so StripFileLines and ParseStripLines must keep the same
 * block order and block sizes.
 */
#include "development/StripFile.h"

#include <cmath>

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

double distance(const StripPoint& p, const StripPoint& q) {
  const double dx = p.X - q.X, dy = p.Y - q.Y, dz = p.Z - q.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

const char* const kZero = " 0";

}  // namespace

StripLine ChineLine(const SharedState& s, int chine) {
  StripLine line;
  // A chine number out of range gives 13 points at the origin, not an error.
  if (chine < 0 || chine > kMaxChines) return line;
  for (int p = 1; p <= kChinePoints; ++p)
    line[p - 1] = {s.ChinePoints[chine][p][1].Num(), s.ChinePoints[chine][p][2].Num(),
                   s.ChinePoints[chine][p][3].Num()};
  return line;
}

StripLine MirrorLine(const StripLine& line) {
  StripLine mirror = line;
  for (StripPoint& p : mirror) p.X = -p.X;
  return mirror;
}

std::vector<std::string> StripFileLines(const StripLine& a, const StripLine& b) {
  std::vector<std::string> out;
  // 1 divisor + 25 upper + 26 cross + 25 lower entries.
  out.reserve(77);
  out.push_back(" 1");
  const int last = kChinePoints - 1;
  for (int s = 0; s < last; ++s) {
    // The zero comes first here but second in the lower block, so of entries 2s and 2s+1 the even
    // triangle has its third side on the lower line and the odd one on the upper.
    out.push_back(kZero);
    out.push_back(PlainNumber(distance(b[s], b[s + 1])));
  }
  out.push_back(kZero);
  for (int s = 0; s < last; ++s) {
    out.push_back(PlainNumber(distance(a[s], b[s])));
    out.push_back(PlainNumber(distance(a[s + 1], b[s])));
  }
  out.push_back(PlainNumber(distance(a[last], b[last])));
  out.push_back(kZero);
  for (int s = 0; s < last; ++s) {
    out.push_back(PlainNumber(distance(a[s], a[s + 1])));
    out.push_back(kZero);
  }
  out.push_back(kZero);
  return out;
}

bool WriteStripFile(const std::string& fileName, const StripLine& lower, const StripLine& upper) {
  return WriteLines(fileName, StripFileLines(lower, upper));
}

StripLengths ParseStripLines(const std::vector<std::string>& lines) {
  StripLengths strip;
  size_t next = 0;
  // Each call takes the next line, so the loops below must run in file order. Past the end it
  // yields 0.
  auto entry = [&]() { return next < lines.size() ? Val(lines[next++]) : 0.0; };
  strip.StripDivisor = entry();
  for (double& v : strip.UpperEdges) v = entry();
  for (double& v : strip.CrossEdges) v = entry();
  for (double& v : strip.LowerEdges) v = entry();
  return strip;
}

std::optional<StripLengths> ReadStripFile(const std::string& fileName) {
  std::optional<std::vector<std::string>> lines = ReadLines(fileName);
  if (!lines) return std::nullopt;
  return ParseStripLines(*lines);
}

}  // namespace tarvel
