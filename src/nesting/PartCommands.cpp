/*
 * Changes which instances are on the sheets and how their outlines are turned. ClickPartList sets
 * the selection that the flip, turn and copy commands then work on; flip and turn reach the
 * outline through selectedOutline and rewrite it in place, so their effects add up and the centre
 * stays put.
 */
#include "nesting/PartCommands.h"

#include <cmath>

#include "model/SharedState.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

// The outline of the selected instance, or null when none is selected.
struct Outline {
  double* xs;
  double* ys;
  int n;
};

std::optional<Outline> selectedOutline(NestingData& d) {
  const int k = d.SelectedPart;
  if (!IsPartNumber(k)) return std::nullopt;
  if (d.SelectedIsCopy == 1) return Outline{d.CopyX[k], d.CopyY[k], PointCount(d, k)};
  return Outline{d.PartX[k], d.PartY[k], PointCount(d, k)};
}

}  // namespace

void ClickPartList(NestingData& d, int index) {
  const int k = index + 1;
  if (!IsPartNumber(k)) return;
  if (d.PartPlaced[k] == 1) {
    d.PartPlaced[k] = 0;
    d.CopyPlaced[k] = 0;
    return;
  }
  d.PartPlaced[k] = 1;
  d.SelectedPart = k;
  d.SelectedIsCopy = 0;
}

void FlipSelected(NestingData& d) {
  const auto o = selectedOutline(d);
  if (!o) return;
  for (int j = 1; j <= o->n; ++j) o->ys[j] = -o->ys[j];
}

void TurnSelected(NestingData& d, double degrees) {
  const auto o = selectedOutline(d);
  if (!o) return;
  const double a = degrees * SharedState::ShortPi / 180;
  const double cosA = std::cos(a), sinA = std::sin(a);
  for (int j = 1; j <= o->n; ++j) {
    // Both coordinates are read before either is written, since each result needs both. By 90
    // degrees, (10, 0) becomes about (0.0005, 10).
    const double x = o->xs[j], y = o->ys[j];
    o->xs[j] = x * cosA - y * sinA;
    o->ys[j] = x * sinA + y * cosA;
  }
}

void CopySelected(NestingData& d) {
  const int k = d.SelectedPart;
  if (!IsPartNumber(k)) return;
  // Equal flags mean both on or both off, and either way the copy ends off. Past this test a part
  // that is on gets its copy.
  if (d.PartPlaced[k] == d.CopyPlaced[k]) {
    d.CopyPlaced[k] = 0;
    return;
  }
  d.CopyPlaced[k] = d.PartPlaced[k];
  d.CopyPosX[k] = d.PartPosX[k] + 3;
  d.CopyPosY[k] = d.PartPosY[k] + 3;
}

std::optional<int> MeasureBoxValue(const Variant& setting) {
  if (setting.IsEmpty()) return 0;
  // Rejected before Num is used, since text that is no number still yields some value there.
  if (setting.IsText() && !IsNumeric(setting.RawText())) return std::nullopt;
  const double whole = std::nearbyint(setting.Num());
  if (whole == 0 || whole == 1 || whole == 2) return static_cast<int>(whole);
  return std::nullopt;
}

}  // namespace tarvel
