// The hand-plotting table as the nesting window reads it. The input is read
// twice into the same part data, its second half alone after the whole, as
// a reopened window reads a new table over the places of the old one; after
// each reading the parts are drawn, turned, mirrored and copied. No part
// data may be NaN, infinite or outside the tables' ranges, and every
// outline must stand centred on its bounding box.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "nesting/PartCommands.h"
#include "nesting/PartOutlines.h"
#include "nesting/SheetView.h"
#include "platform/Files.h"
#include "platform/RecordingSurface.h"

using namespace tarvel;

namespace {

// The texts are put together only on a violation: the checks run thousands
// of times per input.
void check(bool ok, const char* where, const char* what) {
  if (!ok) fuzz::Fail(std::string(where) + ": " + what);
}

bool within(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// Outlines lie within twice the extents' start values of their centre;
// centres within the extents, or a few inches beyond by a copy's offset.
void checkParts(const NestingData& d, const char* where) {
  check(d.PartCount >= 0 && d.PartCount <= kMaxParts, where, "part count outside 0..30");
  check(d.SelectedPart >= 0 && d.SelectedPart <= kMaxParts, where, "selection outside 0..30");
  for (int k = 0; k <= kMaxParts; ++k) {
    const int n = d.PartPointCount[k];
    check(n >= 0 && n <= kMaxPartPoints, where, "point count outside 0..50");
    check(within(d.PartSizeX[k], 2 * kMaxOutlineInches) && d.PartSizeX[k] >= 0 &&
              within(d.PartSizeY[k], 2 * kMaxOutlineInches) && d.PartSizeY[k] >= 0,
          where, "size out of range");
    check(within(d.PartPosX[k], kMaxOutlineInches) && within(d.PartPosY[k], kMaxOutlineInches),
          where, "centre out of range");
    check(within(d.CopyPosX[k], kMaxOutlineInches + 3) && within(d.CopyPosY[k], kMaxOutlineInches + 3),
          where, "copy centre out of range");
    check(d.PartPlaced[k] == 0 || d.PartPlaced[k] == 1, where, "placed flag");
    check(d.CopyPlaced[k] == 0 || d.CopyPlaced[k] == 1, where, "copy flag");
    for (int j = 0; j <= kMaxPartPoints; ++j)
      check(within(d.PartX[k][j], 2 * kMaxOutlineInches) && within(d.PartY[k][j], 2 * kMaxOutlineInches) &&
                within(d.CopyX[k][j], 2 * kMaxOutlineInches) && within(d.CopyY[k][j], 2 * kMaxOutlineInches),
            where, "outline point out of range");
  }
}

// The parts a reading set: one for each name it listed, up to the tables'
// size. A reading without any name line leaves every part as it was, turned
// copies included.
int partsSet(const NestingControls& c) {
  return static_cast<int>(c.List1.size() < kMaxParts ? c.List1.size() : kMaxParts);
}

// Right after a reading, for each part it set: the copy's outline equals the
// part's, and the outline is centred on its bounding box.
void checkReading(const NestingData& d, const NestingControls& c) {
  for (int k = 1; k <= partsSet(c); ++k) {
    const int n = d.PartPointCount[k];
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (int j = 1; j <= n; ++j) {
      check(d.CopyX[k][j] == d.PartX[k][j] && d.CopyY[k][j] == d.PartY[k][j], "reading",
            "copy outline differs after reading");
      minX = std::fmin(minX, d.PartX[k][j]);
      maxX = std::fmax(maxX, d.PartX[k][j]);
      minY = std::fmin(minY, d.PartY[k][j]);
      maxY = std::fmax(maxY, d.PartY[k][j]);
    }
    if (n == 0) {
      check(d.PartSizeX[k] == 0 && d.PartSizeY[k] == 0, "reading", "an empty part has a size");
      continue;
    }
    check(std::fabs(maxX + minX) <= 1e-9 * (1 + maxX - minX) && std::fabs(maxY + minY) <= 1e-9 * (1 + maxY - minY),
          "reading", "outline not centred");
    check(std::fabs(maxX - minX - d.PartSizeX[k]) <= 1e-9 * (1 + d.PartSizeX[k]) &&
              std::fabs(maxY - minY - d.PartSizeY[k]) <= 1e-9 * (1 + d.PartSizeY[k]),
          "reading", "size is not the outline's");
  }
}

void drawAndWork(NestingData& d, NestingControls& c, const char* where) {
  for (int k = 1; k <= kMaxParts + 2; k += 3) ClickPartList(d, k - 1);
  RecordingSurface view(2184, 337);
  PaintSheetView(view, d, c);
  for (const Primitive& p : view.ops)
    check(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2),
          where, "a drawn primitive is not finite");
  TurnSelected(d, 90);
  TurnSelected(d, 0.25);
  FlipSelected(d);
  CopySelected(d);
  d.SelectedIsCopy = 1;
  TurnSelected(d, 180);
  checkParts(d, where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  NestingData d;
  NestingControls c;
  ReadPartOutlines(d, c, SplitLines(input));
  check(d.PartCount == partsSet(c), "reading", "part count differs from the names listed");
  checkParts(d, "first reading");
  checkReading(d, c);
  drawAndWork(d, c, "first reading");

  NestingControls again;
  const int before = d.PartCount;
  ReadPartOutlines(d, again, SplitLines(input.substr(size / 2)));
  check(d.PartCount == (again.List1.empty() ? before : partsSet(again)), "second reading",
        "part count differs from the names listed");
  checkParts(d, "second reading");
  checkReading(d, again);
  drawAndWork(d, again, "second reading");
  return 0;
}
