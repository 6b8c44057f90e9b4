#include "hydrostatics/HeelRun.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineSlider.h"
#include "hydrostatics/WaterplaneFile.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

constexpr double kCubicInchesPerGallon = 231;
constexpr double kCubicInchesPerFoot = 1728;
const std::string kInch = "\"";

struct P2 {
  double x = 0, y = 0;
};

P2 rotate(P2 p, double c, double s) { return {p.x * c - p.y * s, p.x * s + p.y * c}; }

// Area and first moments (about x = 0 and y = 0) of a closed polygon.
struct Polygon {
  double area = 0, momentX = 0, momentY = 0;
};

Polygon measure(const std::vector<P2>& pts) {
  Polygon g;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const P2 a = pts[i], b = pts[(i + 1) % n];
    const double cross = a.x * b.y - b.x * a.y;
    g.area += cross / 2;
    g.momentX += (a.x + b.x) * cross / 6;
    g.momentY += (a.y + b.y) * cross / 6;
  }
  return g;
}

// The part of a polygon at or below y = wl.
std::vector<P2> below(const std::vector<P2>& pts, double wl) {
  std::vector<P2> out;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const P2 a = pts[i], b = pts[(i + 1) % n];
    const bool ina = a.y <= wl, inb = b.y <= wl;
    if (ina) out.push_back(a);
    if (ina != inb) {
      const double t = (wl - a.y) / (b.y - a.y);
      out.push_back({a.x + (b.x - a.x) * t, wl});
    }
  }
  return out;
}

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

double crossingZ(double wl, double ya, double za, double yb, double zb) {
  const double z = za + (wl - ya) * (zb - za) / ((yb - ya) + 1e-14);
  return std::isfinite(z) ? z : za;
}

bool sheerUnderWater(const HullGeometry& h, double wl) {
  for (int j = 1; j <= kChinePoints; ++j)
    if (wl > h.Y[h.chines][j]) return true;
  return false;
}

// One hydrostatic run of a pass on a heeled half: the upright computation
// on its rotated points for the waterline ends, the lateral area and the
// waterplane, the volume and the centre of buoyancy of the closed half;
// drawn, written and listed like an upright run. The caller has made sure
// that no sheer lies under the waterline.
void halfHydrostatics(SharedState& s, const HydroSurfaces& views, const HullGeometry& upright,
                      const HullGeometry& rotated, double angle) {
  const double wl = s.WaterlineHeight.Num();
  const double density = s.WaterDensity.Num();
  UprightOutcome out = ComputeUpright(rotated, wl, density, s.MaxZ.Num(), FiguresOf(s));
  UprightFigures& f = out.figures;
  const HalfBuoyancy b = HeeledHalfBuoyancy(upright, angle, wl);
  f.DisplacedVolume = b.DisplacedVolume;
  f.Displacement = static_cast<float>(density * b.DisplacedVolume / kCubicInchesPerGallon);
  if (b.DisplacedVolume != 0) {
    f.CbX = b.CbX;
    f.CbY = b.CbY;
    f.CbZ = b.CbZ;
  }
  const double length = f.WaterlineLength;
  if (length != 0) f.DLRatio = (static_cast<double>(f.Displacement) / 2240) / std::pow(length * 0.01 / 12, 3);
  if (length >= 0 && f.DLRatio > 0) f.SLRatio = 8.26 / std::pow(f.DLRatio, 0.311);
  f.PrismaticCoeff = length * b.MaxSectionArea != 0 ? b.DisplacedVolume / (length * b.MaxSectionArea) : 0;
  if (views.Picture2) {
    DrawWaterplaneOutline(*views.Picture2, out.waterplane);
    views.Picture2->Refresh();
  }
  WriteWaterplaneFile(out.waterplane, s);
  StoreFigures(s, f);
  s.Status().SetText(1, HydroStatusLine(s));
  ReportResults(s);
}

// Puts the waterline on the slider: the slider snaps it to its grid when
// its value changes; a value it refuses or already holds leaves the height
// as computed.
void moveSlider(SharedState& s, const HydroSurfaces& views, double wl) {
  s.WaterlineHeight = wl;
  SetSliderValue(s, views, SliderTenths(wl));
}

// The slider at `value`, computed there also when it already stands there.
void computeAt(SharedState& s, const HydroSurfaces& views, int value) {
  if (s.Form1.HScroll1Value == value && value >= s.Form1.HScroll1Min && value <= s.Form1.HScroll1Max)
    WaterlineSliderChanged(s, views);
  else
    SetSliderValue(s, views, value);
}

}  // namespace

HullGeometry RotatedHull(const HullGeometry& upright, double angle) {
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

HalfBuoyancy HeeledHalfBuoyancy(const HullGeometry& h, double angle, double wl) {
  HalfBuoyancy r;
  const int n = h.chines;
  if (n < 1) return r;
  const double c = std::cos(angle), sn = std::sin(angle);
  double volume = 0, momentZ = 0, halfVolume = 0, momentX = 0, momentY = 0;
  Polygon before;
  for (int j = 1; j <= kChinePoints; ++j) {
    std::vector<P2> section;
    section.push_back(rotate({0, h.Y[1][j]}, c, sn));
    for (int i = 1; i <= n; ++i) section.push_back(rotate({h.X[i][j], h.Y[i][j]}, c, sn));
    section.push_back(rotate({0, h.Y[n][j]}, c, sn));
    const Polygon g = measure(below(section, wl));
    r.MaxSectionArea = std::max(r.MaxSectionArea, 2 * g.area);
    if (j > 1) {
      const double z1 = h.Z[1][j - 1], z2 = h.Z[1][j], span = z2 - z1;
      const double a1 = 2 * before.area, a2 = 2 * g.area;
      volume += (a1 + a2) / 2 * span;
      momentZ += span * (a1 * (2 * z1 + z2) + a2 * (z1 + 2 * z2)) / 6;
      halfVolume += (before.area + g.area) / 2 * span;
      momentX += (before.momentX + g.momentX) / 2 * span;
      momentY += (before.momentY + g.momentY) / 2 * span;
    }
    before = g;
  }
  r.DisplacedVolume = volume;
  if (volume != 0) r.CbZ = momentZ / volume;
  if (halfVolume != 0) {
    r.CbX = momentX / halfVolume;
    r.CbY = momentY / halfVolume;
  }
  return r;
}

HeelStep DecideHeelStep(double v, double target, bool raised) {
  if (!(v >= kHeelTolerance) || !std::isfinite(v)) return HeelStep::Fail;
  if (v - target > kHeelTolerance) return raised ? HeelStep::Fail : HeelStep::Lower;
  if (target - v > kHeelTolerance) return HeelStep::Raise;
  return HeelStep::Converged;
}

HeelView HeelViewOf(const MainWindowControls& c) {
  if (c.Plan) return HeelView::Plan;
  if (c.Sections) return HeelView::Sections;
  return HeelView::Profile;
}

void SetHeelViewScale(const SharedState& s, DrawingSurface& area) {
  area.Clear();
  const double a = area.WidthPx() > 0 ? static_cast<double>(area.HeightPx()) / area.WidthPx() : 1;
  const double h = s.HeelAngle.Num() * kHeelPi / 180;
  const double vm = s.ViewMargin, maxX = s.MaxX.Num(), maxY = s.MaxY.Num(), maxZ = s.MaxZ.Num();
  const double wl = s.WaterlineHeight.Num();
  switch (HeelViewOf(s.Form1)) {
    case HeelView::Plan: {
      const double half = (maxZ + vm) * a / 2, lift = maxY * std::sin(h);
      area.SetScale(-vm, half + lift, maxZ + vm, -vm - half + lift);
      return;
    }
    case HeelView::Sections:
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
  const double wl = s.WaterlineHeight.Num();
  const int n = h.chines;
  double aft = 0, fwd = s.MaxZ.Num();
  bool foundFwd = false, foundAft = false;
  for (int c = n; c >= 2; --c)
    if (h.Y[c][1] > wl && h.Y[c - 1][1] < wl) {
      fwd = crossingZ(wl, h.Y[c][1], h.Z[c][1], h.Y[c - 1][1], h.Z[c - 1][1]);
      foundFwd = true;
    }
  for (int c = 1; c <= n; ++c)
    for (int p = 1; p <= kChinePoints - 1; ++p) {
      const double ya = h.Y[c][p], yb = h.Y[c][p + 1];
      const double z = crossingZ(wl, ya, h.Z[c][p], yb, h.Z[c][p + 1]);
      if (ya > wl && yb < wl) {
        if (z < fwd) fwd = z;
        foundFwd = true;
      } else if (ya < wl && yb > wl) {
        if (z > aft) aft = z;
        foundAft = true;
      }
    }
  for (int c = 1; c <= n - 1; ++c)
    if (h.Y[c][13] < wl && h.Y[c + 1][13] > wl) {
      aft = crossingZ(wl, h.Y[c][13], h.Z[c][13], h.Y[c + 1][13], h.Z[c + 1][13]);
      foundAft = true;
    }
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
  if (HeelViewOf(s.Form1) != HeelView::Plan) return;
  const double wl = s.WaterlineHeight.Num();
  const int n = h.chines;
  bool drawn = false;
  for (int p = 1; p <= kChinePoints; ++p) {
    double x = h.X[1][p];
    for (int c = 1; c <= n - 1; ++c) {
      const double xa = h.X[c][p], ya = h.Y[c][p], xb = h.X[c + 1][p], yb = h.Y[c + 1][p];
      if (yb < wl) {
        x = xb;
        continue;
      }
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
  const double r = maxY / 35, sh = maxY / 17, q = maxY / 11, m = maxZ / 75;
  const double cbX = s.CbX.Num(), cbY = s.CbY.Num(), cbZ = s.CbZ.Num();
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
      area.Dot((cgX + cbX) / 2 - area.TextWidth(lever) / 2, area.TextHeight(lever), StandardColour(15));
      area.Text(lever);

      const double big = std::hypot(cbX - cgX, cbY - cgY);
      area.Arc(cgX, cgY, big, 0, kHeelPi / 2, magenta);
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
  const double volume =
      v.HeeledDisplacement * kCubicInchesPerGallon / (s.WaterDensity.Num() * kCubicInchesPerFoot);
  return {
      "Heel angle: " + FormatNumber(heel, "0.0 degrees"),
      "Moment arm, X: " + FormatNumber(v.HeelLeverArm, "0.0 in.") + kInch,
      "Righting moment: " + FormatNumber(v.RightingMoment, "0 ft-lbs"),
      "Nominal Waterline heighth: " + FormatNumber(wl, "0.0 in.") + kInch,
      "Corrected heeled draft: " + FormatNumber(wl - v.HeeledLowestY, "0.0 in."),
      "Displacement: " + FormatNumber(v.HeeledDisplacement, "0 lbs"),
      "Displaced volume: " + FormatNumber(volume, "0.00 ft3"),
      "Center of buoyancy, X: " + FormatNumber(s.CbX.Num(), "0.0 in.") + kInch,
      "  Center of buoyancy, Y: " + FormatNumber(s.CbY.Num(), "0.0 in.") + kInch,
      "  Center of buoyancy, Z: " + FormatNumber(s.CbZ.Num(), "0.0 in.") + kInch,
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
  s.Status().SetText(1, "Sunk or failed at WL:" + FormatNumber(s.WaterlineHeight.Num(), "0.0") + kInch +
                            " at:" + FormatNumber(s.HeelAngle.Num(), "0.0") + " degrees, displ:" +
                            FormatNumber(v.HeeledDisplacement, "0") + "lbs. Click " + kInch + "OD" + kInch +
                            " logo.");
}

void EnterHeelClick(SharedState& s, const HydroSurfaces& views) {
  s.TargetDisplacement = static_cast<double>(s.Displacement);
  const auto answer = s.Dialog().Input("Enter a hull heel angle in degrees:", "Heel Angle", s.HeelAngle.Str());
  const std::string text = answer.value_or("");
  // A number too large to hold is no angle; Val reads it as 0.
  s.HeelAngle = Val(text);
  if (text.empty()) return;
  s.RepaintMainWindow();
  HeelHull(s, views);
}

bool HeelHull(SharedState& s, const HydroSurfaces& views, HeelRunValues* result) {
  const double heel = s.HeelAngle.Num();
  if (heel == 0 || !std::isfinite(heel)) return false;
  if (s.TargetDisplacement.Num() == 0) s.TargetDisplacement = static_cast<double>(s.Displacement);
  s.HeelRaised = 0;
  s.SavedWaterline = s.WaterlineHeight.Num();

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
  const double a = -heel * kHeelPi / 180;
  {
    const P2 g = rotate({s.CgX.Num(), s.CgY.Num()}, std::cos(a), std::sin(a));
    s.CgX = g.x;
    s.CgY = g.y;
  }

  // Every pass works on rotated copies of the upright points as they stand
  // now; the shared points and offsets are never turned.
  const HullGeometry upright = GeometryOf(s, s.Chines());
  const double target = s.TargetDisplacement.Num();
  HeelRunValues v;
  bool converged = false;
  for (;;) {
    DrawingSurface* area = views.Picture2;
    if (area) SetHeelViewScale(s, *area);
    v.HeeledLowestY = 1000;
    const HullGeometry low = RotatedHull(upright, a);
    for (int c = 1; c <= low.chines; ++c)
      for (int j = 1; j <= kChinePoints; ++j) v.HeeledLowestY = std::min(v.HeeledLowestY, low.Y[c][j]);
    if (area) DrawHeeledHalf(s, *area, low, false);
    FindHeeledWaterlineEnds(s, area, low, v);
    if (area) DrawHeeledWaterplane(s, *area, low, false);
    const double wl = s.WaterlineHeight.Num();
    // A half whose sheer is under water at some station cannot be measured:
    // the run fails there, and the slider is not lowered for turned points.
    if (!std::isfinite(wl) || sheerUnderWater(low, wl)) break;
    halfHydrostatics(s, views, upright, low, a);
    v.LowHalfDisplacement = s.Displacement / 2;
    v.LowHalfBuoyancy[0] = s.CbX.Num(), v.LowHalfBuoyancy[1] = s.CbY.Num(), v.LowHalfBuoyancy[2] = s.CbZ.Num();

    const HullGeometry high = RotatedHull(upright, -a);
    if (area) {
      DrawHeeledHalf(s, *area, high, true);
      DrawHeeledWaterplane(s, *area, high, true);
    }
    if (sheerUnderWater(high, wl)) break;
    halfHydrostatics(s, views, upright, high, -a);
    v.HighHalfDisplacement = s.Displacement / 2;
    v.HighHalfBuoyancy[0] = s.CbX.Num(), v.HighHalfBuoyancy[1] = s.CbY.Num(), v.HighHalfBuoyancy[2] = s.CbZ.Num();

    const double lowV = v.LowHalfDisplacement, highV = v.HighHalfDisplacement;
    const double V = lowV + highV;
    v.HeeledDisplacement = V;
    // Only a hull that displaces something has a centre of buoyancy; the
    // decision fails the others.
    if (V > 0 && std::isfinite(V)) {
      s.CbX = (lowV * v.LowHalfBuoyancy[0] - highV * v.HighHalfBuoyancy[0]) / V;
      s.CbY = (lowV * v.LowHalfBuoyancy[1] + highV * v.HighHalfBuoyancy[1]) / V;
      s.CbZ = (lowV * v.LowHalfBuoyancy[2] + highV * v.HighHalfBuoyancy[2]) / V;
      v.HeelLeverArm = s.CbX.Num() - s.CgX.Num();
      v.RightingMoment = v.HeelLeverArm / 12 * V;
      if (area) DrawHeelMarkers(s, *area, v);
    }

    const HeelStep step = DecideHeelStep(V, target, s.HeelRaised.Num() == 1);
    if (step == HeelStep::Fail) break;
    if (step == HeelStep::Converged) {
      converged = true;
      break;
    }
    s.RepaintMainWindow();
    if (step == HeelStep::Lower) {
      const double lowered = wl - 0.333 * wl * (V - target) / V;
      // A hull that displaces too much even where the slider would show no
      // waterline cannot float at the target: the lowering would only creep
      // toward 0 for ever.
      if (!(SliderTenths(lowered) >= 1)) {
        s.WaterlineHeight = lowered;
        break;
      }
      moveSlider(s, views, lowered);
      continue;
    }
    s.HeelRaised = 1;
    const double raised = wl + 0.1 * wl * (target - V) / V;
    if (!std::isfinite(raised) || 10 * raised > s.Form1.HScroll1Max) {
      s.WaterlineHeight = raised;
      break;
    }
    moveSlider(s, views, raised);
  }

  if (converged) {
    ShowHeelResults(s, v);
    s.Displacement = static_cast<float>(target);
  } else {
    ShowHeelFailure(s, v);
  }
  if (result) *result = v;
  return converged;
}

}  // namespace tarvel
