/*
 * Looks up a part's name and point count by its number from 1, giving an empty name or 0 outside
 * the range.
 */
#include "nesting/NestingData.h"

namespace tarvel {

std::string PartName(const NestingControls& c, int k) {
  if (k < 1 || static_cast<size_t>(k) > c.List1.size()) return {};
  return c.List1[static_cast<size_t>(k) - 1];
}

int PointCount(const NestingData& d, int k) {
  if (!IsPartNumber(k)) return 0;
  const int n = d.PartPointCount[k];
  if (n < 0) return 0;
  return n > kMaxPartPoints ? kMaxPartPoints : n;
}

}  // namespace tarvel
