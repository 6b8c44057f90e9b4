#pragma once
// The nesting data filled by hand: the sheets, the parts' outlines and
// where the parts and their copies stand.
#include <cstddef>

#include "nesting/NestingData.h"

namespace tarvel {

// Sheets `width` across and `length` along, on a strip `strip` long.
inline void SetSheets(NestingData& d, double width, double length, double strip) {
  d.SheetWidth = width;
  d.SheetLength = length;
  d.StripLength = strip;
}

// Part k's outline round its centre, its copy's the same: points 1 to N - 1
// of xs and ys, whose element 0 is unused as the data's own is.
template <std::size_t N>
void SetOutline(NestingData& d, int k, const double (&xs)[N], const double (&ys)[N]) {
  d.PartPointCount[k] = static_cast<int>(N - 1);
  for (std::size_t j = 1; j < N; ++j) {
    d.PartX[k][j] = d.CopyX[k][j] = xs[j];
    d.PartY[k][j] = d.CopyY[k][j] = ys[j];
  }
}

// Part k on the sheets, centred at (x, y).
inline void PlacePart(NestingData& d, int k, double x, double y) {
  d.PartPlaced[k] = 1;
  d.PartPosX[k] = x;
  d.PartPosY[k] = y;
}

// Part k's copy on the sheets, centred at (x, y).
inline void PlaceCopy(NestingData& d, int k, double x, double y) {
  d.CopyPlaced[k] = 1;
  d.CopyPosX[k] = x;
  d.CopyPosY[k] = y;
}

}  // namespace tarvel
