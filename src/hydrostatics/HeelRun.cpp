#include "hydrostatics/HeelRun.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineHydrostatics.h"
#include "hydrostatics/WaterlineSlider.h"
#include "hydrostatics/WaterplaneFile.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

const std::string kInch = "\"";

// A plain pair whose axes depend on the caller: X and Y in a section, but Z and X in the plan view
// and Z and Y in the profile.
struct P2 {
  double x = 0, y = 0;
};

// Takes the cosine and sine ready made, so that one pair serves a whole hull. A positive angle
// turns the x axis toward the y axis.
P2 rotate(P2 p, double c, double s) { return {p.x * c - p.y * s, p.x * s + p.y * c}; }

// A point of a half in the coordinates of the view, X negated for the
// mirrored high half in the plan and sections views.
P2 viewPoint(HeelView view, const HullGeometry& h, int c, int p, bool mirrored) {
  const double x = mirrored ? -h.X[c][p] : h.X[c][p];
  switch (view) {
    case HeelView::Plan: return {h.Z[c][p], x};
    case HeelView::Sections: return {x, h.Y[c][p]};
    case HeelView::Profile: break;
  }
  return {h.Z[c][p], h.Y[c][p]};
}

// One half's run of a pass: shown like an upright run when no sheer of
// the half lies under the waterline. The slider is not lowered for turned
// points, and an incomplete half shows nothing.
UprightOutcome halfRun(SharedState& s, const HydroSurfaces& views, const HullGeometry& turned,
                       const CentreLine& centre, double wl) {
  const UprightOutcome out =
      HeeledHalfHydrostatics(turned, centre, wl, s.WaterDensity.Num(), s.MaxZ.Num(), FiguresOf(s));
  if (!out.aboveSheer) ShowUprightRun(s, views, out);
  return out;
}

void keepBuoyancy(double (&into)[3], const UprightFigures& f) {
  into[0] = f.CbX;
  into[1] = f.CbY;
  into[2] = f.CbZ;
}

// Puts the waterline on the slider: the slider snaps it to its grid when
// its value changes; a value it refuses or already holds leaves the height
// as computed. A height `kept` off the grid stays as computed anyway.
void moveSlider(SharedState& s, const HydroSurfaces& views, double wl, bool kept) {
  s.WaterlineHeight = wl;
  SetSliderValue(s, views, SliderTenths(wl));
  if (kept) s.WaterlineHeight = wl;
}

// The slider at `value`, computed there also when it already stands there.
void computeAt(SharedState& s, const HydroSurfaces& views, int value) {
  // Setting the value already held would bring no change and so no computation, hence the direct
  // call. A value outside the limits is left to SetSliderValue.
  if (s.Form1.HScroll1Value == value && value >= s.Form1.HScroll1Min && value <= s.Form1.HScroll1Max)
    WaterlineSliderChanged(s, views);
  else
    SetSliderValue(s, views, value);
}

// What the window shows of the upright hull before a run: the slider, the
// waterline, every figure (also those kept for want of a divisor), the
// results list and the waterplane file. A failed run puts it back as it
// was, rather than computing it again from what the run's passes left.
struct ShownUpright {
  explicit ShownUpright(const SharedState& s)
      : results(s),
        slider(SliderOf(s)),
        items(s.Form1.Combo1Items),
        text(s.Form1.Combo1Text),
        visible(s.Form1.Combo1Visible),
        waterplane(ReadFileBytes(kWaterplaneFile)) {}

  // The target the run aimed at stays.
  void PutBack(SharedState& s) const {
    const Variant target = s.TargetDisplacement;
    static_cast<HydroResults&>(s) = results;
    s.TargetDisplacement = target;
    HoldSlider(s, slider);
    s.Form1.Combo1Items = items;
    s.Form1.Combo1Text = text;
    s.Form1.Combo1Visible = visible;
    if (waterplane)
      ReplaceFile(kWaterplaneFile, *waterplane);
    else
      DeleteFile(kWaterplaneFile);
  }

  HydroResults results;
  SliderRange slider;
  std::vector<std::string> items;
  std::string text;
  bool visible;
  std::optional<std::string> waterplane;
};

}  // namespace

HullGeometry RotatedHull(const HullGeometry& upright, double angle) {
  // The full copy carries over the chine count and the Z values, which a turn about the length
  // axis does not alter.
  HullGeometry h = upright;
  const double c = std::cos(angle), sn = std::sin(angle);
  for (int i = 1; i <= h.chines; ++i)
    for (int j = 1; j <= kChinePoints; ++j) {
      const P2 p = rotate({upright.X[i][j], upright.Y[i][j]}, c, sn);
      h.X[i][j] = p.x;
      h.Y[i][j] = p.y;
    }
  return h;
}

CentreLine TurnedCentreLine(const HullGeometry& upright, double angle) {
  CentreLine centre = UprightCentreLine(upright);
  const double c = std::cos(angle), sn = std::sin(angle);
  for (int j = 1; j <= kChinePoints; ++j) {
    const P2 keel = rotate({centre.keel[j].x, centre.keel[j].y}, c, sn);
    const P2 sheer = rotate({centre.sheer[j].x, centre.sheer[j].y}, c, sn);
    centre.keel[j] = {keel.x, keel.y};
    centre.sheer[j] = {sheer.x, sheer.y};
  }
  return centre;
}

UprightOutcome HeeledHalfHydrostatics(const HullGeometry& turned, const CentreLine& centre, double wl,
                                      double density, double maxZ, const UprightFigures& previous) {
  UprightOutcome out;
  out.figures = previous;
  const StationIntegral sums = UprightSections(turned, centre, wl, out);
  FinishUpright(turned, wl, density, maxZ, sums, out);
  // A half with its sheer under water still displaces what lies below the
  // waterline up to the sheer, which the run's decision weighs.
  if (out.aboveSheer) UprightBuoyancy(sums, density, out.figures);
  return out;
}

HeelDecision DecideHeelStep(const HeelMeasure& m) {
  const double v = m.displacement, target = m.target;
  if (!(v >= kHeelTolerance) || !std::isfinite(v)) return {HeelStep::Fail};
  if (m.sheerUnderWater) {
    if (target - v > kHeelTolerance || m.atDeckEdge) return {HeelStep::Fail};
    const double edge = m.lowestSheerY - kDeckEdgeClearance;
    return {HeelStep::DeckEdge, edge, !std::isfinite(edge)};
  }
  const double draft = m.waterline - m.lowestY;
  if (v - target > kHeelTolerance) {
    if (m.raised) return {HeelStep::Fail};
    const double lowered = m.lowestY + (draft - 0.333 * draft * (v - target) / v);
    return {HeelStep::Lower, lowered, !std::isfinite(lowered)};
  }
  if (target - v > kHeelTolerance) {
    if (m.atDeckEdge) return {HeelStep::Fail};
    const double raised = m.lowestY + (draft + 0.1 * draft * (target - v) / v);
    return {HeelStep::Raise, raised, !std::isfinite(raised) || 10 * raised > m.sliderMax};
  }
  return {HeelStep::Converged};
}

HeelView HeelViewOf(const MainWindowControls& c) {
  if (c.Plan) return HeelView::Plan;
  if (c.Sections) return HeelView::Sections;
  return HeelView::Profile;
}

void SetHeelViewScale(const SharedState& s, DrawingSurface& area) {
  area.Clear();
  // Height over width of the area, used to give both axes about the same scale; an area without
  // width counts as square to avoid dividing by zero.
  const double a = area.WidthPx() > 0 ? static_cast<double>(area.HeightPx()) / area.WidthPx() : 1;
  const double h = s.HeelAngle.Num() * SharedState::ShortPi / 180;
  const double vm = s.ViewMargin, maxX = s.MaxX.Num(), maxY = s.MaxY.Num(), maxZ = s.MaxZ.Num();
  const double wl = s.WaterlineHeight.Num();
  switch (HeelViewOf(s.Form1)) {
    case HeelView::Plan: {
      // Heeling carries the upper hull sideways by its height times the sine of the angle, so the
      // window moves along: a height of 40 at 30 degrees shifts it by 20.
      const double half = (maxZ + vm) * a / 2, lift = maxY * std::sin(h);
      area.SetScale(-vm, half + lift, maxZ + vm, -vm - half + lift);
      return;
    }
    case HeelView::Sections:
      // A section too tall for the area takes its scale from the height, any other from the
      // breadth, which is twice maxX for the two halves.
      if (maxY / (2 * maxX) > a) {
        const double half = 0.5 * (maxY + vm) / a;
        area.SetScale(-half, maxY + vm, half, -vm);
        area.Line(-half, wl, half, wl, StandardColour(9));
      } else {
        area.SetScale(vm - maxX, 2 * maxX * a, maxX + 9 * vm, -5 * vm);
        area.Line(-maxX, wl, maxX + 5 * vm, wl, StandardColour(9));
      }
      return;
    case HeelView::Profile:
      // A right edge other than 0 marks a stored zoom window, which then replaces the fitted
      // scale.
      if (s.ZoomRight != 0)
        area.SetScale(s.ZoomLeft, s.ZoomTop, s.ZoomRight, s.ZoomBottom);
      else if (maxY / maxZ > a)
        area.SetScale(-vm, maxY + 2 * vm, maxY / a + vm, -4 * vm);
      else
        area.SetScale(-vm, maxZ * a + 2 * vm, maxZ + vm, -4 * vm);
      return;
  }
}

void DrawHeeledHalf(const SharedState& s, DrawingSurface& area, const HullGeometry& half, bool mirrored) {
  const HeelView view = HeelViewOf(s.Form1);
  const int n = half.chines;
  auto at = [&](int c, int p) { return viewPoint(view, half, c, p, mirrored); };
  for (int c = 1; c <= n; ++c)
    for (int p = 1; p <= kChinePoints - 1; ++p) {
      const P2 a = at(c, p), b = at(c, p + 1);
      area.Line(a.x, a.y, b.x, b.y, StandardColour(7));
      // The sheer is drawn a second time in its own colour, so it has to follow the plain line.
      if (view == HeelView::Profile && c == n) area.Line(a.x, a.y, b.x, b.y, StandardColour(1));
      area.Dot(a.x, a.y, StandardColour(12));
    }
  for (int p = 1; p <= kChinePoints; ++p) {
    const P2 k = at(1, p);
    area.Dot(k.x, k.y, StandardColour(12));
    for (int c = 1; c <= n - 1; ++c) {
      const P2 a = at(c, p), b = at(c + 1, p);
      area.Line(a.x, a.y, b.x, b.y, StandardColour(7));
    }
  }
}

void FindHeeledWaterlineEnds(SharedState& s, DrawingSurface* area, const HullGeometry& h, HeelRunValues& v) {
  // Every chine line is searched, not only the stem, keel line and transom
  // of the upright run: heeled, the waterline meets the low side's chines.
  const double wl = s.WaterlineHeight.Num();
  const int n = h.chines;
  // The defaults are the wrong way round on purpose: Z grows from stem to transom, so the first
  // crossing found can only pull fwd forward and aft backward.
  double aft = 0, fwd = s.MaxZ.Num();
  bool foundFwd = false, foundAft = false;
  // Looks down the stem, from sheer to keel at point 1. There is no break, so the lowest crossing
  // is the one kept.
  for (int c = n; c >= 2; --c)
    if (h.Y[c][1] > wl && h.Y[c - 1][1] < wl) {
      fwd = CrossingZ(wl, h.Z[c][1], h.Y[c][1], h.Z[c - 1][1], h.Y[c - 1][1]);
      foundFwd = true;
    }
  for (int c = 1; c <= n; ++c)
    for (int p = 1; p <= kChinePoints - 1; ++p) {
      const double ya = h.Y[c][p], yb = h.Y[c][p + 1];
      const double z = CrossingZ(wl, h.Z[c][p], ya, h.Z[c][p + 1], yb);
      // Going aft, a chine that dips under the waterline can mark the forward end and one that
      // rises out of it the after end. The foremost and aftmost crossings win.
      if (ya > wl && yb < wl) {
        if (z < fwd) fwd = z;
        foundFwd = true;
      } else if (ya < wl && yb > wl) {
        if (z > aft) aft = z;
        foundAft = true;
      }
    }
  // A crossing on the transom, at point 13, replaces the after end found along the chines, even
  // when that one lies further aft.
  for (int c = 1; c <= n - 1; ++c)
    if (h.Y[c][13] < wl && h.Y[c + 1][13] > wl) {
      aft = CrossingZ(wl, h.Z[c][13], h.Y[c][13], h.Z[c + 1][13], h.Y[c + 1][13]);
      foundAft = true;
    }
  // Both are written even when no crossing was found, and then hold the defaults MaxZ and 0.
  s.WaterlineFwdZ = fwd;
  s.WaterlineAftZ = aft;
  if (area && s.Form1.Profile) {
    area->SetDrawWidth(2);
    area->Line(fwd, wl, aft, wl, StandardColour(9));
    area->SetDrawWidth(1);
  }
  // A waterline that meets the hull at no end has no length (not the
  // defaults' difference, -MaxZ).
  v.HeeledWaterlineLength = foundFwd && foundAft ? aft - fwd : 0;
}

void DrawHeeledWaterplane(const SharedState& s, DrawingSurface& area, const HullGeometry& h, bool mirrored) {
  // The sections and profile views show the waterline as a straight line, so the outline is needed
  // in the plan alone.
  if (HeelViewOf(s.Form1) != HeelView::Plan) return;
  const double wl = s.WaterlineHeight.Num();
  const int n = h.chines;
  bool drawn = false;
  for (int p = 1; p <= kChinePoints; ++p) {
    double x = h.X[1][p];
    for (int c = 1; c <= n - 1; ++c) {
      const double xa = h.X[c][p], ya = h.Y[c][p], xb = h.X[c + 1][p], yb = h.Y[c + 1][p];
      // Climbs from the keel while the upper chine is still under water; the first pair that
      // reaches the waterline gives the station's half breadth.
      if (yb < wl) {
        x = xb;
        continue;
      }
      // For xa = 10, ya = 4, xb = 20, yb = 8 and wl = 5, x becomes 12.5. When even the keel is
      // above water, x stays at the keel's own X. The small addend covers a level pair lying on
      // the waterline.
      if (xa == xb)
        x = xb;
      else if (!(ya > wl))
        x = xa + (wl - ya) * (xb - xa) / ((yb - ya) + 1e-7);
      const double px = h.Z[c][p], py = mirrored ? -x : x;
      // The outline skips a station whose sheer is under water; one that
      // starts at such a station begins with a dot.
      if (p == 1 || !drawn)
        area.Dot(px, py, StandardColour(9));
      else
        area.LineTo(px, py, StandardColour(9));
      drawn = true;
      break;
    }
  }
}

void DrawHeelMarkers(const SharedState& s, DrawingSurface& area, const HeelRunValues& v) {
  const double maxY = s.MaxY.Num(), maxZ = s.MaxZ.Num(), vm = s.ViewMargin;
  // Marker sizes follow the hull's dimensions, so they keep their proportion to it at any hull
  // size.
  const double r = maxY / 35, sh = maxY / 17, q = maxY / 11, m = maxZ / 75;
  const double cbX = v.HeeledBuoyancy[0], cbY = v.HeeledBuoyancy[1], cbZ = v.HeeledBuoyancy[2];
  const double cgX = s.CgX.Num(), cgY = s.CgY.Num(), cgZ = s.CgZ.Num();
  const Rgb blue = StandardColour(9), magenta = StandardColour(5);
  switch (HeelViewOf(s.Form1)) {
    case HeelView::Plan:
      for (auto [z, x, colour] : {std::tuple{cbZ, cbX, blue}, std::tuple{cgZ, cgX, magenta}}) {
        area.Circle(z, x, m, colour);
        area.Line(z, x + m, z, x - m, colour);
        area.Line(z - m, x, z + m, x, colour);
      }
      break;
    case HeelView::Sections: {
      area.Circle(cbX, cbY, r, blue);
      area.Line(cbX, cbY, cbX - r, cbY - sh, blue);
      area.Line(cbX, cbY, cbX + r, cbY - sh, blue);
      area.Line(cbX, -r - cgY, cbX, cbY, blue);
      area.Dot(cbX + r, cbY - sh);
      area.Text("cb");

      area.Circle(cgX, cgY, r, magenta);
      area.Line(cgX + r, -r, cgX, -q, magenta);
      area.Line(cgX - r, -r, cgX, -q, magenta);
      area.Line(cgX, cgY, cgX, -q, magenta);
      area.Dot(cgX, cgY);
      area.Text("cg");

      area.Line(cgX - r, 0, cbX + r, 0, blue);
      const std::string lever = FormatNumber(v.HeelLeverArm, "0.0") + kInch;
      // The dot sets the place where the next text starts; half the text width is taken off to
      // centre the lever between the two centres.
      area.Dot((cgX + cbX) / 2 - area.TextWidth(lever) / 2, area.TextHeight(lever), StandardColour(15));
      area.Text(lever);

      // The arc runs a quarter turn about the centre of gravity with the distance to the centre of
      // buoyancy as radius. The two lines after it form the arrowhead at its upper end.
      const double big = std::hypot(cbX - cgX, cbY - cgY);
      area.Arc(cgX, cgY, big, 0, SharedState::ShortPi / 2, magenta);
      area.Line(cgX, cgY + big + r, cgX - sh, cgY + big, magenta);
      area.Line(cgX, cgY + big - r, cgX - sh, cgY + big, magenta);
      area.Dot(cgX + big, cgY, magenta);
      area.Text(FormatNumber(v.RightingMoment, "0 ft-lbs"));
      break;
    }
    case HeelView::Profile: {
      const double wl = s.WaterlineHeight.Num();
      const UserScale& scale = area.Scale();
      area.Line(0 - vm, wl, (scale.Right() - scale.Left()) + vm, wl, blue);
      break;
    }
  }
  area.Refresh();
}

std::vector<std::string> HeelResultsLines(const SharedState& s, const HeelRunValues& v) {
  const double heel = s.HeelAngle.Num(), wl = s.WaterlineHeight.Num();
  // Pounds over density gives gallons, then cubic inches, then cubic feet: 1000 pounds at 8 pounds
  // per gallon are 125 gallons or 16.71 cubic feet.
  const double volume =
      v.HeeledDisplacement * kCubicInchesPerGallon / (s.WaterDensity.Num() * kCubicInchesPerFoot);
  // The draft is counted from the lowest turned point, which can lie below the base line: a
  // waterline of 12 with a lowest Y of -3.5 gives 15.5.
  return {
      "Heel angle: " + FormatNumber(heel, "0.0 degrees"),
      "Moment arm, X: " + FormatNumber(v.HeelLeverArm, "0.0 in.") + kInch,
      "Righting moment: " + FormatNumber(v.RightingMoment, "0 ft-lbs"),
      "Nominal Waterline heighth: " + FormatNumber(wl, "0.0 in.") + kInch,
      "Corrected heeled draft: " + FormatNumber(wl - v.HeeledLowestY, "0.0 in."),
      "Displacement: " + FormatNumber(v.HeeledDisplacement, "0 lbs"),
      "Displaced volume: " + FormatNumber(volume, "0.00 ft3"),
      "Center of buoyancy, X: " + FormatNumber(v.HeeledBuoyancy[0], "0.0 in.") + kInch,
      "  Center of buoyancy, Y: " + FormatNumber(v.HeeledBuoyancy[1], "0.0 in.") + kInch,
      "  Center of buoyancy, Z: " + FormatNumber(v.HeeledBuoyancy[2], "0.0 in.") + kInch,
      "Center of gravity, X: " + FormatNumber(s.CgX.Num(), "0.0 in.") + kInch,
      "  Center of gravity, Y: " + FormatNumber(s.CgY.Num(), "0.0 in.") + kInch,
      "  Center of gravity, Z: " + FormatNumber(s.CgZ.Num(), "0.0 in.") + kInch,
      "  Ballast: " + FormatNumber(s.BallastWeight.Num(), "0.0 lbs.") + kInch,
      "Length of Waterline: " + FormatNumber(v.HeeledWaterlineLength, "0") + kInch,
  };
}

void ShowHeelResults(SharedState& s, const HeelRunValues& v) {
  const double heel = s.HeelAngle.Num();
  s.Status().SetText(1, "Heeled WL at:" + FormatNumber(heel, "0.0") + " degrees, displ:" +
                            FormatNumber(v.HeeledDisplacement, "0") + "lbs. Click " + kInch + "OD" + kInch +
                            " logo.");
  ShowResultsLines(s, HeelResultsLines(s, v));
  s.Form1.Combo1Text = "Results, Heeled " + FormatNumber(heel, "0.0") + " degrees";
}

void ShowHeelFailure(SharedState& s, const HeelRunValues& v) {
  s.RepaintMainWindow();
  s.Status().SetText(1, "Sunk or failed at WL:" + FormatNumber(v.Waterline, "0.0") + kInch +
                            " at:" + FormatNumber(s.HeelAngle.Num(), "0.0") + " degrees, displ:" +
                            FormatNumber(v.HeeledDisplacement, "0") + "lbs. Click " + kInch + "OD" + kInch +
                            " logo.");
}

void EnterHeelClick(SharedState& s, const HydroSurfaces& views) {
  // Taken before anything else, because the run moves the slider and recomputes the hull at other
  // waterlines.
  s.TargetDisplacement = TargetOf(s.Displacement);
  const auto answer = s.Dialog().Input("Enter a hull heel angle in degrees:", "Heel Angle", s.HeelAngle.Str());
  const std::string text = answer.value_or("");
  // A number too large to hold is no angle; Val reads it as 0.
  s.HeelAngle = Val(text);
  // A cancelled dialog and an empty answer both stop here, after HeelAngle has already been
  // overwritten.
  if (text.empty()) return;
  s.RepaintMainWindow();
  HeelHull(s, views);
}

bool HeelHull(SharedState& s, const HydroSurfaces& views, HeelRunValues* result, int passLimit) {
  const double heel = s.HeelAngle.Num();
  if (heel == 0 || !std::isfinite(heel)) return false;
  if (s.TargetDisplacement.Num() == 0) s.TargetDisplacement = TargetOf(s.Displacement);
  s.HeelRaised = 0;
  s.SavedWaterline = s.WaterlineHeight.Num();
  const ShownUpright before(s);

  // The centre of gravity: the upright centre of buoyancy at the highest
  // waterline the slider allows, just under the lowest sheer point.
  const int top = SliderTenths(s.MaxY.Num());
  const int held = s.Form1.HScroll1Value;
  SetSliderMaximum(s, views, top);
  if (s.Form1.HScroll1Value == held) computeAt(s, views, top);  // else the new maximum moved it and computed
  s.CgX = 0.0;
  s.CgY = s.CbY.Num();
  s.CgZ = s.CbZ.Num();
  computeAt(s, views, SliderTenths(s.SavedWaterline.Num()));
  const double a = -heel * SharedState::ShortPi / 180;
  {
    const P2 g = rotate({s.CgX.Num(), s.CgY.Num()}, std::cos(a), std::sin(a));
    s.CgX = g.x;
    s.CgY = g.y;
  }

  // Every pass works on turned copies of the upright points as they stand
  // now; the shared points and offsets are never turned.
  const HullGeometry upright = GeometryOf(s, s.Chines());
  const double target = s.TargetDisplacement.Num();
  HeelRunValues v;
  bool converged = false;
  while (v.Passes < passLimit) {
    ++v.Passes;
    HeelPass(s, views, upright, a, v);
    const HeelDecision d =
        DecideHeelStep({v.HeeledDisplacement, target, s.HeelRaised.Num() == 1, v.SheerUnderWater, v.Waterline,
                        v.SliderMax, v.LowestY, v.LowestSheerY, v.AtDeckEdge});
    if (d.step == HeelStep::Converged) converged = true;
    if (d.step == HeelStep::Converged || d.step == HeelStep::Fail) break;
    if (d.step == HeelStep::Raise) s.HeelRaised = 1;
    v.AtDeckEdge = d.step == HeelStep::DeckEdge;
    s.RepaintMainWindow();
    if (d.outOfRange) {
      v.Waterline = d.waterline;
      break;
    }
    moveSlider(s, views, d.waterline, d.step == HeelStep::DeckEdge);
  }

  if (converged) {
    ShowHeelResults(s, v);
    s.Displacement = static_cast<float>(target);
  } else {
    // The figures of the last pass are a half's, not the hull's: the window
    // shows the upright hull again as it did before the run, so the next
    // run aims at the same target.
    before.PutBack(s);
    ShowHeelFailure(s, v);
  }
  if (result) *result = v;
  return converged;
}

void HeelPass(SharedState& s, const HydroSurfaces& views, const HullGeometry& upright, double angle,
              HeelRunValues& v) {
  const double wl = s.WaterlineHeight.Num();
  v.Waterline = wl;
  v.SliderMax = s.Form1.HScroll1Max;
  DrawingSurface* area = views.Picture2;
  if (area) SetHeelViewScale(s, *area);
  const HullGeometry low = RotatedHull(upright, angle);
  const HullGeometry high = RotatedHull(upright, -angle);
  const int n = upright.chines;
  v.HeeledLowestY = 1000;
  v.LowestY = 1000;
  v.LowestSheerY = 1000;
  for (int c = 1; c <= n; ++c)
    for (int j = 1; j <= kChinePoints; ++j) {
      v.HeeledLowestY = std::min(v.HeeledLowestY, low.Y[c][j]);
      v.LowestY = std::min({v.LowestY, low.Y[c][j], high.Y[c][j]});
    }
  if (n >= 1)
    for (int j = 1; j <= kChinePoints; ++j) v.LowestSheerY = std::min({v.LowestSheerY, low.Y[n][j], high.Y[n][j]});
  if (area) DrawHeeledHalf(s, *area, low, false);
  FindHeeledWaterlineEnds(s, area, low, v);
  if (area) DrawHeeledWaterplane(s, *area, low, false);
  const UprightOutcome lowRun = halfRun(s, views, low, TurnedCentreLine(upright, angle), wl);
  v.LowHalfDisplacement = lowRun.figures.Displacement / 2;
  keepBuoyancy(v.LowHalfBuoyancy, lowRun.figures);

  if (area) {
    DrawHeeledHalf(s, *area, high, true);
    DrawHeeledWaterplane(s, *area, high, true);
  }
  const UprightOutcome highRun = halfRun(s, views, high, TurnedCentreLine(upright, -angle), wl);
  v.HighHalfDisplacement = highRun.figures.Displacement / 2;
  keepBuoyancy(v.HighHalfBuoyancy, highRun.figures);
  v.SheerUnderWater = lowRun.aboveSheer || highRun.aboveSheer;

  const double lowV = v.LowHalfDisplacement, highV = v.HighHalfDisplacement;
  const double V = lowV + highV;
  v.HeeledDisplacement = V;
  // Only a hull that displaces something has a centre of buoyancy; the
  // decision fails the others.
  if (!(V > 0) || !std::isfinite(V)) return;
  KeepFinite(v.HeeledBuoyancy[0], (lowV * v.LowHalfBuoyancy[0] - highV * v.HighHalfBuoyancy[0]) / V);
  KeepFinite(v.HeeledBuoyancy[1], (lowV * v.LowHalfBuoyancy[1] + highV * v.HighHalfBuoyancy[1]) / V);
  KeepFinite(v.HeeledBuoyancy[2], (lowV * v.LowHalfBuoyancy[2] + highV * v.HighHalfBuoyancy[2]) / V);
  s.CbX = v.HeeledBuoyancy[0];
  s.CbY = v.HeeledBuoyancy[1];
  s.CbZ = v.HeeledBuoyancy[2];
  KeepFinite(v.HeelLeverArm, v.HeeledBuoyancy[0] - s.CgX.Num());
  KeepFinite(v.RightingMoment, v.HeelLeverArm / 12 * V);
  if (area) DrawHeelMarkers(s, *area, v);
}

}  // namespace tarvel
