#include "hydrostatics/WaterlineHydrostatics.h"

#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterlineSlider.h"
#include "hydrostatics/WaterplaneFile.h"

namespace tarvel {
namespace {

// Lowers the slider's maximum below the sheer of every station that lies
// under the waterline, as long as that sheer lies below the maximum. Each
// lowering moves the slider and so runs a nested computation at the lower
// waterline, which is read again for the next station.
void lowerBelowSheer(SharedState& s, const HydroSurfaces& views, const HullGeometry& hull) {
  const int n = hull.chines;
  for (int k = 1; k <= kChinePoints; ++k) {
    const double sheer = hull.Y[n][k];
    if (s.WaterlineHeight.Num() > sheer && sheer < s.Form1.HScroll1Max / 10.0)
      SetSliderMaximum(s, views, SliderStepBelow(sheer));
  }
}

// Checks one water item and not the other, then recomputes with that water.
void useWater(SharedState& s, const HydroSurfaces& views, bool fresh) {
  s.Form1.Freshwater = fresh;
  s.Form1.Seawater = !fresh;
  s.WaterDensity = fresh ? kFreshWaterDensity : kSeaWaterDensity;
  WaterlineHydrostatics(s, views);
}

}  // namespace

bool WaterlineHydrostatics(SharedState& s, const HydroSurfaces& views) {
  return WaterlineHydrostatics(s, views, s);
}

bool WaterlineHydrostatics(SharedState& s, const HydroSurfaces& views, const ChinePointGrid& grid) {
  const HullGeometry hull = GeometryOf(grid, s.Chines());
  const UprightOutcome out =
      ComputeUpright(hull, s.WaterlineHeight.Num(), s.WaterDensity.Num(), s.MaxZ.Num(), FiguresOf(s));
  ShowUprightRun(s, views, out);
  if (out.aboveSheer) lowerBelowSheer(s, views, hull);
  return !out.aboveSheer;
}

void ShowUprightRun(SharedState& s, const HydroSurfaces& views, const UprightOutcome& out) {
  if (views.Picture2) {
    DrawWaterplaneOutline(*views.Picture2, out.waterplane);
    views.Picture2->Refresh();
  }
  // A file that cannot be written loses only the file.
  WriteWaterplaneFile(out.waterplane, s);
  StoreFigures(s, out.figures);
  if (out.aboveSheer) return;
  s.Status().SetText(1, HydroStatusLine(s));
  ReportResults(s);
}

void FreshwaterClick(SharedState& s, const HydroSurfaces& views) { useWater(s, views, !s.Form1.Freshwater); }

// Sea water next unless it is checked already, so fresh water exactly when it is.
void SeawaterClick(SharedState& s, const HydroSurfaces& views) { useWater(s, views, s.Form1.Seawater); }

}  // namespace tarvel
