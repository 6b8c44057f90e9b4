#include "hydrostatics/WaterlineHydrostatics.h"

#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterplaneFile.h"

namespace tarvel {
namespace {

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
  if (out.aboveSheer) {
    WindowSlider slider{s, views};
    LowerBelowSheer(slider, hull);
  }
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
